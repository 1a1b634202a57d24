/*
 * Builds two fixed-size windows out of tables that pair each label's text with a box in twips.
 * Each constructor sets the window's properties, places it, passes its table to MakeLabels and
 * keeps the returned labels by number, which is what label() later searches. The single button of
 * each window then runs the click callback and closes the window. The windows differ in how they
 * end: the contact dialog finishes through accept(), the ordering window through an ordinary close
 * that also deletes it.
 */
#include "info/contact_and_ordering_windows.h"

#include <QCloseEvent>
#include <array>

#include "info/layout.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "widgets/widget_parts.h"
#include "widgets/window_accessibility.h"

namespace qw {

namespace {

enum class Font { Window, Label, Heading };
constexpr double kHeadingPoints = 13.5;
// The height at which a box starts to count as two lines: a box 600 twips high is fitted on one
// line, one of 615 wraps.
constexpr int kTwoLines = 615;  // twips

// One row of a window's label table. The box is held by reference, so a copied row still points at
// the original box, which must outlive the MakeLabels call, as the layout constants do.
struct LabelPlace {
    int number;
    const char* name;
    QString text;
    const TwipsBox& box;
    Font font;
    Qt::Alignment alignment;
};

QFont FontOf(Font font) {
    switch (font) {
        case Font::Window:
            return WindowFont();
        case Font::Label:
            return LabelFont();
        case Font::Heading:
            return DesignFont(kHeadingPoints, true);
    }
    // Each enumerator returns inside the switch. This line serves a value cast from outside the
    // enumeration, since running off the end of the function would be undefined.
    return WindowFont();
}

// A box of two lines or more wraps its text; a one-line box fits it on its line.
bool OneLine(const LabelPlace& p) { return p.box.height < kTwoLines; }

// Works in two passes, because the shared size of a font is known only after every one-line label
// has been measured. If two rows have the same number, the map keeps the later label.
std::map<int, QLabel*> MakeLabels(QWidget* window, const std::vector<LabelPlace>& places) {
    // The one-line labels of one design font share one size, the smallest that any of them
    // needs to fit, so that lines of the same font do not differ in size.
    std::map<Font, QFont> shared;
    for (const LabelPlace& p : places) {
        if (!OneLine(p)) continue;
        const QFont fitted = FittedFont(FontOf(p.font), p.text, TwipsRect(p.box).width());
        const auto it = shared.find(p.font);
        // For example, if two one-line labels of the same design font fit at 10 and 8 points, the
        // first is stored, then replaced by the second, and both are drawn at 8. The sizes must be
        // in points: Qt reports -1 for a font sized in pixels, which would win here.
        if (it == shared.end() || fitted.pointSizeF() < it->second.pointSizeF())
            shared[p.font] = fitted;
    }
    std::map<int, QLabel*> labels;
    for (const LabelPlace& p : places) {
        QLabel* label = MakeLabel(window, p.name, p.text, TwipsRect(p.box));
        label->setAlignment(p.alignment | Qt::AlignTop);
        if (OneLine(p)) {
            // at() finds an entry, because the first pass applied the same OneLine test and stored
            // a font for each design font it met.
            SetFittedText(*label, p.text, shared.at(p.font));
        } else {
            label->setWordWrap(true);
            label->setFont(FontOf(p.font));
        }
        labels[p.number] = label;
    }
    return labels;
}

// An ampersand in the text marks the next letter as the shortcut, so "&Done" reads Done and
// answers to Alt+D.
QPushButton* MakeButton(QWidget* window, const char* name, const char* text, const TwipsBox& box) {
    auto* button = new QPushButton(QString::fromLatin1(text), window);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(LabelFont());
    button->setGeometry(TwipsRect(box));
    return button;
}

void PlaceWindow(QWidget* window, const TwipsBox& place) {
    window->move(TwipsPoint(place.left, place.top));
    // The children have absolute positions and no layout, so they would not follow a change of
    // size.
    window->setFixedSize(TwipsSize(place.width, place.height));
}

QLabel* Find(const std::map<int, QLabel*>& labels, int number) {
    const auto it = labels.find(number);
    return it == labels.end() ? nullptr : it->second;
}

}  // namespace

ContactWindow::ContactWindow(std::function<void()> playClick, QWidget* owner)
    // A title bar without close box or system menu; owned, so not in the task bar.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      playClick_(std::move(playClick)) {
    setObjectName(QStringLiteral("contact"));
    setWindowTitle(QStringLiteral("Contacting the Author"));
    setFont(WindowFont());
    setModal(true);
    const ContactLayout& at = kContactLayout;
    PlaceWindow(this, at.window);
    const Qt::Alignment left = Qt::AlignLeft;
    labels_ = MakeLabels(
        this,
        {
            {1, "Label1",
             QStringLiteral("If you need to contact the author for any reason, you have "
                            "two methods to do so:"),
             at.intro, Font::Window, left},
            {2, "Label2",
             QStringLiteral("1.  Email us via the internet at ") + QString::fromLatin1(kMakerEmail),
             at.email, Font::Label, left},
            {3, "Label3", QStringLiteral("This is the quickest and most efficient method"),
             at.emailNote, Font::Label, left},
            {4, "Label4", QStringLiteral("2.  Correspondence via US mail at:"), at.post,
             Font::Label, left},
            {5, "Label5",
             QString::fromLatin1(kMakerName) + QStringLiteral(", ") +
                 QString::fromLatin1(kMakerPostalAddress),
             at.address, Font::Label, left},
            {6, "Label6", QStringLiteral("As expected, this method may take longer!"), at.postNote,
             Font::Label, left},
        });
    done_ = MakeButton(this, "Command1", "&Done", at.doneButton);
    connect(done_, &QPushButton::clicked, this, [this] {
        // An empty std::function throws when it is called, hence the test. The lambda calls
        // accept() because reject() is overridden to do nothing.
        if (playClick_) playClick_();
        accept();
    });
}

QLabel* ContactWindow::label(int number) const { return Find(labels_, number); }

// The base class would answer a close event by calling reject(), which is empty here, and the
// dialog would stay open. Accepting it instead hides it with the same result as Done. A dialog
// that is already hidden is not accepted a second time.
void ContactWindow::closeEvent(QCloseEvent* event) {
    if (isVisible()) accept();
    event->accept();
}

OrderingWindow::OrderingWindow(std::function<void()> playClick, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      playClick_(std::move(playClick)) {
    InstallWindowAccessibility();
    setObjectName(QStringLiteral("ordfrmtri"));
    setWindowTitle(QStringLiteral("Ordering Info"));
    // The window must therefore be created with new, and a pointer kept to it is no longer valid
    // after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont());
    const OrderingLayout& at = kOrderingLayout;
    PlaceWindow(this, at.window);
    labels_ = MakeLabels(
        this, {
                  {1, "Label1", QStringLiteral("Visit our WWW page"), at.heading, Font::Heading,
                   Qt::AlignHCenter},
                  {2, "Label2",
                   QStringLiteral("To download, evaluate, and/or order other products available "
                                  "from Vexmoorland."),
                   at.products, Font::Window, Qt::AlignHCenter},
                  {3, "Label3", QString::fromLatin1(kMakerWebPage), at.webPage, Font::Window,
                   Qt::AlignLeft},
              });
    cancel_ = MakeButton(this, "Command2", "&Cancel", at.cancelButton);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // The click comes before close(), which starts the deletion of this window and of the
        // callback it holds.
        if (playClick_) playClick_();
        close();
    });
}

QLabel* OrderingWindow::label(int number) const { return Find(labels_, number); }

}  // namespace qw

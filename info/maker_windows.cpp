/*
 * Builds two small fixed-size windows in code: a modal dialog that refuses close events until its
 * button is pressed, and a modeless window that deletes itself when closed. Both constructors go
 * through the same helpers: PlaceWindow sets position and size, MakeLabels turns a list of
 * LabelPlace entries into child labels, and MakeButton adds the one button. Places are written in
 * twips and converted as each widget is set up. The labels and the button belong to their window
 * as Qt children, so the label map and the button pointer merely refer to them and die with the
 * window.
 */
#include "info/maker_windows.h"

#include <QCloseEvent>
#include <array>

#include "shell/fonts.h"
#include "shell/layout.h"
#include "shell/twips.h"
#include "shell/widget_parts.h"

namespace qw {

namespace {

enum class Font { Window, Label, Heading };
constexpr double kHeadingPoints = 13.5;
// The lowest box that wraps: the boxes of 615 do, while the heading's 495 and the 375 of the
// postal address stay on one line.
constexpr int kTwoLines = 615;  // twips

struct LabelPlace {
    int number;
    QString text;
    TwipsBox box;
    Font font;
    // The horizontal part only; MakeLabels adds AlignTop itself.
    Qt::Alignment alignment;
};

constexpr TwipsBox kContactPlace{3000, 2010, 4050, 2985};
constexpr TwipsBox kOrderingPlace{2655, 1980, 4650, 2970};
// Command1 of contact and Command2 of ordfrmtri lie at the same place.
constexpr TwipsBox kButtonPlace{240, 2280, 1215, 495};

QFont FontOf(Font font) {
    switch (font) {
        case Font::Window:
            return WindowFont();
        case Font::Label:
            return LabelFont();
        case Font::Heading:
            return DesignFont(kHeadingPoints, true);
    }
    // Reached only by a value that is none of the enumerators; the function must still return a
    // font.
    return WindowFont();
}

std::map<int, QLabel*> MakeLabels(QWidget* window, const std::vector<LabelPlace>& places) {
    std::map<int, QLabel*> labels;
    for (const LabelPlace& p : places) {
        auto* label = new QLabel(window);
        label->setObjectName(QStringLiteral("Label%1").arg(p.number));
        // Keeps Qt from guessing the format, so that a character such as < in a text is never
        // taken for markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(p.alignment | Qt::AlignTop);
        label->setGeometry(TwipsRect(p.box));
        // A box of two lines or more wraps its text; a one-line box fits it on its line.
        if (p.box.height >= kTwoLines) {
            label->setWordWrap(true);
            label->setFont(FontOf(p.font));
            label->setText(p.text);
        } else {
            SetFittedText(*label, p.text, FontOf(p.font));
        }
        labels[p.number] = label;
    }
    return labels;
}

QPushButton* MakeButton(QWidget* window, const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromLatin1(text), window);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(LabelFont());
    // The button ends at 2280 + 495 = 2775 twips, inside both window heights (2985 and 2970); a
    // window made lower than that would cut it off.
    button->setGeometry(TwipsRect(kButtonPlace));
    return button;
}

// The children have absolute places and no layout, so they would not follow a change of size;
// hence the fixed size. The place is on the screen, not relative to the owner.
void PlaceWindow(QWidget* window, const TwipsBox& place) {
    window->move(TwipsPoint(place.left, place.top));
    window->setFixedSize(TwipsSize(place.width, place.height));
}

// Null for a number that has no label, so callers asking for an arbitrary number must check.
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
    PlaceWindow(this, kContactPlace);
    const Qt::Alignment left = Qt::AlignLeft;
    // The order of the list matters where boxes overlap, as a later child lies above an earlier
    // one: Label5 reaches down to 1680 + 375 = 2055, past the top of Label6 at 1920.
    labels_ = MakeLabels(
        this,
        {
            {1,
             QStringLiteral("If you need to contact the author for any reason, you have two "
                            "methods to do so:"),
             {240, 120, 3255, 615},
             Font::Window,
             left},
            {2,
             QStringLiteral("1.  Email us via the internet at ") + QString::fromLatin1(kMakerEmail),
             {240, 840, 3495, 255},
             Font::Label,
             left},
            {3,
             QStringLiteral("This is the quickest and most efficient method"),
             {480, 1080, 3375, 255},
             Font::Label,
             left},
            {4,
             QStringLiteral("2.  Correspondence via US mail at:"),
             {240, 1440, 3375, 255},
             Font::Label,
             left},
            {5,
             QString::fromLatin1(kMakerName) + QStringLiteral(", ") +
                 QString::fromLatin1(kMakerPostalAddress),
             {480, 1680, 3495, 375},
             Font::Label,
             left},
            {6,
             QStringLiteral("As expected, this method may take longer!"),
             {480, 1920, 3375, 255},
             Font::Label,
             left},
        });
    done_ = MakeButton(this, "Command1", "&Done");
    connect(done_, &QPushButton::clicked, this, [this] {
        // The click is optional; calling an empty std::function would throw.
        if (playClick_) playClick_();
        // Must come before accept(), so that a close event sent on the way out is let through by
        // closeEvent.
        closing_ = true;
        accept();
    });
}

QLabel* ContactWindow::label(int number) const { return Find(labels_, number); }

// Ignoring the event keeps the window open when the desktop asks it to close, for instance by a
// keyboard shortcut.
void ContactWindow::closeEvent(QCloseEvent* event) {
    if (!closing_) event->ignore();
}

OrderingWindow::OrderingWindow(std::function<void()> playClick, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      playClick_(std::move(playClick)) {
    setObjectName(QStringLiteral("ordfrmtri"));
    setWindowTitle(QStringLiteral("Ordering Info"));
    // Closing deletes the window, so it must be created with new, and whoever keeps a pointer to
    // it needs one that clears itself, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont());
    PlaceWindow(this, kOrderingPlace);
    labels_ = MakeLabels(
        this, {
                  {1,
                   QStringLiteral("Visit our WWW page"),
                   {360, 240, 3975, 495},
                   Font::Heading,
                   Qt::AlignHCenter},
                  {2,
                   QStringLiteral("To download, evaluate, and/or order other products available "
                                  "from Vexmoorland."),
                   {480, 840, 3735, 615},
                   Font::Window,
                   Qt::AlignHCenter},
                  {3,
                   QString::fromLatin1(kMakerWebPage),
                   {480, 1680, 3735, 375},
                   Font::Window,
                   Qt::AlignLeft},
              });
    cancel_ = MakeButton(this, "Command2", "&Cancel");
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (playClick_) playClick_();
        // The close box of the title bar closes the window as well, but without the click.
        close();
    });
}

QLabel* OrderingWindow::label(int number) const { return Find(labels_, number); }

}  // namespace qw

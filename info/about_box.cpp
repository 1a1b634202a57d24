#include "info/about_box.h"

#include <QCloseEvent>
#include <QLocale>
#include <algorithm>
#include <array>
#include <string>

#include "info/layout.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "widgets/widget_parts.h"
#include "widgets/window_accessibility.h"

namespace qw {

namespace {

constexpr double kTitlePoints = 12;

// The locale's thousands separator as the memory rows show it. A space of any kind stands as a
// no-break space of full width: the narrow one some locales group with (French) is a pixel or
// two wide in the rows' small face, no wider than the gap between two digits, so that the groups
// ran together on the screen.
std::string ShownGroupSeparator(const QLocale& locale) {
    const QString separator = locale.groupSeparator();
    const bool isSpace = !separator.isEmpty() && std::all_of(separator.begin(), separator.end(),
                                                             [](QChar c) { return c.isSpace(); });
    return isSpace ? std::string("\u00a0") : separator.toStdString();
}

// The texts of the fixed labels Label1 to Label3.
constexpr const char* kTitle = "Quirkwall 4.0r";
constexpr const char* kEdition = "32-Bit version for Windows95";
constexpr const char* kRightsNotice = "Copyright \u00a9 Vexmoorland. All rights reserved.";

// The design texts of the OptLabel rows, from member kFirstAboutRow on; none for a separator.
constexpr std::array<const char*, kAboutRows.size()> kRowTexts = {
    "",                     // 2
    "User Name",            // 3
    "Company Name",         // 4
    "",                     // 5
    "Windows Type",         // 6
    "Version:",             // 7
    "Build:",               // 8
    "",                     // 9
    "CPU Type:",            // 10
    "CPU",                  // 11
    "Physical Memory:",     // 12
    "Free Physical",        // 13
    "Paging Memory:",       // 14
    "Free Paging",          // 15
    "Virtual Memory:",      // 16
    "Free Virtual",         // 17
    "System Memory Load:",  // 18
    "%  in Use",            // 19
};

// A label as the box's labels are: plain text, at the top left of its box, no background of its
// own, so that overlapping labels both stay readable.
QLabel* MakeBoxLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                     const TwipsBox& box) {
    QLabel* label = MakeLabel(parent, name, text, TwipsRect(box));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetFittedText(*label, text, font);
    return label;
}

}  // namespace

AboutBox::AboutBox(SystemReports& reports, std::function<void()> playClick, QWidget* owner)
    // Owned by the main window: no entry in the task bar; a fixed border with only the close
    // box in the title bar.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      reports_(reports),
      playClick_(std::move(playClick)) {
    InstallWindowAccessibility();
    setObjectName(QStringLiteral("FAB"));
    setWindowTitle(QStringLiteral("About Box"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont());
    const AboutLayout& at = kAboutLayout;
    move(TwipsPoint(at.window.left, at.window.top));
    setFixedSize(TwipsSize(at.window.width, at.window.height));

    const struct {
        int number;
        const char* name;
        const char* text;
        QFont font;
        const TwipsBox& box;
    } labels[] = {
        {1, "Label1", kTitle, DesignFont(kTitlePoints, true), at.title},
        {2, "Label2", kEdition, LabelFont(), at.edition},
        {3, "Label3", kRightsNotice, LabelFont(), at.notice},
    };
    for (const auto& l : labels)
        labels_[l.number] = MakeBoxLabel(this, l.name, QString::fromUtf8(l.text), l.font, l.box);
    // Label1's box reaches over the top of Label2: Label2 lies on top, and Label1's text stands
    // at the top of its box, clear of Label2's.
    labels_[2]->raise();

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName(QStringLiteral("CommandOK"));
    ok_->setFont(LabelFont());
    ok_->setGeometry(TwipsRect(at.okButton));

    for (std::size_t i = 0; i < kAboutRows.size(); ++i) {
        const int index = kFirstAboutRow + static_cast<int>(i);
        const TwipsBox& box = kAboutRows[i];
        QLabel* label =
            MakeBoxLabel(this, "OptLabel", QString::fromUtf8(kRowTexts[i]), LabelFont(), box);
        label->setProperty("index", index);
        if (box.height == kSeparatorHeight) label->setFrameStyle(QFrame::Box | QFrame::Plain);
        rows_[index] = label;
    }

    fsrCheck_.setObjectName(QStringLiteral("FSR_Check"));
    fsrCheck_.setInterval(kFsrCheckMilliseconds);
    // A precise timer never fires before its interval; a coarse one may, by up to 5 %.
    fsrCheck_.setTimerType(Qt::PreciseTimer);
    connect(&fsrCheck_, &QTimer::timeout, this, [this] { FsrCheckTimer(); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (playClick_) playClick_();
        close();
    });

    FormLoad();
}

QLabel* AboutBox::row(int index) const {
    const auto it = rows_.find(index);
    return it == rows_.end() ? nullptr : it->second;
}

QLabel* AboutBox::label(int number) const {
    const auto it = labels_.find(number);
    return it == labels_.end() ? nullptr : it->second;
}

void AboutBox::FormLoad() {
    SetRows(ReadFixedRows(reports_));
    fsrCheck_.start();
}

void AboutBox::FsrCheckTimer() {
    SetRows(ReadMemoryRows(reports_, ShownGroupSeparator(QLocale())));
}

void AboutBox::SetRows(const RowTexts& rows) {
    for (const auto& [index, text] : rows)
        if (QLabel* label = row(index))
            SetFittedText(*label, QString::fromStdString(text), LabelFont());
}

void AboutBox::closeEvent(QCloseEvent* event) {
    fsrCheck_.stop();
    QWidget::closeEvent(event);
}

}  // namespace qw

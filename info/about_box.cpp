#include "info/about_box.h"

#include <QCloseEvent>
#include <QLocale>
#include <array>

#include "shell/fonts.h"
#include "shell/layout.h"
#include "shell/twips.h"
#include "shell/widget_parts.h"

namespace qw {

namespace {

constexpr TwipsBox kWindow = {1815, 900, 6045, 5235};
constexpr double kTitlePoints = 12;

// Text labels and the OK button, in twips within the window.
struct ControlPlace {
    int number;  // 0 for the OK button
    const char* text;
    TwipsBox box;
};

constexpr std::array<ControlPlace, 4> kControls{{
    {1, "Quirkwall 4.0r", {960, 120, 4215, 495}},
    {2, "32-Bit version for Windows95", {960, 480, 3975, 255}},
    {3, "Copyright \u00a9 Vexmoorland. All rights reserved.", {960, 840, 4215, 255}},
    {0, "&Ok", {960, 4560, 1095, 495}},
}};

// The OptLabel rows; a row without text and 45 twips high is a separator bar.
struct RowPlace {
    int index;
    const char* text;
    TwipsBox box;
};

constexpr int kSeparatorHeight = 45;

constexpr std::array<RowPlace, 18> kRows{{
    {2, "", {900, 1500, 4395, kSeparatorHeight}},
    {3, "User Name", {960, 1620, 4275, 255}},
    {4, "Company Name", {960, 1920, 4275, 255}},
    {5, "", {900, 2220, 4395, kSeparatorHeight}},
    {6, "Windows Type", {960, 2340, 2535, 255}},
    {7, "Version:", {960, 2640, 1155, 255}},
    {8, "Build:", {2160, 2640, 1335, 255}},
    {9, "", {900, 2940, 4395, kSeparatorHeight}},
    {10, "CPU Type:", {960, 3070, 1995, 255}},
    {11, "CPU", {3000, 3070, 2055, 255}},
    {12, "Physical Memory:", {960, 3325, 1995, 255}},
    {13, "Free Physical", {3000, 3325, 2055, 255}},
    {14, "Paging Memory:", {960, 3580, 1995, 255}},
    {15, "Free Paging", {3000, 3580, 2055, 255}},
    {16, "Virtual Memory:", {960, 3835, 1995, 255}},
    {17, "Free Virtual", {3000, 3835, 2055, 255}},
    {18, "System Memory Load:", {960, 4090, 1995, 255}},
    {19, "%  in Use", {3000, 4090, 2055, 255}},
}};

// A label as the box's labels are: plain text, at the top left of its box, no background of its
// own, so that overlapping labels both stay readable.
QLabel* MakeBoxLabel(QWidget* parent, const QString& text, const QFont& font, QRect place) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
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
    setObjectName(QStringLiteral("FAB"));
    setWindowTitle(QStringLiteral("About Box"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont());
    move(TwipsPoint(kWindow.left, kWindow.top));
    setFixedSize(TwipsSize(kWindow.width, kWindow.height));

    for (const ControlPlace& c : kControls) {
        const QRect place = TwipsRect(c.box);
        if (c.number == 0) {
            ok_ = new QPushButton(QString::fromUtf8(c.text), this);
            ok_->setObjectName(QStringLiteral("CommandOK"));
            ok_->setFont(LabelFont());
            ok_->setGeometry(place);
            continue;
        }
        const QFont font = c.number == 1 ? DesignFont(kTitlePoints, true) : LabelFont();
        QLabel* label = MakeBoxLabel(this, QString::fromUtf8(c.text), font, place);
        label->setObjectName(QStringLiteral("Label%1").arg(c.number));
        labels_[c.number] = label;
    }
    // Label1's box reaches over the top of Label2: Label2 lies on top, and Label1's text stands
    // at the top of its box, clear of Label2's.
    labels_[2]->raise();

    for (const RowPlace& r : kRows) {
        QLabel* label =
            MakeBoxLabel(this, QString::fromUtf8(r.text), LabelFont(), TwipsRect(r.box));
        label->setObjectName(QStringLiteral("OptLabel"));
        label->setProperty("index", r.index);
        if (r.box.height == kSeparatorHeight) label->setFrameStyle(QFrame::Box | QFrame::Plain);
        rows_[r.index] = label;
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
    SetRows(ReadMemoryRows(reports_, QLocale().groupSeparator().toStdString()));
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

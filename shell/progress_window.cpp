#include "shell/progress_window.h"

#include "shell/fonts.h"
#include "shell/twips.h"

namespace qw {

namespace {
constexpr int kRefreshMilliseconds = 16;
constexpr int kWidth = 4935;
constexpr int kHeight = 1710;
}  // namespace

ProgressWindow::ProgressWindow(QWidget* owner)
    // A dialog owned by the main window: no entry of its own in the task bar; title bar
    // without a close box, fixed size.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("form6"));
    setWindowTitle(QStringLiteral("One Moment Please..."));
    setFont(WindowFont());
    setFixedSize(TwipsSize(kWidth, kHeight));

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("Label1"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setFont(LabelFont());
    message_->setText(
        QStringLiteral("Please wait while Quirkwall is working on the task.  This may take a "
                       "minute or so (depending on the speed of your computer)."));
    message_->setGeometry(TwipsRect(120, 120, 4695, 735));

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Label2"));
    status_->setTextFormat(Qt::PlainText);
    status_->setFont(LabelFont());
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text_ = QStringLiteral("Status:");
    status_->setText(text_);
    status_->setGeometry(TwipsRect(120, 1080, 4695, 315));

    refresh_.setSingleShot(true);
    refresh_.setInterval(kRefreshMilliseconds);
    connect(&refresh_, &QTimer::timeout, this, [this] { status_->setText(text_); });
}

void ProgressWindow::SetStatus(const QString& text) {
    text_ = text;
    if (!refresh_.isActive()) refresh_.start();
}

void ProgressWindow::ShowProgress() {
    status_->setText(text_);
    show();
    raise();
}

void ProgressWindow::CloseProgress() { hide(); }

}  // namespace qw

#include "shell/progress_window.h"

#include "shell/fonts.h"
#include "shell/layout.h"
#include "shell/twips.h"
#include "shell/widget_parts.h"

namespace qw {

ProgressWindow::ProgressWindow(QWidget* owner)
    // A dialog owned by the main window: no entry of its own in the task bar; title bar
    // without a close box, fixed size.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("form6"));
    setWindowTitle(QStringLiteral("One Moment Please..."));
    setFont(WindowFont());
    setFixedSize(TwipsSize(kProgressLayout.width, kProgressLayout.height));

    message_ = MakeLabel(
        this, "Label1",
        QStringLiteral("Please wait while Quirkwall is working on the task.  This may take a "
                       "minute or so (depending on the speed of your computer)."),
        TwipsRect(kProgressLayout.message));
    message_->setWordWrap(true);

    text_ = QStringLiteral("Status:");
    status_ = MakeLabel(this, "Label2", text_, TwipsRect(kProgressLayout.status));
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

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

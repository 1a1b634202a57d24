#include "progress_window.h"

#include "fonts.h"
#include "twips.h"

namespace qw {

namespace {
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
    status_->setText(QStringLiteral("Status:"));
    status_->setGeometry(TwipsRect(120, 1080, 4695, 315));
}

void ProgressWindow::SetStatus(const QString& text) { status_->setText(text); }

QString ProgressWindow::Status() const { return status_->text(); }

void ProgressWindow::ShowProgress() {
    show();
    raise();
}

void ProgressWindow::CloseProgress() { hide(); }

}  // namespace qw

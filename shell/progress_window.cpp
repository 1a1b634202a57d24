#include "shell/progress_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindow>

#include "shell/layout.h"
#include "shell/window_hints.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "widgets/widget_parts.h"
#include "widgets/window_accessibility.h"

namespace qw {

ProgressWindow::ProgressWindow(QWidget* owner)
    // A dialog owned by the main window: no entry of its own in the task bar; title bar
    // without a close box, fixed size.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    InstallWindowAccessibility();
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

    status_ =
        MakeLabel(this, "Label2", QStringLiteral("Status:"), TwipsRect(kProgressLayout.status));
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void ProgressWindow::SetStatus(const QString& text) { status_->setText(text); }

void ProgressWindow::ShowProgress() {
    const bool wasOpen = isVisible();
    show();
    raise();
    if (wasOpen) return;
    // Shown again: on the screen once the window system reports it exposed, which an earlier
    // showing's report does not tell.
    awaitingScreen_ = true;
    if (QWindow* shown = windowHandle(); shown && !watching_) {
        shown->installEventFilter(this);
        watching_ = true;
    }
}

bool ProgressWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        awaitingScreen_ = false;
    return QWidget::eventFilter(watched, event);
}

void ProgressWindow::showEvent(QShowEvent* event) {
    // No control box: the operation that shows the window closes it.
    AskForNoCloseBox(*this);
    QWidget::showEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void ProgressWindow::CloseProgress() {
    awaitingScreen_ = false;
    hide();
}

}  // namespace qw

#include "shell/progress_window.h"

#include <QCoreApplication>
#include <QWindow>
#include <chrono>
#include <thread>

#include "shell/fonts.h"
#include "shell/layout.h"
#include "shell/twips.h"
#include "shell/widget_parts.h"
#include "shell/window_hints.h"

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

    status_ =
        MakeLabel(this, "Label2", QStringLiteral("Status:"), TwipsRect(kProgressLayout.status));
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void ProgressWindow::SetStatus(const QString& text) { status_->setText(text); }

void ProgressWindow::ShowProgress() {
    const bool wasOpen = isVisible();
    show();
    raise();
    if (!wasOpen) WaitUntilOnScreen();
}

namespace {

// Notes the window system's report that a window is on the screen. The report of an earlier
// showing does not count: a window shown again right after it was hidden may still be taken for
// exposed until its hiding has been handled.
class ExposeWatch : public QObject {
  public:
    explicit ExposeWatch(QWindow* window) : window_(window) { window_->installEventFilter(this); }
    ~ExposeWatch() override { window_->removeEventFilter(this); }
    ExposeWatch(const ExposeWatch&) = delete;
    ExposeWatch& operator=(const ExposeWatch&) = delete;
    bool seen() const { return seen_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_->isExposed()) seen_ = true;
        return false;
    }

  private:
    QWindow* window_;
    bool seen_ = false;
};

}  // namespace

void ProgressWindow::WaitUntilOnScreen() {
    // The window system maps a window a moment after it is shown and then reports it exposed;
    // only then can it be painted. A shown window is on the screen with its text before the
    // operation goes on, so the first text is seen by the end of the first pause as every later
    // one is. Meanwhile no input is handled: it waits for the operation's pauses.
    constexpr auto kLongestWait = std::chrono::milliseconds(500);
    constexpr auto kPoll = std::chrono::microseconds(200);
    QWindow* shown = windowHandle();
    if (!shown) return;
    const ExposeWatch watch(shown);
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    while (!watch.seen() && std::chrono::steady_clock::now() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!watch.seen()) std::this_thread::sleep_for(kPoll);
    }
    if (shown->isExposed()) repaint();
}

void ProgressWindow::showEvent(QShowEvent* event) {
    // No control box: the operation that shows the window closes it.
    AskForNoCloseBox(*this);
    QWidget::showEvent(event);
}

void ProgressWindow::CloseProgress() { hide(); }

}  // namespace qw

// form6, the progress window: a fixed text and the one-line status label Label2.
#pragma once

#include <QLabel>
#include <QWidget>

namespace qw {

class ProgressWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ProgressWindow(QWidget* owner = nullptr);

    // The status text. Label2 takes it at once, so the next pass of event processing paints
    // it: every text an operation sets is on the screen before that operation's next pause
    // ends, however short the pause.
    void SetStatus(const QString& text);
    QString Status() const { return status_->text(); }
    // Modeless; brings the window to the front when it is open already.
    void ShowProgress();
    void CloseProgress();
    // True from the showing of a closed window until the window system reports it on the
    // screen (it is painted then): the window system maps a window a moment after it is shown.
    bool AwaitingScreen() const { return awaitingScreen_; }

  protected:
    void showEvent(QShowEvent* event) override;
    // The operation that shows the window closes it. The window has no closing button of its
    // own, so a close box or close key that a window manager gives it all the same does nothing.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* message_ = nullptr;
    QLabel* status_ = nullptr;
    bool awaitingScreen_ = false;
    bool watching_ = false;
};

}  // namespace qw

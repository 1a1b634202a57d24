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
    // Modeless; brings the window to the front when it is open already. A window that was
    // closed is on the screen, painted, when this returns (or after half a second at most).
    void ShowProgress();
    void CloseProgress();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void WaitUntilOnScreen();

    QLabel* message_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace qw

// form6, the progress window: a fixed text and the one-line status label Label2.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace qw {

class ProgressWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ProgressWindow(QWidget* owner = nullptr);

    // The status text. Label2 shows it within one display frame: a build changes it dozens of
    // times within a few milliseconds, faster than a screen can show, so the label is brought up
    // to date at most once per frame, and at once when the window is shown.
    void SetStatus(const QString& text);
    QString Status() const { return text_; }
    // Modeless; brings the window to the front when it is open already.
    void ShowProgress();
    void CloseProgress();

  private:
    QLabel* message_ = nullptr;
    QLabel* status_ = nullptr;
    QString text_;
    QTimer refresh_;
};

}  // namespace qw

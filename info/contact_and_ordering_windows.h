// The two windows that point the user to the maker: contact, how to reach the author (modal,
// closed with Done only), and ordfrmtri, where to order other products (modeless, closed with
// Cancel or its close box). The maker's addresses are placeholders on a reserved example
// domain.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>

namespace qw {

inline constexpr const char* kMakerName = "Vexmoorland";
inline constexpr const char* kMakerEmail = "qw@vx.example";
inline constexpr const char* kMakerPostalAddress = "1 Example Road, Anytown";
inline constexpr const char* kMakerWebPage = "https://www.vexmoorland.example/";

class ContactWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ContactWindow(std::function<void()> playClick, QWidget* owner = nullptr);

    QLabel* label(int number) const;  // Label1 to Label6
    QPushButton* doneButton() const { return done_; }

    // Done is the way out, and Escape does nothing. A window manager that gives the window a
    // close box or a close key all the same closes it as Done does, without the click.
    void reject() override {}

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> playClick_;
    std::map<int, QLabel*> labels_;
    QPushButton* done_ = nullptr;
};

class OrderingWindow : public QWidget {
    Q_OBJECT
  public:
    // The window deletes itself when closed.
    explicit OrderingWindow(std::function<void()> playClick, QWidget* owner = nullptr);

    QLabel* label(int number) const;  // Label1 to Label3
    QPushButton* cancelButton() const { return cancel_; }

  private:
    std::function<void()> playClick_;
    std::map<int, QLabel*> labels_;
    QPushButton* cancel_ = nullptr;
};

}  // namespace qw

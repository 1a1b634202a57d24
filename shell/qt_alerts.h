// The beep and the message box of the program, with the window system's own beep and a modal
// message box: exclamation icon, one OK button, plain text.
#pragma once

#include <functional>

#include "platform/alerts.h"

namespace qw {

class QtAlerts : public Alerts {
  public:
    // `beep` sounds the beep; by default the application's standard beep.
    explicit QtAlerts(std::function<void()> beep = {});

    void Beep() override;
    void Message(const std::string& text, const std::string& title) override;

  private:
    std::function<void()> beep_;
};

}  // namespace qw

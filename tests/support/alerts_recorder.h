// Test double for the beep and the message box: keeps each call as one line, in order, and
// returns from a message at once, as if OK had been pressed.
#pragma once

#include <string>
#include <vector>

#include "platform/alerts.h"

namespace qw::test {

class AlertsRecorder : public Alerts {
  public:
    // "beep" and "message <title>: <text>", in order.
    std::vector<std::string> calls;
    void Beep() override { calls.push_back("beep"); }
    void Message(const std::string& text, const std::string& title) override {
        calls.push_back("message " + title + ": " + text);
    }
};

}  // namespace qw::test

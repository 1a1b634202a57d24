// The beep and the message box (exclamation icon, one OK button, modal) that the operations use
// to report a failure.
#pragma once

#include <string>

namespace qw {

// The title of every box that tells the user an operation was refused or failed.
inline constexpr char kErrorTitle[] = "Error";

class Alerts {
  public:
    virtual ~Alerts() = default;
    virtual void Beep() = 0;
    // Shows `text` as plain text under `title` and returns when the user has pressed OK.
    virtual void Message(const std::string& text, const std::string& title) = 0;
};

}  // namespace qw

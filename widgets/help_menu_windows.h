// The windows of the Help menu: the About box, the ordering and contact windows and the help
// viewer. The information layer provides them; the command table opens them.
#pragma once

namespace qw {

class HelpMenuWindows {
  public:
    virtual ~HelpMenuWindows() = default;
    // Modeless; brings the box to the front when it is open.
    virtual void ShowAbout() = 0;
    // Modeless; brings the window to the front when it is open.
    virtual void ShowOrdering() = 0;
    // Modal: returns when the window has been closed.
    virtual void ShowContact() = 0;
    // Starts a new help viewer and returns at once.
    virtual void ShowHelp() = 0;
};

}  // namespace qw

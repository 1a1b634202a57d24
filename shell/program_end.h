// The end of the program, behind a seam so that a test can watch it happen without its own
// process ending.
#pragma once

namespace qw {

class ProgramEnd {
  public:
    virtual ~ProgramEnd() = default;
    // Closes every window and leaves the main event loop; no command is handled afterwards.
    virtual void EndNow() = 0;
};

// Hides every top-level window and asks the application's event loop to return.
class ApplicationEnd : public ProgramEnd {
  public:
    void EndNow() override;
};

}  // namespace qw

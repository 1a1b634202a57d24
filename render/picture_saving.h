// Save As: the canvas picture written to a Windows bitmap file under a name the user picks.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qw {

struct ProgramState;
class Alerts;
class CanvasSurface;

// Asks the user for a file name. `filter` is a list of choices "Description|patterns|..." with
// patterns separated by ';', `filterIndex` the 1-based choice preselected, `initialName` the
// name the name field starts with. Returns the name as typed or picked, nullopt when cancelled.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> Choose(const std::string& filter, int filterIndex,
                                              const std::string& initialName) = 0;
};

// One choice of a filter string: "Bitmaps (*.bmp)" and its patterns {"*.bmp"}.
struct FilterChoice {
    std::string description;
    std::vector<std::string> patterns;
};
std::vector<FilterChoice> ParseFilter(const std::string& filter);

// The file dialog of the main window. It lives as long as the window, so FileName keeps the last
// chosen name from one Save As to the next.
class CommonDialog {
  public:
    static constexpr int kActionOpen = 1;
    static constexpr int kActionSave = 2;

    explicit CommonDialog(FileChooser& chooser) : chooser_(chooser) {}

    std::string Filter;
    int FilterIndex = 0;
    std::string FileName;

    // Setting Action to 1 (open) or 2 (save) shows the dialog and returns when it closes; a
    // chosen name goes into FileName, a cancel leaves FileName alone and sets Cancelled().
    void SetAction(int action);
    int Action() const { return action_; }
    bool Cancelled() const { return cancelled_; }

  private:
    FileChooser& chooser_;
    int action_ = 0;
    bool cancelled_ = false;
};

// The message of a Save As that failed: this line, the file's path on a line of its own, then
// the reason.
inline constexpr const char* kSaveFailedStart = "The maze picture could not be saved as";
inline constexpr const char* kNotRegularFile = "It is not a regular file, so it was not replaced.";

inline constexpr const char* kBitmapFilter = "Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*";

// Shows the dialog and writes the canvas picture as a Windows bitmap under the chosen name, exactly
// as given: the picture at the canvas's logical size, the same file on a screen of any density,
// replacing a regular file of that name only once the new one is complete. A cancel ends it
// silently; a name that is not a regular file, or a file that cannot be written, is reported with a
// beep and a message box.
void SaveMazePicture(ProgramState& s, CommonDialog& dialog, const CanvasSurface& canvas,
                     Alerts& alerts);

}  // namespace qw

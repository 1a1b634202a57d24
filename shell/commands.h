// The command table of the main window: every menu item, toolbar button and the close box, with
// its guard, its refusal text and its action; and the operations of the maze life cycle handled
// here (TrashMaze, ShowSolution, ExitProgram) and RefuseCommand. No widgets here: what the
// commands need of the windows comes through CommandWindows.
#pragma once

#include <string>
#include <vector>

#include "engine/effects.h"
#include "shell/busy_guard.h"
#include "shell/command_id.h"
#include "widgets/help_menu_windows.h"

namespace qw {

struct ProgramState;
class Alerts;
class CanvasSurface;
class Clock;
class CommonDialog;
class PrinterPort;
class ProgramEnd;
class RandomGenerator;
class SoundPlayer;

inline constexpr const char* kRefuseBuild =
    "You must use the initialize feature before a maze can be built.";
inline constexpr const char* kRefuseSolution =
    "You must use the Make Maze feature before a solution can be found.";
inline constexpr const char* kRefuseTrash = "There is no maze built that can be trashed.";
inline constexpr const char* kRefusePrint =
    "You must use the Make Maze feature before a maze can be printed.";
inline constexpr const char* kRefuseSave =
    "You must use the Make Maze feature before a maze can be saved.";

inline constexpr const char* kStatusAnalyzing = " Status:  Analyzing Maze for Solution...";
inline constexpr const char* kStatusPreparing = " Status:  Preparing to display solution...";

enum class Guard { None, Initialized, Built };

enum class Action {
    TrashMaze,
    SaveMazePicture,
    PrintMaze,
    PrintMazeWithSolution,
    ExitProgram,
    ShowDimensions,
    BuildMaze,
    ShowSolution,
    ShowOrdering,
    ShowAbout,
    ShowContact,
    ShowHelp,
    ShowSound,
};

// One way of giving one command. A toolbar button clicks and plays its press animation before
// the command runs; a menu item and the close box do neither.
struct CommandRow {
    Command command;
    Origin origin;
    const char* objectName;  // of the menu item or button; the close box has the window's event
    Guard guard;
    const char* refusal;  // the text when the guard fails
    Action action;
};

const std::vector<CommandRow>& CommandRows();
const CommandRow* FindCommand(Command command, Origin origin);

// What the commands need of the windows.
class CommandWindows {
  public:
    virtual ~CommandWindows() = default;
    // The press animation of the toolbar button of `command` (pauses included).
    virtual void PressButton(Command command) = 0;
    // Shows the Dimensions dialog modeless, or brings it to the front.
    virtual void ShowDimensions() = 0;
    // Shows the Sound dialog modally and returns when it has closed (and its Save is done).
    virtual void ShowSound() = 0;
    // The main window's place and size in twips (unrounded).
    struct Geometry {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
        // False where the window system does not tell where the window is: left and top are
        // then no place to keep.
        bool placeKnown = true;
    };
    virtual Geometry MainWindowGeometry() const = 0;
};

struct CommandParts {
    ProgramState& state;
    Effects& effects;
    Alerts& alerts;
    SoundPlayer& sound;
    Clock& clock;
    RandomGenerator& random;
    CanvasSurface& canvas;
    PrinterPort& printer;
    CommonDialog& fileDialog;
    CommandWindows& windows;
    ProgramEnd& end;
};

class CommandTable {
  public:
    explicit CommandTable(CommandParts parts) : p_(parts) {}

    // Runs `command` given from a menu item, a toolbar button or the close box. A toolbar
    // button first clicks and plays its press animation; a press that arrives during another
    // press animation waits its turn in the busy guard's queue instead of starting inside it.
    void Invoke(Command command, Origin origin);
    // Done of the Dimensions dialog: InitializeGrid between the dialog's hourglass and its
    // closing. `dialogPointer` and `closeDialog` act on the dialog if it is still open.
    void DimensionsDone(std::function<void(Pointer)> dialogPointer,
                        std::function<void()> closeDialog);

    void RefuseCommand(const std::string& text);
    void TrashMaze();
    void ShowSolution();
    void ExitProgram();

    // The windows of the Help menu; until they are given, their commands do nothing.
    void setHelpMenuWindows(HelpMenuWindows* windows) { helpMenu_ = windows; }

    // The exit-time file, by default "qw35.ini" in the working directory.
    void setExitTimeFile(std::string path) { exitTimeFile_ = std::move(path); }

    bool ended() const { return guard_.stopped(); }
    const BusyGuard& busyGuard() const { return guard_; }

  private:
    // A toolbar press: click, press animation, then the command, under the busy guard.
    void Press(const CommandRow& row);
    void Animate(const CommandRow& row);
    static BusyGuard::Key PressKey(const CommandRow& row);
    void Carry(const CommandRow& row);
    bool GuardHolds(Guard guard) const;
    // Actions that open a window, touching no maze data, run at once; the others through the
    // busy guard.
    static bool RunsAtOnce(Action action);

    CommandParts p_;
    BusyGuard guard_;
    bool pressing_ = false;  // a press animation is under way
    std::string exitTimeFile_;
    HelpMenuWindows* helpMenu_ = nullptr;
};

}  // namespace qw

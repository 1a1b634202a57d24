#include "shell/commands.h"

#include <QString>
#include <algorithm>

#include "engine/initialize.h"
#include "engine/maze_build.h"
#include "engine/maze_solve.h"
#include "engine/random.h"
#include "engine/units.h"
#include "platform/alerts.h"
#include "render/canvas_surface.h"
#include "render/picture_saving.h"
#include "render/printer_page.h"
#include "render/printing.h"
#include "render/solution_overlay.h"
#include "settings/exit_time_file.h"
#include "settings/sound.h"
#include "shell/program_end.h"

namespace qw {

// The rows live in a function static and are not changed after they are built, so a row's address
// holds for the rest of the run. Queued operations keep such pointers and PressKey counts from the
// first row; a copied row would serve for neither.
const std::vector<CommandRow>& CommandRows() {
    using enum Origin;
    using enum Guard;
    using enum Action;
    // clang-format off
    static const std::vector<CommandRow> rows = {
        {Command::New, Menu, "menunew", None, nullptr, TrashMaze},
        {Command::SaveAs, Menu, "menusave", Built, kRefuseSave, SaveMazePicture},
        {Command::Print, Menu, "menuprint", Built, kRefusePrint, PrintMaze},
        {Command::PrintWithSolution, Menu, "menuwithout", Built, kRefusePrint, PrintMazeWithSolution},
        {Command::Exit, Menu, "menuexit", None, nullptr, ExitProgram},
        {Command::Initialize, Menu, "menuinit", None, nullptr, ShowDimensions},
        {Command::Build, Menu, "menubuild", Initialized, kRefuseBuild, BuildMaze},
        {Command::ShowSolution, Menu, "menusol", Built, kRefuseSolution, Action::ShowSolution},
        {Command::Trash, Menu, "menutrash", Built, kRefuseTrash, TrashMaze},
        {Command::Ordering, Menu, "ordmen", None, nullptr, ShowOrdering},
        {Command::About, Menu, "menuabout", None, nullptr, ShowAbout},
        {Command::Contact, Menu, "contmenu", None, nullptr, ShowContact},
        {Command::HelpFeatures, Menu, "menufeat", None, nullptr, ShowHelp},
        // The toolbar's New button trashes only a built maze, unlike File > New.
        {Command::New, Toolbar, "Image5", Built, kRefuseTrash, TrashMaze},
        {Command::Initialize, Toolbar, "Image3", None, nullptr, ShowDimensions},
        {Command::Build, Toolbar, "Image7", Initialized, kRefuseBuild, BuildMaze},
        {Command::ShowSolution, Toolbar, "Image6", Built, kRefuseSolution, Action::ShowSolution},
        {Command::Print, Toolbar, "Image1", Built, kRefusePrint, PrintMaze},
        {Command::PrintWithSolution, Toolbar, "Image2", Built, kRefusePrint, PrintMazeWithSolution},
        {Command::SaveAs, Toolbar, "Image8", Built, kRefuseSave, SaveMazePicture},
        {Command::Sound, Toolbar, "Image11", None, nullptr, ShowSound},
        {Command::HelpFeatures, Toolbar, "Image4", None, nullptr, ShowHelp},
        {Command::Ordering, Toolbar, "Image10", None, nullptr, ShowOrdering},
        {Command::About, Toolbar, "Image12", None, nullptr, ShowAbout},
        {Command::Exit, Toolbar, "Image9", None, nullptr, ExitProgram},
        {Command::Exit, CloseBox, "Form2", None, nullptr, ExitProgram},
    };
    // clang-format on
    return rows;
}

// Null for a pair without a row, such as Sound from the menu or Contact from the toolbar; Invoke
// then does nothing.
const CommandRow* FindCommand(Command command, Origin origin) {
    const auto& rows = CommandRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const CommandRow& r) {
        return r.command == command && r.origin == origin;
    });
    return it == rows.end() ? nullptr : &*it;
}

// An action not listed here falls to the default and is queued, so a new action that only opens a
// window has to be added to run during a build.
bool CommandTable::RunsAtOnce(Action action) {
    switch (action) {
        case Action::ShowDimensions:
        case Action::ShowOrdering:
        case Action::ShowAbout:
        case Action::ShowContact:
        case Action::ShowHelp:
        case Action::ShowSound:
            return true;
        default:
            return false;
    }
}

void CommandTable::Invoke(Command command, Origin origin) {
    const CommandRow* row = FindCommand(command, origin);
    if (!row || ended()) return;
    // Exit waits for the operation under way, but a print need not wait on the print system
    // for it: the print stops at once, without a word, and the program ends behind it.
    if (row->action == Action::ExitProgram && guard_.busy()) p_.printer.Abandon();
    if (row->origin == Origin::Toolbar) {
        Press(*row);
        return;
    }
    if (RunsAtOnce(row->action))
        Carry(*row);
    else
        guard_.Run([this, row] { Carry(*row); });
}

// The key is the row's index, so it is never negative and cannot equal kNoKey. The toolbar's New
// is row 13 and File > New is row 0: the same command from two origins has two keys.
BusyGuard::Key CommandTable::PressKey(const CommandRow& row) {
    return static_cast<BusyGuard::Key>(&row - CommandRows().data());
}

void CommandTable::Press(const CommandRow& row) {
    const CommandRow* r = &row;
    const BusyGuard::Key key = PressKey(row);
    if (!guard_.busy() || pressing_) {
        // With nothing under way the press is an operation of its own, and what arrives during
        // its animation waits behind it. During another press animation it waits its turn, or
        // is merged into the same press waiting already: a press never starts inside another
        // press's pauses.
        guard_.Run(
            [this, r] {
                Animate(*r);
                // Press and command are one guarded operation here, even for an action that
                // RunsAtOnce names. The Sound dialog opened this way keeps the guard busy until it
                // closes, and maze commands arriving meanwhile wait.
                if (!ended()) Carry(*r);
            },
            key);
        return;
    }
    // An operation is paused. The button goes down and up now, so the click is seen to be
    // taken; a command that touches the maze keeps its place in the queue until the operation
    // is done. The same press waiting already is not repeated.
    if (guard_.Waiting(key)) return;
    const bool atOnce = RunsAtOnce(row.action);
    // Queued before the animation, because its pauses can deliver further commands: those line up
    // behind this one, and a repeat of the press finds the key waiting.
    if (!atOnce) guard_.Run([this, r] { Carry(*r); }, key);
    Animate(row);
    if (atOnce && !ended()) Carry(row);
}

// Press reads pressing_ to tell an animation's pause from an operation's. A plain reset to false
// is enough because animations do not nest: a press arriving during one is queued by the guard,
// which is busy throughout.
void CommandTable::Animate(const CommandRow& row) {
    pressing_ = true;
    PlayClick(p_.state.soundOn, p_.sound);
    p_.windows.PressButton(row.command);
    pressing_ = false;
}

bool CommandTable::GuardHolds(Guard guard) const {
    switch (guard) {
        case Guard::None:
            return true;
        case Guard::Initialized:
            return IsInitialized(p_.state);
        case Guard::Built:
            return IsBuilt(p_.state);
    }
    // A guard value without a case above refuses the command.
    return false;
}

void CommandTable::Carry(const CommandRow& row) {
    if (!GuardHolds(row.guard)) {
        // Rows with guard None have a null refusal and do not get here. A row with any other guard
        // needs a text, since a std::string is made from it.
        RefuseCommand(row.refusal);
        return;
    }
    switch (row.action) {
        case Action::TrashMaze:
            TrashMaze();
            break;
        case Action::SaveMazePicture:
            SaveMazePicture(p_.state, p_.fileDialog, p_.canvas, p_.alerts);
            break;
        case Action::PrintMaze:
            qw::PrintMaze(p_.state, p_.effects, p_.printer, p_.alerts);
            break;
        case Action::PrintMazeWithSolution:
            qw::PrintMazeWithSolution(p_.state, p_.effects, p_.printer, p_.alerts);
            break;
        case Action::ExitProgram:
            ExitProgram();
            break;
        case Action::ShowDimensions:
            p_.windows.ShowDimensions();
            break;
        case Action::BuildMaze:
            qw::BuildMaze(p_.state, p_.effects, p_.clock, p_.random);
            break;
        case Action::ShowSolution:
            ShowSolution();
            break;
        case Action::ShowSound:
            p_.windows.ShowSound();
            break;
        case Action::ShowOrdering:
            // Until a help menu is set, the four help actions do nothing.
            if (helpMenu_) helpMenu_->ShowOrdering();
            break;
        case Action::ShowAbout:
            if (helpMenu_) helpMenu_->ShowAbout();
            break;
        case Action::ShowContact:
            if (helpMenu_) helpMenu_->ShowContact();
            break;
        case Action::ShowHelp:
            if (helpMenu_) helpMenu_->ShowHelp();
            break;
    }
}

// The operation owns both callbacks because it may run after this call has returned, when the
// dialog may be gone; they must cope with that themselves. The hourglass appears when the grid
// work starts, not while the request waits.
void CommandTable::DimensionsDone(std::function<void(Pointer)> dialogPointer,
                                  std::function<void()> closeDialog) {
    if (ended()) return;
    guard_.Run(
        [this, dialogPointer = std::move(dialogPointer), closeDialog = std::move(closeDialog)] {
            dialogPointer(Pointer::Hourglass);
            InitializeGrid(p_.state, p_.effects);
            dialogPointer(Pointer::Default);
            closeDialog();
        });
}

void CommandTable::RefuseCommand(const std::string& text) {
    p_.alerts.Beep();
    p_.alerts.Message(text, kErrorTitle);
}

// File > New comes here without a guard, so this must also work with no maze; it only clears and
// sets fixed values, and repeating it changes nothing more. Marking the solution stale makes the
// next ShowSolution search again instead of drawing the old path.
void CommandTable::TrashMaze() {
    p_.canvas.Clear();
    p_.state.isBuilt = 0;
    p_.state.solutionStale = 1;
    p_.state.isInitialized = 0;
}

void CommandTable::ShowSolution() {
    ProgramState& s = p_.state;
    Effects& fx = p_.effects;
    fx.SetPointer(Pointer::Hourglass);
    fx.YieldEvents(kPauseForStatus);
    fx.SetStatus(kStatusAnalyzing);
    fx.ShowProgress();
    fx.YieldEvents(kPauseForStatus);
    if (SolutionIsStale(s) && !SolveMaze(s, fx)) {
        // No path to draw (pathLength 0): the windows are put back and the user is told, as
        // Print with Solution tells it.
        fx.CloseProgress();
        fx.SetPointer(Pointer::Default);
        p_.alerts.Beep();
        p_.alerts.Message(kNoRouteFound, kErrorTitle);
        return;
    }
    fx.SetStatus(kStatusPreparing);
    fx.YieldEvents(kPauseBeforeLastStep);
    DrawSolution(s, p_.canvas);
    fx.CloseProgress();
    fx.SetPointer(Pointer::Default);
}

void CommandTable::ExitProgram() {
    ProgramState& s = p_.state;
    const CommandWindows::Geometry g = p_.windows.MainWindowGeometry();
    s.windowPlace.windowHeight = StoredTwips(g.height);
    s.windowPlace.windowWidth = StoredTwips(g.width);
    // Unknown, the place stays the one the window was given at the start.
    if (g.placeKnown) {
        s.windowPlace.windowTop = StoredTwips(g.top);
        s.windowPlace.windowLeft = StoredTwips(g.left);
    }

    const QString path = exitTimeFile_.empty() ? QString::fromLatin1(kExitTimeFileName)
                                               : QString::fromStdString(exitTimeFile_);
    RewriteExitTimeFile(path, s.settingsText, s.windowPlace);

    p_.printer.Abandon();
    guard_.Stop();
    p_.end.EndNow();
}

}  // namespace qw

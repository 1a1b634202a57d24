#include "shell/commands.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/maze_build.h"
#include "engine/maze_solve.h"
#include "render/printing.h"
#include "render/solution_overlay.h"
#include "settings/exit_time_file.h"

namespace qw {

const std::vector<CommandRow>& CommandRows() {
    using enum Guard;
    using enum Action;
    static const std::vector<CommandRow> rows = {
        // Menu items: no click, no animation.
        {"menunew", 0, 0, None, nullptr, TrashMaze},
        {"menusave", 0, 0, Built, kRefuseSave, SaveMazePicture},
        {"menuprint", 0, 0, Built, kRefusePrint, PrintMaze},
        {"menuwithout", 0, 0, Built, kRefusePrint, PrintMazeWithSolution},
        {"menuexit", 0, 0, None, nullptr, ExitProgram},
        {"menuinit", 0, 0, None, nullptr, ShowDimensions},
        {"menubuild", 0, 0, Initialized, kRefuseBuild, BuildMaze},
        {"menusol", 0, 0, Built, kRefuseSolution, ShowSolution},
        {"menutrash", 0, 0, Built, kRefuseTrash, TrashMaze},
        {"ordmen", 0, 0, None, nullptr, ShowOrdering},
        {"menuabout", 0, 0, None, nullptr, ShowAbout},
        {"contmenu", 0, 0, None, nullptr, ShowContact},
        {"menufeat", 0, 0, None, nullptr, ShowHelp},
        // Toolbar buttons: click, press animation (pressed / released face), then the command.
        {"Image5", 12, 9, Built, kRefuseTrash, TrashMaze},
        {"Image3", 14, 13, None, nullptr, ShowDimensions},
        {"Image7", 2, 1, Initialized, kRefuseBuild, BuildMaze},
        {"Image6", 5, 4, Built, kRefuseSolution, ShowSolution},
        {"Image1", 11, 10, Built, kRefusePrint, PrintMaze},
        {"Image2", 8, 7, Built, kRefusePrint, PrintMazeWithSolution},
        {"Image8", 18, 15, Built, kRefuseSave, SaveMazePicture},
        {"Image11", 20, 19, None, nullptr, ShowSound},
        {"Image4", 6, 3, None, nullptr, ShowHelp},
        {"Image10", 17, 16, None, nullptr, ShowOrdering},
        {"Image12", 24, 21, None, nullptr, ShowAbout},
        {"Image9", 23, 22, None, nullptr, ExitProgram},
        // Closing the main window.
        {kCloseSource, 0, 0, None, nullptr, ExitProgram},
    };
    return rows;
}

const CommandRow* FindCommand(std::string_view source) {
    const auto& rows = CommandRows();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const CommandRow& r) { return source == r.source; });
    return it == rows.end() ? nullptr : &*it;
}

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

void CommandTable::Invoke(std::string_view source) {
    const CommandRow* row = FindCommand(source);
    if (!row || ended()) return;
    if (row->pressedFace != 0) {
        PlayClick(p_.state, p_.sound);
        p_.windows.PressButton(row->source, row->pressedFace, row->releasedFace);
        // The animation pauses; the program may have ended meanwhile.
        if (ended()) return;
    }
    if (RunsAtOnce(row->action))
        Carry(*row);
    else
        guard_.Run([this, row] { Carry(*row); });
}

bool CommandTable::GuardHolds(Guard guard) const {
    switch (guard) {
        case Guard::None:
            return true;
        case Guard::Initialized:
            return p_.state.isInitialized == 1;
        case Guard::Built:
            return p_.state.isBuilt != 0;
    }
    return false;
}

void CommandTable::Carry(const CommandRow& row) {
    if (!GuardHolds(row.guard)) {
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
        case Action::ShowOrdering:
        case Action::ShowAbout:
        case Action::ShowContact:
        case Action::ShowHelp:
        case Action::ShowSound:
            // Their windows are not part of the program yet.
            break;
    }
}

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
    p_.alerts.Message(text, kRefuseTitle);
}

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
    fx.YieldEvents(41);
    fx.SetStatus(kStatusAnalyzing);
    fx.ShowProgress();
    fx.YieldEvents(41);
    bool route = true;
    if (s.solutionStale == 1) route = SolveMaze(s, fx);
    fx.SetStatus(kStatusPreparing);
    fx.YieldEvents(101);
    // A search that finds no route leaves no path to draw (pathLength 0).
    if (route) DrawSolution(s, p_.canvas);
    fx.CloseProgress();
    fx.SetPointer(Pointer::Default);
}

namespace {

// Twips as stored in the 16-bit fields: rounded, and held at the ends of the range for a window
// that lies or reaches beyond them.
i16 StoredTwips(double twips) {
    const double rounded = std::round(twips);
    return static_cast<i16>(std::clamp(rounded, double{std::numeric_limits<i16>::min()},
                                       double{std::numeric_limits<i16>::max()}));
}

}  // namespace

void CommandTable::ExitProgram() {
    ProgramState& s = p_.state;
    const CommandWindows::Geometry g = p_.windows.MainWindowGeometry();
    s.windowHeight = StoredTwips(g.height);
    s.windowWidth = StoredTwips(g.width);
    s.windowTop = StoredTwips(g.top);
    s.windowLeft = StoredTwips(g.left);

    const QString path = exitTimeFile_.empty() ? QString::fromLatin1(kExitTimeFileName)
                                               : QString::fromStdString(exitTimeFile_);
    RewriteExitTimeFile(path, s);

    guard_.Stop();
    p_.end.EndNow();
}

}  // namespace qw

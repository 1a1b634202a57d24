// What the user can ask of the main window, and the way the request came. Menu items, toolbar
// buttons and the command table all name a command by these ids; the design's object names of
// the controls stay on the widgets and in the tables as data.
#pragma once

namespace qw {

enum class Command {
    New,
    SaveAs,
    Print,
    PrintWithSolution,
    Exit,
    Initialize,
    Build,
    ShowSolution,
    Trash,
    Ordering,
    About,
    Contact,
    HelpFeatures,
    Sound,
};

enum class Origin {
    Menu,
    Toolbar,
    CloseBox,  // the close box of the main window
};

}  // namespace qw

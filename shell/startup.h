// The state the program starts the main window with.
#pragma once

namespace qw {

struct ProgramState;

inline constexpr const char* kDefaultSettingsText = "Quirkwall maze generator";

// soundOn, the settings text and the window geometry as the program starts.
void ApplyStartupDefaults(ProgramState& s);
// The main window's geometry as the program starts: its default size and place.
void ApplyDefaultWindowPlace(ProgramState& s);
// The maze life cycle as the start-up leaves it: not initialised, solution stale, 6 x 6 asked.
void ApplyLifeCycleStart(ProgramState& s);

}  // namespace qw

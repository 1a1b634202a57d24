/*
 * Writes fixed starting values into a ProgramState the caller owns; ApplyStartupDefaults sets the
 * window place as well, but the maze fields change only through ApplyLifeCycleStart, which has to
 * be called separately.
 */
#include "shell/startup.h"

#include "engine/maze_grid.h"

namespace qw {

void ApplyStartupDefaults(ProgramState& s) {
    s.soundOn = 1;
    s.settingsText = kDefaultSettingsText;
    ApplyDefaultWindowPlace(s);
}

void ApplyDefaultWindowPlace(ProgramState& s) {
    s.windowPlace.windowHeight = kDefaultWindowHeight;
    s.windowPlace.windowWidth = kDefaultWindowWidth;
    s.windowPlace.windowTop = kDefaultWindowTop;
    s.windowPlace.windowLeft = kDefaultWindowLeft;
}

void ApplyLifeCycleStart(ProgramState& s) {
    s.isInitialized = 0;
    s.solutionStale = 1;
    s.mazeHeight = 6;
    s.mazeWidth = 6;
}

}  // namespace qw

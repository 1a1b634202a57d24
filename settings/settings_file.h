// The settings file: seven lines that carry six fields of the ProgramState from one run to the
// next. Line 1 is a fixed header (read back as any text and discarded), then the settings text,
// the main window's height, width, left edge and top edge in twips, and the sound switch.
#pragma once

#include <QString>
#include <cstddef>

#include "engine/maze_grid.h"
#include "platform/alerts.h"

namespace qw {

// Its name in the working directory.
inline constexpr char kSettingsFileName[] = "Quirkwall ini.ini";
inline constexpr char kSettingsFileHeader[] = "Quirkwall 4_0 ini file";
// Seven items need far less; a larger file is read as an unreadable one.
inline constexpr std::size_t kSettingsFileLimit = 1024 * 1024;

inline constexpr char kSettingsErrorTitle[] = "Settings Error";
inline constexpr char kSettingsErrorText[] =
    "Could not find Quirkwall .ini file.  Press OK to restore default settings and continue.";
inline constexpr char kSettingsSavedTitle[] = "Save Settings";
inline constexpr char kSettingsSavedText[] =
    "Quirkwall Settings have been saved.  Press OK to continue.";

// Reads the file at `path` into s.settingsText, s.windowHeight, s.windowWidth, s.windowLeft,
// s.windowTop and s.soundOn, each straight into its place. The caller sets the defaults first.
// When the file is missing or unreadable, is not a regular file (it is opened without blocking,
// so a FIFO or a device in its place cannot hold the start-up), is larger than
// kSettingsFileLimit, ends before the seventh item or holds a number
// outside the 16-bit range, reading stops there (the fields read so far keep the file's
// values), then: a beep, the "Settings Error" message, and SaveSettings, which writes the
// whole file again from the fields as they now stand.
void LoadSettings(ProgramState& s, Alerts& alerts,
                  const QString& path = QString::fromLatin1(kSettingsFileName));

// Writes the seven lines at `path` from the fields and confirms with the "Save Settings"
// message. The old file stays whole until the new one is complete; where the folder cannot
// take a temporary file beside it, the file is written in place. A FIFO, a device or a folder
// under the name is not replaced. When the file cannot be written: one beep, no message, the
// state unchanged.
void SaveSettings(const ProgramState& s, Alerts& alerts,
                  const QString& path = QString::fromLatin1(kSettingsFileName));

}  // namespace qw

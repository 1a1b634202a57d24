/*
 * Moves six fields of the program state to and from a small text file, one item per line. The file
 * carries no keys, so the order of the items is the format, and the reading chain and the printing
 * calls must change together. A load that fails goes on into a save, which leaves a file that
 * matches the state in memory.
 */
#include "settings/settings_file.h"

#include <string>
#include <utility>

#include "settings/text_file_codec.h"
#include "settings/whole_file.h"

namespace qw {

namespace {

// Every item in its order, each straight into its field; false at the first read that fails.
bool ReadSettingsItems(std::string contents, ProgramState& s) {
    ListInput input(std::move(contents));
    std::string header;
    return input.ReadText(header) && input.ReadText(s.settingsText) &&
           input.ReadNumber(s.windowPlace.windowHeight) &&
           input.ReadNumber(s.windowPlace.windowWidth) &&
           input.ReadNumber(s.windowPlace.windowLeft) &&
           input.ReadNumber(s.windowPlace.windowTop) && input.ReadNumber(s.soundOn);
}

}  // namespace

void LoadSettings(ProgramState& s, Alerts& alerts, const QString& path) {
    std::string contents;
    if (ReadSmallRegularFile(path, kSettingsFileLimit, contents) &&
        ReadSettingsItems(std::move(contents), s))
        return;
    alerts.Beep();
    alerts.Message(kSettingsErrorText, kSettingsErrorTitle);
    // A file cut off after the height gives the new height with the caller's width, left, top and
    // sound switch, and that mix is written.
    SaveSettings(s, alerts, path);
}

void SaveSettings(const ProgramState& s, Alerts& alerts, const QString& path) {
    LinePrinter out;
    out.PrintText(kSettingsFileHeader);
    out.PrintText(s.settingsText);
    out.PrintNumber(s.windowPlace.windowHeight);
    out.PrintNumber(s.windowPlace.windowWidth);
    out.PrintNumber(s.windowPlace.windowLeft);
    out.PrintNumber(s.windowPlace.windowTop);
    out.PrintNumber(s.soundOn);
    if (!WriteWholeFile(path, out.bytes(), WhenNoTemporaryFile::WriteInPlace)) {
        alerts.Beep();
        return;
    }
    alerts.Message(kSettingsSavedText, kSettingsSavedTitle);
}

}  // namespace qw

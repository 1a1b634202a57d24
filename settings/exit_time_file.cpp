#include "settings/exit_time_file.h"

#include "engine/maze_grid.h"

#include <string>
#include <utility>

#include "settings/text_file_codec.h"
#include "settings/whole_file.h"

namespace qw {

void RewriteExitTimeFile(const QString& path, std::string& settingsText, const WindowPlace& place) {
    std::string contents;
    if (!ReadSmallRegularFile(path, kExitTimeFileLimit, contents)) return;

    ListInput input(std::move(contents));
    std::string discarded;
    if (!input.ReadText(discarded) || !input.ReadText(settingsText)) return;
    for (int k = 0; k < 4; ++k) {
        if (!input.ReadText(discarded)) return;
    }

    LinePrinter out;
    out.PrintText(kExitTimeFileHeader);
    out.PrintText(settingsText);
    out.PrintNumber(place.windowHeight);
    out.PrintNumber(place.windowWidth);
    out.PrintNumber(place.windowLeft);
    out.PrintNumber(place.windowTop);

    // Nothing is reported: a file that cannot be replaced stays as it was. In a folder that
    // cannot take the temporary file, a file that is itself writable is written in place.
    static_cast<void>(WriteWholeFile(path, out.bytes(), WhenNoTemporaryFile::WriteInPlace));
}

}  // namespace qw

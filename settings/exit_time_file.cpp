#include "settings/exit_time_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <string>
#include <utility>

#include "settings/text_file_codec.h"

namespace qw {

namespace {

// The whole file, or false when it cannot be opened or read.
bool ReadWholeFile(const QString& path, std::string& contents) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    contents.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

}  // namespace

void RewriteExitTimeFile(const QString& path, std::string& settingsText, const WindowPlace& place) {
    std::string contents;
    if (!ReadWholeFile(path, contents)) return;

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

    // The old contents stay in place until the new ones are complete on disk; an uncommitted
    // QSaveFile discards its temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    const std::string& bytes = out.bytes();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        return;
    }
    // write() only fills the buffer. commit() would flush it but does not notice when that
    // flush fails, and would put the truncated file in place of the old one; flush here, where
    // the failure shows.
    if (!file.flush()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

}  // namespace qw

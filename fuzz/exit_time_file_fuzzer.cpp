// Fuzz target for the exit-time file's rewrite: any file contents in place of "qw35.ini".
//
// A file whose first six items read is rewritten as the six lines line print makes of the
// header, its second item and the window place; any other file is left byte for byte as it
// was. The settings text takes the second item whenever that one reads. The rewritten file,
// rewritten once more, comes back the same whenever its second line reads back unchanged.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/maze_grid.h"
#include "settings/exit_time_file.h"
#include "settings/text_file_codec.h"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

std::string Read(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void Write(const QString& path, const std::string& bytes) {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Require(file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
            static_cast<qint64>(bytes.size()));
}

bool ReadsBack(const std::string& text) {
    if (text.find_first_of(",\r\n") != std::string::npos) return false;
    return text.empty() || (text[0] != ' ' && text[0] != '\t' && text[0] != '"');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where the system has a memory file system: the rewrite syncs the file to disk,
    // which on a disk would cost most of the time of each input.
    static QTemporaryDir folder(QDir("/dev/shm").exists()
                                    ? QStringLiteral("/dev/shm/qw-fuzz-XXXXXX")
                                    : QDir::tempPath() + "/qw-fuzz-XXXXXX");
    Require(folder.isValid());
    static const QString path =
        QDir(folder.path()).filePath(QString::fromLatin1(qw::kExitTimeFileName));

    const std::string contents(reinterpret_cast<const char*>(data), size);
    Write(path, contents);
    qw::WindowPlace place;
    place.windowHeight = 6645;
    place.windowWidth = -1;
    place.windowLeft = 32767;
    place.windowTop = -32768;
    std::string settingsText = "before";
    qw::RewriteExitTimeFile(path, settingsText, place);
    const std::string after = Read(path);

    // The same reads the rewrite makes, on the same bytes.
    qw::ListInput in(contents);
    std::string items[6];
    int read = 0;
    while (read < 6 && in.ReadText(items[read])) ++read;
    if (read == 6) {
        qw::LinePrinter out;
        out.PrintText(qw::kExitTimeFileHeader);
        out.PrintText(items[1]);
        out.PrintNumber(place.windowHeight);
        out.PrintNumber(place.windowWidth);
        out.PrintNumber(place.windowLeft);
        out.PrintNumber(place.windowTop);
        Require(after == out.bytes());
    } else {
        Require(after == contents);
    }
    Require(settingsText == (read >= 2 ? items[1] : std::string("before")));

    if (read == 6 && ReadsBack(items[1])) {
        std::string again = "other";
        qw::RewriteExitTimeFile(path, again, place);
        Require(again == items[1]);
        Require(Read(path) == after);
    }
    // Nothing but the file itself is left in the folder.
    Require(QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) ==
            QStringList{QString::fromLatin1(qw::kExitTimeFileName)});
    return 0;
}

#include "render/picture_saving.h"

#include "platform/alerts.h"
#include "render/canvas_surface.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

#include <sys/stat.h>

namespace qw {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// Save As makes a new file or replaces a regular one. A device, a FIFO or a folder under the
// chosen name is refused: replacing it would put a bitmap in place of the node, and writing into
// it would send the picture elsewhere.
Result RefusedTarget(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return Result::Success();
    return Result::Failure(kNotRegularFile);
}

// Writes `image` as a Windows bitmap; the old file, if any, is replaced only by a complete new
// one and keeps its permission bits.
Result WriteBitmap(const QImage& image, const std::string& name) {
    if (Result refused = RefusedTarget(name); !refused) return refused;

    // Encoded first, so that a failure of the file is reported in the file's own words.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        return Result::Failure("The picture could not be encoded as a bitmap: " +
                               writer.errorString().toStdString());

    QSaveFile file(QString::fromStdString(name));
    // In a folder that cannot take the temporary file, a writable file is written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Result::Failure(file.errorString().toStdString());
    // A short write is followed by another for the rest, which then tells why it stopped.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const std::string why = file.error() != QFileDevice::NoError
                                        ? file.errorString().toStdString()
                                        : std::string("The file could not be written in full.");
            file.cancelWriting();
            return Result::Failure(why);
        }
        done += static_cast<qsizetype>(n);
    }
    if (!file.commit()) return Result::Failure(file.errorString().toStdString());
    return Result::Success();
}

}  // namespace

std::vector<FilterChoice> ParseFilter(const std::string& filter) {
    std::vector<FilterChoice> choices;
    if (filter.empty()) return choices;
    const std::vector<std::string> parts = Split(filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        choices.push_back({parts[i], Split(parts[i + 1], ';')});
    return choices;
}

void CommonDialog::SetAction(int action) {
    action_ = action;
    cancelled_ = false;
    if (action != kActionOpen && action != kActionSave) return;
    const std::optional<std::string> name = chooser_.Choose(Filter, FilterIndex, FileName);
    if (!name) {
        cancelled_ = true;
        return;
    }
    FileName = *name;
}

void SaveMazePicture(ProgramState& /*s*/, CommonDialog& dialog, const CanvasSurface& canvas,
                     Alerts& alerts) {
    dialog.Filter = kBitmapFilter;
    dialog.FilterIndex = 1;
    dialog.SetAction(CommonDialog::kActionOpen);
    if (dialog.Cancelled() || dialog.FileName.empty()) return;

    if (const Result saved = WriteBitmap(canvas.PictureAtLogicalSize(), dialog.FileName); !saved) {
        alerts.Beep();
        // The path on a line of its own: a long one is never broken in the middle of a name.
        alerts.Message(std::string(kSaveFailedStart) + "\n" + dialog.FileName + "\n" + saved.text(),
                       kErrorTitle);
    }
}

}  // namespace qw

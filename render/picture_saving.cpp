#include "render/picture_saving.h"

#include "render/alerts.h"
#include "render/canvas_surface.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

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

// Writes `image` as a Windows bitmap; the old file, if any, is replaced only by a complete new
// one.
Result WriteBitmap(const QImage& image, const std::string& name) {
    // Encoded first, so that a failure of the file is reported in the file's own words.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        return Result::Failure("The picture could not be encoded as a bitmap: " +
                               writer.errorString().toStdString());

    QSaveFile file(QString::fromStdString(name));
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

    if (const Result saved = WriteBitmap(canvas.image(), dialog.FileName); !saved) {
        alerts.Beep();
        alerts.Message(
            "The maze picture could not be saved as \"" + dialog.FileName + "\". " + saved.text(),
            "Error");
    }
}

}  // namespace qw

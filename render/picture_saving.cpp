#include "picture_saving.h"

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
// one. On failure returns why.
std::optional<std::string> WriteBitmap(const QImage& image, const std::string& name) {
    QSaveFile file(QString::fromStdString(name));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image)) {
        const QString why =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return why.toStdString();
    }
    if (!file.commit()) return file.errorString().toStdString();
    return std::nullopt;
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

    if (const auto why = WriteBitmap(canvas.image(), dialog.FileName)) {
        alerts.Beep();
        alerts.Message(
            "The maze picture could not be saved as \"" + dialog.FileName + "\". " + *why, "Error");
    }
}

}  // namespace qw

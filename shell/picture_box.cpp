#include "shell/picture_box.h"

#include <QBuffer>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/whole_file.h"
#include "widgets/window_accessibility.h"

namespace qw {

namespace {

// A Windows bitmap file cut short still gives an image, with whatever memory held where the
// missing rows would be; such a file counts as unreadable. Only the uncompressed kinds are
// checked: their pixel data has a size known from the header.
bool BitmapCutShort(const QByteArray& bytes) {
    constexpr int kFileHeader = 14;
    constexpr int kInfoHeaderMinimum = 40;
    constexpr std::uint32_t kUncompressed = 0;
    constexpr std::uint32_t kBitFields = 3;
    if (!bytes.startsWith("BM")) return false;
    if (bytes.size() < kFileHeader + kInfoHeaderMinimum) return true;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const std::uint32_t offset = qFromLittleEndian<std::uint32_t>(data + 10);
    const std::int64_t width = qFromLittleEndian<std::int32_t>(data + 18);
    const std::int64_t height = qFromLittleEndian<std::int32_t>(data + 22);
    const std::uint16_t bitsPerPixel = qFromLittleEndian<std::uint16_t>(data + 28);
    const std::uint32_t compression = qFromLittleEndian<std::uint32_t>(data + 30);
    if (compression != kUncompressed && compression != kBitFields) return false;
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const std::int64_t rows = height < 0 ? -height : height;
    return std::int64_t{offset} + rowBytes * rows > bytes.size();
}

// The largest picture file a picture box reads. The logos that ship are 37 and 114 KiB; this
// leaves room for a bitmap of the splash's first logo box at 32 bits a pixel several times over.
// A larger file, or anything but a regular file, counts as unreadable.
constexpr std::size_t kLargestPictureFile = 1024 * 1024;

QImage ReadPicture(const QString& path) {
    std::string contents;
    if (!ReadSmallRegularFile(path, kLargestPictureFile, contents)) return {};
    QByteArray bytes(contents.data(), static_cast<qsizetype>(contents.size()));
    if (BitmapCutShort(bytes)) return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // A Windows bitmap, as every shipped logo is, goes straight to Qt's own bitmap reader;
    // found by its content instead, it would first have every image format plugin installed
    // loaded and asked whether it reads the file. Other pictures are found by their content.
    if (bytes.startsWith("BM")) {
        reader.setFormat("bmp");
        reader.setAutoDetectImageFormat(false);
    }
    return reader.read();
}

}  // namespace

PictureBox::PictureBox(const QString& name, Sizing sizing, QWidget* parent)
    : QWidget(parent), sizing_(sizing) {
    InstallPictureAccessibility(staticMetaObject);
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor PictureBox::background() const { return palette().color(QPalette::Window); }

bool PictureBox::LoadPicture(const QString& path) {
    const QImage picture = ReadPicture(path);
    image_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    if (sizing_ == Sizing::ToPicture) resize(image_.size());
    update();
    return !image_.isNull();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    // A fixed box's image covers the box, in the background colour where nothing is drawn.
    if (sizing_ == Sizing::Fixed && image_.size() != event->size() && !event->size().isEmpty()) {
        QImage cover(event->size(), QImage::Format_RGB32);
        cover.fill(background());
        if (!image_.isNull()) {
            QPainter p(&cover);
            p.drawImage(0, 0, image_);
        }
        image_ = std::move(cover);
    }
    QWidget::resizeEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    p.fillRect(area, background());
    if (!image_.isNull()) p.drawImage(area.topLeft(), image_, area);
}

}  // namespace qw

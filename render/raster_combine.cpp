/*
 * Combines two images by bit arithmetic on whole 32-bit pixels, after converting any format that
 * is not laid out that way. An AND with a mask followed by an XOR with an image that is black
 * outside its shape puts that shape on the background.
 */
#include "render/raster_combine.h"

#include <algorithm>
#include <cstdint>

namespace qw {

namespace {

constexpr std::uint32_t kRgbBits = 0x00ffffffu;

}  // namespace

void CombineRaster(QImage& destination, const QImage& source, RasterOp op) {
    if (source.isNull() || destination.isNull()) return;
    if (destination.format() != QImage::Format_RGB32)
        destination = destination.convertToFormat(QImage::Format_RGB32);
    const QImage rgb =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(rgb.width(), destination.width());
    const int height = std::min(rgb.height(), destination.height());
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        auto* to = reinterpret_cast<std::uint32_t*>(destination.scanLine(y));
        if (op == RasterOp::And) {
            // The source's top byte is forced to ff, so the destination keeps its own: a source
            // pixel of 00ffffff changes nothing.
            for (int x = 0; x < width; ++x) to[x] &= from[x] | ~kRgbBits;
        } else {
            for (int x = 0; x < width; ++x) to[x] ^= from[x] & kRgbBits;
        }
    }
}

}  // namespace qw

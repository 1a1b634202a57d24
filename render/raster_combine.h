// Raster combination of a source bitmap into a destination image, pixel by pixel: the block
// transfer that composites a logo from its mask and image. Every pixel operation works on the
// 24 RGB bits exactly; it is bit arithmetic, not blending, and any alpha is ignored.
#pragma once

#include <QImage>

namespace qw {

enum class RasterOp {
    And,  // destination = destination AND source (keeps the destination where the source is white)
    Xor,  // destination = destination XOR source (keeps the destination where the source is black)
};

// Combines `source` into `destination` with the corners of both at (0, 0), over the width and
// height of the source, cut at the destination's edges. The destination is held as RGB32 (it is
// converted first if it is not); a null source changes nothing.
void CombineRaster(QImage& destination, const QImage& source, RasterOp op);

}  // namespace qw

#pragma once

#include <QImage>

namespace diskotar {

struct TNObrazekRGB;

// A decoded cover preview as the window draws it (RGB32, which the raster painter
// draws without converting).
QImage NaQImage(const TNObrazekRGB& obrazek);

// The placeholder shown where a cover has no picture, 135 x 135 pixels. A QImage, so
// that it may outlive the application object and be drawn by any painter.
const QImage& ObrazekBezObalu();

}  // namespace diskotar

#pragma once

#include <QImage>

namespace diskotar::Obrazky {

// The program's own pictures, drawn once in code. They are QImages so that they may
// outlive the application object and be drawn by any painter.

// Side of the kind icons.
inline constexpr int VelikostTypu = 18;

// The kind icon of a record: a disc for audio (1), a film strip for video (2), a
// book (3); a null image for any other kind.
const QImage& Typ(int typ);

// The placeholder of a record without a cover preview, 135 x 135 pixels.
const QImage& BezObalu();

}  // namespace diskotar::Obrazky

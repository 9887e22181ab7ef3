#pragma once

#include <QImage>

namespace diskotar {

// The program's own small pictures of the information and status bars, 16 x 16
// pixels on a transparent background, drawn in code.

// The "i" in a circle at the left of the information bar.
QImage IkonaInformace();

// The image list of the online field: 0 not connected, 1 connected.
constexpr int PocetIkonOnline = 2;
QImage IkonaOnline(int index);

// The image list of the action field: 0 busy (hourglass), 1 download, 2 mail.
constexpr int PocetIkonAkce = 3;
QImage IkonaAkce(int index);

}  // namespace diskotar

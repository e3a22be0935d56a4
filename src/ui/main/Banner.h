#pragma once

#include <QPixmap>

namespace larkwell::ui {

// The product-name banner of the main window, 375 x 38 logical pixels, painted by the program
// itself at the screen's pixel ratio so it stays sharp on high-DPI screens.
QPixmap bannerPicture(qreal devicePixelRatio);

} // namespace larkwell::ui

#pragma once
#include <QWidget>

namespace pondrel {

// Shows the window with its outer frame, as the window system draws it, centred on its screen.
void ShowCentred(QWidget& window);

}  // namespace pondrel

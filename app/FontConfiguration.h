#pragma once
// Fontconfig reads its configuration files and font caches on first use, which the first text
// the window measures would wait for. Read on a second thread while Qt opens the display, it is
// ready by the time the window is built.
#include <future>

namespace pondrel {

// Starts reading the font configuration; wait on the result before the first text is measured.
std::future<void> ReadFontConfiguration();

}  // namespace pondrel

#pragma once
// The language a message outside the window is said in: the desktop's command line speaks
// English, which scripts and teachers' terminals read as they always have; the page tells the
// pupil who opened an address in Japanese, as the window speaks. Each message is written in both
// beside each other, once.
namespace pondrel {

enum class TLanguage { English, Japanese };

}  // namespace pondrel

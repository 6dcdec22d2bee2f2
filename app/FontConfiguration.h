#pragma once
// Fontconfig reads its configuration files and font caches on first use, and Qt then lists every
// installed face; the first text the window measures would wait for both. Done on a second
// thread while Qt opens the display and the accessibility bus, they are ready by the time the
// window is built.
#include <future>

namespace pondrel {

class TFontPreparation {
public:
    // Starts reading the font configuration.
    TFontPreparation();
    // Joins the thread; never fills Qt's list when the application did not open.
    ~TFontPreparation();
    // Qt's font list can be filled from now on.
    void ApplicationOpened();
    // Returns once both are done; call before the first text is measured.
    void Wait();

private:
    std::promise<bool> opened_;
    bool told_ = false;
    std::future<void> done_;
};

}  // namespace pondrel

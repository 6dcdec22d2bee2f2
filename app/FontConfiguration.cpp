/*
 * Reads the font configuration on a worker thread, which then pauses on a promise until it learns
 * whether the application opened.
 */
#include "app/FontConfiguration.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace pondrel {

TFontPreparation::TFontPreparation()
    : done_(std::async(std::launch::async, [opened = opened_.get_future()]() mutable {
          FcInit();
          if (opened.get()) QFontDatabase::families();
      })) {}

TFontPreparation::~TFontPreparation() {
    // Without an answer the worker would stay blocked in get() and the wait below would never end;
    // a second set_value would throw.
    if (!told_) opened_.set_value(false);
    done_.wait();
}

void TFontPreparation::ApplicationOpened() {
    told_ = true;
    opened_.set_value(true);
}

void TFontPreparation::Wait() { done_.wait(); }

}  // namespace pondrel

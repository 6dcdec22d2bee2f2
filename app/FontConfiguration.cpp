#include "app/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace pondrel {

std::future<void> ReadFontConfiguration() {
    return std::async(std::launch::async, [] { FcInit(); });
}

}  // namespace pondrel

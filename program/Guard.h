#pragma once
// Handlers run inside the guard with the window's error box.
#include "core/Guard.h"
#include "program/Window.h"

#include <string>

namespace pondrel {

template <class Work>
void Guard(TWindow& window, Work&& work) noexcept {
    core::Guard([&window](const std::string& message) { window.ShowError(message); }, work);
}

}  // namespace pondrel

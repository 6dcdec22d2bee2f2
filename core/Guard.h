#pragma once
// The one guard every event handler runs in, on every platform: an error abandons the handler
// at the point it was raised, its message goes to the error box, and the program goes on. No
// error passes out of a handler into a platform's event loop.
#include "core/Errors.h"

#include <exception>
#include <string>

namespace core {

// Shown for an error that carries no message of its own.
inline constexpr char kUnexpectedError[] = "予期しないエラーが発生しました";

// Runs the work; an error's message (UTF-8) goes to show, which must not throw.
template <class Show, class Work>
void Guard(Show&& show, Work&& work) noexcept {
    try {
        work();
    } catch (const EError& e) {
        show(e.Message());
    } catch (const std::exception& e) {
        show(std::string(e.what()));
    } catch (...) {
        show(std::string(kUnexpectedError));
    }
}

}  // namespace core

#pragma once
// The application's error box and the one guard that every event handler runs inside.
// Qt forbids exceptions crossing its frames, so every handler of the program's controls and
// every event override runs its work through Guard: an error abandons the handler at the point
// it was raised, its message is shown, and the program goes on. The window's following of the
// screens (added, removed, resized) only sets its size limits, raises nothing, and connects
// directly, as Qt's unique connections need a member function rather than a guarded lambda.
#include "core/Guard.h"

#include <QString>
#include <functional>

namespace platform {

// The caption: the program file's name without directory and without everything from its
// first ".", every character after the first lower-cased.
QString ApplicationTitle(const QString& programPath);

// The message as the box shows it: "." appended when its last character sorts after ".".
QString ErrorBoxText(const QString& message);

// Shows the modal error box (error icon, OK button, the message as plain text) as soon as the
// event being handled is through, or hands caption and text to the sink at once and opens no
// box. Until the box's turn comes, the window takes no mouse button and no key. Once the box has
// closed (with a sink, once its turn has come), `closed` runs.
void ShowError(const QString& message, std::function<void()> closed = {});

// Tests read the box through a sink instead of a modal box; an empty sink restores the box.
using ErrorSink = std::function<void(const QString& caption, const QString& text)>;
void SetErrorSink(ErrorSink sink);

template <class Work>
void Guard(Work&& work) noexcept {
    core::Guard([](const std::string& message) { ShowError(QString::fromStdString(message)); }, work);
}

}  // namespace platform

#include <QObject>
#include <type_traits>

namespace platform {

// Calls the handler with the signal's arguments when it takes them, else with none. A function
// of its own, not an `if constexpr` in the connection's nested generic lambda: clang 14 checks
// both branches there.
template <class Handler, class... Args>
void CallHandler(const Handler& handler, Args&... args) {
    if constexpr (std::is_invocable_v<const Handler&, Args&...>) handler(args...);
    else handler();
}

// Connects a signal to a handler that runs inside Guard. The handler takes either all of the
// signal's arguments or none.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection Connect(Sender* sender, Signal signal, QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context,
                            [handler](auto&&... args) { Guard([&] { CallHandler(handler, args...); }); });
}

}  // namespace platform

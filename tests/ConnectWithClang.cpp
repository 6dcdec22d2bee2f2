// Compiled by clang alone (see CMakeLists.txt): handlers that take a signal's arguments, or
// none, each in the form the window uses.
#include "platform/ErrorBox.h"

#include <QAbstractButton>
#include <QLineEdit>

void ConnectEveryKind(QLineEdit* box, QAbstractButton* button, QObject* context) {
    platform::Connect(box, &QLineEdit::textChanged, context, [](const QString&) {});
    platform::Connect(box, &QLineEdit::textChanged, context, [] {});
    platform::Connect(box, &QLineEdit::cursorPositionChanged, context, [](int, int) {});
    platform::Connect(button, &QAbstractButton::clicked, context, [] {});
}

#pragma once
// The window's keyboard on the desktop: every key pressed or released in the window is put to
// the program first (program/Keys.h decides what a key does), before Qt's shortcuts and the
// control with the focus see it; a key the program takes goes no further.
#include "program/Keys.h"

#include <QEvent>
#include <QObject>

#include <functional>
#include <set>

class QKeyEvent;
class QWidget;

namespace platform {

// The key as the program reads it.
pondrel::TKeyPress ToKeyPress(const QKeyEvent& event);

// On X a key held down repeats as a release and a press of one moment, and Qt tells them from the
// key let go and pressed again only where the press has already come in as it handles the
// release: now and then it has not, and a held Space presses its button again. The X server is
// asked instead to repeat a key held down as presses alone (XKB's detectable auto-repeat), each
// a press of a key that is down. Elsewhere nothing changes.
void RepeatKeysAsPressesAlone();

class TKeyboard : public QObject {
    Q_OBJECT
public:
    using TTakes = std::function<bool(const pondrel::TKeyPress&)>;
    using TAct = std::function<void(const pondrel::TKeyPress&)>;
    // Watches the keys of the window `window`, for as long as it lives.
    TKeyboard(QWidget* window, TTakes takes, TAct act);

    // The key presses and releases read so far, and the repeats among them (for the state probe).
    int KeysRead() const { return keys_; }
    int RepeatsRead() const { return repeats_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key event repeats a key held down: Qt marks the repeats it sees, and a press of
    // a key that is down is one. An event the widgets leave passes the filter again on its way to
    // their parents; it is read once.
    bool Repeated(const QKeyEvent& key);

    QWidget* window_;
    TTakes takes_;
    TAct act_;
    // The keys down in any of the program's windows, by scan code, and the last event read.
    std::set<quint32> down_;
    int keys_ = 0, repeats_ = 0;
    struct TRead {
        QEvent::Type type = QEvent::None;
        quint64 time = 0;
        quint32 code = 0;
        bool repeated = false;
    } last_;
};

}  // namespace platform

#pragma once
// What the program needs of the window it runs in, whatever draws it: the desktop's widgets or
// a page's elements. The routines read and write the controls through it by their names, and
// every platform implements it once.
#include "core/Canvas.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pondrel {

// The window's controls by name, each written once here: the enumeration below and the names
// of the table of controls (program/Controls.h) are made from this list. X(name) is applied to
// each.
#define PONDREL_CONTROLS(X)                                                                     \
    X(EditXP) X(EditYP) X(EditXA) X(EditYA) X(EditXB) X(EditYB) X(EditXC) X(EditYC) X(EditXD)   \
    X(EditYD) X(EditXG) X(EditYG)                                                               \
    X(PanelP) X(PanelA) X(PanelB) X(PanelC) X(PanelD) X(PanelG)                                 \
    X(BitBtnGo) X(BitBtnSetsumei) X(BitBtnExit)                                                 \
    X(BitBtnAverage) X(BitBtnExact)                                                             \
    X(BitBtnPrev) X(BitBtnNext)                                                                 \
    X(MemoSetsumei)                                                                             \
    X(MivoImage)                                                                                \
    X(PanelMain) X(PanelExit)

// Window is the window itself, which holds the focus when no control does.
enum class TControl : std::uint8_t {
    Window,
#define PONDREL_CONTROL_ENUM(name) name,
    PONDREL_CONTROLS(PONDREL_CONTROL_ENUM)
#undef PONDREL_CONTROL_ENUM
};

// A control's place in its parent, in pixels: the window's client area, or a panel measured
// from its outer corner, its bevel included.
struct TBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    constexpr int Right() const { return Left + Width; }    // the first column past it
    constexpr int Bottom() const { return Top + Height; }  // the first row below it
    friend constexpr bool operator==(const TBounds&, const TBounds&) = default;
};

struct TSize {
    int Width = 0, Height = 0;
    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

class TWindow {
public:
    virtual ~TWindow() = default;

    // A box's text or a panel's caption, UTF-8. Text the program writes shows from its start.
    virtual std::string Text(TControl control) const = 0;
    virtual void SetText(TControl control, const std::string& text) = 0;
    virtual bool Enabled(TControl control) const = 0;
    virtual void SetEnabled(TControl control, bool enabled) = 0;
    virtual bool Visible(TControl control) const = 0;
    // Hiding the control that has the focus leaves the focus with the window, never on the next
    // control, where a key meant for the hidden one would land.
    virtual void SetVisible(TControl control, bool visible) = 0;
    virtual bool Focused(TControl control) const = 0;
    // Gives the control the focus, leaving its text and selection as they are; anew where it has
    // the focus already, so that it takes the keys whatever the platform did with them before.
    // The control that loses it runs no exit of the platform's: the program has run it already.
    virtual void SetFocus(TControl control) = 0;
    // Selects a box's whole text, so that what is typed next replaces it.
    virtual void SelectAll(TControl box) = 0;
    // From now on the control with the focus shows it, with the window's focus mark: the pupil
    // has moved the focus with the keyboard, and needs to see where the next key goes. Until
    // then only a box shows the focus, by its caret, and the window looks as it always has.
    virtual void ShowFocusMark() = 0;
    // Shown while the pointer rests on the control; empty for none.
    virtual void SetToolTip(TControl control, const std::string& text) = 0;
    // What a screen reader says of the control after its name, which nothing shows on the
    // screen (a caption the picture already holds, say); empty for none.
    virtual void SetDescription(TControl control, const std::string& text) = 0;
    virtual TBounds Bounds(TControl control) const = 0;
    virtual void Move(TControl control, int left, int top) = 0;
    // Moves the control and gives it a new size. The plane's place is its part of the window,
    // which the plane's picture fills (TFormMain::FormResize gives the picture its size).
    virtual void Place(TControl control, TBounds bounds) = 0;
    // Whether the plane may be larger than its part of the window and scroll inside it (a page on
    // a small screen), and then the room inside that part as it stands, less the scroll bars it
    // shows: what the plane fills, never smaller than kSmallestPagePlane (program/Layout.h).
    virtual bool PlaneScrolls() const = 0;
    virtual TSize PlaneRoom() const = 0;
    // The plane's picture has changed inside the rectangle.
    virtual void PictureChanged(const core::TRect& rect) = 0;
    // The picture's pixel under the pointer, when the pointer is over the plane.
    virtual std::optional<core::TPoint> PointerOnPlane() const = 0;
    // The modal error box with the message; it opens once the event being handled is through,
    // and until it closes the window takes no input.
    virtual void ShowError(const std::string& message) = 0;
    // Ends the program (the window closes).
    virtual void Close() = 0;
    // The plane's picture as it stands, copied to the clipboard, and saved as PNG where the user
    // chooses (a download on a page); neither changes the figure or the focus. A failure the user
    // must hear of raises, with its message.
    virtual void CopyPicture() = 0;
    virtual void SavePicture() = 0;
    // The window fills its screen with nothing of the system's around it, or is again as it was
    // before (its size, maximised or not); it then takes that size, and lays itself out again, as
    // after any change of size (TFormMain::FormResize). A platform that cannot fill the screen fills
    // what it can (a page refused the full screen: the browser's view).
    virtual void SetFullScreen(bool on) = 0;
    // The figure as a figure file (program/FigureFile.h): a file the user chooses, handed with the
    // way to read it to TFormMain::FigureFileChosen (at once on a desktop, once chosen on a page);
    // and the file's text, written where the user chooses (a download on a page). A failure the
    // user must hear of raises, with its message.
    virtual void ChooseFigureFile() = 0;
    virtual void SaveFigureFile(const std::string& text) = 0;
    // Whether the window has an address that a link to the figure is made from (a page's); and
    // that link, its query given (program/GivenFigure.h, FigureQuery), copied to the clipboard.
    virtual bool HasAddress() const = 0;
    // Whether the window is a browser's page, which keeps some keys for itself: Ctrl with plus,
    // minus and 0 stay its own zoom of the page, which pupils with low vision rely on, and F5 its
    // reload (program/Commands.h, TKeyScope::Desktop).
    virtual bool KeepsBrowserKeys() const { return false; }
    virtual void CopyLink(const std::string& query) = 0;
    // That link shown as a QR code, large over the plane, for a tablet's camera across the room,
    // until Esc or a click closes it; a window without an address shows none.
    virtual void ShowLinkCode(const std::string& query) = 0;
    // An animation's next frame (program/Hang.h): once, at the display's next refresh, the window
    // calls TFormMain::AnimationFrame with that frame's time. Asked for again while one is asked
    // for, it comes once.
    virtual void RequestFrame() = 0;
    // Whether the user has asked the system for reduced motion: an animation then shows its end
    // at once.
    virtual bool ReducesMotion() const = 0;
};

}  // namespace pondrel

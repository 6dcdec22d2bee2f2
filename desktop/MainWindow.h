#pragma once
// The program's window on the desktop, Qt's widgets behind the window interface (program/Window.h).
//
// Implements:
//   Qt's menu bar above the client area, built from the table of commands (desktop/MenuBar.h);
//   every control of the table (program/Controls.h), made in one loop as a child of Client(),
//   with its place, caption, face, colours, read-only state and screen reader's name;
//   the layout the program decides (TFormMain::FormResize) at every size, within the smallest
//   size and the largest screen, a screen added or removed later included;
//   the buttons' clicks as their commands, the other controls' clicks, exits, the plane's mouse
//   and every key of the window handed to the program first (platform/Keyboard.h);
//   the plane as the core's raster, repainted only where it changed; the focus mark; tooltips and
//   descriptions; the error box; the picture copied, and saved as PNG; figure files opened through
//   the file dialog or dropped on the window, and saved through the file dialog.
// Leaves out:
//   fingers on the plane (no touch screen is handled on the desktop), a link to the figure (a
//   desktop program has no address), a plane larger than its part of the window (it never
//   scrolls).
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/ImageView.h"
#include "desktop/DesignQt.h"
#include "program/FormMain.h"

#include <QElapsedTimer>
#include <QMenuBar>
#include <QTimer>
#include <QRect>
#include <QWidget>
#include <array>
#include <vector>

class QScreen;

namespace pondrel {

using platform::TBitBtn;
using platform::TEdit;
using platform::TImageView;
using platform::TMemo;
using platform::TPanel;

class TMainWindow : public QWidget, public TWindow {
    Q_OBJECT
public:
    // Creates the controls with their designed properties, then runs the form's FormCreate.
    explicit TMainWindow(QWidget* parent = nullptr);
    ~TMainWindow() override;

    TFormMain& Form() { return form_; }
    const TFormMain& Form() const { return form_; }
    // The window's area below its menu bar, at the design size at start: every control is a child
    // of it, placed in it.
    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return bar_; }

    // The control of that name; the window itself for TControl::Window.
    QWidget* Control(TControl control) const;
    // The rows from P to G, top to bottom, and their boxes, x before y.
    std::array<TPanel*, kRowCount> Rows() const;
    std::array<TEdit*, 2 * kRowCount> Boxes() const;
    // The boxes of A to D, x before y: the reading order of the coordinates.
    std::array<TEdit*, kVertexBoxCount> VertexBoxes() const;
    // The plane's picture, over the raster's pixels (platform::PictureOf: copy what is to be kept).
    QImage Picture() const;

    // The window interface.
    std::string Text(TControl control) const override;
    void SetText(TControl control, const std::string& text) override;
    bool Enabled(TControl control) const override;
    void SetEnabled(TControl control, bool enabled) override;
    bool Visible(TControl control) const override;
    void SetVisible(TControl control, bool visible) override;
    bool Focused(TControl control) const override;
    void SetFocus(TControl control) override;
    void SelectAll(TControl box) override;
    void ShowFocusMark() override;
    void SetToolTip(TControl control, const std::string& text) override;
    void SetDescription(TControl control, const std::string& text) override;
    TBounds Bounds(TControl control) const override;
    void Move(TControl control, int left, int top) override;
    void Place(TControl control, TBounds bounds) override;
    bool PlaneScrolls() const override;
    TSize PlaneRoom() const override;
    void PictureChanged(const core::TRect& rect) override;
    std::optional<core::TPoint> PointerOnPlane() const override;
    void ShowError(const std::string& message) override;
    void Close() override;
    void CopyPicture() override;
    void SavePicture() override;
    void SetFullScreen(bool on) override;
    void ChooseFigureFile() override;
    void SaveFigureFile(const std::string& text) override;
    bool HasAddress() const override;
    void CopyLink(const std::string& query) override;
    void ShowLinkCode(const std::string& query) override;
    // The next frame at the screen's refresh, by a single-shot timer; reduced motion is what
    // Qt's own animations take, QT_ANIMATION_DURATION_FACTOR=0 (Qt reads no system setting).
    void RequestFrame() override;
    bool ReducesMotion() const override;

protected:
    // A file dragged from the file manager onto any part of the window opens as a figure file,
    // a box's own taking of dropped text included.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A window moved under a still pointer (by the window manager, as when it maximises and moves
    // the window apart from resizing it) has the plane move under the pointer too.
    void moveEvent(QMoveEvent* event) override;

private:
    // The widgets of the controls of the list, as their class.
    template <class W, std::size_t N>
    std::array<W*, N> Widgets(const std::array<TControl, N>& controls) const {
        std::array<W*, N> widgets;
        for (std::size_t i = 0; i < N; ++i) widgets[i] = static_cast<W*>(Control(controls[i]));
        return widgets;
    }
    TImageView* Plane() const;
    void CreateControls();
    void NameForScreenReaders();
    void ConnectHandlers();
    void Dock();
    void FollowScreen(QScreen* screen);
    void LimitSize();
    // The window's size for a size of its client area, with the menu bar above it.
    QSize WithMenuBar(QSize client) const;

    // Each control's widget, by TControl; the window itself for TControl::Window.
    std::array<QWidget*, kControlCount + 1> controls_{};
    // The window's state before it went full screen, to go back to.
    Qt::WindowStates beforeFullScreen_;
    QRect placeBeforeFullScreen_;
    TFormMain form_;
    // The animation's next frame, and the clock its times are read from; made after the form, so
    // that they go before it.
    QTimer* frame_ = nullptr;
    QElapsedTimer clock_;
    QMenuBar* bar_ = nullptr;
    QWidget* client_ = nullptr;
};

// The window's title on the window system `platformName` (as Qt names it). On X11 the window
// manager draws the title left-aligned, and 44 ideographic spaces push the name towards the
// middle of the title bar; elsewhere (Wayland's client-side decorations) the padding would
// push the name out of sight, and the title is the name alone.
QString WindowTitle(const QString& platformName);

// The one window; set while it exists.
extern TMainWindow* MainWindow;

}  // namespace pondrel

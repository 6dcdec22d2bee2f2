#pragma once
// The program's window as a page's elements: every operation of the window interface goes to
// the page's script (page.js), which holds the elements by the controls' numbers.
//
// Implements:
//   every control of the table (program/Controls.h), made in one loop as the page's element of
//   its kind, with its place, caption, face, colours, read-only state and screen reader's name;
//   the layout the program decides (TFormMain::FormResize) at every size of the page, the plane
//   scrolling inside its part where the screen is smaller than the smallest plane;
//   the buttons' clicks as their commands (pondrel_command), the other controls' clicks and exits,
//   every key offered to the program first, every finger on the plane handed over (web/Events.cpp);
//   the picture put on the canvas where it changed; the focus mark; tooltips, and descriptions
//   that screen readers hear; the error box; the picture copied and downloaded as PNG; a link to
//   the figure, the page's address with the program's query, which the address follows (without
//   new entries in the history); figure files opened through a file input or dropped on the page,
//   and saved as downloads; the link as a QR code over the plane (web/LinkCode.cpp); the menu bar
//   above the window, the WAI-ARIA menubar pattern built from the table of commands
//   (web/MenuBar.h, page/menubar.js), opened by Alt with a menu's letter, by a click or a tap.
// Leaves out:
//   closing a tab the page did not open (the page says the program has ended, and offers to start
//   it again); the clipboard where the browser refuses it (the page goes on, and says so on the
//   console only).
#include "core/Region.h"
#include "program/Window.h"

#include <vector>

namespace web {

class TPageWindow : public pondrel::TWindow {
public:
    // Makes the page's elements from the table of controls (program/Controls.h), with their
    // names, places, colours, faces and captions.
    TPageWindow();

    std::string Text(pondrel::TControl control) const override;
    void SetText(pondrel::TControl control, const std::string& text) override;
    bool Enabled(pondrel::TControl control) const override;
    void SetEnabled(pondrel::TControl control, bool enabled) override;
    bool Visible(pondrel::TControl control) const override;
    void SetVisible(pondrel::TControl control, bool visible) override;
    bool Focused(pondrel::TControl control) const override;
    void SetFocus(pondrel::TControl control) override;
    void SelectAll(pondrel::TControl box) override;
    void ShowFocusMark() override;
    void SetToolTip(pondrel::TControl control, const std::string& text) override;
    void SetDescription(pondrel::TControl control, const std::string& text) override;
    pondrel::TBounds Bounds(pondrel::TControl control) const override;
    void Move(pondrel::TControl control, int left, int top) override;
    void Place(pondrel::TControl control, pondrel::TBounds bounds) override;
    bool PlaneScrolls() const override;
    pondrel::TSize PlaneRoom() const override;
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
    // Ctrl with plus, minus and 0 stays the browser's zoom of the page.
    bool KeepsBrowserKeys() const override { return true; }
    void CopyLink(const std::string& query) override;
    void ShowLinkCode(const std::string& query) override;
    // requestAnimationFrame, once while one is asked for; prefers-reduced-motion: reduce.
    void RequestFrame() override;
    bool ReducesMotion() const override;

    // The picture's parts changed since the page last put them on its canvas, apart (a caption
    // along an edge, the figure in the middle), so that the page puts only those; then none.
    std::vector<core::TRect> TakeChanges();

private:
    core::TRegion changed_;
};

}  // namespace web

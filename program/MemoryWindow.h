#pragma once
// The reference platform: a window that only remembers what the program told it, with no
// toolkit and no pixels on a screen. The program's tests run the form over it, and a port to a
// new platform starts here: each operation below is what that platform's controls must do.
// It also stands in for the user's own keyboard where the platform's controls do the work
// themselves (typing into a box, Backspace, selecting all), so that a pupil's road can be
// played over it from start to end.
//
// Implements:
//   every operation of the window interface, by remembering it: each control's text, enabled and
//   visible states, tooltip, description and place, the focus and a box's whole text selected,
//   the focus mark; the controls as the table makes them (program/Controls.h), the first of the
//   tab order with the focus; a box hidden with its row; the plane as its part of the window,
//   which never scrolls; the error box's messages, the clipboard's and the downloads' contents and
//   the figure files chosen and saved, the window's closing and its full screen, as lists and flags a test reads;
//   what a box does by itself with the pupil's keys (typing, Backspace, Ctrl+A) and a click into it.
// Leaves out:
//   pixels on a screen (the picture is the surface's raster alone), the pointer (a test sets it),
//   the keys and clicks themselves (the tests' reference platform hands them to the form,
//   tests/core/ReferencePlatform.h), and the error box's holding off all other input.
#include "core/Errors.h"
#include "program/Controls.h"
#include "program/FormMain.h"
#include "program/Window.h"

#include <map>
#include <string>
#include <vector>

namespace pondrel {

class TMemoryWindow : public TWindow {
public:
    struct TState {
        std::string text;
        bool enabled = true, visible = true;
        std::string toolTip, description;
        TBounds bounds;
        // A box's whole text is selected, so that typing replaces it.
        bool selected = false;
        // A box's own undo and redo of the pupil's typing: the texts before each edit, and those
        // its undo took back. The program's text starts them afresh, as a toolkit's box does.
        std::vector<std::string> edits, undone;
    };

    // The controls as the table makes them; the first of the tab order has the focus.
    TMemoryWindow() {
        for (const TControlDesign& c : kControls) {
            controls[c.control].text = TextAtStart(c.control);
            controls[c.control].bounds = c.bounds;
        }
        focus = kTabOrder[0];
    }

    std::string Text(TControl c) const override { return State(c).text; }
    // Text the program writes replaces the selection, as a box's own text does.
    void SetText(TControl c, const std::string& text) override {
        TState& control = controls[c];
        control.text = text;
        control.selected = false;
        control.edits.clear();
        control.undone.clear();
    }
    bool Enabled(TControl c) const override { return State(c).enabled; }
    void SetEnabled(TControl c, bool enabled) override { controls[c].enabled = enabled; }
    // A box in a hidden row is hidden with it.
    bool Visible(TControl c) const override {
        const int row = RowOfBox(c);
        return State(c).visible && (row < 0 || State(kRows[row]).visible);
    }
    void SetVisible(TControl c, bool visible) override {
        controls[c].visible = visible;
        if (!visible && (focus == c || (IsBox(focus) && kRows[RowOfBox(focus)] == c))) focus = TControl::Window;
    }
    bool Focused(TControl c) const override { return focus == c; }
    void SetFocus(TControl c) override { focus = c; }
    void SelectAll(TControl c) override { controls[c].selected = true; }
    void ShowFocusMark() override { focusMarked = true; }
    void SetToolTip(TControl c, const std::string& text) override { controls[c].toolTip = text; }
    void SetDescription(TControl c, const std::string& text) override { controls[c].description = text; }
    TBounds Bounds(TControl c) const override { return State(c).bounds; }
    void Move(TControl c, int left, int top) override {
        controls[c].bounds.Left = left;
        controls[c].bounds.Top = top;
    }
    void Place(TControl c, TBounds bounds) override { controls[c].bounds = bounds; }
    // The plane is its part of the window, as on a desktop.
    bool PlaneScrolls() const override { return false; }
    TSize PlaneRoom() const override {
        const TBounds part = State(TControl::MivoImage).bounds;
        return {part.Width, part.Height};
    }
    void PictureChanged(const core::TRect& rect) override { changes.push_back(rect); }
    std::optional<core::TPoint> PointerOnPlane() const override { return pointer; }
    void ShowError(const std::string& message) override { errors.push_back(message); }
    void Close() override { closed = true; }
    void CopyPicture() override { copied.push_back("picture"); }
    void SavePicture() override { copied.push_back("saved"); }
    // Full screen is a flag a test reads; the test gives the window the screen's size.
    void SetFullScreen(bool on) override { fullScreen = on; }
    // The file chosen is the text in fileToOpen, or one that cannot be read for none.
    void ChooseFigureFile() override {
        FormMain->FigureFileChosen([this] {
            if (!fileToOpen) throw core::EError("ファイルを読めません");
            return *fileToOpen;
        });
    }
    void SaveFigureFile(const std::string& text) override { saved.push_back(text); }
    bool HasAddress() const override { return true; }
    bool KeepsBrowserKeys() const override { return inBrowser; }
    void CopyLink(const std::string& query) override { copied.push_back("?" + query); }
    // A frame asked for: a test gives it with a time of its own (TFormMain::AnimationFrame).
    void RequestFrame() override { frameRequested = true; }
    bool ReducesMotion() const override { return reducedMotion; }
    void ShowLinkCode(const std::string& query) override {
        copied.push_back("QR ?" + query);
        linkCodeShown = true;
    }

    // What a box does by itself with the user's keys: a character replaces the selection or goes
    // at the end (the caret is taken to stay at the end), Backspace takes back the last one or
    // the selection; a read-only box takes none of it.
    void Type(const std::string& characters) {
        if (!IsBox(focus) || IsReadOnly(focus)) return;
        TState& box = Edited();
        if (box.selected) box.text.clear();
        box.selected = false;
        box.text += characters;
    }
    void Backspace() {
        if (!IsBox(focus) || IsReadOnly(focus)) return;
        TState& box = Edited();
        if (box.selected) box.text.clear();
        else if (!box.text.empty()) box.text.pop_back();
        box.selected = false;
    }
    // The box's own undo (Ctrl+Z) and redo of the last edit, each where it has one.
    void UndoTyping() { Swap(&TState::edits, &TState::undone); }
    void RedoTyping() { Swap(&TState::undone, &TState::edits); }
    void SelectAllByKey() {
        if (IsBox(focus)) controls[focus].selected = true;
    }
    // A click into a box puts the focus in it without a selection.
    void ClickInto(TControl c) {
        focus = c;
        controls[c].selected = false;
    }

    // The box with the focus, about to be edited: its text before goes to its undo.
    TState& Edited() {
        TState& box = controls[focus];
        box.edits.push_back(box.text);
        box.undone.clear();
        return box;
    }
    void Swap(std::vector<std::string> TState::*from, std::vector<std::string> TState::*to) {
        if (!IsBox(focus) || IsReadOnly(focus) || (controls[focus].*from).empty()) return;
        TState& box = controls[focus];
        (box.*to).push_back(box.text);
        box.text = (box.*from).back();
        (box.*from).pop_back();
        box.selected = false;
    }

    const TState& State(TControl c) const {
        static const TState fresh;
        const auto found = controls.find(c);
        return found == controls.end() ? fresh : found->second;
    }

    bool frameRequested = false, reducedMotion = false;
    std::map<TControl, TState> controls;
    TControl focus = TControl::Window;
    std::vector<core::TRect> changes;
    std::optional<core::TPoint> pointer;
    std::vector<std::string> errors;
    bool closed = false;
    // Plays a browser's page, which keeps Ctrl with plus, minus and 0 for its own zoom.
    bool inBrowser = false;
    // What the clipboard and the downloads were given: "picture", "saved", "?" and a link's query;
    // and "QR ?" and the query of a link shown as a QR code.
    std::vector<std::string> copied;
    // The figure file the user would choose, none for one that cannot be read; the figure files
    // saved, each as its text.
    std::optional<std::string> fileToOpen;
    std::vector<std::string> saved;
    // The link's QR code is shown over the plane, until Esc or a click (the tests' reference
    // platform closes it, tests/core/ReferencePlatform.h).
    bool linkCodeShown = false;
    // The focused control shows the focus mark.
    bool focusMarked = false;
    bool fullScreen = false;
};

}  // namespace pondrel

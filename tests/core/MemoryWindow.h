/*
 * Setters write into a map keyed by control and getters read it back through one lookup, so a
 * value set is the value seen next. No handler is called from here, so a test must make the calls
 * a platform would make itself. Picture changes and errors pile up in call order until the test
 * clears them.
 */
#pragma once
// A window that only remembers what the program did to it: the program's tests run the form
// with it, no toolkit involved, and read every control's state back.
#include "program/Design.h"
#include "program/Window.h"

#include <map>
#include <string>
#include <vector>

namespace pondrel_test {

using pondrel::TBounds;
using pondrel::TControl;

class TMemoryWindow : public pondrel::TWindow {
public:
    struct TState {
        std::string text;
        bool enabled = true, visible = true;
        std::string toolTip;
        TBounds bounds;
    };

    TMemoryWindow() {
        for (TControl box : pondrel::kBoxes) controls[box].text = "0.0";
        controls[TControl::MemoSetsumei].bounds = pondrel::kNote;
        focus = TControl::MemoSetsumei;
    }

    std::string Text(TControl c) const override { return State(c).text; }
    void SetText(TControl c, const std::string& text) override { controls[c].text = text; }
    bool Enabled(TControl c) const override { return State(c).enabled; }
    // Disabling leaves the focus where it is, unlike hiding, so a caller that disables the focused
    // control must move the focus itself.
    void SetEnabled(TControl c, bool enabled) override { controls[c].enabled = enabled; }
    bool Visible(TControl c) const override { return State(c).visible; }
    void SetVisible(TControl c, bool visible) override {
        controls[c].visible = visible;
        if (!visible && focus == c) focus = TControl::Window;
    }
    bool Focused(TControl c) const override { return focus == c; }
    void SetFocus(TControl c) override { focus = c; }
    void SetToolTip(TControl c, const std::string& text) override { controls[c].toolTip = text; }
    TBounds Bounds(TControl c) const override { return State(c).bounds; }
    // Only the corner moves; width and height stay, as the note's do from kNote.
    void Move(TControl c, int left, int top) override {
        controls[c].bounds.Left = left;
        controls[c].bounds.Top = top;
    }
    void PictureChanged(const core::TRect& rect) override { changes.push_back(rect); }
    std::optional<core::TPoint> PointerOnPlane() const override { return pointer; }
    void ShowError(const std::string& message) override { errors.push_back(message); }
    void Close() override { closed = true; }

    const TState& State(TControl c) const {
        // A control with no entry yet reads as enabled, visible and empty, without being added to
        // the map. A reference to this shared default does not follow a later setter.
        static const TState fresh;
        const auto found = controls.find(c);
        return found == controls.end() ? fresh : found->second;
    }

    std::map<TControl, TState> controls;
    TControl focus = TControl::Window;
    std::vector<core::TRect> changes;
    // Empty until a test assigns a point.
    std::optional<core::TPoint> pointer;
    std::vector<std::string> errors;
    bool closed = false;
};

}  // namespace pondrel_test

#include "program/Focus.h"

#include "program/Controls.h"
#include "program/Design.h"
#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/SetsumeiText.h"
#include "program/Vertices.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace pondrel {

TControl FocusedControl() {
    for (TControl control : kTabOrder)
        if (Window().Focused(control)) return control;
    return Window().Focused(kPlane) ? kPlane : TControl::Window;
}

void FocusPlaneOnPress() {
    if (FocusedControl() == TControl::Window) Window().SetFocus(kPlane);
}

bool TakesFocus(TControl control) { return Window().Visible(control) && Window().Enabled(control); }

bool HasExit(TControl control) {
    // G's boxes show a result and leaving them changes nothing; P's are read-only but, like the
    // vertices', read the figure again.
    return (IsBox(control) && control != TControl::EditXG && control != TControl::EditYG) ||
           control == TControl::MemoSetsumei;
}

namespace {

// The focus given to the box, anew where it has it, with its whole text selected.
void FocusToMend(TControl box) {
    Window().SetFocus(box);
    Window().SelectAll(box);
}

}  // namespace

void RunExit(TControl control) {
    if (!HasExit(control)) return;
    if (control == TControl::MemoSetsumei) {
        HideNote();
        return;
    }
    try {
        FormMain->History.Step(RefreshFigure);
    } catch (...) {
        Lesson().BoxToMend = control;
        FocusToMend(control);
        throw;
    }
}

void ReturnToMend() {
    const TControl box = Lesson().BoxToMend;
    Lesson().BoxToMend = TControl::Window;
    if (box != TControl::Window && TakesFocus(box)) FocusToMend(box);
}

void MoveFocus(TControl to) {
    const TControl from = FocusedControl();
    if (from == to) return;
    RunExit(from);
    Window().SetFocus(to);
}

void TabFocus(bool forward) {
    Window().ShowFocusMark();
    const TControl from = FocusedControl();
    const auto at = std::find(std::begin(kTabOrder), std::end(kTabOrder), from);
    // The controls after the one left, in the direction of the key; from the window, all of them.
    std::vector<TControl> order;
    if (at == std::end(kTabOrder)) {
        order.assign(std::begin(kTabOrder), std::end(kTabOrder));
    } else {
        order.assign(at + 1, std::end(kTabOrder));
        order.insert(order.end(), std::begin(kTabOrder), at);
    }
    if (!forward) std::reverse(order.begin(), order.end());
    const auto first = [&]() -> std::optional<TControl> {
        const auto found = std::find_if(order.begin(), order.end(), TakesFocus);
        if (found == order.end()) return std::nullopt;
        return *found;
    };
    const auto before = first();
    RunExit(from);
    const auto after = first();
    if ((before && before != after && !TakesFocus(*before)) || !after) {
        Window().SetFocus(TControl::Window);
        return;
    }
    Window().SetFocus(*after);
    if (IsBox(*after)) Window().SelectAll(*after);
}

}  // namespace pondrel

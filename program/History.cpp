#include "program/History.h"

#include "program/Controls.h"
#include "program/Design.h"
#include "program/Drag.h"
#include "program/Nudge.h"
#include "program/Lesson.h"
#include "program/Vertices.h"
#include "program/Steps.h"

#include "core/Errors.h"

#include <cstring>

namespace pondrel {

namespace {

TRealPoint* const kVertices[] = {&PtA, &PtB, &PtC, &PtD};

// The state the window shows now.
TFigureStep Shown() {
    TFigureStep state;
    for (std::size_t i = 0; i < state.Vertices.size(); ++i) state.Vertices[i] = *kVertices[i];
    for (int i = 0; i < kVertexBoxCount; ++i) state.Texts[static_cast<std::size_t>(i)] = Window().Text(kVertexBoxes[i]);
    state.Construction = Lesson().ConstructionDrawn;
    state.Stage = Lesson().StageShown;
    state.Next = CurVertex;
    return state;
}

// By their bits: a vertex typed as -0 is another vertex than 0.
bool SameVertices(const TFigureStep& a, const TFigureStep& b) {
    return std::memcmp(a.Vertices.data(), b.Vertices.data(), sizeof a.Vertices) == 0;
}
bool SameFigure(const TFigureStep& a, const TFigureStep& b) { return SameVertices(a, b) && a.Texts == b.Texts; }
// What makes a step: the figure, or the vertex the next click places.
bool SameStep(const TFigureStep& a, const TFigureStep& b) { return SameFigure(a, b) && a.Next == b.Next; }

}  // namespace

void THistory::Start() {
    states_.assign(1, Shown());
    at_ = 0;
    held_ = false;
    cleared_.clear();
}

bool THistory::CanUndo() const { return at_ > 0 || (!states_.empty() && !SameFigure(Shown(), states_[at_])); }

bool THistory::CanRedo() const { return at_ + 1 < states_.size(); }

void THistory::Sync() {
    if (states_.empty()) return;
    TFigureStep& last = states_[at_];
    const TFigureStep now = Shown();
    if (!SameVertices(now, last)) return;
    last.Construction = now.Construction;
    last.Stage = now.Stage;
    last.Next = now.Next;
}

TFigureStep THistory::Begin() {
    if (!held_) Sync();
    return Shown();
}

void THistory::End(const TFigureStep& before) {
    const TFigureStep now = Shown();
    if (states_.empty() || SameStep(now, before)) {
        held_ = held_ && (Dragging() || Nudging());
        return;
    }
    if (held_) {
        // A drag taken back leaves the figure of the step before it, and redo as it was.
        if (at_ > 0 && SameStep(now, states_[at_ - 1])) {
            states_.pop_back();
            --at_;
            states_.insert(states_.end(), cleared_.begin(), cleared_.end());
            cleared_.clear();
        } else {
            states_[at_] = now;
        }
    } else if (SameStep(now, states_[at_])) {
        states_[at_] = now;
    } else {
        cleared_.assign(states_.begin() + static_cast<std::ptrdiff_t>(at_ + 1), states_.end());
        states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(at_ + 1), states_.end());
        states_.push_back(now);
        if (states_.size() > kUndoSteps + 1) states_.pop_front();
        at_ = states_.size() - 1;
        held_ = true;
    }
    held_ = held_ && (Dragging() || Nudging());
}

void THistory::Undo() {
    EndDrag();
    held_ = false;
    Sync();
    if (states_.empty()) return;
    if (!SameFigure(Shown(), states_[at_])) Restore(states_[at_]);
    else if (at_ > 0) Restore(states_[--at_]);
}

void THistory::Redo() {
    EndDrag();
    held_ = false;
    Sync();
    if (at_ + 1 < states_.size()) Restore(states_[++at_]);
}

// Each state kept was shown whole, and its drawing, which depends on nothing else, cannot fail
// now; should it, the refresh's own handling has left Go off, and undo stays silent as a redraw
// for a new size does.
void THistory::Restore(const TFigureStep& state) {
    for (std::size_t i = 0; i < state.Vertices.size(); ++i) *kVertices[i] = state.Vertices[i];
    try {
        ShowFigure();
        ShowAsBefore(state.Construction, state.Stage);
    } catch (const core::EError&) {
    }
    for (int i = 0; i < kVertexBoxCount; ++i) Window().SetText(kVertexBoxes[i], state.Texts[static_cast<std::size_t>(i)]);
    SelectVertex(state.Next);
}

}  // namespace pondrel

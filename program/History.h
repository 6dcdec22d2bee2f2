#pragma once
// The figure's history, for undo and redo. Each of these is one step: a vertex placed by a click
// or a tap; a box's value read, when it changed the figure (a read that changed nothing, or found
// a value that is not a number, is none); a whole drag, from press to release, the press's
// placing included; a figure opened from a link or the command line. Undo brings back the
// vertices, the boxes and the picture as they were after the step before, the construction
// included where it was shown (Go's picture, or a stage) with the G row, and the vertex the next
// click places. Go, the stages, the switches and a click on a row are no steps: what they show
// belongs to the step they follow, and the switches stay as they are. A new step clears redo.
// Only figures that were shown whole are kept, so undo and redo raise no error of their own.
#include "surface/RealPoint.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace pondrel {

// The steps undo can take back; the oldest go first.
inline constexpr std::size_t kUndoSteps = 100;

// What a step leaves: the figure (the stored vertices and the boxes' texts), what the picture
// shows on it, and the vertex the next click places.
struct TFigureStep {
    std::array<surface::TRealPoint, 4> Vertices;
    std::array<std::string, 8> Texts;
    bool Construction = false;
    int Stage = 0;
    std::uint8_t Next = 0;
};

class THistory {
public:
    // The figure shown at the window's start: nothing to undo or redo.
    void Start();
    // Runs a change of the figure as one step: recorded when it changed the figure or the vertex
    // the next click places, and not when it raised.
    template <class Change>
    void Step(Change&& change) {
        held_ = false;
        Continue(std::forward<Change>(change));
    }
    // A change that may carry on the step of a press still held (a drag's move, its release, a
    // finger's move, lift or second finger), or begin one (a tap, a finger's drag): a drag is one
    // step however far it goes, and a drag taken back (a gesture of two fingers) is none.
    template <class Change>
    void Continue(Change&& change) {
        const TFigureStep before = Begin();
        change();
        End(before);
    }
    // A figure given from outside, which is shown before anything else it asks for can be
    // refused (Go asked for where it is off): a step even when the rest is refused.
    template <class Change>
    void Open(Change&& change) {
        Given(std::forward<Change>(change), false);
    }
    // A figure given whole (a figure file), which is shown only as a whole: one step when it
    // opens, and none when any of it is refused, the figure shown before it then shown again.
    template <class Change>
    void Whole(Change&& change) {
        Given(std::forward<Change>(change), true);
    }

    // Whether undo has something to take back: a step, or a change that was none (typing not
    // yet read, a figure refused as too large to draw) on the figure of the last step.
    bool CanUndo() const;
    bool CanRedo() const;
    // Never raise: each brings back a figure that was shown.
    void Undo();
    void Redo();

private:
    template <class Change>
    void Given(Change&& change, bool whole) {
        held_ = false;
        const TFigureStep before = Begin();
        try {
            change();
        } catch (...) {
            if (whole) Restore(before);
            else End(before);
            throw;
        }
        End(before);
    }
    // The state shown as a change begins; what the change did, recorded as it ends. Only what the
    // change itself did counts: a figure left by a change that raised before it is no step.
    TFigureStep Begin();
    void End(const TFigureStep& before);
    // What the picture shows now, taken into the last step where it shows that step's figure.
    void Sync();
    void Restore(const TFigureStep& state);

    // The figures of the steps, oldest first, and the one shown.
    std::deque<TFigureStep> states_;
    std::size_t at_ = 0;
    // The last step is a press still held, whose drag goes on; and the steps its start cleared
    // from redo, for a drag taken back.
    bool held_ = false;
    std::vector<TFigureStep> cleared_;
};

}  // namespace pondrel

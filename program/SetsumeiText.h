#pragma once
// The explanatory note over the plane: its text, and its placing and showing.
#include "program/Window.h"

#include <string>
#include <vector>

namespace pondrel {

// The explanatory note, line by line, and as one text, its lines separated by "\n".
const std::vector<std::string>& SetsumeiLines();
std::string SetsumeiText();

// Runs of the note's lines typeset together, each a picture in text: the formula
// g = (a+b+c+d)/4 over four lines (lines 9 to 12, arrows over the letters, a fraction bar drawn
// with box-drawing characters) and the close box (lines 27 to 29). A note narrower than such a
// run shows it whole, scrolling it sideways, where it wraps the note's other lines.
struct TLineRun {
    int First, Count;  // the first line from 0, and how many
};
inline constexpr TLineRun kSetsumeiPictures[] = {{8, 4}, {26, 3}};

// Placing the note: centred over the surface once, at creation.
void CentreNote();
// Where a screen shows only part of the plane (a browser's, scrolled or small), the note at
// `note` within the part in view, `view`, both in the plane's pixels: it keeps its place where
// it lies wholly in view; otherwise it takes no more than the view's size (its text scrolls
// inside it) up to its designed size and is moved the least distance that brings it into view.
TBounds NoteInView(TBounds note, TBounds view);
// The note moved there, while it is shown.
void KeepNoteInView(TBounds view);
void ShowNote();
void HideNote();

}  // namespace pondrel

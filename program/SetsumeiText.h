#pragma once
// The explanatory note over the plane: its text, and its placing and showing.
#include "program/Window.h"

#include <string>
#include <vector>

namespace pondrel {

// The explanatory note, line by line.
const std::vector<std::string>& SetsumeiLines();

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

#pragma once
// For the pupils' roads played against the real program (tests/roads/play_desktop.py): with
// PONDREL_STATE_PROBE set in its environment, the program answers each line on its standard
// input with one line on its standard output that says what the window shows: the focus, the
// rows' texts, the text selected in the focused box, Go and the step buttons, the G row, the
// note, an open error box with its OK's place, the menu bar's menus and the open menu with its
// items, their states and places, the window's size and scale, how many event
// barriers the player has put behind its input, and how many key events have reached the window,
// the system's repeats of a key held down among them (StateProbe.cpp). Nothing else listens there.
namespace pondrel {

class TMainWindow;

void AnswerStateProbe(TMainWindow& window);

}  // namespace pondrel

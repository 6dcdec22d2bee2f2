#pragma once
// Every text the program shows, with the face it shows it in: what a page's faces are cut down
// to (web/Texts.cpp writes them out for web/fonts.py), so that every letter the page shows is in
// its face and no other face ships. The texts are the program's own as it writes them, in each
// state: the controls' captions and texts, the note, Go's reason while it is off (which a page
// without hover shows below the window), the stages' and the two centres' captions on the
// picture, the menus' captions, and the error box's messages, each said as the program says it
// for a figure or an address of each kind.
#include "program/Controls.h"

#include <string>
#include <vector>

namespace pondrel {

struct TFaceTexts {
    const char* family;   // as the desktop names it (kFaces)
    const char* package;  // the Debian package that installs it
    // Printable ASCII too, besides its texts: in every face but one that only buttons show (their
    // captions are all it needs). The others show what a pupil types and the numbers the program
    // works out; and FreeType's autohinter, with which WebKitGTK draws a page's text, hints all of
    // a face's letters from its Latin ones.
    bool ascii;
    std::vector<std::string> texts;  // shown by the window's controls, the error box and the menus
    std::vector<std::string> drawn;  // drawn on the picture, whose letters are in this face
};

// Each face of the window once, in the order of kFaces, with its texts. Runs a form of its own
// over a window of its own that keeps what the form writes to it: call it where no other form is
// in use, with a face source set (the letters' shapes change nothing the program says).
std::vector<TFaceTexts> ShownTexts();

// The family a control's text shows in, and the window's: the error box's, and the line a page
// shows below the window.
const char* FamilyOf(TControl control);
const char* WindowFamily();

}  // namespace pondrel

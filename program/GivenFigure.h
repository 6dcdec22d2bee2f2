#pragma once
// A figure given from outside the window, by the desktop's command line or the page's address,
// opened as if it were typed; and what is refused of it, said in the language of each
// (program/Language.h): a figure too large to draw, an option given twice, Go asked for on a
// figure it is off for.
#include "program/Language.h"
#include "program/VertexList.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pondrel {

// Writes the texts into the boxes and refreshes the figure as if they were typed. A figure too
// large to draw (the refresh raises) is refused, naming the failure and the coordinate farthest
// from the origin, and the figure shown before is shown again: the refusal is returned.
std::optional<std::string> ShowGivenFigure(const TVertexTexts& texts, std::string_view option, TLanguage language);
// A stage asked for that the construction does not have (program/Steps.h, ReadStage). Said here
// and not beside the stages' captions, whose letters alone the picture's face carries.
std::string NoSuchStage(std::string_view text, std::string_view option, TLanguage language);
// An option given more than once, whose last value would win silently and whose first would go
// unseen.
std::string GivenTwice(std::string_view option, TLanguage language);
// Go asked for, by the option (none for a command that needs Go itself), on the figure shown,
// while Go is off for it: why.
std::string GoIsOff(std::string_view option, TLanguage language);

// The step to snap to asked for (--snap, snap=): "1" or "0.5", read into step; what is wrong
// otherwise, naming the text given.
std::optional<std::string> ReadSnap(std::string_view text, double& step, std::string_view option, TLanguage language);
// The grid and the snap asked for from outside: each shown where asked for (a step of 0 asks for
// no snap), neither hidden where not.
void ShowGivenView(bool grid, double snapStep);

// Go asked for from outside once the figure is open (the command line's --go): Go's picture,
// shown when Go is on for the figure; returns whether it is. Raises as the construction does.
bool OpenGivenGo();
// The lever asked for from outside (--lever, &lever): shown over Go's picture, Go run for it first
// where the picture has no G yet; returns whether Go is on for the figure.
bool OpenGivenLever();

// The page's address, item by item as the browser decodes it: each name with its value. A figure
// file's lines are read into the same (program/FigureFile.h).
using TAddress = std::vector<std::pair<std::string, std::string>>;

// The figure's items, each once, in the order an address and a figure file write them: what both
// hold of the figure shown, and what both open. An item is named as the desktop's option of the
// same name, and either takes a value (vertices=0,0+4,0+4,2+0,4, stage=6) or is a switch (go).
struct TFigureItem {
    const char* name;
    bool value;
    // The item as the figure shown holds it: its value, empty for a switch that is on; none for a
    // switch that is off or a value not shown.
    std::optional<std::string> (*shown)();
    // What it says, for the help and the manual page (English, as the command line's help).
    const char* meaning;
};
std::span<const TFigureItem> FigureItems();
// The item of that name, or null.
const TFigureItem* FigureItemNamed(std::string_view name);

// Opens what the address asks for, as the desktop's options of the same names do: the figure's
// items (FigureItems), each at most once; other items are the browser's or a host's.
// What is refused raises, in Japanese, for the error box: a bad item before anything opens, so
// that the window keeps the figure it shows; Go off for a figure once it is shown.
void OpenAddress(const TAddress& address);
// The figure shown, as the query of an address that opens it again: the boxes' texts as they stand,
// and Go's picture, the centres, the stage shown, the grid and the snap
// ("vertices=0,0+4,0+4,2+0,4&go&stage=6&grid&snap=1"). The
// page's link to the figure, and every other copy of it, is made from this.
std::string FigureQuery();
// Opens a figure file's text (program/FigureFile.h) as an address, each item named by its line in
// what is refused; the switches become what the file says, off where it does not name them. A
// file refused whole raises before anything opens; its figure refused once shown (too large to
// draw, Go off for it) raises after the switches are back: the caller brings back the figure
// (THistory::Whole).
void OpenFigureFile(std::string_view text);

}  // namespace pondrel

#pragma once
// A figure given from outside the window, by the desktop's command line or the page's address,
// opened as if it were typed; and what is refused of it, said in the language of each
// (program/Language.h): a figure too large to draw, an option given twice, Go asked for on a
// figure it is off for.
#include "program/Language.h"
#include "program/VertexList.h"

#include <optional>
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

// The page's address, item by item as the browser decodes it: each name with its value.
using TAddress = std::vector<std::pair<std::string, std::string>>;
// Opens what the address asks for, as the desktop's options of the same names do: vertices=, go,
// stage=, average, exact, zoom=, grid and snap=, each at most once; other items are the browser's or a host's.
// What is refused raises, in Japanese, for the error box: a bad item before anything opens, so
// that the window keeps the figure it shows; Go off for a figure once it is shown.
void OpenAddress(const TAddress& address);
// The figure shown, as the query of an address that opens it again: the boxes' texts as they stand,
// and Go's picture, the centres, the stage shown, the grid and the snap
// ("vertices=0,0+4,0+4,2+0,4&go&stage=6&grid&snap=1"). The
// page's link to the figure, and every other copy of it, is made from this.
std::string FigureQuery();

}  // namespace pondrel

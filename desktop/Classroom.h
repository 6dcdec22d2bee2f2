#pragma once
// For the classroom: starting with a figure, drawing it without a window for worksheets and
// slides, and printing its centre of gravity. The command line's options for these are read
// here, next to what they do.
#include "surface/RealPoint.h"

#include <QString>

#include <array>
#include <optional>

class QCommandLineParser;

namespace pondrel {

// The eight coordinate texts of A to D, x before y, as a pupil would type them into the boxes.
using TCoordinateTexts = std::array<QString, 8>;

// The export's name for standard output.
inline const QString kStandardOutput = QStringLiteral("-");

struct TClassroom {
    std::optional<TCoordinateTexts> Vertices;
    bool Go = false;
    // A PNG to write instead of opening the window, enlarged ExportScale times: a file whose
    // name ends in .png, or kStandardOutput; or a figure file, whose name ends in .pondrel.
    QString Export;
    int ExportScale = 1;
    bool PrintCentroid = false;
    // The vertices' average marked, G shown as fractions (program/Centres.h).
    bool Average = false, Exact = false;
    // The grid under the figure, and the step clicks snap to (1 or 0.5; 0 for none).
    bool Grid = false;
    double Snap = 0;
    // A stage of the construction to show instead of the whole (1 to kStageCount); 0 for none.
    int Stage = 0;
    // The plane's scale in percent (program/Zoom.h); 0 for the scale at start.
    int Zoom = 0;
    // A figure file to open (program/FigureFile.h), instead of the vertices.
    QString FigureFile = {};
    // G, M and F printed, and the pin the plate hangs from (--hang): the turn to rest printed
    // with them, and the picture of the plate at rest for the window and the export to show.
    bool PrintCentres = false;
    std::optional<surface::TRealPoint> Hang = std::nullopt;
    // The wire frame's centre marked beside G and M, the plate on a pin at a point (ささえる),
    // and the lever over Go's picture (てこ), as in the window (program/Balance.h, program/Lever.h).
    bool Frame = false;
    std::optional<surface::TRealPoint> Balance = std::nullopt;
    bool Lever = false;
    // The pupil's guess of G (program/Guess.h), marked beside G after Go.
    std::optional<surface::TRealPoint> Guess = std::nullopt;

    bool ExportsFigureFile() const;
    // Export and the centroid's print need no window and no display.
    bool WithoutWindow() const { return !Export.isEmpty() || Prints(); }
    bool WritesToStandardOutput() const { return Export == kStandardOutput || Prints(); }
    bool Prints() const { return PrintCentroid || PrintCentres; }
};

// Reads "0,0 4,0 4,2 0,4": four x,y pairs separated by spaces, each number by the boxes'
// reading rules. Returns what is wrong, naming the bad item, or nothing.
std::optional<QString> ReadVertexList(const QString& list, TCoordinateTexts& texts);

void AddClassroomOptions(QCommandLineParser& parser);
// Returns the usage error, or nothing.
std::optional<QString> ReadClassroomOptions(const QCommandLineParser& parser, TClassroom& classroom);

// Writes the figure into the boxes and refreshes it as if typed, with the surface's origin
// already at its centre, so the figure is drawn there from the first paint on. A figure too large
// to draw is refused, and what is wrong returned; the window then shows the figure it showed.
std::optional<QString> ShowStartFigure(const TCoordinateTexts& texts);

// For the window on screen: opens the figure file given, then shows the centres asked for and the
// figure given, if any, before the window is shown;
// false after saying on stderr that it is too large to draw, or what is wrong with the file.
bool StartWithFigure(const TClassroom& classroom);
// Presses Go, or shows the stage, when asked, once the window is up; says on stderr why Go is off
// instead.
void GoOnceUp(const TClassroom& classroom);

// Whether descriptor 1 is open. Asked first thing: once it is closed, the next file the program
// opens takes descriptor 1, and what is meant for standard output would go into that file.
bool StandardOutputIsOpen();

// What is refused before anything runs, said on stderr with the exit code returned: an argument
// that is not UTF-8, which would be read as another (each bad byte as U+FFFD, a file name as
// another file's), 2; standard output closed for a command that writes there, 1.
std::optional<int> RefuseAtStart(int argc, char** argv, const TClassroom& classroom, bool outputOpen);

// Opens the window (not on screen) at its design size with the figure, runs the construction
// when asked, and writes the picture or prints G. Returns the exit code: 0 done, 1 failed
// (Go off, file not written), 2 a figure too large to draw. Needs the application object.
int RunWithoutWindow(const TClassroom& classroom);

}  // namespace pondrel

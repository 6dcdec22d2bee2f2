/*
 * Composes the help as plain text: the usage lines, and the five sections that follow the list of
 * options. Each section's function collects pairs of tag and description and hands them to Rows,
 * which alone decides indent, column and wrapping, so the literal texts here carry no line breaks
 * of their own. HelpAfterOptions joins the sections in their printed order. The figure file's
 * name, version, items and extension, and the picture size in the examples, come from the
 * program's definitions and follow them. The rest is literal text, to be edited by hand when the
 * behaviour it describes changes. No state is kept between calls.
 */
#include "desktop/Help.h"

#include "program/Design.h"
#include "program/FigureFile.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace pondrel {

namespace {

// The column and width of Qt's list of options, so that every row of the help lines up with it.
constexpr int kDescriptionColumn = 22;
// Counts the whole line, its indent included: after the 22 of the column, 57 characters are left
// for a description.
constexpr int kLineLength = 79;

using TRows = std::vector<std::pair<QString, QString>>;

// Each tag with its description beside it, or below it when the tag reaches into the
// descriptions' column, wrapped at spaces and continued in the same column.
QString Rows(const QString& heading, const TRows& rows) {
    // The leading line break is the blank line before the section, so callers join sections with
    // nothing between them.
    QString text = u'\n' + heading + u'\n';
    for (const auto& [tag, description] : rows) {
        QString line = QStringLiteral("  ") + tag;
        // At least two spaces must stay between a tag and its description. With its indent of two,
        // a tag of up to 18 characters fits beside it: "Ctrl+wheel, pinch" makes 19 and stays,
        // "Ctrl+Y, Ctrl+Shift+Z" makes 22 and gets a line of its own. The tag itself is never
        // wrapped.
        if (line.size() > kDescriptionColumn - 2) {
            text += line + u'\n';
            line.clear();
        }
        // Pads a short tag to the column. After a long tag the line is empty here and becomes 22
        // spaces, so both cases go on alike.
        line = line.leftJustified(kDescriptionColumn);
        bool first = true;
        for (const QString& word : description.split(u' ')) {
            // The 1 is the space that would join the word on. A line of 70 characters takes a word
            // of 8, which makes exactly 79, but one of 9 starts a new line. The first word is not
            // tested, since breaking before it would leave a line without any description.
            if (!first && line.size() + 1 + word.size() > kLineLength) {
                text += line + u'\n';
                // The word that did not fit follows the padding directly, without a joining space,
                // or it would stand one column too far right. It is not measured again, so a word
                // longer than 57 characters runs past the limit whole rather than being cut.
                line = QString(kDescriptionColumn, u' ');
            } else if (!first) {
                line += u' ';
            }
            line += word;
            first = false;
        }
        // The loop writes a line out only when the next word overflows it, so the last one is
        // still pending here.
        text += line + u'\n';
    }
    return text;
}

// Decodes as UTF-8 whatever the user's locale, which the Japanese captions and the arrows in the
// rows below need.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The keys are written out here and not read from the table of commands, so a changed shortcut has
// to be changed in both places. Where a description is split over several literals, each piece but
// the last ends in its space: the compiler joins them with nothing between, and two words would
// run together.
QString WindowRows() {
    return Rows(QStringLiteral("Keys, mouse and touch in the window:"), {
        {Utf8("Tab, Shift+Tab"),
         Utf8("Move the focus through the boxes of A, B, C and D (x, then y) and the buttons; a box entered so "
              "shows its text selected, and the number typed replaces it.")},
        {Utf8("Alt+G"),
         Utf8("Go (実行): constructs the centre of gravity G, while ABCD is a simple quadrilateral, convex or "
              "concave; while Go is off, its tooltip says why.")},
        {Utf8("Alt+H"), Utf8("Help (説明): shows the note again.")},
        {Utf8("Alt+X"), Utf8("Exit (終了): closes the program.")},
        {Utf8("Enter, Space"), Utf8("Press the button that has the focus.")},
        {Utf8("F9"), Utf8("Shows or hides the vertices' average M = (A+B+C+D)/4 beside G (the 平均 switch).")},
        {Utf8("F2"), Utf8("Shows or hides G's fractions after Go, in a caption on the plane (the 分数 switch).")},
        {Utf8("F8, Shift+F8"),
         Utf8("While Go is on, show the construction's next or previous stage, from the plate to G, each with a "
              "caption saying what it shows and why.")},
        {Utf8("F5, Shift+F5"),
         Utf8("The presentation view (発表): full screen, the plane at the largest whole scale that fits the "
              "figure, its lines and letters drawn for the screen, G and the stage's caption on it; PageDown and "
              "PageUp (a clicker's) step the stages as F8 and Shift+F8; Esc gives the window back as it was.")},
        {Utf8("Ctrl+Shift+H"),
         Utf8("Hangs the plate (つるす): the next click or tap on the plane picks the pin, on the plate or off it "
              "on a weightless rod, and the plate swings about it until G is straight below, its plumb line drawn "
              "on it; a second hang keeps the first line, and G is marked where the two cross. Esc, or any edit, "
              "takes it down. With QT_ANIMATION_DURATION_FACTOR=0 (reduced motion) it shows at rest at once.")},
        {Utf8("Ctrl+Z"),
         Utf8("Undoes the last step: a vertex placed, a value read from a box, a drag, a figure opened. In a box "
              "holding typing not yet read, undoes that typing.")},
        {Utf8("Ctrl+Y, Ctrl+Shift+Z"), Utf8("Redoes the step undone last.")},
        {Utf8("Ctrl+O"),
         Utf8("Opens a figure file (.pondrel) through the file dialog, as one step that Ctrl+Z takes back; a file "
              "dropped on the window opens the same way. A file that cannot be read, or holds a bad figure, is "
              "refused whole, naming the line and what is wrong, and the figure shown stays.")},
        {Utf8("Ctrl+S"), Utf8("Saves the figure shown as a figure file, whole or not at all, as --export does.")},
        {Utf8("Ctrl+G"), Utf8("Shows or hides the grid: the axes with a number every unit, and a line every unit (方眼).")},
        {Utf8("Ctrl+Shift+G"),
         Utf8("Makes clicks and drags land on whole units, or half units as 半目盛りにそろえる chooses, and off again "
              "(格子にそろえる).")},
        {Utf8("arrow keys"),
         Utf8("On the plane with the focus (a press on it while no box or button has the focus gives it): move the "
              "vertex the top row names by 0.1, or to the next grid point while snapping; with Shift by 0.01. Held "
              "down, one undo step.")},
        {Utf8("Ctrl+Shift+E"),
         Utf8("Guess first (予想), before Go: the next click or tap on the plane is the pupil's guess of G, or the "
              "arrow keys move its mark on the plane and Enter sets it (Esc gives up). After Go it stands beside G, "
              "the diagonals' crossing and M with their distances, and a line through G cuts the plate into two "
              "parts with their areas; R and Shift+R on the plane turn it by 15° (切り口を回す).")},
        {Utf8("Ctrl+Shift+C"), Utf8("Copies the plane's picture to the clipboard.")},
        {Utf8("Ctrl+Shift+S"),
         Utf8("Saves the plane's picture as PNG, only to a regular file and whole or not at all, as --export does.")},
        {Utf8("Ctrl+plus, Ctrl+minus, Ctrl+0"),
         Utf8("Zoom the plane in or out a step (25 % to 800 %), or back to 50 pixels a unit (拡大, 縮小, 実寸); "
              "plus, minus and 0 alone while the plane has the focus.")},
        {Utf8("Ctrl+9"), Utf8("Fits the figure, G included, into the plane (図に合わせる); 9 alone on the focused plane.")},
        {Utf8("Ctrl+wheel, pinch"), Utf8("On the plane: zoom about the pointer or the fingers, which place no vertex.")},
        {Utf8("click, tap"),
         Utf8("On the plane: places the vertex the top row names (the row follows the pointer), and names the "
              "next.")},
        {Utf8("drag"),
         Utf8("On the plane: the vertex placed follows the pointer or the finger while it stays down; the "
              "construction, or its stage, shown before the press is drawn again wherever Go is on.")},
        {Utf8("◀, ▶"), Utf8("The buttons under 説明, to click or tap: the previous or next stage, as Shift+F8 and F8.")},
    });
}

// The figure file's format, from its definition (program/FigureFile.h), for the help and the
// manual page.
QString FigureFileRows() {
    // The format's name and version with one space between: the first line of a figure file, used
    // below as the tag of the first row.
    const QString heading = QStringLiteral("%1 %2").arg(QString::fromLatin1(kFigureFileFormat)).arg(kFigureFileVersion);
    TRows rows{{heading, QStringLiteral("The first line: the format and its version. A later version is refused, not misread.")}};
    // An item added to FigureItems() appears in the help without a change here. " <value>" adds 8
    // characters, so an item that takes a value stays beside its meaning while its name has at
    // most 10.
    for (const TFigureItem& item : FigureItems())
        rows.emplace_back(QString::fromLatin1(item.name) + (item.value ? QStringLiteral(" <value>") : QString()),
                          QString::fromUtf8(item.meaning));
    // Added by hand after the loop, as a note is not one of FigureItems().
    rows.emplace_back(QStringLiteral("# …"), QStringLiteral("A note, as is a blank line. The items are those of the page's "
                                                          "address, in the same order."));
    // Both values go in with one call of arg, which replaces the two markers at once, so a percent
    // sign in the first could not be taken for a marker by the second.
    return Rows(QStringLiteral("Figure files (%1, %2), one item a line:")
                    .arg(QString::fromLatin1(kFigureFileExtension), QString::fromLatin1(kFigureFileType)),
                rows);
}

// The codes divide by cause: 2 is for a command line or figure that is refused, 1 for a request
// that was understood but could not be carried out. A new failure belongs in the row of its kind,
// and the code the program returns must agree with it.
QString ExitStatusRows() {
    return Rows(QStringLiteral("Exit status:"), {
        {QStringLiteral("0"), QStringLiteral("The window was closed, the picture written or G printed; --help, --version.")},
        {QStringLiteral("1"),
         QStringLiteral("No graphical session for the window; Go is off for the figure of --export or "
                        "--print-centroid; the picture, G or the help could not be written (no such folder, no "
                        "permission, a read-only file system, a full disk, a target that is not a regular file).")},
        {QStringLiteral("2"),
         QStringLiteral("An unknown option or an unexpected argument, an option given twice or with nothing to act "
                        "on, a bad --vertices list or a figure too large to draw, an --export name that does not end "
                        "in .png or .pondrel, a bad --stage or --export-scale, a figure file that cannot be read or "
                        "holds a bad figure.")},
    });
}

// QT_ANIMATION_DURATION_FACTOR, which the window reads too, is described at Ctrl+Shift+H in
// WindowRows, beside the motion it stops.
QString EnvironmentRows() {
    return Rows(QStringLiteral("Environment:"), {
        {QStringLiteral("QT_SCALE_FACTOR"),
         QStringLiteral("Enlarges the whole window, for a projector. A whole number such as 2 makes every pixel of "
                        "the picture a sharp square block, and a click still lands on the point under the pointer; "
                        "a desktop's fractional scale is rounded to a whole one for the window (125 % draws at "
                        "1, 150 % and 175 % at 2).")},
        {QStringLiteral("DISPLAY, WAYLAND_DISPLAY"),
         QStringLiteral("The graphical session the window opens on; --export, --print-centroid and --print-centres "
                        "need none.")},
        {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("Qt's window system plugin, e.g. offscreen to run without a screen.")},
    });
}

// Each tag is a whole command, too long for the column, so its description goes below it. As tags
// are not wrapped, a command stays on one line and can be pasted into a shell as it stands.
QString ExampleRows() {
    // The results quoted below belong to this figure and must be worked out again if it changes.
    // The diagonal AC cuts it into triangles of area 4 and 8 with centroids (8/3, 2/3) and (4/3,
    // 2), so G = (16/9, 14/9). Seen from A, G lies at 41.19 degrees, and turning it to straight
    // down, -90, gives the hang's -131.19. M is (2, 1.5), apart from G, so the example with both
    // centres shows two points.
    const QString figure = QStringLiteral("pondrel --vertices \"0,0 4,0 4,2 0,4\"");
    // The factor 2 is that of "--export-scale 2" in the example's command; the two must change
    // together.
    const TSize doubled{kDesignSurfaceSize.Width * 2, kDesignSurfaceSize.Height * 2};
    return Rows(QStringLiteral("Examples:"), {
        {figure + QStringLiteral(" --go"), QStringLiteral("Opens the window with the worked example and its construction.")},
        {figure + QStringLiteral(" --go --export figure.png --export-scale 2"),
         QStringLiteral("Writes it as a %1 x %2 PNG for a worksheet or a slide, without a window.")
             .arg(doubled.Width)
             .arg(doubled.Height)},
        {figure + QStringLiteral(" --go --export - | lp"),
         QStringLiteral("Writes the PNG to standard output, here to the printer.")},
        {figure + QStringLiteral(" --stage 6 --export stage6.png"),
         QStringLiteral("Writes stage 6 of the construction, the joining line G1G2, with its caption.")},
        {figure + QStringLiteral(" --print-centroid"),
         QStringLiteral("Prints G: 1.7777777777777775 1.5555555555555556, then 1.78 1.56 as the G row shows it, then "
                        "16/9 14/9.")},
        {figure + QStringLiteral(" --print-centres --hang 0,0"),
         QStringLiteral("Prints G, M and the wire frame's F, each on its own line, then \"hang 0 0 -131.18592516570965\": "
                        "hung at A, the plate turns 131.19 degrees clockwise to rest.")},
        {figure + QStringLiteral(" --go --average --exact --export two-centres.png"),
         QStringLiteral("Draws G and the vertices' average M side by side, with G as fractions.")},
        {figure + QStringLiteral(" --go --export monday.pondrel"),
         QStringLiteral("Writes the figure file, to open in the window before the lesson.")},
        {QStringLiteral("pondrel monday.pondrel --print-centroid"), QStringLiteral("Prints the G of the figure file.")},
        {QStringLiteral("QT_SCALE_FACTOR=2 pondrel"), QStringLiteral("Opens the window at twice its size, for a projector.")},
    });
}

}  // namespace

// The single arg fills in all four %1, since it replaces every occurrence of the lowest marker.
// "Usage: " and "  or:  " are both 7 characters wide, which puts the program's name in the same
// column on each line.
QString UsageLines(const QString& program) {
    return QStringLiteral("Usage: %1 [options]\n"
                          "  or:  %1 --vertices <pairs> [options] --export <file>\n"
                          "  or:  %1 --vertices <pairs> --print-centroid\n"
                          "  or:  %1 <figure.pondrel> [options]\n")
        .arg(program);
}

QString HelpAfterOptions() {
    // The first line break sets this text off from the list of options before it. The sections
    // need no separators, as each brings its own blank line and ends its last row with a line
    // break.
    return QStringLiteral("\nQt's own options (-platform, -display, -style, -reverse, …) are accepted too.\n"
                          "Each option may be given once.\n") +
           WindowRows() + FigureFileRows() + ExitStatusRows() + EnvironmentRows() + ExampleRows();
}

}  // namespace pondrel

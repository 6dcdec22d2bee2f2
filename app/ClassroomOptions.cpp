/*
 * Defines the classroom options and turns the parsed command line into a TClassroom. Options are
 * registered first, the parser then runs, and only then are the values read and checked. Each
 * reader returns an error text, or nothing on success, and fills its output only when everything
 * was accepted.
 */
#include "app/Classroom.h"

#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace pondrel {

namespace {
const QString kExample = QStringLiteral("\"0,0 4,0 4,2 0,4\"");
}  // namespace

// Texts are gathered in a local copy, so a bad fourth pair leaves the caller's array as it was.
std::optional<QString> ReadVertexList(const QString& list, TCoordinateTexts& texts) {
    // Runs of spaces count as one separator and those at the ends are ignored, but a space after a
    // comma splits a pair: "0,0 4,0 4,2 0, 4" has five parts and is refused.
    const QStringList pairs = list.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (pairs.size() != 4)
        return QStringLiteral("--vertices needs four x,y pairs separated by spaces, e.g. %1; '%2' has %3.")
            .arg(kExample, list)
            .arg(pairs.size());
    TCoordinateTexts read;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        // Empty parts are kept here, so "1,2,3" fails the count below, while "1," passes it and
        // its empty second part goes on to the number check.
        const QStringList xy = pairs[i].split(u',');
        if (xy.size() != 2) return QStringLiteral("--vertices: '%1' is not an x,y pair.").arg(pairs[i]);
        for (qsizetype j = 0; j < 2; ++j) {
            // The conversion serves only as a check and its result is dropped; the text is kept as
            // typed, for the boxes. Overflow is caught separately to get its own message.
            try {
                platform::ToDouble(platform::StrToFloat(xy[j]));
            } catch (const platform::EOverflow&) {
                return QStringLiteral("--vertices: '%1' in '%2' is too large.").arg(xy[j], pairs[i]);
            } catch (const platform::EError&) {
                return QStringLiteral("--vertices: '%1' in '%2' is not a number.").arg(xy[j], pairs[i]);
            }
            // The order is x before y from A to D, as VertexBoxes() gives the boxes: the fourth
            // pair's y has i = 3 and j = 1 and lands at index 7.
            read[2 * i + j] = xy[j];
        }
    }
    texts = read;
    return {};
}

// Call before the parser processes the arguments. The names must match those ReadClassroomOptions
// asks for.
void AddClassroomOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("vertices"),
         QStringLiteral("Starts with the vertices A, B, C, D at four x,y pairs separated by spaces, "
                        "e.g. %1: stored, written to the boxes, drawn and checked as if typed.").arg(kExample),
         QStringLiteral("pairs")},
        {QStringLiteral("go"), QStringLiteral("Runs the construction (Go) once the window is up.")},
        {QStringLiteral("export"),
         QStringLiteral("Writes the plane's picture (629 x 498 pixels, as the window shows it) to <file> as PNG "
                        "instead of opening the window. Needs no display."),
         QStringLiteral("file")},
        {QStringLiteral("export-scale"),
         QStringLiteral("Enlarges the exported picture <n> times, pixel for pixel, for projectors and print "
                        "(1 to 8; default 1)."),
         QStringLiteral("n")},
        {QStringLiteral("print-centroid"),
         QStringLiteral("Prints the centre of gravity G as \"x y\" in full precision, then as the G row shows it, "
                        "and exits. Needs no display.")},
    });
}

// Stops at the first error and then leaves classroom unchanged.
std::optional<QString> ReadClassroomOptions(const QCommandLineParser& parser, TClassroom& classroom) {
    TClassroom read;
    if (parser.isSet(QStringLiteral("vertices"))) {
        read.Vertices.emplace();
        if (auto error = ReadVertexList(parser.value(QStringLiteral("vertices")), *read.Vertices)) return error;
    }
    read.Go = parser.isSet(QStringLiteral("go"));
    read.PrintCentroid = parser.isSet(QStringLiteral("print-centroid"));
    if (parser.isSet(QStringLiteral("export"))) {
        read.Export = parser.value(QStringLiteral("export"));
        // An empty Export stands for no export in RunWithoutWindow, so an empty name let through
        // here would be ignored without a word.
        if (read.Export.isEmpty()) return QStringLiteral("--export needs a file name.");
    }
    if (parser.isSet(QStringLiteral("export-scale"))) {
        // Relies on Export having been read above.
        if (read.Export.isEmpty()) return QStringLiteral("--export-scale needs --export.");
        const QString scale = parser.value(QStringLiteral("export-scale"));
        // Exactly one digit is accepted, so "0", "12", "+2" and "2.0" are refused and toInt()
        // below gives 1 to 8.
        if (!QRegularExpression(QStringLiteral("^[1-8]$")).match(scale).hasMatch())
            return QStringLiteral("--export-scale must be a whole number from 1 to 8, not '%1'.").arg(scale);
        read.ExportScale = scale.toInt();
    }
    classroom = read;
    return {};
}

// The figures shown belong to the example: its plate has area 12 and its centre of gravity at
// (16/9, 14/9), and 1258 x 996 is twice 629 x 498. Changing the vertices or the surface size means
// working them out again.
QString ClassroomHelp() {
    return QStringLiteral(
        "\nFor the classroom:\n"
        "  pondrel --vertices \"0,0 4,0 4,2 0,4\" --go\n"
        "      opens the window with the worked example and its construction.\n"
        "  pondrel --vertices \"0,0 4,0 4,2 0,4\" --go --export figure.png --export-scale 2\n"
        "      writes it as a 1258 x 996 PNG for a worksheet or a slide, without a window.\n"
        "  pondrel --vertices \"0,0 4,0 4,2 0,4\" --print-centroid\n"
        "      prints G: 1.7777777777777775 1.5555555555555556, then  1.78  1.56.\n"
        "In the window, Ctrl+Shift+C copies the picture and Ctrl+Shift+S saves it as PNG.\n"
        "On a projector, run at a whole-number scale so that every pixel stays sharp:\n"
        "  QT_SCALE_FACTOR=2 pondrel\n"
        "A bad --vertices list or option exits with code 2; a figure that Go refuses, or a file\n"
        "that cannot be written, exits with code 1.\n");
}

}  // namespace pondrel

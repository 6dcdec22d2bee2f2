/*
 * Turns the classroom's command-line options into a TClassroom, or into one message saying what is
 * wrong. A single table of options both registers them with the parser and drives the search for
 * repeats, so an entry added to it takes part in both. Reading goes from repeats to the figure
 * file, then option by option, then to the rules between options; the order matters because later
 * checks look at fields that earlier steps filled. The values are judged by readers such as
 * ReadPoint and ReadZoom, whose std::string errors are wrapped as QString here.
 */
#include "desktop/Classroom.h"
#include "desktop/FigureFiles.h"
#include "program/Design.h"
#include "program/FigureFile.h"
#include "program/GivenFigure.h"
#include "program/Guess.h"
#include "program/Steps.h"
#include "program/VertexList.h"
#include "program/Zoom.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <unicode/uchar.h>

namespace pondrel {

namespace {

const QString kExample = QString::fromUtf8(kVertexListExample);

// A character's name as Unicode names it ("IDEOGRAPHIC SPACE"), for the messages that name what
// a reader cannot see.
std::string UnicodeName(char32_t c) {
    // A longer name makes ICU report a buffer overflow, which U_SUCCESS rejects, so the result is
    // then empty rather than cut short. A name of exactly 128 characters has no room for its
    // terminator but still succeeds; giving the string its length explicitly keeps that case
    // right.
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    // The extended form also answers for characters without a proper name: a tab gives
    // "<control-0009>" instead of nothing.
    const int length = u_charName(UChar32(c), U_EXTENDED_CHAR_NAME, name, sizeof name, &status);
    return U_SUCCESS(status) && length > 0 ? std::string(name, length) : std::string();
}

}  // namespace

// Adapts the std::string reader of the same name to QString; splitting and checking happen there.
// On an error texts keeps what it held.
std::optional<QString> ReadVertexList(const QString& list, TCoordinateTexts& texts) {
    // Set before the reading, because the message for a bad item may need a character's name while
    // it is being built. Setting it again on a later call changes nothing.
    SetCharacterNamer(UnicodeName);
    TVertexTexts read;
    if (auto error = pondrel::ReadVertexList(list.toStdString(), read, "--vertices"))
        return QString::fromStdString(*error);
    // Reached only when the whole list was accepted. Positions carry over one for one, so A's x is
    // at 0 and D's y at 7; read must not be longer than the eight places of texts.
    for (std::size_t i = 0; i < read.size(); ++i) texts[i] = QString::fromStdString(read[i]);
    return {};
}

namespace {

// An entry with a third string takes a value, and one without is a plain flag. No entry has a
// default value, so whether an option was given is asked with isSet, and the defaults are those of
// TClassroom. The list is built anew on each call, with the limits in the help taken from the
// constants.
QList<QCommandLineOption> ClassroomOptions() {
    return {
        {QStringLiteral("vertices"),
         QStringLiteral("Starts with the vertices A, B, C, D at four x,y pairs separated by spaces, "
                        "e.g. %1: stored, written to the boxes, drawn and checked as if typed.").arg(kExample),
         QStringLiteral("pairs")},
        {QStringLiteral("go"), QStringLiteral("Runs the construction (Go) once the window is up.")},
        {QStringLiteral("stage"),
         QStringLiteral("Shows stage <n> of the construction (1 to %1) with its caption, as F8 steps to it in the "
                        "window: 1 the diagonal BD, … %1 G; with --export, the picture of that stage. Needs "
                        "--vertices.").arg(kStageCount),
         QStringLiteral("n")},
        {QStringLiteral("export"),
         QStringLiteral("Writes the plane's picture (%1 x %2 pixels, as the window shows it) as PNG to <file>, "
                        "whose name ends in .png, or to standard output for -, instead of opening the window. "
                        "Its origin is at pixel %3,%4, %5 pixels a unit. Needs no display.")
             .arg(kDesignSurfaceSize.Width)
             .arg(kDesignSurfaceSize.Height)
             .arg(OriginOf(kDesignSurfaceSize).X)
             .arg(OriginOf(kDesignSurfaceSize).Y)
             .arg(kDots)
             .append(QStringLiteral(" A <file> whose name ends in %1 is the figure file instead (see Figure files below).")
                         .arg(QString::fromLatin1(kFigureFileExtension))),
         QStringLiteral("file")},
        {QStringLiteral("zoom"),
         QStringLiteral("Shows the plane at <percent> of %1 pixels a unit (%2 to %3; default %4), about its centre, "
                        "as the keys + and - zoom it in the window; with --export too.")
             .arg(kDots)
             .arg(kLeastZoom)
             .arg(kMostZoom)
             .arg(kActualZoom),
         QStringLiteral("percent")},
        {QStringLiteral("export-scale"),
         QStringLiteral("Enlarges the exported picture <n> times, pixel for pixel, for projectors and print "
                        "(1 to 8; default 1)."),
         QStringLiteral("n")},
        {QStringLiteral("print-centroid"),
         QStringLiteral("Prints the centre of gravity G as \"x y\" in full precision, then as the G row shows it, "
                        "then exactly as fractions (16/9 14/9), and exits. Needs no display.")},
        {QStringLiteral("average"),
         QStringLiteral("Marks the average of the four vertices M = (A+B+C+D)/4 in green beside G, with a caption "
                        "naming the two centres (the F9 key, the 平均 switch). With --export too.")},
        {QStringLiteral("exact"),
         QStringLiteral("Shows G after Go exactly, as fractions, in the caption: G = (16/9, 14/9) (the F2 key, "
                        "the 分数 switch). With --export too.")},
        {QStringLiteral("grid"),
         QStringLiteral("Draws the axes through the origin with a number every unit, and a light line every unit, under "
                        "the figure (the Ctrl+G key, 表示 → 方眼). With --export too.")},
        {QStringLiteral("snap"),
         QStringLiteral("Makes clicks and drags land on whole units (1) or half units (0.5), and the arrow keys move a "
                        "vertex by that step (Ctrl+Shift+G, 表示 → 格子にそろえる)."),
         QStringLiteral("step")},
        {QStringLiteral("print-centres"),
         QStringLiteral("Prints the three centres, each on its own line in full precision: \"G x y\", the plate's "
                        "centre of gravity; \"M x y\", the vertices' average; \"F x y\", the wire frame's centre "
                        "(the perimeter's, each edge weighted by its length); and exits. Needs no display.")},
        {QStringLiteral("hang"),
         QStringLiteral("Hangs the plate from a pin at <x,y> (inside, on or outside it, on a weightless rod), e.g. "
                        "%1: the window, and --export, show the plate at rest, turned with its plumb line; with "
                        "--print-centres, adds the line \"hang x y angle\", the angle in degrees "
                        "(counter-clockwise positive, above -180 and at most 180) the plate turns through to rest with G "
                        "straight below the pin. Needs --vertices.").arg(QString::fromLatin1(kPointExample)),
         QStringLiteral("x,y")},
        {QStringLiteral("frame"),
         QStringLiteral("Marks the wire frame's centre F beside G and M, each named in the caption with what hangs where, "
                        "and says where two of them are one point (the F4 key, 授業 → 三つの重心). With --export too.")},
        {QStringLiteral("balance"),
         QStringLiteral("Stands the plate on a pin at <x,y>, e.g. %1: the side that goes down is shaded, an arrow runs "
                        "from the pin to G, and the caption says the turning effect, weight × distance; level only on G "
                        "(the Ctrl+Shift+F key, 授業 → ささえる). With --export too. Needs --vertices.")
             .arg(QString::fromLatin1(kPointExample)),
         QStringLiteral("x,y")},
        {QStringLiteral("lever"),
         QStringLiteral("Runs Go and weighs the plate as the triangles ABD and CBD on a lever G1G2 with G its fulcrum, "
                        "their areas and arms as exact fractions in the caption (the Ctrl+Shift+X key, 授業 → てこ). "
                        "With --export too. Needs --vertices.")},
        {QStringLiteral("guess"),
         QStringLiteral("Marks the pupil's guess of G at <x,y>, e.g. %1, as 予想 (Ctrl+Shift+E, 授業 → 予想) does; after "
                        "Go it stands beside G, the diagonals' crossing and M with its distance to G, and a line through G "
                        "cuts the plate into two parts with their areas. Needs --vertices.").arg(QString::fromLatin1(kPointExample)),
         QStringLiteral("x,y")},
    };
}

}  // namespace

// Looks at the name alone, so it can be asked before the file exists. It is false for an empty
// Export and for kStandardOutput, neither of which ends in the extension.
bool TClassroom::ExportsFigureFile() const { return IsFigureFileName(Export); }

// Has to run before the parser parses; otherwise these options are reported as unknown.
void AddClassroomOptions(QCommandLineParser& parser) { parser.addOptions(ClassroomOptions()); }

// Expects a parser that has already parsed. The first thing found wrong is returned and classroom
// is left as it was; on success all of classroom is replaced, including fields the command line
// did not mention.
std::optional<QString> ReadClassroomOptions(const QCommandLineParser& parser, TClassroom& classroom) {
    // Given twice, an option's last value would win silently, and a bad first one go unseen.
    for (const QCommandLineOption& option : ClassroomOptions()) {
        // optionNames lists an option once for each time it was given, so "--snap 1 --snap 0.5"
        // counts 2 and is refused. Looking at the first name is enough because each entry in the
        // table has just one; an entry with an alias would need its names counted together.
        const QString name = option.names().first();
        if (parser.optionNames().count(name) > 1)
            return QString::fromStdString(GivenTwice(("--" + name).toStdString(), TLanguage::English));
    }
    // Filled step by step in place of classroom, so that an early return leaves no half-read
    // options with the caller.
    TClassroom read;
    // One figure file to open, named as its kind; any other argument is a slip.
    const QStringList files = parser.positionalArguments();
    // This also catches a vertex list typed without quotes: in --vertices 0,0 4,0 4,2 0,4 the
    // option takes "0,0", the other three pairs become positional arguments, and the message names
    // '4,0'.
    for (const QString& file : files)
        if (!IsFigureFileName(file)) return QStringLiteral("unexpected argument '%1'.").arg(file);
    if (files.size() > 1)
        return QStringLiteral("one figure file opens at a time, not '%1' and '%2'.").arg(files[0], files[1]);
    // After this step at most one of Vertices and FigureFile is filled. The name is only noted;
    // whether the file can be read is not asked here.
    if (!files.isEmpty()) {
        if (parser.isSet(QStringLiteral("vertices")))
            return QStringLiteral("--vertices and the figure file '%1' would both give the figure.").arg(files[0]);
        read.FigureFile = files[0];
    }
    if (parser.isSet(QStringLiteral("vertices"))) {
        // The array must exist before the reader can write into it. If the list is bad, the
        // emptied texts vanish with read.
        read.Vertices.emplace();
        if (auto error = ReadVertexList(parser.value(QStringLiteral("vertices")), *read.Vertices)) return error;
    }
    read.Go = parser.isSet(QStringLiteral("go"));
    read.PrintCentroid = parser.isSet(QStringLiteral("print-centroid"));
    read.Average = parser.isSet(QStringLiteral("average"));
    read.Exact = parser.isSet(QStringLiteral("exact"));
    read.Grid = parser.isSet(QStringLiteral("grid"));
    if (parser.isSet(QStringLiteral("snap")))
        if (auto error = ReadSnap(parser.value(QStringLiteral("snap")).toStdString(), read.Snap, "--snap", TLanguage::English))
            return QString::fromStdString(*error);
    read.PrintCentres = parser.isSet(QStringLiteral("print-centres"));
    // Unlike --balance, --lever, --guess and --stage below, this one accepts no figure file in
    // place of --vertices.
    if (parser.isSet(QStringLiteral("hang"))) {
        if (!read.Vertices) return QStringLiteral("--hang needs --vertices.");
        TPointTexts pin;
        if (auto error = ReadPoint(parser.value(QStringLiteral("hang")).toStdString(), pin, "--hang"))
            return QString::fromStdString(*error);
        // The pin is still two texts here, x first. They are converted only after ReadPoint has
        // accepted them, so no unchecked text reaches StrToFloat.
        read.Hang = {core::ToDouble(core::StrToFloat(pin[0])), core::ToDouble(core::StrToFloat(pin[1]))};
    }
    read.Frame = parser.isSet(QStringLiteral("frame"));
    read.Lever = parser.isSet(QStringLiteral("lever"));
    // Either source of a figure will do. Vertices and FigureFile must therefore be settled before
    // this and the similar checks that follow.
    if (read.Lever && !read.Vertices && read.FigureFile.isEmpty()) return QStringLiteral("--lever needs --vertices.");
    if (parser.isSet(QStringLiteral("balance"))) {
        if (!read.Vertices && read.FigureFile.isEmpty()) return QStringLiteral("--balance needs --vertices.");
        TPointTexts pin;
        if (auto error = ReadPoint(parser.value(QStringLiteral("balance")).toStdString(), pin, "--balance"))
            return QString::fromStdString(*error);
        read.Balance = {core::ToDouble(core::StrToFloat(pin[0])), core::ToDouble(core::StrToFloat(pin[1]))};
    }
    if (parser.isSet(QStringLiteral("guess"))) {
        if (!read.Vertices && read.FigureFile.isEmpty()) return QStringLiteral("--guess needs --vertices.");
        surface::TRealPoint guess;
        if (auto error = ReadGuess(parser.value(QStringLiteral("guess")).toStdString(), guess, "--guess", TLanguage::English))
            return QString::fromStdString(*error);
        // Assigned only after a successful reading, so a filled Guess means that the pupil's point
        // was given and understood.
        read.Guess = guess;
    }
    // Without the option Stage stays 0, which the check of --exact further down reads as no stage.
    if (parser.isSet(QStringLiteral("stage"))) {
        if (!read.Vertices && read.FigureFile.isEmpty()) return QStringLiteral("--stage needs --vertices.");
        if (auto error = ReadStage(parser.value(QStringLiteral("stage")).toStdString(), read.Stage, "--stage"))
            return QString::fromStdString(*error);
    }
    if (parser.isSet(QStringLiteral("zoom")))
        if (auto error = ReadZoom(parser.value(QStringLiteral("zoom")).toStdString(), read.Zoom, "--zoom"))
            return QString::fromStdString(*error);
    if (parser.isSet(QStringLiteral("export"))) {
        read.Export = parser.value(QStringLiteral("export"));
        // An empty Export means "no export" everywhere else, so --export "" would open the window
        // instead of writing a picture.
        if (read.Export.isEmpty()) return QStringLiteral("--export needs a file name.");
        // Refused rather than written with a warning: "--export notes.txt" would have replaced
        // the teacher's notes with a picture by the time the warning is read.
        if (read.Export != kStandardOutput && !read.Export.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
            !read.ExportsFigureFile())
            return QStringLiteral("--export writes PNG or the figure file: the file name must end in .png (or be - "
                                  "for standard output) or in %1, not '%2'.")
                .arg(QString::fromLatin1(kFigureFileExtension), read.Export);
        // Relies on both print flags having been read above. "--export - --print-centres" is
        // refused, while "--export a.png --print-centres" passes, as picture and text then go to
        // different places. With both print flags set, the message names print-centroid.
        if (read.Export == kStandardOutput && read.Prints())
            return QStringLiteral("--export - and --%1 would both write to standard output.")
                .arg(read.PrintCentroid ? QStringLiteral("print-centroid") : QStringLiteral("print-centres"));
    }
    // Comes after --export because both checks need the final name.
    if (parser.isSet(QStringLiteral("export-scale"))) {
        if (read.Export.isEmpty()) return QStringLiteral("--export-scale needs --export.");
        if (read.ExportsFigureFile())
            return QStringLiteral("--export-scale enlarges a picture; '%1' is a figure file.").arg(read.Export);
        const QString scale = parser.value(QStringLiteral("export-scale"));
        // Exactly one digit is accepted: "8" becomes 8, while "0", "10", "08" and "2.5" are
        // refused. The pattern keeps the range, so toInt needs no check of its own.
        if (!QRegularExpression(QStringLiteral("^[1-8]$")).match(scale).hasMatch())
            return QStringLiteral("--export-scale must be a whole number from 1 to 8, not '%1'.").arg(scale);
        read.ExportScale = scale.toInt();
    }
    // What changes only the picture means nothing where no picture is made; and drawn without a
    // window, G is there to be shown as fractions only once Go has run. In the window each of
    // these sets how the pupil's figure will be shown.
    if (read.Prints() && read.Export.isEmpty()) {
        const QString printer = read.PrintCentroid ? QStringLiteral("print-centroid") : QStringLiteral("print-centres");
        // A new option that affects only the picture belongs in this list, or it would be accepted
        // and do nothing. For example, "--print-centroid --grid" stops here with a message naming
        // both. --go is not listed and may accompany a print.
        for (const char* name : {"average", "exact", "stage", "zoom", "grid", "frame", "balance", "lever", "guess"})
            if (parser.isSet(QString::fromLatin1(name)))
                return QStringLiteral("--%1 changes only the picture, and --%2 draws none without --export.")
                    .arg(QString::fromLatin1(name), printer);
        if (read.Snap != 0)
            return QStringLiteral("--snap changes where clicks land in the window, and --%1 opens none.").arg(printer);
        // With --print-centres the pin is wanted even without a picture, so only --print-centroid
        // on its own is turned away.
        if (read.Hang && !read.PrintCentres)
            return QStringLiteral("--hang turns the picture and adds a line to --print-centres; --print-centroid alone "
                                  "does neither.");
    }
    // Applies only to a picture export whose figure comes from no file. "--exact --export a.png"
    // with --vertices is refused; adding --go or --stage 1 lets it pass, and so does exporting to
    // a name ending in .pondrel.
    if (read.Exact && !read.Export.isEmpty() && !read.ExportsFigureFile() && read.FigureFile.isEmpty() && !read.Go && !read.Stage &&
        !read.Prints() && !read.Hang)
        return QStringLiteral("--exact shows G as fractions after Go: with --export it needs --go or --stage.");
    // The one place where the caller's value changes, after the last check.
    classroom = read;
    return {};
}

}  // namespace pondrel

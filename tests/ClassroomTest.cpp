/*
 * Follows a figure from the words of the command line to the window, an exported picture or a
 * figure file opened at start. The first tests feed tables of good and bad input to ReadVertexList
 * and ParseCommandLine, and compare the texts, the options or the error message that come back.
 * The later ones hand such vertices and options to ShowStartFigure, GoOnceUp, RunWithoutWindow and
 * StartWithFigure, and compare the outcome with what typing, clicking and key presses produce in a
 * real window. These tests share the fixture's current form, the vertices PtA to PtD and the
 * collected errors, so the form is replaced or dropped wherever a start or an export must not lean
 * on an earlier window.
 */
#include "WindowFixture.h"
#include "desktop/Classroom.h"
#include "desktop/CommandLine.h"
#include "program/Steps.h"
#include "program/Lesson.h"
#include "program/Vertices.h"

#include <QTemporaryDir>

using namespace pondrel;

// ReadVertexList returns no value on success and the message on failure; the eight coordinates
// come back through its second argument. They stay texts, exactly as typed: "+5", "1E2" and "-0"
// are not normalised, and "." and "1e" pass as numbers here. Tabs, repeated spaces and spaces at
// either end separate pairs without adding empty ones.
TEST(VertexList, ReadsFourPairsByTheBoxesRules) {
    const struct {
        const char* list;
        // The texts run x, y, x, y: pair i is at 2i and 2i + 1, so the "4,2" of the first row is
        // at 4 and 5.
        TCoordinateTexts texts;
    } good[] = {
        {"0,0 4,0 4,2 0,4", {"0", "0", "4", "0", "4", "2", "0", "4"}},
        {"  -2,-1\t2,-1   2,1 -2,1 ", {"-2", "-1", "2", "-1", "2", "1", "-2", "1"}},
        {"1.234,+5 .,1e 1E2,0.125 -0,7e-1", {"1.234", "+5", ".", "1e", "1E2", "0.125", "-0", "7e-1"}},
    };
    for (const auto& row : good) {
        // A fresh array for each row, so that texts left by the row before cannot make this one
        // pass.
        TCoordinateTexts texts;
        EXPECT_EQ(ReadVertexList(QString::fromUtf8(row.list), texts), std::nullopt) << row.list;
        EXPECT_EQ(texts, row.texts) << row.list;
    }
    const struct {
        const char* list;
        const char* error;
    } bad[] = {
        {"", "--vertices needs four x,y pairs separated by spaces, e.g. \"0,0 4,0 4,2 0,4\"; '' has 0."},
        {"0,0 4,0 4,2", "--vertices needs four x,y pairs separated by spaces, e.g. \"0,0 4,0 4,2 0,4\"; "
                        "'0,0 4,0 4,2' has 3."},
        {"0,0 4,0 4,2 0,4 1,1", "--vertices needs four x,y pairs separated by spaces, e.g. \"0,0 4,0 4,2 0,4\"; "
                                "'0,0 4,0 4,2 0,4 1,1' has 5."},
        {"0,0 4,0 4;2 0,4", "--vertices: '4;2' is not an x,y pair."},
        {"0,0 4,0,1 4,2 0,4", "--vertices: '4,0,1' is not an x,y pair."},
        {"0,0 4,0 4,x 0,4", "--vertices: 'x' in '4,x' is not a number."},
        {"0,0 4, 4,2 0,4", "--vertices: '' in '4,' is not a number."},
        {"0,0 4,0 4,2 0,1,5", "--vertices: '0,1,5' is not an x,y pair."},
        {"0,0 4,0 4,2 0，4", "--vertices: '0，4' is not an x,y pair: it holds U+FF0C FULLWIDTH COMMA."},
        // A space typed after a comma, or one the input method made ideographic, is named
        // with the item it breaks, not only counted.
        {"0, 0 4, 0 4, 2 0, 4", "--vertices needs four x,y pairs separated by spaces, e.g. \"0,0 4,0 4,2 0,4\"; "
                                "'0,' in '0, 0 4, 0 4, 2 0, 4' is not an x,y pair."},
        {"0,0 4,0 4,2 ,0 4", "--vertices needs four x,y pairs separated by spaces, e.g. \"0,0 4,0 4,2 0,4\"; "
                             "',0' in '0,0 4,0 4,2 ,0 4' is not an x,y pair."},
        {"0,0 4,0 4,2 0 ,4", "--vertices needs four x,y pairs separated by spaces, e.g. \"0,0 4,0 4,2 0,4\"; "
                             "'0' in '0,0 4,0 4,2 0 ,4' is not an x,y pair."},
        {"0,0\u30004,0 4,2 0,4", "--vertices needs four x,y pairs separated by spaces, e.g. \"0,0 4,0 4,2 0,4\"; "
                                 "'0,0\u30004,0' in '0,0\u30004,0 4,2 0,4' is not an x,y pair: it holds U+3000 "
                                 "IDEOGRAPHIC SPACE."},
        {"0,0 4,0\u30004,2 0,4 1,1", "--vertices: '4,0\u30004,2' is not an x,y pair: it holds U+3000 IDEOGRAPHIC SPACE."},
        {"0,0 4,0 4,2 0,\u30004", "--vertices: '\u30004' in '0,\u30004' is not a number: it holds U+3000 IDEOGRAPHIC SPACE."},
        {"0,0 4,0 4,2 0,4\u00a0", "--vertices: '4\u00a0' in '0,4\u00a0' is not a number: it holds U+00A0 NO-BREAK SPACE."},
        {"0,0 4,\u200b0 4,2 0,4", "--vertices: '\u200b0' in '4,\u200b0' is not a number: it holds U+200B ZERO WIDTH SPACE."},
        {"0,0 4,0 ４,２ 0,4", "--vertices: '４' in '４,２' is not a number: it holds U+FF14 FULLWIDTH DIGIT FOUR."},
        {"0,0 4,0 4,1２\u3000２ 0,4", "--vertices: '1２\u3000２' in '4,1２\u3000２' is not a number: it holds U+FF12 "
                                    "FULLWIDTH DIGIT TWO, U+3000 IDEOGRAPHIC SPACE."},
        {"0,0 4,0 4,2 0,\U0001D7DC", "--vertices: '\U0001D7DC' in '0,\U0001D7DC' is not a number: it holds U+1D7DC "
                                     "MATHEMATICAL DOUBLE-STRUCK DIGIT FOUR."},
        {"0,0 4,0 4,2 0,4\x01", "--vertices: '4\x01' in '0,4\x01' is not a number: it holds U+0001 <control-0001>."},
        {"0,0 4,0 1e400,2 0,4", "--vertices: '1e400' in '1e400,2' is too large."},
        {"0,0 4,0 1e2147483648,2 0,4", "--vertices: '1e2147483648' in '1e2147483648,2' is too large."},
        {"0,0 4,0 4,2 0,0x10", "--vertices: '0x10' in '0,0x10' is not a number."},
    };
    for (const auto& row : bad) {
        TCoordinateTexts texts;
        // The returned optional is compared with a plain string, so a list that is wrongly
        // accepted fails here too: an empty optional equals no message.
        EXPECT_EQ(ReadVertexList(QString::fromUtf8(row.list), texts), QString::fromUtf8(row.error)) << row.list;
    }
}

TEST(CommandLine, TheTwoCentresOptions) {
    const struct {
        QStringList words;
        // The flags expected in the parsed options. The rows vary the order of the words as well:
        // --average counts even when it follows the file name of --export.
        bool average, exact;
    } rows[] = {
        {{}, false, false},
        {{QStringLiteral("--average")}, true, false},
        {{QStringLiteral("--exact"), QStringLiteral("--go")}, false, true},
        {{QStringLiteral("--exact"), QStringLiteral("--go"), QStringLiteral("--export"), QStringLiteral("a.png"),
          QStringLiteral("--average")}, true, true},
        // In the window the switch is on for the Go the pupil presses.
        {{QStringLiteral("--exact")}, false, true},
        // Drawn without a window, --print-centroid runs Go for the export.
        {{QStringLiteral("--exact"), QStringLiteral("--print-centroid"), QStringLiteral("--export"), QStringLiteral("a.png")},
         false, true},
        {{QStringLiteral("--average"), QStringLiteral("--export"), QStringLiteral("a.png")}, true, false},
    };
    for (const auto& row : rows) {
        // The parser expects the program's name as the first word, as in argv, so it is put before
        // each row.
        const TCommandLine line = ParseCommandLine(QStringList{QStringLiteral("pondrel")} + row.words);
        // An assertion that ends the test, because the options mean something only when the line
        // was accepted; the parser's message is printed if it was not. The casts to int let a
        // failure show readable numbers for the enum.
        ASSERT_EQ(int(line.Action), int(TCommandLine::TAction::Run)) << line.Text.toStdString();
        EXPECT_EQ(line.Classroom.Average, row.average) << row.words.join(u' ').toStdString();
        EXPECT_EQ(line.Classroom.Exact, row.exact) << row.words.join(u' ').toStdString();
    }
}

TEST(CommandLine, ClassroomOptions) {
    const auto parse = [](std::initializer_list<const char*> words) {
        QStringList arguments{QStringLiteral("pondrel")};
        for (const char* word : words) arguments << QString::fromUtf8(word);
        return ParseCommandLine(arguments);
    };
    const TCoordinateTexts example{"0", "0", "4", "0", "4", "2", "0", "4"};
    const struct {
        std::initializer_list<const char*> words;
        // Empty when --vertices is absent, which must stay distinct from a figure whose
        // coordinates are zero.
        std::optional<TCoordinateTexts> vertices;
        bool go;
        // The empty string stands for no --export; "-" is a real value, standard output.
        const char* exportTo;
        // The scale is 1 when --export-scale is not given.
        int scale;
        bool print;
    } good[] = {
        {{}, {}, false, "", 1, false},
        {{"--vertices", "0,0 4,0 4,2 0,4"}, example, false, "", 1, false},
        {{"--vertices=0,0 4,0 4,2 0,4", "--go"}, example, true, "", 1, false},
        {{"--go", "--vertices", "0,0 4,0 4,2 0,4", "--export", "a.png"}, example, true, "a.png", 1, false},
        {{"--export", "b.png", "--export-scale", "8", "--print-centroid"}, {}, false, "b.png", 8, true},
        {{"--export-scale=3", "--export=c d.png"}, {}, false, "c d.png", 3, false},
        {{"--print-centroid", "--vertices", "0,0 4,0 4,2 0,4"}, example, false, "", 1, true},
        {{"-platform", "offscreen", "--go"}, {}, true, "", 1, false},
        {{"--go", "--export", "-"}, {}, true, "-", 1, false},
        {{"--export", "Figure 2.PNG", "--export-scale", "2"}, {}, false, "Figure 2.PNG", 2, false},
    };
    for (const auto& row : good) {
        const TCommandLine line = parse(row.words);
        // Adds the parser's message to any failure below, so a refused row tells why it was
        // refused.
        SCOPED_TRACE(line.Text.toStdString());
        ASSERT_EQ(int(line.Action), int(TCommandLine::TAction::Run));
        EXPECT_EQ(line.Classroom.Vertices, row.vertices);
        EXPECT_EQ(line.Classroom.Go, row.go);
        EXPECT_EQ(line.Classroom.Export, QString::fromUtf8(row.exportTo));
        EXPECT_EQ(line.Classroom.ExportScale, row.scale);
        EXPECT_EQ(line.Classroom.PrintCentroid, row.print);
        // *row.exportTo is the first character of the name, zero for "". An export or a print
        // alone is enough to do without the window: "--go" by itself opens it, "--print-centroid"
        // with no export does not.
        EXPECT_EQ(line.Classroom.WithoutWindow(), *row.exportTo || row.print);
    }
    // The scales 0 and 9 lie just outside 1 to 8, and the stages 0 and 14 just outside 1 to 13. "
    // 2" and "+2" are refused although a lenient number reader would take both as 2. Where a line
    // has two faults the row fixes which is told: a repeated --export-scale is reported as
    // repeated, not for its first value 9.
    const struct {
        std::initializer_list<const char*> words;
        const char* error;
    } bad[] = {
        {{"--vertices"}, "Missing value after '--vertices'."},
        {{"--vertices", "0,0 4,0 4,2"}, "'0,0 4,0 4,2' has 3."},
        {{"--vertices", "0,0 4,0 4,2 0,y"}, "'y' in '0,y' is not a number."},
        {{"--export"}, "Missing value after '--export'."},
        {{"--export="}, "--export needs a file name."},
        {{"--export-scale", "2"}, "--export-scale needs --export."},
        {{"--export", "a.png", "--export-scale", "0"}, "--export-scale must be a whole number from 1 to 8, not '0'."},
        {{"--export", "a.png", "--export-scale", "9"}, "not '9'."},
        {{"--export", "a.png", "--export-scale", "2.5"}, "not '2.5'."},
        {{"--export", "a.png", "--export-scale", " 2"}, "not ' 2'."},
        {{"--export", "a.png", "--export-scale", "+2"}, "not '+2'."},
        {{"--go=yes"}, "Unexpected value after '--go'."},
        {{"--stage", "6"}, "--stage needs --vertices."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--stage", "0"}, "--stage must be a whole number from 1 to 13, not '0'."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--stage", "14"}, "not '14'."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--stage", "6", "--stage", "7"}, "--stage is given more than once."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "figure.png"}, "unexpected argument 'figure.png'."},
        // The last would win silently, and a bad first value would go unseen.
        {{"--vertices", "0,0 4,0 4,2 0,4", "--vertices", "1,1 4,0 4,2 0,4"}, "--vertices is given more than once."},
        {{"--vertices", "0,0", "--vertices=0,0 4,0 4,2 0,4"}, "--vertices is given more than once."},
        {{"--export", "a.png", "--export=b.png"}, "--export is given more than once."},
        {{"--export", "a.png", "--export-scale", "9", "--export-scale", "2"}, "--export-scale is given more than once."},
        {{"--go", "--go"}, "--go is given more than once."},
        {{"--print-centroid", "--vertices", "0,0 4,0 4,2 0,4", "--print-centroid"},
         "--print-centroid is given more than once."},
        {{"--average", "--average"}, "--average is given more than once."},
        {{"--exact=yes"}, "Unexpected value after '--exact'."},
        // Options with nothing to act on: an export that never runs Go shows no G, and the centroid's
        // print alone draws no picture.
        {{"--exact", "--export", "a.png"}, "--exact shows G as fractions after Go: with --export it needs --go or --stage."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--average", "--exact", "--export", "-"}, "--exact shows G as fractions"},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--print-centroid", "--average"},
         "--average changes only the picture, and --print-centroid draws none without --export."},
        {{"--exact", "--print-centroid"}, "--exact changes only the picture"},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--stage", "6", "--print-centroid"}, "--stage changes only the picture"},
        // A PNG written over a teacher's notes is refused before anything is written.
        {{"--export", "notes.txt"}, "--export writes PNG or the figure file: the file name must end in .png (or be - "
                                    "for standard output) or in .pondrel, not 'notes.txt'."},
        {{"--export", "figure"}, "not 'figure'."},
        {{"--export", "figure.png.bak"}, "not 'figure.png.bak'."},
        {{"--export", "./-"}, "not './-'."},
        {{"--export", "-", "--print-centroid"}, "--export - and --print-centroid would both write to standard output."},
    };
    for (const auto& row : bad) {
        const TCommandLine line = parse(row.words);
        EXPECT_EQ(int(line.Action), int(TCommandLine::TAction::UsageError)) << row.error;
        EXPECT_TRUE(line.Text.startsWith(QStringLiteral("pondrel: "))) << line.Text.toStdString();
        // A part of the message is enough, so a row can give just the words that tell its case
        // from the others, such as "not '9'.".
        EXPECT_TRUE(line.Text.contains(QString::fromUtf8(row.error))) << line.Text.toStdString();
    }
}

TEST(CommandLine, TheCentresAndTheHang) {
    // Puts a valid --vertices before every row's words, since --hang is refused without it; a row
    // then fails or passes for its own words.
    const auto parse = [](std::initializer_list<const char*> words) {
        QStringList arguments{QStringLiteral("pondrel"), QStringLiteral("--vertices"), QStringLiteral("0,0 4,0 4,2 0,4")};
        for (const char* word : words) arguments << QString::fromUtf8(word);
        return ParseCommandLine(arguments);
    };
    const struct {
        std::initializer_list<const char*> words;
        bool print;
        // The pin is compared as numbers, not as typed texts like the vertices: "1.,.5" must give
        // 1 and 0.5. Every value in the rows is exact in binary, so plain equality is right; a new
        // row with, say, 0.1 relies on both sides rounding alike.
        std::optional<std::array<double, 2>> pin;
    } good[] = {
        {{"--print-centres"}, true, {}},
        {{"--print-centres", "--hang", "0,0"}, true, {{0, 0}}},
        {{"--hang=-2.5,1e3", "--print-centres"}, true, {{-2.5, 1000}}},
        {{"--hang", " 4,2\t"}, false, {{4, 2}}},  // white space around the pair, as the list allows
        {{"--hang", "1.,.5", "--export", "a.png"}, false, {{1, 0.5}}},
        {{"--print-centres", "--average", "--hang", "0,0", "--export", "a.png"}, true, {{0, 0}}},
    };
    for (const auto& row : good) {
        const TCommandLine line = parse(row.words);
        SCOPED_TRACE(line.Text.toStdString());
        ASSERT_EQ(int(line.Action), int(TCommandLine::TAction::Run));
        EXPECT_EQ(line.Classroom.PrintCentres, row.print);
        EXPECT_EQ(line.Classroom.Hang.has_value(), row.pin.has_value());
        // The line above has already reported a pin missing on one side; this keeps the test from
        // reading an empty optional.
        if (line.Classroom.Hang && row.pin) {
            EXPECT_EQ(line.Classroom.Hang->X, (*row.pin)[0]);
            EXPECT_EQ(line.Classroom.Hang->Y, (*row.pin)[1]);
        }
        // --hang does not count: " 4,2\t" alone still opens the window, while the same option with
        // an export or --print-centres does not.
        EXPECT_EQ(line.Classroom.WithoutWindow(), row.print || line.Classroom.Export.size() > 0);
    }
    // White space inside the value makes it two items, so "0, 0" gets the message that one pair is
    // needed, as "" does with none. "0" and "0,0,0" are single items with the wrong number of
    // commas and are named as no pair.
    const struct {
        std::initializer_list<const char*> words;
        const char* error;
    } bad[] = {
        {{"--print-centres", "--print-centres"}, "--print-centres is given more than once."},
        {{"--hang", "0,0", "--hang=1,1", "--print-centres"}, "--hang is given more than once."},
        {{"--hang"}, "Missing value after '--hang'."},
        {{"--hang", "0", "--print-centres"}, "--hang: '0' is not an x,y pair."},
        {{"--hang", "0,0,0"}, "--hang: '0,0,0' is not an x,y pair."},
        {{"--hang", "0, 0"}, "--hang needs one x,y pair, e.g. 0,0; '0, 0' is not one."},
        {{"--hang", ""}, "--hang needs one x,y pair, e.g. 0,0; '' is not one."},
        {{"--hang", "0,y"}, "--hang: 'y' in '0,y' is not a number."},
        {{"--hang", "1e999,0"}, "--hang: '1e999' in '1e999,0' is too large."},
        {{"--hang", "0,\u3000" "0"}, "is not a number: it holds U+3000 IDEOGRAPHIC SPACE."},
        {{"--print-centres", "--exact"}, "--exact changes only the picture, and --print-centres draws none without --export."},
        {{"--print-centres", "--stage", "6"}, "--stage changes only the picture, and --print-centres draws none"},
        {{"--print-centroid", "--hang", "0,0"},
         "--hang turns the picture and adds a line to --print-centres; --print-centroid alone does neither."},
        {{"--print-centres", "--export", "-"}, "--export - and --print-centres would both write to standard output."},
    };
    for (const auto& row : bad) {
        const TCommandLine line = parse(row.words);
        EXPECT_EQ(int(line.Action), int(TCommandLine::TAction::UsageError)) << row.error;
        EXPECT_TRUE(line.Text.contains(QString::fromUtf8(row.error))) << line.Text.toStdString();
    }
    // Calls the parser directly because the lambda above would add the --vertices that this case
    // must lack.
    const TCommandLine alone = ParseCommandLine({QStringLiteral("pondrel"), QStringLiteral("--hang"), QStringLiteral("0,0")});
    EXPECT_TRUE(alone.Text.contains(QStringLiteral("--hang needs --vertices."))) << alone.Text.toStdString();
}

TEST(CommandLine, HelpTellsTeachersHowToStartExportAndProject) {
    const QString help = ParseCommandLine({QStringLiteral("pondrel"), QStringLiteral("--help")}).Text;
    // The phrases are looked up in the help as it is laid out, so one that a new line break splits
    // no longer matches, even though its words are all there.
    for (const char* words : {"--vertices <pairs>", "--go", "--export <file>", "--export-scale <n>", "--print-centroid",
                              "--print-centres", "--hang <x,y>",
                              "QT_SCALE_FACTOR=2 pondrel", "Ctrl+Shift+C", "Ctrl+Shift+S", "whose name ends in",
                              "to standard output for -", "--export - |", "given twice", "--stage <n>",
                              "F8, Shift+F8", "◀, ▶", "drag", "tap", "Exit status:", "Environment:", "Examples:"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(words))) << words;
}

// Scripts that click on the plane of the real program (check-desktop, screenshot) read its size,
// origin pixel and scale from the help: they are those of the window's surface at design size.
TEST_F(WindowTest, HelpStatesThePlanesSizeOriginAndScale) {
    // The help gives the numbers for the design size; at another size the surface's own values
    // would be the wrong ones to compare with, so the test stops here.
    ASSERT_EQ(f().Client()->size(), ToQSize(kDesignSize));
    const TMivoImage& s = f().Form().MivoImage;
    // simplified() turns each run of line breaks and indents into one space, so the long sentence
    // below matches however the help is wrapped.
    const QString help = ParseCommandLine({QStringLiteral("pondrel"), QStringLiteral("--help")}).Text.simplified();
    // The numbers come from the live surface, not from constants. Changing the plane's size,
    // origin or scale therefore fails this test until the help text says the same.
    const QString stated = QStringLiteral("(%1 x %2 pixels, as the window shows it) as PNG to <file>, whose name ends in "
                                          ".png, or to standard output for -, instead of opening the window. Its "
                                          "origin is at pixel %3,%4, %5 pixels a unit.")
                               .arg(s.Width())
                               .arg(s.Height())
                               .arg(s.OriginX())
                               .arg(s.OriginY())
                               .arg(s.Dots());
    EXPECT_TRUE(help.contains(stated)) << help.toStdString();
}

namespace {

// What a figure leaves in the window.
struct TFigureState {
    // Kept beside the boxes because these round to two decimals: a vertex at 1.234 and one at 1.23
    // show the same text.
    std::array<TRealPoint, 4> vertices;
    QStringList boxes;
    QImage picture;
    // Whether the Go button is enabled, not whether it was pressed.
    bool go;
    QString tooltip;
};

// Uses checks that go on after a failure, so one run lists every difference. The pictures are
// compared inside EXPECT_TRUE so that a failure prints a short line instead of the image.
void ExpectSameFigure(const TFigureState& a, const TFigureState& b) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a.vertices[i].X, b.vertices[i].X) << i;
        EXPECT_EQ(a.vertices[i].Y, b.vertices[i].Y) << i;
    }
    EXPECT_EQ(a.boxes, b.boxes);
    EXPECT_TRUE(a.picture == b.picture) << "pictures differ";
    EXPECT_EQ(a.go, b.go);
    EXPECT_EQ(a.tooltip, b.tooltip);
}

const TCoordinateTexts kWorkedExample{"0", "0", "4", "0", "4", "2", "0", "4"};

}  // namespace

struct StartFigureTest : WindowTest {
    // Copies values out of the current window, so the result can still be compared after NewWindow
    // has replaced it.
    TFigureState State() {
        return {{PtA, PtB, PtC, PtD}, BoxTexts(), Picture(), f().BitBtnGo->isEnabled(), f().BitBtnGo->toolTip()};
    }
    // A new window, built as main builds it: not yet shown, never painted.
    void NewWindow() {
        // The new window is built before the old one is destroyed, because the assignment deletes
        // the old one last.
        form = std::make_unique<TNamedWindow>();
        // A failed assertion here leaves NewWindow but not the test that called it.
        ASSERT_FALSE(f().isVisible());
    }
};

// Given on the command line, a figure ends as it would had a pupil typed it, and the very
// first paint shows it around the centre.
TEST_F(StartFigureTest, IsTheFigureAPupilTypesDrawnAroundTheCentreFromTheFirstPaint) {
    const struct {
        const char* name;
        std::array<TRealPoint, 4> v;
    } rows[] = {
        {"worked example", {{{0, 0}, {4, 0}, {4, 2}, {0, 4}}}},
        {"bow tie", {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}}},
        {"off the plane", {{{-9.5, 0}, {40, -3}, {4, 20}, {0.25, 4}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NewWindow();
        f().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The reference comes first: the figure is typed into a shown window, its state is kept,
        // and a second window then gets the same figure through ShowStartFigure.
        TypeVertices(row.v);
        const TFigureState typed = State();
        NewWindow();
        TCoordinateTexts texts;
        // Even i takes X and odd i takes Y of vertex i / 2: i = 5 is v[2].Y. Seventeen significant
        // digits bring back the same double, so the vertices can be compared for exact equality.
        for (int i = 0; i < 8; ++i) texts[i] = QString::number(i % 2 ? row.v[i / 2].Y : row.v[i / 2].X, 'g', 17);
        EXPECT_EQ(ShowStartFigure(texts), std::nullopt);
        ExpectSameFigure(State(), typed);
        // isHidden() asks about the note itself. isVisible() would be false here in any case,
        // since its window has not been shown yet.
        EXPECT_FALSE(f().MemoSetsumei->isHidden()) << "the note is still shown first";
        f().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Converted first, because images of different formats do not compare equal even when
        // their pixels look the same.
        EXPECT_TRUE(f().MivoImage->grab().toImage().convertToFormat(QImage::Format_RGB32) == typed.picture)
            << "the first paint";
        EXPECT_TRUE(f().MemoSetsumei->hasFocus());
    }
    EXPECT_EQ(errors, QStringList());
}

TEST_F(StartFigureTest, StoresWhatIsTypedAndRefusesAFigureTooLargeToDraw) {
    NewWindow();
    // The vertices keep 1.234 and 0.125 while the boxes show 1.23 and 0.13. 0.125 is an exact tie
    // in binary, so 0.13 also fixes that ties round away from zero here; rounding to even would
    // show 0.12.
    EXPECT_EQ(ShowStartFigure({"1.234", "0", "4", "0", "4", "2", "0.125", "4"}), std::nullopt);
    EXPECT_EQ(PtA.X, 1.234);
    EXPECT_EQ(PtD.X, 0.125);
    EXPECT_EQ(BoxTexts(), QStringList({" 1.23", " 0.00", " 4.00", " 0.00", " 4.00", " 2.00", " 0.13", " 4.00"}));
    NewWindow();
    // 1e307 still fits in a double, whose limit is about 1.8e308, so it passes as a number where
    // 1e400 does not. The overflow comes from working with the figure, and the message must lead
    // back to the coordinate and pair as typed.
    EXPECT_EQ(ShowStartFigure({"1e307", "0", "0", "1", "0", "0", "1", "0"}),
              "--vertices: the figure is too large to draw (浮動小数点数のオーバーフロー); its largest coordinate is "
              "'1e307' in '1e307,0'.");
    // The window keeps the figure it showed.
    EXPECT_EQ(BoxTexts(), QStringList(8, " 0.00"));
    // PtA.X held 1.234 from the first figure, so 0 shows that neither that value nor the refused
    // one remains after the new window.
    EXPECT_EQ(PtA.X, 0);
}

// The export draws what the window's picture shows after a pupil typed the figure and
// pressed Go, pixel for pixel, and enlarges it by whole pixels.
TEST_F(StartFigureTest, ExportIsTheWindowsPicturePixelForPixel) {
    DismissNote();
    TypeVertices({{{0, 0}, {4, 0}, {4, 2}, {0, 4}}});
    QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
    // Taken while the window exists. The form is destroyed before the export, which therefore
    // cannot borrow the picture of a window that is already up.
    const QImage window = Picture();
    ASSERT_EQ(window.size(), QSize(629, 498));
    form.reset();
    QTemporaryDir folder;
    // Scale 1 must give the 629 × 498 picture itself; at scale 3 each pixel becomes a 3 × 3 block,
    // a picture of 1887 × 1494.
    for (int scale : {1, 3}) {
        const QString file = folder.filePath(QStringLiteral("%1.png").arg(scale));
        // The braces fill the options by position: vertices, Go, export file, scale, print the
        // centroid. A field inserted among these five would shift the values after it, here and in
        // the other tests that use this form.
        EXPECT_EQ(RunWithoutWindow({kWorkedExample, true, file, scale, false}), 0);
        const QImage exported = QImage(file).convertToFormat(QImage::Format_RGB32);
        ExpectBlocksOf(exported, window, scale);
    }
}

// A stage's export is the window's picture at that stage, reached with F8 as a teacher does.
TEST_F(StartFigureTest, StageExportIsTheWindowsPictureAtThatStage) {
    DismissNote();
    TypeVertices({{{0, 0}, {4, 0}, {4, 2}, {0, 4}}});
    // Each F8 moves on one stage, so pressing it kJoinG1G2 times must end at that stage, as the
    // next line confirms.
    for (int i = 0; i < kJoinG1G2; ++i) QTest::keyClick(&f(), Qt::Key_F8);
    EXPECT_EQ(Lesson().StageShown, kJoinG1G2);
    const QImage window = Picture();
    form.reset();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("stage.png"));
    TClassroom classroom{kWorkedExample, false, file, 1, false};
    // Go stays false above: the stage alone must bring the export to the construction.
    classroom.Stage = kJoinG1G2;
    EXPECT_EQ(RunWithoutWindow(classroom), 0);
    ExpectBlocksOf(QImage(file).convertToFormat(QImage::Format_RGB32), window, 1);
    // A figure Go refuses has no stages.
    classroom.Vertices = TCoordinateTexts{"0", "0", "2", "0", "0", "2", "2", "2"};
    EXPECT_EQ(RunWithoutWindow(classroom), 1);
}

// On a projector at scale 2 each picture pixel is a 2 × 2 block of screen pixels, and the
// pointer anywhere in the block is over that picture pixel.
TEST_F(WindowTest, PointerAnywhereInAnEnlargedPixelIsOverThatPixel) {
    const QPoint origin = PixelOf(0, 0);
    // All offsets are below 1, so each point is still within the pixel of the origin. Rounding the
    // position instead of cutting it off would send 0.5, 0.75 and 0.99 to the next pixel.
    for (const QPointF offset : {QPointF(0, 0), QPointF(0.5, 0.5), QPointF(0.75, 0.25), QPointF(0.99, 0.99)}) {
        const QPointF at = QPointF(origin) + offset;
        // Built by hand because QTest::mouseMove takes whole-pixel points and would lose the
        // fraction. sendEvent delivers it at once, so the boxes can be read on the next line.
        QMouseEvent move(QEvent::MouseMove, at, f().MivoImage->mapToGlobal(at), Qt::NoButton, {}, {});
        QApplication::sendEvent(f().MivoImage, &move);
        EXPECT_EQ(f().EditXP->text(), QStringLiteral(" 0.00")) << offset.x();
        EXPECT_EQ(f().EditYP->text(), QStringLiteral(" 0.00")) << offset.y();
    }
}

// --go presses Go once the window is up, and only when Go is on.
TEST_F(StartFigureTest, GoOnceUpConstructsOnlyWhatGoAccepts) {
    ShowStartFigure(kWorkedExample);
    GoOnceUp({kWorkedExample, true, {}, 1, false});
    EXPECT_FALSE(f().PanelG->isVisible()) << "not before the window is up";
    // The press happens from the event loop, so the test has to let it run until G appears.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f().PanelG->isVisible(); }));
    // The centroid of the area: the triangles 0,0 4,0 4,2 and 0,0 4,2 0,4 have areas 4 and 8 and
    // centres at x = 8/3 and 4/3, so x = (4 · 8/3 + 8 · 4/3) / 12 = 1.78. The mean of the four
    // corners would be 2.00.
    EXPECT_EQ(f().EditXG->text(), QStringLiteral(" 1.78"));
    const TCoordinateTexts bowTie{"0", "0", "2", "0", "0", "2", "2", "2"};
    ShowStartFigure(bowTie);
    GoOnceUp({bowTie, true, {}, 1, false});
    // Nothing is expected to appear, so there is no condition to wait for; a fixed time gives a
    // wrong press the chance to happen. The check after it also requires that the G of the first
    // figure is gone.
    QTest::qWait(100);
    EXPECT_FALSE(f().PanelG->isVisible());
    EXPECT_EQ(errors, QStringList());
}

// A figure file opened from the file manager (pondrel FILE) opens in the window before it shows;
// one it cannot open is said in the window's error box, in Japanese, and the window opens as at
// any start.
TEST_F(StartFigureTest, AFigureFileGivenOpensInTheWindowOrSaysWhyNot) {
    QTemporaryDir folder;
    // Returns the full path. The QFile closes as the lambda ends, so the text is on disk before
    // StartWithFigure reads it.
    const auto write = [&](const char* name, const char* text) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    TClassroom classroom;
    classroom.FigureFile = write("monday.pondrel", "pondrel 1\nvertices 0,0 4,0 4,2 0,4\nstage 6\n");
    NewWindow();
    EXPECT_TRUE(StartWithFigure(classroom));
    EXPECT_EQ(Lesson().StageShown, 6);
    EXPECT_EQ(errors, QStringList());

    classroom.FigureFile = write("bad.pondrel", "pondrel 1\nvertices 0,0 4,0 4,2 0,4\ncolour red\n");
    NewWindow();
    // Read from the new window before the start, as the state that the refused file must leave
    // unchanged.
    const QStringList boxes = BoxTexts();
    // True even for a file that cannot be read: the error is shown and the program still starts.
    EXPECT_TRUE(StartWithFigure(classroom));
    // Stops the test if there is no message, since errors[0] would then be out of range. The good
    // file left the list empty, so the one entry belongs to this file.
    ASSERT_EQ(errors.size(), 1);
    // Lines are counted from 1 with the "pondrel 1" heading included, which makes the colour line
    // the third. Just the start of the message is compared, so the list of items after "go" can
    // grow without touching this test.
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("3行目: 'colour' は図の項目ではありません（項目は vertices, go, "))) << errors[0].toStdString();
    EXPECT_EQ(BoxTexts(), boxes);
}

// The built program's classroom options as a teacher runs them: without a display for the
// export and the print, exit codes, and where its words go.
#include "WindowFixture.h"

#include "Files.h"
#include "program/Design.h"
#include "program/Style.h"
#include "RunProgram.h"

#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <numbers>
#include <unistd.h>

using namespace pondrel;

namespace {

// As on a server preparing worksheets, with a session's runtime folder, which a server's root
// lacks and Qt would warn about.
TRun RunHeadless(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {},
                 const QString& program = QStringLiteral(PONDREL_PROGRAM)) {
    static QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return RunProgram(arguments, environment, prepare, program);
}

// Files the program writes stop at 1000 bytes, as on a disk that fills.
void OnAFullDisk(QProcess& process) {
    process.setChildProcessModifier([] { LimitFileSize(1000); });
}

const QString kWorkedExample = QStringLiteral("0,0 4,0 4,2 0,4");

}  // namespace

// The worked example typed by a pupil and constructed with Go, in this process's window.
struct ProgramClassroomTest : WindowTest {
    ProgramClassroomTest() {
        DismissNote();
        TypeVertices({{{0, 0}, {4, 0}, {4, 2}, {0, 4}}});
        QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
    }
    QTemporaryDir folder;
};

TEST_F(ProgramClassroomTest, ExportsTheWindowsPictureWithoutADisplay) {
    const QImage window = Picture();
    for (int scale : {1, 3}) {
        const QString file = folder.filePath(QStringLiteral("figure %1.png").arg(scale));
        const TRun run = RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--go"),
                                      QStringLiteral("--export"), file, QStringLiteral("--export-scale"),
                                      QString::number(scale)});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, QString());
        const QImage exported = QImage(file).convertToFormat(QImage::Format_RGB32);
        ExpectBlocksOf(exported, window, scale);
    }
}

// The two centres and G's fractions, asked for on the command line, are the window's with both
// switches pressed.
TEST_F(ProgramClassroomTest, ExportsTheTwoCentresAsTheWindowShowsThem) {
    QTest::mouseClick(f().BitBtnAverage, Qt::LeftButton);
    QTest::mouseClick(f().BitBtnExact, Qt::LeftButton);
    const QString file = folder.filePath(QStringLiteral("centres.png"));
    const TRun run = RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--go"),
                                  QStringLiteral("--average"), QStringLiteral("--exact"), QStringLiteral("--export"), file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage exported = QImage(file).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(exported == Picture());
    EXPECT_EQ(RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--go"), QStringLiteral("--export"),
                           folder.filePath(QStringLiteral("plain.png"))}).exitCode, 0);
    EXPECT_FALSE(QImage(folder.filePath(QStringLiteral("plain.png"))).convertToFormat(QImage::Format_RGB32) == exported);
}

// --zoom 200 draws the window's picture at that scale: G's red mark at 100 pixels a unit from the
// origin at the plane's centre, where its two red lines meet.
TEST_F(ProgramClassroomTest, ExportsAtAZoomAsTheWindowShowsIt) {
    const QString file = folder.filePath(QStringLiteral("zoom.png"));
    const TRun run = RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--go"), QStringLiteral("--zoom"),
                                  QStringLiteral("200"), QStringLiteral("--export"), file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage exported = QImage(file).convertToFormat(QImage::Format_RGB32);
    // G = (16/9, 14/9): 177.8 and 155.6 pixels from the origin at (314, 249).
    const QPoint g(314 + 178, 249 - 156);
    EXPECT_EQ(exported.pixel(g), qRgb(255, 0, 0));
    EXPECT_EQ(exported.pixel(g + QPoint(5, 0)), qRgb(255, 0, 0)) << "the mark's ring, 0.05 units out";
    EXPECT_FALSE(exported == Picture());
    f().Form().SetZoom(200);
    EXPECT_TRUE(exported == Picture());
}

// Qt hints letters differently when it scales the screen; the picture's letters stay as they are.
TEST_F(ProgramClassroomTest, ExportIsTheSameUnderAProjectorsScaleFactor) {
    const QString file = folder.filePath(QStringLiteral("scaled.png"));
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    const TRun run = RunProgram({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--go"),
                                 QStringLiteral("--export"), file}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QImage(file).convertToFormat(QImage::Format_RGB32) == Picture());
}

// A teacher prepares the figure file before the lesson; opened again without a window, it gives
// the same G and the same picture.
TEST_F(ProgramClassroomTest, ExportsTheFigureFileThatOpensTheSameFigure) {
    const QString file = folder.filePath(QStringLiteral("worked example.pondrel"));
    const TRun written = RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--go"),
                                      QStringLiteral("--export"), file});
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_EQ(FileBytes(file), QByteArray("pondrel 1\nvertices 0.00,0.00 4.00,0.00 4.00,2.00 0.00,4.00\ngo\n"));
    const TRun run = RunHeadless({file, QStringLiteral("--print-centroid")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("1.7777777777777775 1.5555555555555556\n 1.78  1.56\n16/9 14/9\n"));
    const QString picture = folder.filePath(QStringLiteral("from the file.png"));
    EXPECT_EQ(RunHeadless({file, QStringLiteral("--export"), picture}).exitCode, 0);
    EXPECT_TRUE(QImage(picture).convertToFormat(QImage::Format_RGB32) == Picture());
}

// What cannot be read, or is no figure, is said naming the file or the line, with exit code 2.
TEST_F(ProgramClassroomTest, ABadFigureFileIsRefused) {
    const QString bad = folder.filePath(QStringLiteral("bad.pondrel"));
    QFile write(bad);
    ASSERT_TRUE(write.open(QIODevice::WriteOnly));
    write.write("pondrel 1\nvertices 0,0 4,0 4,2 0,4\ngo\ngo\n");
    write.close();
    const struct {
        QString file;
        QString says;
    } rows[] = {
        {bad, QStringLiteral("pondrel: 4行目 go が2回以上指定されています\n")},
        {folder.filePath(QStringLiteral("none.pondrel")),
         QStringLiteral("pondrel: cannot read '%1': no such file\n").arg(folder.filePath(QStringLiteral("none.pondrel")))},
    };
    QDir(folder.path()).mkdir(QStringLiteral("folder.pondrel"));
    for (const auto& row : rows) {
        const TRun run = RunHeadless({row.file, QStringLiteral("--print-centroid")});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, row.says);
        EXPECT_EQ(run.out, QString());
    }
    const TRun folderRun = RunHeadless({folder.filePath(QStringLiteral("folder.pondrel")), QStringLiteral("--print-centroid")});
    EXPECT_EQ(folderRun.err, QStringLiteral("pondrel: cannot read '%1': it is a folder\n").arg(folder.filePath(QStringLiteral("folder.pondrel"))));
}

TEST_F(ProgramClassroomTest, PrintsTheCentroidInFullAsTheRowShowsItAndExactly) {
    const TRun run = RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--print-centroid")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.out, QStringLiteral("1.7777777777777775 1.5555555555555556\n%1 %2\n16/9 14/9\n").arg(f().EditXG->text(),
                                                                                                    f().EditYG->text()));
    EXPECT_EQ(run.out.section(u'\n', 1, 1), QStringLiteral(" 1.78  1.56"));
    // The full line reads back as the window's G, to the last bit.
    const QStringList full = run.out.section(u'\n', 0, 0).split(u' ');
    EXPECT_EQ(full[0].toDouble(), PtG.X);
    EXPECT_EQ(full[1].toDouble(), PtG.Y);
}

// G as --print-centroid's first line prints it, M, and F of the wire frame, whose worked y is the
// golden ratio; hung at A, the plate turns through -131.19° to rest.
TEST(ProgramClassroom, PrintsTheThreeCentresAndTheTurnToRest) {
    const QString centres = QStringLiteral("G 1.7777777777777775 1.5555555555555556\nM 2 1.5\n"
                                           "F 1.723606797749979 1.618033988749895\n");
    const struct {
        QStringList arguments;
        QString out;
    } rows[] = {
        {{"--print-centres"}, centres},
        {{"--print-centres", "--hang", "0,0"}, centres + "hang 0 0 -131.18592516570965\n"},
        // Beyond B on a rod, the shorter way round is counter-clockwise.
        {{"--hang=4,-1.0", "--print-centres"}, centres + "hang 4 -1 138.9909130984298\n"},
        // At G the plate stays as it is.
        {{"--print-centres", "--hang", "1.7777777777777775,1.5555555555555556"},
         centres + "hang 1.7777777777777775 1.5555555555555556 0\n"},
        {{"--print-centroid", "--print-centres"}, "1.7777777777777775 1.5555555555555556\n 1.78  1.56\n16/9 14/9\n" + centres},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        const TRun run = RunHeadless(QStringList{QStringLiteral("--vertices"), kWorkedExample} + row.arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QString());
        EXPECT_EQ(run.out, row.out);
    }
    // The angles against atan2 of G less the pin: G straight below once turned, the shorter way.
    const double g[] = {16.0 / 9, 14.0 / 9};
    EXPECT_NEAR(QStringLiteral("-131.18592516570965").toDouble(), -90 - std::atan2(g[1], g[0]) * 180 / std::numbers::pi,
                1e-12);
    EXPECT_NEAR(QStringLiteral("138.9909130984298").toDouble(),
                360 - 90 - std::atan2(g[1] + 1, g[0] - 4) * 180 / std::numbers::pi, 1e-12);
}

TEST(ProgramClassroom, RefusesTheHangAsTheOtherOptions) {
    const struct {
        QStringList arguments;
        int exitCode;
        QString says;
    } rows[] = {
        {{"--vertices", "0,0 1,1 2,2 3,3", "--print-centres"}, 1,
         "pondrel: Go is off for this figure: 4つの頂点が一直線上にあります.\n"},
        {{"--vertices", "0,0 1,1 2,2 3,3", "--hang", "0,0", "--print-centres"}, 1,
         "pondrel: --hang: Go is off for this figure: 4つの頂点が一直線上にあります.\n"},
        {{"--vertices", "0,0 2,0 0,2 2,2", "--hang", "0,0", "--export", "-"}, 1,
         "pondrel: --hang: Go is off for this figure: 辺BCと辺DAが交わっています.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        const TRun run = RunHeadless(row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.err, row.says);
        EXPECT_EQ(run.out, QString());
    }
}

// Plain decimals a pupil can read, still the shortest that read back as the same double; then
// the fractions, whole numbers without a denominator and negative ones with their sign.
TEST(ProgramClassroom, PrintsTheCentroidAsPlainDecimalsAndZeroWithoutASign) {
    const struct {
        const char* vertices;
        const char* out;
    } rows[] = {
        {"-2,-1 2,-1 2,1 -2,1", "0 0\n 0.00  0.00\n0 0\n"},
        {"0,0 1e9,0 1e9,1 0,1", "500000000 0.49999999999999994\n500000000.00  0.50\n500000000 1/2\n"},
        {"0,0 1e-9,0 1e-9,1e-9 0,1e-9", "0.0000000005 0.0000000005\n 0.00  0.00\n1/2000000000 1/2000000000\n"},
        {"0,0 -4,0 -4,-2 0,-4", "-1.7777777777777775 -1.5555555555555556\n-1.78 -1.56\n-16/9 -14/9\n"},
    };
    for (const auto& row : rows) {
        const TRun run = RunHeadless({QStringLiteral("--vertices"), QString::fromUtf8(row.vertices),
                                      QStringLiteral("--print-centroid")});
        EXPECT_EQ(run.exitCode, 0) << row.vertices;
        EXPECT_EQ(run.err, QString()) << row.vertices;
        EXPECT_EQ(run.out, QString::fromUtf8(row.out)) << row.vertices;
    }
}

// The grid follows the plane: the axes through the origin's pixel (314, 249) at design size, and a
// light line every unit of 50 pixels, wherever the plane's colour shows between them.
TEST_F(ProgramClassroomTest, ExportsTheGridUnderTheFigure) {
    const QString file = folder.filePath(QStringLiteral("grid.png"));
    ASSERT_EQ(RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--grid"), QStringLiteral("--export"),
                           file})
                  .exitCode,
              0);
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(kDesignSurfaceSize.Width, kDesignSurfaceSize.Height));
    const auto is = [&](int x, int y, core::TColor colour) {
        return (picture.pixel(x, y) & 0xFFFFFF) == (core::ToPixelOf(colour) & 0xFFFFFF);
    };
    const TGridStyle& grid = kStyle.Grid;
    // The axes, left of the plate and below it, clear of A's outline and letter.
    for (int x = 0; x < 310; ++x) EXPECT_TRUE(is(x, 249, grid.Axis)) << x;
    for (int y = 270; y < picture.height(); ++y) EXPECT_TRUE(is(314, y, grid.Axis)) << y;
    // A row and a column clear of the figure and the numbers: a line exactly every 50 pixels from
    // the axes, the plane between.
    for (int x = 0; x < picture.width(); ++x) {
        const bool line = (x - 314) % 50 == 0;
        EXPECT_TRUE(is(x, 450, x == 314 ? grid.Axis : line ? grid.Line : kStyle.Plane)) << x;
    }
    for (int y = 0; y < picture.height(); ++y) {
        const bool line = (y - 249) % 50 == 0;
        EXPECT_TRUE(is(600, y, y == 249 ? grid.Axis : line ? grid.Line : kStyle.Plane)) << y;
    }
    // The plate's fill closed over the grid: inside it no line shows, outside it the fill reached
    // every cell.
    EXPECT_TRUE(is(364, 199, kStyle.Plate.Fill));
    EXPECT_TRUE(is(414, 249 - 50, kStyle.Plate.Fill));
    EXPECT_TRUE(is(20, 20, kStyle.Plane));
    EXPECT_TRUE(is(620, 480, kStyle.Plane));
    // Without the grid, the picture is today's.
    const QString plain = folder.filePath(QStringLiteral("plain.png"));
    ASSERT_EQ(RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--export"), plain}).exitCode, 0);
    const QImage without = QImage(plain).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(is(600, 199, grid.Line));
    EXPECT_EQ(without.pixel(600, 199) & 0xFFFFFF, core::ToPixelOf(kStyle.Plane) & 0xFFFFFF);
}

TEST_F(ProgramClassroomTest, RefusesBadLinesAndFailuresWithAMessageAndNoFile) {
    const QString file = folder.filePath(QStringLiteral("never.png"));
    const struct {
        QStringList arguments;
        int exitCode;
        QByteArray says;
    } rows[] = {
        {{"--vertices", "0,0 4,0 4,2", "--export", file}, 2, "'0,0 4,0 4,2' has 3."},
        {{"--vertices", "0,0 4,0 four,2 0,4", "--export", file}, 2, "'four' in 'four,2' is not a number."},
        {{"--vertices", "0,0 1e999,0 4,2 0,4", "--print-centroid"}, 2, "'1e999' in '1e999,0' is too large."},
        {{"--vertices", "1e307,0 0,1 0,0 1,0", "--export", file}, 2,
         "--vertices: the figure is too large to draw (浮動小数点数のオーバーフロー); its largest coordinate is "
         "'1e307' in '1e307,0'."},
        {{"--vertices", "0,0 4,0 4,-9e306 0,4e306", "--print-centroid"}, 2,
         "its largest coordinate is '-9e306' in '4,-9e306'."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--export", file, "--export-scale", "10"}, 2, "not '10'."},
        {{"--vertices", "0,0 2,0 0,2 2,2", "--go", "--export", file}, 1,
         "Go is off for this figure: 辺BCと辺DAが交わっています."},
        {{"--print-centroid"}, 1, "Go is off for this figure: 頂点A、B、C、Dが重なっています."},
        {{"--vertices", "0.1,0.3 0.5,1.1 0.2,0.5 1,0", "--print-centroid"}, 1,
         "Go is off for this figure: 頂点A、B、Cが一直線上にあります."},
        {{"--vertices", "-19.25,-29.5 -1,1.36 0,30.75 -8.707404820598148e286,0", "--go", "--print-centroid"}, 1,
         "Go is off for this figure: 図形が大きすぎてかけません."},
        {{"--vertices", "0,0 1e2147483648,0 4,2 0,4", "--print-centroid"}, 2,
         "'1e2147483648' in '1e2147483648,0' is too large."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--export", folder.filePath(QStringLiteral("no/such/folder.png"))}, 1,
         "cannot write '" + folder.filePath(QStringLiteral("no/such/folder.png")).toUtf8() + "': no such folder."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--export", folder.filePath(QStringLiteral("folder.png"))}, 1,
         "cannot write '" + folder.filePath(QStringLiteral("folder.png")).toUtf8() + "': not a regular file."},
        // The folder is there, but no file can be made in it: the system's reason is said.
        {{"--vertices", "0,0 4,0 4,2 0,4", "--export", "/proc/pondrel.png"}, 1,
         "cannot write '/proc/pondrel.png': " + qt_error_string(ENOENT).toUtf8() + "."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--export", folder.path()}, 2, "the file name must end in .png"},
        {{"--export", file, "--export", file}, 2, "--export is given more than once."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--zoom", "24", "--export", file}, 2,
         "--zoom must be a whole percent from 25 to 800, not '24'."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--zoom", "2e2", "--export", file}, 2, "not '2e2'."},
        {{"--zoom", "200", "--zoom", "200", "--export", file}, 2, "--zoom is given more than once."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--exact", "--export", file}, 2, "--exact shows G as fractions after Go"},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--snap", "0.3", "--export", file}, 2,
         "--snap must be 1 (whole units) or 0.5 (half units), not '0.3'."},
        {{"--snap", "1", "--snap", "0.5", "--export", file}, 2, "--snap is given more than once."},
        {{"--grid", "--grid", "--export", file}, 2, "--grid is given more than once."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--grid", "--print-centroid"}, 2, "--grid changes only the picture"},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--snap", "1", "--print-centroid"}, 2, "--snap changes where clicks land"},
        // Without a display the window cannot open, but a bad list is refused first.
        {{"--vertices", "0,0"}, 2, "has 1."},
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));
    for (const auto& row : rows) {
        const TRun run = RunHeadless(row.arguments);
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("pondrel: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.says))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(file));
    }
    EXPECT_EQ(FolderEntries(folder.path()), QStringList(QStringLiteral("folder.png")));
}

TEST_F(ProgramClassroomTest, ExportsToStandardOutput) {
    const QString file = folder.filePath(QStringLiteral("redirected.png"));
    const TRun run = RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--go"),
                                  QStringLiteral("--export"), QStringLiteral("-")},
                                 [&](QProcess& process) { process.setStandardOutputFile(file); });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_TRUE(QImage(file, "PNG").convertToFormat(QImage::Format_RGB32) == Picture());
}

// Run as root, a program that replaced these would destroy /dev/null.
TEST_F(ProgramClassroomTest, ExportRefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
    const auto notFiles = MakeNotFiles(folder);
    const QStringList before = FolderEntries(folder.path());
    for (const TNotAFile& target : notFiles) {
        const TRun run = RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--export"), target.path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("pondrel: cannot write '%1': not a regular file.\n").arg(target.path));
        EXPECT_EQ(NodeType(target.path), target.type) << target.path.toStdString();
    }
    EXPECT_EQ(NodeType(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
    EXPECT_EQ(FolderEntries(folder.path()), before);
}

TEST_F(ProgramClassroomTest, ExportOnAFullDiskSaysSoAndKeepsTheOldFile) {
    const QString file = folder.filePath(QStringLiteral("worksheet.png"));
    const QStringList arguments{QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--go"),
                                QStringLiteral("--export"), file};
    ASSERT_EQ(RunHeadless(arguments).exitCode, 0);
    const QByteArray old = FileBytes(file);
    const TRun run = RunHeadless(arguments + QStringList{QStringLiteral("--export-scale"), QStringLiteral("2")}, OnAFullDisk);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("pondrel: cannot write '%1': %2.\n").arg(file, qt_error_string(EFBIG)));
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList(QStringLiteral("worksheet.png")));

    const QString redirected = folder.filePath(QStringLiteral("redirected.png"));
    const TRun toOutput = RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--export"),
                                       QStringLiteral("-")},
                                      [&](QProcess& process) {
                                          OnAFullDisk(process);
                                          process.setStandardOutputFile(redirected);
                                      });
    EXPECT_EQ(toOutput.exitCode, 1);
    EXPECT_EQ(toOutput.err,
              QStringLiteral("pondrel: cannot write the picture to standard output: %1.\n").arg(qt_error_string(EFBIG)));
}

// Standard output that takes nothing (a full disk, /dev/full) is said as any write that fails,
// whatever the program writes there.
TEST(ProgramClassroom, EveryWriteToStandardOutputIsChecked) {
    const struct {
        QStringList arguments;
        const char* says;
    } rows[] = {
        {{"--help"}, "cannot write the help to standard output"},
        {{"--version"}, "cannot write the version to standard output"},
        {{"--vertices", kWorkedExample, "--print-centroid"}, "cannot print G to standard output"},
        {{"--vertices", kWorkedExample, "--go", "--export", "-"}, "cannot write the picture to standard output"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        const TRun run = RunHeadless(row.arguments, [](QProcess& process) {
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        });
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("pondrel: %1: the disk is full.\n").arg(QString::fromLatin1(row.says)));
    }
}

namespace {

// Runs the command with the folder as a read-only file system shows it: a read-only bind mount in
// a mount namespace of its own (and a user namespace, for a user who is not root), which nothing
// outside the command sees. Returns whether the system let it make one.
bool ReadOnlyMountWorks(const QString& folder) {
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("--map-root-user"), QStringLiteral("--mount"), QStringLiteral("sh"),
                                            QStringLiteral("-c"),
                                            QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && "
                                                           "! touch \"$0/probe\" 2>/dev/null"),
                                            folder});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0 &&
           !QFile::exists(folder + QStringLiteral("/probe"));
}

TRun RunOnReadOnly(const QString& folder, const QStringList& arguments) {
    return RunHeadless(QStringList{QStringLiteral("--map-root-user"), QStringLiteral("--mount"), QStringLiteral("sh"),
                                   QStringLiteral("-c"),
                                   QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && "
                                                  "exec \"$@\""),
                                   folder, QStringLiteral(PONDREL_PROGRAM)} +
                           arguments,
                       {}, QStringLiteral("unshare"));
}

}  // namespace

// A new file and one already there are refused on a read-only file system with the same reason,
// and the old file stays.
TEST_F(ProgramClassroomTest, ExportToAReadOnlyFileSystemSaysSoForANewAndAnExistingFile) {
    if (!ReadOnlyMountWorks(folder.path())) GTEST_SKIP() << "the system lets no one make a read-only bind mount here";
    const QString keep = folder.filePath(QStringLiteral("keep.png"));
    ASSERT_EQ(RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--export"), keep}).exitCode, 0);
    const QByteArray old = FileBytes(keep);
    for (const QString& file : {keep, folder.filePath(QStringLiteral("new.png"))}) {
        const TRun run = RunOnReadOnly(folder.path(), {QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--go"),
                                                       QStringLiteral("--export"), file});
        EXPECT_EQ(run.exitCode, 1) << file.toStdString();
        EXPECT_EQ(run.err, QStringLiteral("pondrel: cannot write '%1': read-only file system.\n").arg(file));
    }
    EXPECT_EQ(FileBytes(keep), old);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList(QStringLiteral("keep.png")));
}

// From cron, ssh or a classroom server there is no session and no runtime folder: a command that
// needs no display says nothing of it. A runtime folder others may read is still reported.
TEST_F(ProgramClassroomTest, WithoutASessionTheCommandsSayNothingOfIt) {
    QTemporaryDir readable;
    ASSERT_TRUE(readable.isValid());
    QFile::setPermissions(readable.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::ExeOther);
    const QString file = folder.filePath(QStringLiteral("cron.png"));
    const struct {
        QStringList arguments;
        const char* runtime;  // nullptr: none set
        const char* says;     // nullptr: nothing
    } rows[] = {
        {{"--vertices", kWorkedExample, "--print-centroid"}, nullptr, nullptr},
        {{"--vertices", kWorkedExample, "--go", "--export", file}, nullptr, nullptr},
        {{"--vertices", kWorkedExample, "--go", "--export", "-"}, nullptr, nullptr},
        {{"--vertices", kWorkedExample, "--print-centroid"}, "readable", "wrong permissions on runtime directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(u' ').toStdString() + (row.runtime ? " with a readable runtime folder" : ""));
        QProcessEnvironment environment = EnvironmentWithoutDisplay();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (row.runtime) environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), readable.path());
        const TRun run = RunProgram(row.arguments, environment);
        EXPECT_EQ(run.exitCode, 0);
        if (row.says) {
            EXPECT_TRUE(run.err.contains(QString::fromLatin1(row.says))) << run.err.toStdString();
        } else {
            EXPECT_EQ(run.err, QString());
        }
    }
}

// With standard output closed (">&-"), the next file the program opened would take its place
// and receive the picture: the program says the output is closed, writes nothing, and fails.
TEST_F(ProgramClassroomTest, RefusesToWriteToAClosedStandardOutput) {
    const struct {
        QStringList arguments;
        const char* says;
    } rows[] = {
        {{"--vertices", kWorkedExample, "--go", "--export", "-"}, "--export - has nowhere to write the picture."},
        {{"--vertices", kWorkedExample, "--print-centroid"}, "--print-centroid has nowhere to print G."},
        {{"--vertices", kWorkedExample, "--print-centres"}, "--print-centres has nowhere to print the centres."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        const TRun run = RunHeadless(row.arguments, [&](QProcess& process) {
            process.setWorkingDirectory(folder.path());
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        });
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("pondrel: standard output is closed: %1\n").arg(QString::fromLatin1(row.says)));
        EXPECT_EQ(FolderEntries(folder.path()), QStringList());
    }
}

// A name's bytes as a shell passes them, not as text: one that is not UTF-8 would be read with
// U+FFFD in place of each bad byte and another file written; it is refused, and a UTF-8 name
// (Japanese here) is written as given.
TEST_F(ProgramClassroomTest, ExportNameIsUsedAsGivenOrRefused) {
    const struct {
        const char* bytes;  // for printf
        const char* name;   // the file written, or nullptr
        int exitCode;
        const char* says;   // nullptr: nothing
    } rows[] = {
        {"bad\\377\\376.png", nullptr, 2, "pondrel: the argument 'bad\\xFF\\xFE.png' is not UTF-8 text"},
        {"\\345\\233\\263\\345\\275\\242.png", "図形.png", 0, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        const TRun run = RunHeadless(
            {QStringLiteral("-c"),
             QStringLiteral("cd \"$1\" && exec \"$0\" --vertices '0,0 4,0 4,2 0,4' --go --export \"$(printf '%1')\"")
                 .arg(QString::fromLatin1(row.bytes)),
             QStringLiteral(PONDREL_PROGRAM), folder.path()},
            {}, QStringLiteral("/bin/sh"));
        EXPECT_EQ(run.exitCode, row.exitCode);
        if (row.says) {
            EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(row.says))) << run.err.toStdString();
        } else {
            EXPECT_EQ(run.err, QString());
        }
        EXPECT_EQ(FolderEntries(folder.path()), row.name ? QStringList(QString::fromUtf8(row.name)) : QStringList());
        for (const QString& entry : FolderEntries(folder.path())) QFile::remove(folder.filePath(entry));
    }
}

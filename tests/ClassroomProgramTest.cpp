// The built program's classroom options as a teacher runs them: without a display for the
// export and the print, exit codes, and where its words go.
#include "WindowFixture.h"

#include "RunProgram.h"

#include <QTemporaryDir>

#include <charconv>

using namespace pondrel;

namespace {

// As on a server preparing worksheets, with a session's runtime folder, which a server's root
// lacks and Qt would warn about.
TRun RunHeadless(const QStringList& arguments) {
    static QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = EnvironmentWithoutDisplay();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return RunProgram(arguments, environment);
}

QString Exact(double value) {
    char text[32];
    return QString::fromLatin1(text, std::to_chars(text, text + sizeof text, value).ptr - text);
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

TEST_F(ProgramClassroomTest, PrintsTheCentroidInFullAndAsTheRowShowsIt) {
    const TRun run = RunHeadless({QStringLiteral("--vertices"), kWorkedExample, QStringLiteral("--print-centroid")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.out, QStringLiteral("%1 %2\n%3 %4\n").arg(Exact(PtG.X), Exact(PtG.Y), f().EditXG->text(),
                                                             f().EditYG->text()));
    EXPECT_EQ(run.out.section(u'\n', 1), QStringLiteral(" 1.78  1.56\n"));
    const QStringList full = run.out.section(u'\n', 0, 0).split(u' ');
    EXPECT_NEAR(full[0].toDouble(), 16.0 / 9, 1e-15);
    EXPECT_NEAR(full[1].toDouble(), 14.0 / 9, 1e-15);
}

TEST_F(ProgramClassroomTest, RefusesBadLinesAndFailuresWithAMessageAndNoFile) {
    const QString file = folder.filePath(QStringLiteral("never.png"));
    const struct {
        QStringList arguments;
        int exitCode;
        const char* says;
    } rows[] = {
        {{"--vertices", "0,0 4,0 4,2", "--export", file}, 2, "'0,0 4,0 4,2' has 3."},
        {{"--vertices", "0,0 4,0 four,2 0,4", "--export", file}, 2, "'four' in 'four,2' is not a number."},
        {{"--vertices", "0,0 1e999,0 4,2 0,4", "--print-centroid"}, 2, "'1e999' in '1e999,0' is too large."},
        {{"--vertices", "1e307,0 0,1 0,0 1,0", "--export", file}, 2,
         "--vertices: the figure is too large to draw (浮動小数点数のオーバーフロー)."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--export", file, "--export-scale", "10"}, 2, "not '10'."},
        {{"--vertices", "0,0 2,0 0,2 2,2", "--go", "--export", file}, 1,
         "Go is off for this figure: 辺BCと辺DAが交わっています."},
        {{"--print-centroid"}, 1, "Go is off for this figure: 頂点A、B、C、Dが重なっています."},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--export", folder.filePath(QStringLiteral("no/such/folder.png"))}, 1,
         "cannot write '"},
        {{"--vertices", "0,0 4,0 4,2 0,4", "--export", folder.path()}, 1, "cannot write '"},
        // Without a display the window cannot open, but a bad list is refused first.
        {{"--vertices", "0,0"}, 2, "has 1."},
    };
    for (const auto& row : rows) {
        const TRun run = RunHeadless(row.arguments);
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("pondrel: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.says))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(file));
    }
}

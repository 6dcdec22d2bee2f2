#include "RunProgram.h"
#include "desktop/Application.h"
#include "program/Design.h"
#include "RunProgram.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pondrel;

namespace {

std::function<bool(const QString&)> Among(const QStringList& families) {
    return [families](const QString& family) { return families.contains(family, Qt::CaseInsensitive); };
}

}  // namespace

TEST(MissingFaces, NamesThePackageOfEachMissingFaceOnce) {
    const QStringList all{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"), QStringLiteral("IPAMincho"),
                          QStringLiteral("Reggae One"), QStringLiteral("DejaVu Sans")};
    EXPECT_EQ(MissingFaceNotes(Among(all)), QStringList());

    QStringList noMincho = all;
    noMincho.removeAll(QStringLiteral("IPAMincho"));
    EXPECT_EQ(MissingFaceNotes(Among(noMincho)),
              QStringList{QStringLiteral(
                  "the face \"IPAMincho\" is not installed; the Debian package fonts-ipafont-mincho provides it")});

    // IPAGothic serves three controls but is named once.
    const QStringList notes = MissingFaceNotes(Among({QStringLiteral("DejaVu Sans")}));
    ASSERT_EQ(notes.size(), 4) << notes.join(u'\n').toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("\"IPAPGothic\"")) && notes[0].contains(QStringLiteral("fonts-ipafont-gothic")));
    EXPECT_TRUE(notes[1].contains(QStringLiteral("\"IPAGothic\"")) && notes[1].contains(QStringLiteral("fonts-ipafont-gothic")));
    EXPECT_TRUE(notes[2].contains(QStringLiteral("\"Reggae One\"")) && notes[2].contains(QStringLiteral("fonts-reggae")));
}

// Fontconfig lists a face under its name in the user's language, IPAPGothic as IPA Pゴシック under
// ja_JP: no locale may make an installed face look missing, and a face fontconfig does not offer
// (here IPAMincho, rejected by a configuration of the test's own) is still named with its package.
TEST(MissingFaces, TheProgramNamesOnlyTheMissingFaceInEveryLocale) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile withoutMincho(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(withoutMincho.open(QIODevice::WriteOnly));
    withoutMincho.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern>
    <patelt name="family"><string>IPAMincho</string></patelt>
  </pattern></rejectfont></selectfont>
</fontconfig>
)");
    withoutMincho.close();
    const QString minchoNote = QStringLiteral(
        "pondrel: the face \"IPAMincho\" is not installed; the Debian package fonts-ipafont-mincho provides it");
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8", "ja", "zh_CN.UTF-8", "ko_KR.UTF-8"}) {
        for (const bool hideMincho : {false, true}) {
            QProcessEnvironment environment = EnvironmentWithoutDisplay();
            for (const char* name : {"LC_ALL", "LC_CTYPE", "LANGUAGE", "FC_LANG", "FONTCONFIG_FILE"})
                environment.remove(QString::fromLatin1(name));
            environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
            if (hideMincho) environment.insert(QStringLiteral("FONTCONFIG_FILE"), withoutMincho.fileName());
            const TRun run = RunProgram({QStringLiteral("--vertices"), QStringLiteral("0,0 4,0 4,2 0,4"),
                                         QStringLiteral("--print-centroid")},
                                        environment);
            EXPECT_EQ(run.exitCode, 0) << locale;
            const QStringList notes = run.err.split(u'\n').filter(QStringLiteral("is not installed"));
            EXPECT_EQ(notes.join(u'\n').toStdString(), hideMincho ? minchoNote.toStdString() : std::string())
                << locale << (hideMincho ? " without IPAMincho" : "");
        }
    }
}

// Without the program's faces the picture is drawn in the nearest face fontconfig offers, each
// missing face named once with its package; where it offers none at all (a configuration with no
// font folders), the program says so and ends with exit code 1, the window as much as an export.
TEST(MissingFaces, ThePictureTakesTheNearestFaceAndNoFaceAtAllEndsTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto configuration = [&](const char* name, const char* body) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig>\n") + body + "</fontconfig>\n");
        return file.fileName();
    };
    QByteArray rejected;
    for (const TFace& face : kFaces)
        rejected += QByteArray("<pattern><patelt name=\"family\"><string>") + face.family + "</string></patelt></pattern>";
    const QString withoutOurs = configuration(
        "without-ours.conf", "<include>/etc/fonts/fonts.conf</include>\n<selectfont><rejectfont>" + rejected +
                                 "</rejectfont></selectfont>\n");
    const QString noFolders = configuration("no-folders.conf", "");
    const QString picture = dir.filePath(QStringLiteral("figure.png"));
    const QStringList exportIt{QStringLiteral("--vertices"), QStringLiteral("0,0 4,0 4,2 0,4"), QStringLiteral("--go"),
                               QStringLiteral("--export"), picture};
    const struct {
        const char* what;
        QString configuration;
        QStringList arguments;
        const char* platform;  // for the window, which opens off screen
        int exitCode;
    } rows[] = {
        {"an export without our faces", withoutOurs, exportIt, nullptr, 0},
        {"an export without any face", noFolders, exportIt, nullptr, 1},
        {"G without any face", noFolders, {QStringLiteral("--print-centroid")}, nullptr, 1},
        {"the window without any face", noFolders, {}, "offscreen", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(picture);
        QProcessEnvironment environment = EnvironmentWithoutDisplay();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), row.configuration);
        if (row.platform) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(row.platform));
        const TRun run = RunProgram(row.arguments, environment);
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
        for (const TFace& face : kFaces)
            EXPECT_EQ(run.err.count(QStringLiteral("the face \"%1\" is not installed").arg(QString::fromUtf8(face.family))), 1)
                << face.family << "\n" << run.err.toStdString();
        const bool drawn = row.exitCode == 0;
        EXPECT_EQ(QFile::exists(picture), drawn && row.arguments == exportIt);
        EXPECT_EQ(run.err.contains(QStringLiteral("pondrel: the picture's letters cannot be drawn: fontconfig offers no "
                                                  "face at all")),
                  !drawn)
            << run.err.toStdString();
    }
}

// The package's dependencies come from the same list as the notes' packages.
TEST(MissingFaces, EveryFacePackageIsAPackageDependency) {
    const QStringList depends = QStringLiteral(PONDREL_FONT_PACKAGES).split(u',');
    for (const TFace& face : kFaces) EXPECT_TRUE(depends.contains(QString::fromUtf8(face.package))) << face.package;
}

// A window manager draws the icon beside the window at 16 to 64 pixels. Larger sides come from
// the installed theme; inside the program they would only be decoded at every start.
TEST(ProgramIcon, HasTheSizesDrawnBesideAWindowAndNoLarger) {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
        EXPECT_FALSE(icon.pixmap(side).toImage().allGray()) << "the drawing, not an empty image: " << side;
    }
    for (const QSize& size : sizes) EXPECT_LE(size.width(), 64) << size.width();
}

// A desktop scaled by a fraction scales the window by a whole number, so that each pixel of the
// picture is a sharp square block: 125 % draws at 1, 150 % and 175 % at 2. The screen is Qt's
// off-screen one, given the logical resolution that such a desktop sets (Xft.dpi on X11).
TEST(Scale, AFractionalDesktopScaleIsRoundedToAWholeNumber) {
    const struct {
        int dpi;
        const char* scale;
    } rows[] = {{96, "1"}, {120, "1"}, {144, "2"}, {168, "2"}, {192, "2"}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& row : rows) {
        QFile screens(dir.filePath(QStringLiteral("screens%1.json").arg(row.dpi)));
        ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
        screens.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                         "logicalDpi": %1, "logicalBaseDpi": 96}]})")
                          .arg(row.dpi)
                          .toUtf8());
        screens.close();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens.fileName());
        const TRun run = RunProgram({}, environment, {}, QStringLiteral(PONDREL_SCALE_PROBE));
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), std::string(row.scale) + "\n") << row.dpi << " dpi";
    }
}

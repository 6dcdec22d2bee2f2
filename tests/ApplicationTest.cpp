#include "app/Application.h"
#include "app/Design.h"

#include <gtest/gtest.h>

using namespace pondrel;

TEST(MissingFaces, NamesThePackageOfEachMissingFaceOnce) {
    const QStringList all{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"), QStringLiteral("IPAMincho"),
                          QStringLiteral("Reggae One"), QStringLiteral("DejaVu Sans")};
    EXPECT_EQ(MissingFaceNotes(all), QStringList());

    QStringList noMincho = all;
    noMincho.removeAll(QStringLiteral("IPAMincho"));
    EXPECT_EQ(MissingFaceNotes(noMincho),
              QStringList{QStringLiteral(
                  "the face \"IPAMincho\" is not installed; the Debian package fonts-ipafont-mincho provides it")});

    // IPAGothic serves three controls but is named once.
    const QStringList notes = MissingFaceNotes({QStringLiteral("DejaVu Sans")});
    ASSERT_EQ(notes.size(), 4) << notes.join(u'\n').toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("\"IPAPGothic\"")) && notes[0].contains(QStringLiteral("fonts-ipafont-gothic")));
    EXPECT_TRUE(notes[1].contains(QStringLiteral("\"IPAGothic\"")) && notes[1].contains(QStringLiteral("fonts-ipafont-gothic")));
    EXPECT_TRUE(notes[2].contains(QStringLiteral("\"Reggae One\"")) && notes[2].contains(QStringLiteral("fonts-reggae")));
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

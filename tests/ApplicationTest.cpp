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

TEST(ProgramIcon, HasEveryDrawnSize) {
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

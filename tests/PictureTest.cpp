#include "WindowFixture.h"
#include "app/Picture.h"

#include <QClipboard>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace pondrel;

namespace {

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// What a key that must change nothing could change.
struct TWindowState {
    QStringList boxes;
    QWidget* focus;
    QImage picture;
    bool go, g, note;
    bool operator==(const TWindowState&) const = default;
};

}  // namespace

struct PictureTest : WindowTest {
    // The file dialog remembers its folders in the user's settings; tests keep theirs apart.
    PictureTest() { QStandardPaths::setTestModeEnabled(true); }
    ~PictureTest() override { QStandardPaths::setTestModeEnabled(false); }
    TWindowState State() {
        // The window's own focus child: the window system gives the window back its
        // activation when a dialog closes, which the headless platform does not.
        return {BoxTexts(), f().focusWidget(), Picture(), f().BitBtnGo->isEnabled(),
                f().PanelG->isVisible(), f().MemoSetsumei->isVisible()};
    }
    // The worked example after Go, with the note shown again.
    void WorkedExample() {
        DismissNote();
        TypeVertices({{{0, 0}, {4, 0}, {4, 2}, {0, 4}}});
        QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
        ASSERT_TRUE(f().PanelG->isVisible());
    }
    // Ctrl+Shift+S, answering the file dialog with the file; returns the dialog's title.
    QString SaveAs(const QString& file) {
        QString title;
        QTimer answer;  // gone with the call, should the dialog never open
        answer.setSingleShot(true);
        answer.callOnTimeout([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
        });
        answer.start(0);
        Press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        return title;
    }
    void Press(QKeyCombination key) { QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers()); }
};

TEST_F(PictureTest, CtrlShiftCCopiesThePictureWhateverHasTheFocusAndChangesNothing) {
    WorkedExample();
    const struct {
        const char* name;
        std::function<void()> focus;
    } rows[] = {
        {"the note", [&] { f().BitBtnSetsumeiClick(); }},
        {"a box being typed in", [&] { Type(f().EditXA, QStringLiteral("9")); }},
        {"Go", [&] { f().BitBtnGo->setFocus(); }},
        {"Exit", [&] { f().BitBtnExit->setFocus(); }},
        {"a read-only box", [&] { f().EditXG->setFocus(); }},
    };
    for (const auto& row : rows) {
        row.focus();
        QGuiApplication::clipboard()->clear();
        const TWindowState before = State();
        Press(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        EXPECT_EQ(Rgb(QGuiApplication::clipboard()->image()), Picture()) << row.name;
        EXPECT_TRUE(State() == before) << row.name;
    }
    EXPECT_EQ(errors, QStringList());
}

TEST_F(PictureTest, CtrlShiftSSavesThePictureThroughTheFileDialog) {
    WorkedExample();
    Type(f().EditXB, QStringLiteral("7"));  // uncommitted: saving must not refresh
    const TWindowState before = State();
    QTemporaryDir folder;
    EXPECT_EQ(SaveAs(folder.filePath(QStringLiteral("worksheet"))), QStringLiteral("図を保存"));
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("worksheet.png"))), before.picture) << "PNG, suffix added";
    EXPECT_TRUE(State() == before);
    EXPECT_EQ(errors, QStringList());
}

TEST_F(PictureTest, SavingWhereNothingCanBeWrittenSaysSo) {
    QTemporaryDir folder;
    SaveAs(folder.filePath(QStringLiteral("missing/pondrel.png")));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("missing/pondrel.png に保存できません: "))) << errors[0].toStdString();
}

TEST(Picture, ScaleMakesEachPixelASquareBlock) {
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) picture.setPixel(x, y, qRgb(x * 30, y * 50, (x * y) % 256));
    for (int scale : {1, 2, 3, 8}) {
        const QImage big = ScalePicture(picture, scale);
        ASSERT_EQ(big.size(), picture.size() * scale);
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                ASSERT_EQ(big.pixel(x, y), picture.pixel(x / scale, y / scale)) << scale << " " << x << "," << y;
    }
}

TEST(Picture, WritePngSaysWhyItFailedAndLeavesNoPartialFile) {
    QTemporaryDir folder;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString good = folder.filePath(QStringLiteral("a.png"));
    EXPECT_EQ(WritePng(picture, good), QString());
    EXPECT_EQ(QImage(good).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_NE(WritePng(picture, folder.filePath(QStringLiteral("missing/a.png"))), QString());
    EXPECT_NE(WritePng(picture, folder.path()), QString()) << "a folder is not a file";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.png")});
}

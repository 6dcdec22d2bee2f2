#include "Files.h"
#include "WindowFixture.h"
#include "desktop/Picture.h"
#include "desktop/PictureFile.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QDirIterator>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

using namespace pondrel;

namespace {

// QImage's == also compares the pixel format, so an image that came through the clipboard or a
// file is brought to RGB32 before it is compared.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Everything under a folder, at any depth.
QStringList Tree(const QString& folder) {
    QStringList paths;
    // Hidden and System make dot files, broken links and special nodes count too. The order of the
    // paths is not fixed, so sort them before comparing with a list that is not empty.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    return paths;
}

// A picture of a few kilobytes, as the window's: small enough for Qt to hold back in its
// buffer until the file is closed, too large for a 1000-byte limit.
QImage Noise() {
    QImage picture(40, 40, QImage::Format_RGB32);
    // Random pixels hardly compress: 40 × 40 × 3 bytes is 4800 bytes of colour, so the PNG stays
    // well above 1000. Two calls also give different pictures, which shows whether a file was
    // replaced.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, QRandomGenerator::global()->generate());
    return picture;
}

// What a key that must change nothing could change.
struct TWindowState {
    // State() fills these by position, so the order here and there must agree. The defaulted ==
    // compares focus as a pointer and the picture by its pixels.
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
    // Ctrl+Shift+S, answering the file dialog with the file (and yes, should it ask whether to
    // replace what is there); returns the dialog's title.
    QString SaveAs(const QString& file) { return AnswerFileDialog(Qt::CTRL | Qt::SHIFT | Qt::Key_S, file); }
    // The key that opens a file dialog, and the dialog answered with the file.
    QString AnswerFileDialog(QKeyCombination key, const QString& file) {
        QString title;
        QTimer answer, replace;  // gone with the call, should the dialog or its question never open
        answer.setSingleShot(true);
        replace.setSingleShot(true);
        replace.callOnTimeout([] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                question->button(QMessageBox::Yes)->click();
        });
        answer.callOnTimeout([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            dialog->selectFile(file);
            replace.start(0);
            static_cast<QDialog*>(dialog)->accept();
        });
        // The headless platform gives the window no activation back after a question box.
        f().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        answer.start(0);
        Press(key);
        return title;
    }
    // To the focused control, or to the window where a closed dialog left none the focus.
    void Press(QKeyCombination key) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : form.get(), key.key(), key.keyboardModifiers());
    }
};

TEST_F(PictureTest, CtrlShiftCCopiesThePictureWhateverHasTheFocusAndChangesNothing) {
    WorkedExample();
    const struct {
        const char* name;
        std::function<void()> focus;
    } rows[] = {
        {"the note", [&] { f().Form().BitBtnSetsumeiClick(); }},
        {"a box being typed in", [&] { Type(f().EditXA, QStringLiteral("9")); }},
        {"Go", [&] { f().BitBtnGo->setFocus(); }},
        {"Exit", [&] { f().BitBtnExit->setFocus(); }},
        {"a read-only box", [&] { f().EditXG->setFocus(); }},
    };
    for (const auto& row : rows) {
        // Runs before the snapshot, so that the row's own effects, such as the 9 typed into a box,
        // belong to the state that must be kept.
        row.focus();
        // Emptied for each row; otherwise the picture copied by the row before could pass for this
        // one.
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
    // Taken with the 7 typed but not read: the saved file must match the picture as drawn for the
    // stored B, whose x is 4.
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
    // ASSERT, because errors[0] below needs an entry to exist.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("missing/pondrel.png に保存できません: "))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral(": フォルダがありません."))) << errors[0].toStdString();
}

// In /proc no file can be made, and the system says so as of a missing folder: the folder is
// there, and the system's own reason is said.
TEST_F(PictureTest, SavingWhereTheFolderIsThereButTakesNoFileNamesTheSystemsReason) {
    SaveAs(QStringLiteral("/proc/pondrel.png"));
    EXPECT_EQ(errors, QStringList(QStringLiteral("図を /proc/pondrel.png に保存できません: "
                                                 "そのようなファイルやディレクトリはありません.")));
}

TEST_F(PictureTest, SavingRefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
    WorkedExample();
    QTemporaryDir folder;
    const auto notFiles = MakeNotFiles(folder);
    const QStringList before = FolderEntries(folder.path());
    for (const TNotAFile& target : notFiles) {
        errors.clear();
        SaveAs(target.path);
        EXPECT_EQ(errors, QStringList(QStringLiteral("図を %1 に保存できません: 通常のファイルではありません.").arg(target.path)));
        EXPECT_EQ(NodeType(target.path), target.type) << target.path.toStdString();
    }
    // device.png is a link and NodeType does not follow links, so the device behind it is checked
    // separately.
    EXPECT_EQ(NodeType(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
    // An unchanged listing also shows that no temporary file stayed beside the targets.
    EXPECT_EQ(FolderEntries(folder.path()), before);
}

TEST_F(PictureTest, SavingOnAFullDiskSaysSoAndKeepsTheOldFile) {
    WorkedExample();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("worksheet.png"));
    ASSERT_EQ(WritePng(Noise(), path), std::nullopt);
    const QByteArray old = FileBytes(path);
    {
        const TFileSizeLimit full(1000);
        SaveAs(path);
    }
    EXPECT_EQ(errors, QStringList(QStringLiteral("図を %1 に保存できません: ファイルが大きすぎます.").arg(path)));
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList(QStringLiteral("worksheet.png")));
}

// The program keeps no settings: the dialog's history and last folder are not kept either.
TEST_F(PictureTest, SavingKeepsNothingInTheUsersHome) {
    QTemporaryDir home, config, folder;
    // A variable that was not set must be removed again: putting back an empty value would leave
    // it set. That is why each saved value carries its own flag.
    const auto setEnvironment = [](const char* name, const QByteArray& value, bool set) {
        if (set) qputenv(name, value);
        else qunsetenv(name);
    };
    const struct {
        const char* name;
        QByteArray value;
        bool set;
    } environment[] = {{"HOME", qgetenv("HOME"), qEnvironmentVariableIsSet("HOME")},
                       {"XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME"), qEnvironmentVariableIsSet("XDG_CONFIG_HOME")}};
    setEnvironment("HOME", QFile::encodeName(home.path()), true);
    setEnvironment("XDG_CONFIG_HOME", QFile::encodeName(config.path()), true);
    // Qt looks the user's settings folder up once: it may have done so before HOME moved.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, config.path());
    SaveAs(folder.filePath(QStringLiteral("worksheet.png")));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("worksheet.png"))));
    EXPECT_EQ(Tree(home.path()), QStringList());
    EXPECT_EQ(Tree(config.path()), QStringList());
    EXPECT_EQ(errors, QStringList());
    // The checks above are EXPECTs, so a failed one still reaches this restoring; an ASSERT in the
    // test body would return early and leave later tests pointing at deleted folders.
    for (const auto& variable : environment) setEnvironment(variable.name, variable.value, variable.set);
    // Follows the environment's return, because the standard location is worked out from it.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

TEST(Picture, ScaleMakesEachPixelASquareBlock) {
    QImage picture(7, 5, QImage::Format_RGB32);
    // Red grows by 30 a column up to 180 and green by 50 a row up to 200, so the 35 pixels all
    // differ and a shifted block shows. The unequal sides reveal swapped axes.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) picture.setPixel(x, y, qRgb(x * 30, y * 50, (x * y) % 256));
    for (int scale : {1, 2, 3, 8}) {
        const QImage big = ScalePicture(picture, scale);
        ASSERT_EQ(big.size(), picture.size() * scale);
        // At scale 3, for example, pixel (7, 4) must equal source pixel (2, 1). ASSERT stops at
        // the first mismatch instead of reporting up to 56 × 40 of them at scale 8.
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
    EXPECT_EQ(WritePng(picture, good), std::nullopt);
    EXPECT_EQ(QImage(good).convertToFormat(QImage::Format_RGB32), picture);
    const auto missing = WritePng(picture, folder.filePath(QStringLiteral("missing/a.png")));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->English(), QStringLiteral("no such folder"));
    const auto noFileThere = WritePng(picture, QStringLiteral("/proc/a.png"));
    ASSERT_TRUE(noFileThere);
    EXPECT_EQ(noFileThere->English(), qt_error_string(ENOENT));
    const auto folderItself = WritePng(picture, folder.path());
    ASSERT_TRUE(folderItself);
    EXPECT_EQ(folderItself->English(), QStringLiteral("not a regular file"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.png")});
}

TEST(Picture, WritePngReplacesOnlyARegularFileOrWhatALinkToOnePointsTo) {
    QTemporaryDir folder;
    const QImage picture = Noise();
    auto targets = MakeNotFiles(folder);
    const QString pipeLink = folder.filePath(QStringLiteral("to-pipe.png"));
    const QString dangling = folder.filePath(QStringLiteral("dangling.png"));
    const QString subfolder = folder.filePath(QStringLiteral("folder.png"));
    ASSERT_TRUE(QFile::link(targets[0].path, pipeLink));
    // Nothing exists under the link's target name; the listing compared after the loop shows that
    // the write did not create it.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere.png")), dangling));
    ASSERT_TRUE(QDir().mkdir(subfolder));
    // The types are those of the nodes themselves: a link counts as S_IFLNK whatever it leads to.
    targets.insert(targets.end(), {{pipeLink, S_IFLNK}, {dangling, S_IFLNK}, {subfolder, S_IFDIR}});
    const QStringList before = FolderEntries(folder.path());
    for (const TNotAFile& target : targets) {
        const auto failure = WritePng(picture, target.path);
        ASSERT_TRUE(failure) << target.path.toStdString();
        EXPECT_EQ(failure->English(), QStringLiteral("not a regular file"));
        EXPECT_EQ(failure->Japanese(), QStringLiteral("通常のファイルではありません"));
        EXPECT_EQ(NodeType(target.path), target.type) << target.path.toStdString();
    }
    // Checked again after the loop, since the write through to-pipe.png came later than the pipe's
    // own turn.
    EXPECT_EQ(NodeType(targets[0].path), mode_t(S_IFIFO));
    EXPECT_EQ(NodeType(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
    EXPECT_EQ(FolderEntries(folder.path()), before);

    const QString file = folder.filePath(QStringLiteral("old.png"));
    const QString link = folder.filePath(QStringLiteral("link.png"));
    // The old picture is 2 × 2 and the new one 40 × 40, so they cannot be mistaken for each other.
    // The link must survive while the file behind it changes.
    ASSERT_EQ(WritePng(QImage(2, 2, QImage::Format_RGB32), file), std::nullopt);
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(WritePng(picture, link), std::nullopt);
    EXPECT_EQ(NodeType(link), mode_t(S_IFLNK));
    EXPECT_EQ(Rgb(QImage(file)), picture);
}

TEST(Picture, WritePngOnAFullDiskKeepsTheOldFileAndLeavesNothingElse) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.png"));
    ASSERT_EQ(WritePng(Noise(), path), std::nullopt);
    const QByteArray old = FileBytes(path);
    std::optional<TWriteFailure> failure;
    {
        const TFileSizeLimit full(1000);
        // A fresh random picture: had any of it reached the old file, the bytes compared below
        // would differ.
        failure = WritePng(Noise(), path);
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->English(), qt_error_string(EFBIG));
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList(QStringLiteral("old.png")));
}

// Japanese messages carry Japanese reasons: the common failures in the program's words, the others
// in the system's own; an error number the program knows no Japanese for keeps the system's text.
TEST(Picture, WriteFailuresGiveTheCommonReasonsInEachLanguage) {
    const struct {
        int code;
        const char* english;
        const char* japanese;
    } rows[] = {
        {ENOENT, "no such folder", "フォルダがありません"},
        {EACCES, "permission denied", "書き込む権限がありません"},
        {EROFS, "read-only file system", "読み取り専用のファイルシステムです"},
        {ENOSPC, "the disk is full", "ディスクがいっぱいです"},
    };
    for (const auto& row : rows) {
        const TWriteFailure failure(qt_error_string(row.code));
        EXPECT_EQ(failure.English(), QString::fromUtf8(row.english)) << row.code;
        EXPECT_EQ(failure.Japanese(), QString::fromUtf8(row.japanese)) << row.code;
    }
    const struct {
        int code;
        const char* japanese;
    } system[] = {
        {EIO, "入力/出力エラーです"},
        {EFBIG, "ファイルが大きすぎます"},
        {EDQUOT, "ディスク使用量制限を超過しました"},
        {ENOTDIR, "ディレクトリではありません"},
        {ENAMETOOLONG, "ファイル名が長すぎます"},
    };
    for (const auto& row : system)
        for (const TWriteFailure& failure : {TWriteFailure(qt_error_string(row.code)), TWriteFailure(row.code)}) {
            EXPECT_EQ(failure.English(), qt_error_string(row.code)) << row.code;
            EXPECT_EQ(failure.Japanese(), QString::fromUtf8(row.japanese)) << row.code;
        }
    for (int code : {EPIPE, ESTALE}) {
        const TWriteFailure failure(qt_error_string(code));
        EXPECT_EQ(failure.English(), qt_error_string(code)) << code;
        EXPECT_EQ(failure.Japanese(), qt_error_string(code)) << code;
    }
    // Text that names no error number, such as the encoder's, is kept as it is.
    EXPECT_EQ(TWriteFailure(QStringLiteral("Image is empty")).Japanese(), QStringLiteral("Image is empty"));
}

// A file that cannot be made fails as in a missing folder; only a folder that is missing is named so.
TEST(Picture, NoSuchFolderOnlyWhereTheFolderIsMissing) {
    QTemporaryDir folder;
    const TWriteFailure missing = TWriteFailure(ENOENT).At(folder.filePath(QStringLiteral("missing/a.png")));
    EXPECT_EQ(missing.English(), QStringLiteral("no such folder"));
    EXPECT_EQ(missing.Japanese(), QStringLiteral("フォルダがありません"));
    const TWriteFailure there = TWriteFailure(ENOENT).At(folder.filePath(QStringLiteral("a.png")));
    EXPECT_EQ(there.English(), qt_error_string(ENOENT));
    EXPECT_EQ(there.Japanese(), QStringLiteral("そのようなファイルやディレクトリはありません"));
    EXPECT_EQ(TWriteFailure(EACCES).At(folder.filePath(QStringLiteral("a.png"))).English(),
              QStringLiteral("permission denied"));
}

// The figure files through the same dialog: Ctrl+S saves the figure shown, Ctrl+O opens one as
// one undo step, and a file dropped on any part of the window opens the same way.
TEST_F(PictureTest, CtrlSSavesTheFigureFileAndCtrlOOpensIt) {
    WorkedExample();
    QTemporaryDir folder;
    EXPECT_EQ(AnswerFileDialog(Qt::CTRL | Qt::Key_S, folder.filePath(QStringLiteral("monday"))), QStringLiteral("図を保存"));
    const QString saved = folder.filePath(QStringLiteral("monday.pondrel"));
    EXPECT_EQ(FileBytes(saved), QByteArray("pondrel 1\nvertices 0.00,0.00 4.00,0.00 4.00,2.00 0.00,4.00\ngo\n"))
        << "the ending added";
    const TWindowState shown = State();
    // The headless platform gives the window no activation back after the dialog.
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TypeVertices({{{1, 1}, {3, 0}, {4, 2}, {0, 3}}});
    const QStringList other = BoxTexts();
    EXPECT_EQ(AnswerFileDialog(Qt::CTRL | Qt::Key_O, saved), QStringLiteral("図を開く"));
    EXPECT_EQ(BoxTexts(), shown.boxes);
    EXPECT_EQ(Picture(), shown.picture);
    Press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(BoxTexts(), other) << "one undo step";

    // Dropped from a file manager onto a box, which would otherwise take the file's name as text.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(saved)});
    data.setText(saved);
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f().EditXA, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f().EditXA, &drop);
    EXPECT_EQ(BoxTexts(), shown.boxes);
    EXPECT_TRUE(f().PanelG->isVisible());
    EXPECT_EQ(errors, QStringList());
}

TEST_F(PictureTest, AFigureFileThatCannotBeOpenedIsSaidAndTheFigureStays) {
    WorkedExample();
    QTemporaryDir folder;
    const QString bad = folder.filePath(QStringLiteral("bad.pondrel"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pondrel 1\nvertices 0,0 4,4 4,0 0,4\ngo\n");
    file.close();
    const TWindowState before = State();
    AnswerFileDialog(Qt::CTRL | Qt::Key_O, bad);
    EXPECT_EQ(errors, QStringList(QStringLiteral("3行目 go: この図形では実行できません（辺ABと辺CDが交わっています）.")));
    EXPECT_EQ(BoxTexts(), before.boxes);
    EXPECT_EQ(Picture(), before.picture);
    errors.clear();
    ASSERT_TRUE(file.setPermissions(QFileDevice::WriteOwner));
    AnswerFileDialog(Qt::CTRL | Qt::Key_O, bad);
    if (::geteuid() != 0) {  // root reads every file
        EXPECT_EQ(errors, QStringList(QStringLiteral("%1 を開けません: 読む権限がありません.").arg(bad)));
    }
    EXPECT_EQ(BoxTexts(), before.boxes);
}

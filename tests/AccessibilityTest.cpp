/*
 * Checks what assistive technology and a Japanese-speaking user get from the main window. The
 * tests read names and descriptions through Qt's accessibility interface, as a screen reader
 * would, and compare the texts of Qt's own menus and dialogs with their Japanese forms. Each test
 * works on the window that the fixture supplies.
 */
#include "WindowFixture.h"
#include "desktop/QtJapanese.h"

#include <QAccessible>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>

using namespace pondrel;

namespace {
// The interface pointer is used unchecked, so the widget must be one Qt can describe.
QString AccessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
}  // namespace

TEST_F(WindowTest, ScreenReaderNamesEveryBoxThePlaneAndTheNote) {
    const struct {
        QWidget* control;
        const char* name;
    } rows[] = {
        {f().EditXP, "マウスの位置 x座標"}, {f().EditYP, "マウスの位置 y座標"},
        {f().EditXA, "頂点A x座標"},        {f().EditYA, "頂点A y座標"},
        {f().EditXB, "頂点B x座標"},        {f().EditYB, "頂点B y座標"},
        {f().EditXC, "頂点C x座標"},        {f().EditYC, "頂点C y座標"},
        {f().EditXD, "頂点D x座標"},        {f().EditYD, "頂点D y座標"},
        {f().EditXG, "重心G x座標"},        {f().EditYG, "重心G y座標"},
        {f().MivoImage, "座標平面"},        {f().MemoSetsumei, "説明文"},
        {f().BitBtnGo, "実行 G"},           {f().BitBtnSetsumei, "説明 H"},
        {f().BitBtnExit, "終了 X"},         {f().BitBtnAverage, "頂点の平均を表示"},
        {f().BitBtnExact, "重心を分数で表示"},
    };
    for (const auto& row : rows) EXPECT_EQ(AccessibleName(row.control), QString::fromUtf8(row.name));
}

// A stage's caption is drawn on the plane; a screen reader hears it as the plane's description,
// and no tooltip shows it again over the figure.
TEST_F(WindowTest, ScreenReaderHearsTheStagesCaptionAsThePlanesDescription) {
    const auto boxes = f().VertexBoxes();
    const char* worked[] = {"0", "0", "4", "0", "4", "2", "0", "4"};
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(QString::fromLatin1(worked[i]));
    // Setting text from code moves no focus, so the exit handler is called by hand before the
    // stage is opened.
    f().Form().EditXAExit();
    ASSERT_TRUE(f().Form().OpenStage(kJoinG1G2));
    QAccessibleInterface* plane = QAccessible::queryAccessibleInterface(f().MivoImage);
    EXPECT_EQ(plane->text(QAccessible::Description), QString::fromStdString(StageCaption(kJoinG1G2)));
    EXPECT_EQ(f().MivoImage->toolTip(), QString());
    // Running the calculation leaves the stage, and the old caption must not stay behind as the
    // plane's description.
    f().Form().BitBtnGoClick();
    EXPECT_EQ(plane->text(QAccessible::Description), QString());
}

// Whatever the locale, the boxes' menus and the file dialog use Qt's Japanese texts.
TEST_F(WindowTest, QtSpeaksJapaneseInTheBoxMenusAndTheFileDialog) {
    // The default locale comes back however the test ends, a failed assertion included.
    const auto restore = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    // With English as the default, Japanese texts cannot come from the machine's own locale.
    QLocale::setDefault(QLocale(QLocale::English));
    // Owning the translator here keeps it alive through the checks; its destruction removes it
    // from the application before the locale is restored.
    std::unique_ptr<QTranslator> japanese(InstallQtJapanese());
    ASSERT_NE(japanese, nullptr) << "qtbase_ja from qt6-translations-l10n";
    const std::unique_ptr<QMenu> boxMenu(f().EditXA->createStandardContextMenu());
    QStringList menu;
    // Qt puts the shortcut after a tab in an action's text, so "コピー(&C)", tab, "Ctrl+C" is cut to
    // "コピー(&C)".
    for (QAction* action : boxMenu->actions()) menu << action->text().section(u'\t', 0, 0);
    EXPECT_TRUE(menu.contains(QStringLiteral("コピー(&C)"))) << menu.join(u' ').toStdString();
    EXPECT_TRUE(menu.contains(QStringLiteral("貼り付け(&P)"))) << menu.join(u' ').toStdString();
    QFileDialog dialog;
    // A native dialog takes its labels from the platform and has no Qt buttons to search.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode is what gives the accept button its 保存 label.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList buttons;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) buttons << button->text();
    EXPECT_TRUE(buttons.contains(QStringLiteral("保存(&S)"))) << buttons.join(u' ').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(u' ').toStdString();
}

// The error box as the pupil meets it: a click whose press moved the focus out of a box that
// could not be read is lost, and the message shows what was typed, as typed.
#include "WindowFixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <optional>

using namespace pondrel;

namespace {

const std::array<TRealPoint, 4> kRectangle = {{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}};

// What the real box showed, and the window behind it, while it was open.
struct SeenBox {
    QString text;
    Qt::TextFormat format;
    QWidget* owner;
    bool windowShown;
};

}  // namespace

// "abc" in C's y box, then a quick click (press and release at once) on each button: the
// error shows and nothing else happens; the program then goes on.
TEST_F(WindowTest, AClickWhosePressFailsToMoveTheFocusIsLost) {
    TypeVertices(kRectangle);
    ASSERT_TRUE(f().BitBtnGo->isEnabled());
    for (TBitBtn* button : {f().BitBtnGo, f().BitBtnSetsumei, f().BitBtnExit}) {
        SCOPED_TRACE(button->text().toStdString());
        HideNote();
        Type(f().EditYC, QStringLiteral("abc"));
        errors.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(errors, QStringList{QStringLiteral("'abc' は浮動小数点数ではありません.")});
        EXPECT_FALSE(button->isDown());
        EXPECT_FALSE(f().PanelG->isVisible());
        EXPECT_FALSE(f().MemoSetsumei->isVisible());
        EXPECT_TRUE(f().isVisible());
        EXPECT_EQ(f().EditYC->text(), QStringLiteral("abc"));
        f().EditYC->setText(QStringLiteral(" 1.00"));
    }
    // Once the box has had its turn, clicks count again.
    Idle();
    QTest::mouseClick(f().BitBtnSetsumei, Qt::LeftButton);
    EXPECT_TRUE(f().MemoSetsumei->isVisible());
}

TEST_F(WindowTest, TheRealBoxOpensOverTheWindowWithThePlainMessage) {
    // Reads the box while it is open, then presses its OK.
    std::optional<SeenBox> seen;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen) return;
        seen = SeenBox{box->text(), box->textFormat(), box->parentWidget(), f().isVisible()};
        QTest::keyClick(box, Qt::Key_Return);
    });
    watcher.start(5);
    platform::SetErrorSink({});

    TypeVertices(kRectangle);
    Type(f().EditYC, QStringLiteral("<b>12</b>x<br>y"));
    QTest::mouseClick(f().BitBtnExit, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.has_value(); }));
    EXPECT_EQ(seen->text, QStringLiteral("'<b>12</b>x<br>y' は浮動小数点数ではありません."));
    EXPECT_EQ(seen->format, Qt::PlainText);
    EXPECT_EQ(seen->owner, &f()) << "over the window";
    EXPECT_TRUE(seen->windowShown) << "the click on Exit was lost";
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(f().isVisible());
    EXPECT_FALSE(f().BitBtnExit->isDown());
}

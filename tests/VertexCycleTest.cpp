/*
 * Drives the window through mouse, keys and box texts, and checks the vertices PtA to PtD, the
 * next vertex CurVertex, the boxes and the drawn pixels against each other. Points enter by two
 * paths: a press stores the point of the latest mouse move, while leaving a box reads the box
 * texts into the vertices. Both then redraw the figure, rewrite the boxes from the vertices and
 * decide whether Go is enabled. Tests that click on the plane mostly dismiss the note first.
 */
#include "ExpectError.h"
#include "WindowFixture.h"
#include "program/Style.h"
#include "program/Vertices.h"

using namespace pondrel;

TEST_F(WindowTest, StartUpState) {
    EXPECT_EQ(BoxTexts(), QStringList(8, QStringLiteral(" 0.00")));
    EXPECT_EQ(f().EditXP->text(), QStringLiteral("0.0"));
    EXPECT_FALSE(f().PanelG->isVisible());
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().PanelP->Caption(), QString::fromStdString(RowCaption("A")));
    EXPECT_EQ(CurVertex, 0);
    // Drawn before the first paint, when the origin was still the top-left pixel: the
    // labels sit in the corner and nothing else is blue.
    const QImage picture = Picture();
    // Counting the blue pixels keeps the corner check from passing on a picture that holds none.
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (platform::FromQRgb(picture.pixel(x, y)) == platform::clBlue) {
                ++blue;
                EXPECT_LT(x, 20);
                EXPECT_LT(y, 20);
            }
    EXPECT_GT(blue, 0);
    EXPECT_EQ(Pixel(PixelOf(0, 0)), kStyle.Plane);
}

TEST_F(WindowTest, MouseReadOutAndTheClickCycle) {
    DismissNote();
    // The origin lies at pixel (314, 249) with 50 pixels to the unit and y growing upwards, so
    // (364, 199) is 50 right and 50 up: (1, 1).
    MoveTo({364, 199});
    EXPECT_EQ(f().EditXP->text(), QStringLiteral(" 1.00"));
    EXPECT_EQ(f().EditYP->text(), QStringLiteral(" 1.00"));
    EXPECT_EQ(PtMouse.X, 1);

    const TRealPoint square[] = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    const char* next[] = {"B", "C", "D", "A"};
    for (int i = 0; i < 4; ++i) {
        ClickAt(square[i].X, square[i].Y);
        EXPECT_EQ(f().PanelP->Caption(), QString::fromStdString(RowCaption(next[i])));
        // The index wraps after D: i = 3 gives 4 % 4 = 0, which is A again.
        EXPECT_EQ(CurVertex, (i + 1) % 4);
    }
    EXPECT_EQ(BoxTexts(), (QStringList{"-2.00", "-1.00", " 2.00", "-1.00", " 2.00", " 1.00", "-2.00", " 1.00"}));
    EXPECT_TRUE(f().BitBtnGo->isEnabled());
    // Plate inside, pale outside, blue outline, label cells at the vertices.
    EXPECT_EQ(Pixel(PixelOf(0, 0)), kStyle.Plate.Fill);
    EXPECT_EQ(Pixel({2, 2}), kStyle.Plane);
    EXPECT_EQ(Pixel(PixelOf(0, -1)), platform::clBlue);
    EXPECT_EQ(Pixel(PixelOf(2, 1) + QPoint(1, 0)), kStyle.Plate.Fill) << "label cell of C, right of the corner";
    // Four pixels above C is still bare plane, so the label cell does not reach up over the
    // corner.
    EXPECT_EQ(Pixel(PixelOf(2, 1) + QPoint(0, -4)), kStyle.Plane);
    // The cycle goes on: the next click places A again.
    ClickAt(-1, -1);
    EXPECT_EQ(PtA.X, -1);
    EXPECT_EQ(CurVertex, 1);
}

TEST_F(WindowTest, APressPlacesTheLatestMovePointNotThePressPosition) {
    DismissNote();
    Press({500, 400});
    EXPECT_EQ(PtA.X, 0) << "before any move the point is (0, 0)";
    EXPECT_EQ(PtA.Y, 0);
    MoveTo(PixelOf(1, 2));
    // The press lands on the pixel of (3, 3), yet B gets (1, 2): a press does not read its own
    // position.
    Press(PixelOf(3, 3));
    EXPECT_EQ(PtB.X, 1);
    EXPECT_EQ(PtB.Y, 2);
}

TEST_F(WindowTest, ADoubleClickPlacesTwoVerticesAtOnePoint) {
    DismissNote();
    const QPoint p = PixelOf(1, 1);
    MoveTo(p);
    // What the window system delivers for a double click: the second press comes as a
    // double-click event.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // A release event reports the buttons still held afterwards, hence none; both kinds of
        // press report the left one.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, p, f().MivoImage->mapToGlobal(p), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(f().MivoImage, &event);
    }
    EXPECT_EQ(CurVertex, 2);
    EXPECT_EQ(PtA.X, PtB.X);
    // A and B now coincide, and such a figure cannot be calculated, so Go stays off.
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
}

TEST_F(WindowTest, ClickedCoordinatesLieOnTheGrid) {
    DismissNote();
    // One pixel right and one up from the origin is 1/50 = 0.02. The comparison is exact, so the
    // stored value must be the very double that the literal 0.02 gives, without a rounding
    // remainder.
    MoveTo({315, 248});
    EXPECT_EQ(PtMouse.X, 0.02);
    EXPECT_EQ(PtMouse.Y, 0.02);
    Press({315, 248});
    EXPECT_EQ(PtA.X, 0.02);
    EXPECT_EQ(f().EditXA->text(), QStringLiteral(" 0.02"));
}

TEST_F(WindowTest, TypedValueIsUsedAsTypedUntilTheNextRefresh) {
    Type(f().EditXB, QStringLiteral("1.234"));
    Tab();
    EXPECT_EQ(PtB.X, 1.234);
    // The box is rewritten with two decimals while the vertex keeps 1.234; the digits are lost
    // only when a later refresh reads " 1.23" back.
    EXPECT_EQ(f().EditXB->text(), QStringLiteral(" 1.23"));
    Tab();  // leaving the next box refreshes again, reading the rewritten text
    EXPECT_EQ(PtB.X, 1.23);
    Type(f().EditXC, QStringLiteral("0.125"));
    Tab();
    EXPECT_EQ(PtC.X, 0.125);
    // 0.125 is exact in binary, a true tie, so this pins rounding the half away from zero;
    // rounding to even would show 0.12.
    EXPECT_EQ(f().EditXC->text(), QStringLiteral(" 0.13"));
}

TEST_F(WindowTest, LeavingTheReadOutBoxesAlsoRefreshes) {
    // Setting the text moves no focus, so the value can only be taken up when EditYP is left: a
    // refresh reads the vertex boxes, not just the box being left.
    f().EditXA->setText(QStringLiteral("3"));
    f().EditYP->setFocus();
    Tab();
    EXPECT_EQ(PtA.X, 3);
    EXPECT_EQ(f().EditXA->text(), QStringLiteral(" 3.00"));
}

TEST_F(WindowTest, BadTextChangesNothing) {
    TypeVertices({{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}});
    ASSERT_TRUE(f().BitBtnGo->isEnabled());
    const QImage before = Picture();
    const QStringList boxesBefore = BoxTexts();

    const struct {
        const char* name;
        TEdit* first;
        const char* firstText;
        TEdit* second;
        const char* secondText;
        const char* message;
    } rows[] = {
        {"not a number", f().EditYB, "1.5x", f().EditXC, "", "'1.5x' は浮動小数点数ではありません."},
        {"empty box", f().EditXC, "", f().EditYD, "zz", "'' は浮動小数点数ではありません."},
        {"beyond the double range", f().EditXB, "1e400", f().EditYC, "9", "浮動小数点数のオーバーフロー."},
        {"a huge exponent", f().EditXB, "1e2147483648", f().EditYC, "9", "浮動小数点数のオーバーフロー."},
        {"the first bad box in reading order is named", f().EditYD, "q", f().EditXA, "p", "'p' は浮動小数点数ではありません."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Focus on a read-out box lets the Tab below start the refresh. The errors are cleared
        // after this move, because leaving a box can itself refresh.
        f().EditYP->setFocus();
        errors.clear();
        // An earlier box holds a good new value: it must not be stored either.
        f().EditXA->setText(QStringLiteral("-3"));
        row.first->setText(QString::fromUtf8(row.firstText));
        row.second->setText(QString::fromUtf8(row.secondText));
        Tab();
        // Exactly one message is expected even where both boxes are bad: reading stops at the
        // first bad one.
        EXPECT_EQ(errors, QStringList{QString::fromUtf8(row.message)});
        // Still -2 although EditXA held a valid -3: the vertices are stored only after every box
        // has been read.
        EXPECT_EQ(PtA.X, -2);
        EXPECT_EQ(PtB.X, 2);
        EXPECT_EQ(PtC.Y, 1);
        EXPECT_EQ(row.first->text(), QString::fromUtf8(row.firstText)) << "the bad text stays";
        EXPECT_TRUE(Picture() == before) << "the picture is untouched";
        EXPECT_TRUE(f().BitBtnGo->isEnabled());
        // Put the good texts back.
        const auto boxes = f().VertexBoxes();
        // Restores EditXA too, so each row starts from the same good figure.
        for (int i = 0; i < 8; ++i) boxes[i]->setText(boxesBefore[i]);
    }
    // A click overwrites every box from the stored vertices, so bad text goes without an error.
    f().EditYA->setText(QStringLiteral("oops"));
    errors.clear();
    ClickAt(-2, -1);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(f().EditYA->text(), QStringLiteral("-1.00"));
}

TEST_F(WindowTest, AFigureTooLargeToDrawLeavesGoDisabled) {
    TypeVertices({{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}});
    ASSERT_TRUE(f().BitBtnGo->isEnabled());
    errors.clear();
    // At 50 pixels to the unit this is 5e308 pixels, beyond the largest double of about 1.8e308,
    // so drawing fails though the number itself is valid.
    Type(f().EditXC, QStringLiteral("1e307"));
    Tab();
    EXPECT_EQ(errors, QStringList{QStringLiteral("浮動小数点数のオーバーフロー.")});
    EXPECT_EQ(PtC.X, 1e307) << "the read succeeded and was stored";
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    // Far but drawable vertices whose areas leave the double range: the test fails, Go stays off.
    errors.clear();
    // Pixel positions near 5e201 still fit a double, but a product of two such coordinates is
    // about 1e400 and does not.
    f().EditXC->setText(QStringLiteral("1e200"));
    f().EditYC->setText(QStringLiteral("1e200"));
    Tab();
    EXPECT_EQ(errors, QStringList{QStringLiteral("浮動小数点数のオーバーフロー.")});
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
}

TEST_F(WindowTest, DisablingGoUnderTheFocusDoesNotHandItToExit) {
    DismissNote();
    TypeVertices({{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}});
    // Qt passes the focus on when a focused widget is disabled. If Exit received it, the Space
    // below would press Exit.
    f().BitBtnGo->setFocus();
    ASSERT_TRUE(f().BitBtnGo->hasFocus());
    ClickAt(2, -1);  // A onto B: Go goes off
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_FALSE(f().BitBtnExit->hasFocus());
    QTest::keyClick(&f(), Qt::Key_X);
    QTest::keyClick(&f(), Qt::Key_Space);
    EXPECT_TRUE(f().isVisible());
}

TEST_F(WindowTest, RowPanelsChooseTheNextVertex) {
    DismissNote();
    const struct {
        TPanel* panel;
        const char* caption;
        int vertex;
    } rows[] = {{f().PanelC, "C", 2}, {f().PanelP, "B", 1}, {f().PanelD, "D", 3}, {f().PanelA, "A", 0}};
    // The rows are out of order so that every click has to change the selection, the last one back
    // to A.
    for (const auto& row : rows) {
        QTest::mouseClick(row.panel, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(f().PanelP->Caption(), QString::fromStdString(RowCaption(row.caption)));
        EXPECT_EQ(CurVertex, row.vertex);
    }
    // The G row selects "E": the next click places nothing, redraws and selects B.
    f().PanelG->show();
    QTest::mouseClick(f().PanelG, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f().PanelP->Caption(), QString::fromStdString(RowCaption("E")));
    ClickAt(1, 1);
    EXPECT_EQ(PtA.X, 0);
    EXPECT_EQ(PtB.X, 0);
    EXPECT_EQ(PtC.X, 0);
    EXPECT_EQ(PtD.X, 0);
    EXPECT_FALSE(f().PanelG->isVisible());
    EXPECT_EQ(CurVertex, 1);
}

TEST_F(WindowTest, OutOfRangeTagIsARangeError) {
    auto* stray = new TPanel(f().PanelMain, QString(), 256);
    // Calling the handler directly lets the exception reach the test instead of passing through
    // Qt's event handling. The tag, one above what an unsigned byte holds, is refused before the
    // selection changes.
    EXPECT_ERROR(f().Form().PanelAClick(stray->Tag()), core::ERangeError, "範囲チェックエラー");
    EXPECT_EQ(CurVertex, 0);
}

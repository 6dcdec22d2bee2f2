#include "ExpectError.h"
#include "WindowFixture.h"

using namespace pondrel;

TEST(Validity, AdmitsConvexAndConcaveRejectsCrossedAndCollapsed) {
    const struct {
        const char* name;
        TRealPoint a, b, c, d;
        bool valid;
    } rows[] = {
        {"rectangle", {-2, -1}, {2, -1}, {2, 1}, {-2, 1}, true},
        {"clockwise rectangle", {-2, 1}, {2, 1}, {2, -1}, {-2, -1}, true},
        {"bow tie, BC crosses DA", {0, 0}, {2, 0}, {0, 2}, {2, 2}, false},
        {"bow tie, AB crosses CD", {0, 0}, {2, 2}, {2, 0}, {0, 2}, false},
        {"concave at C", {0, 0}, {4, 0}, {1, 1}, {0, 4}, true},
        {"concave at A", {1, 1}, {4, 0}, {4, 4}, {0, 4}, true},
        {"B on the segment AC", {0, 0}, {1, 0}, {2, 0}, {0, 1}, true},
        {"B on line AC beyond C", {0, 0}, {3, 0}, {2, 0}, {0, 1}, false},
        {"A equals B", {1, 1}, {1, 1}, {3, 0}, {0, 3}, false},
        {"C equals A", {0, 0}, {2, 0}, {0, 0}, {0, 2}, false},
        {"all at the origin", {0, 0}, {0, 0}, {0, 0}, {0, 0}, false},
        {"all on one line", {0, 0}, {1, 1}, {2, 2}, {3, 3}, false},
        {"D between its neighbours C and A", {0, 0}, {2, 0}, {2, 2}, {1, 1}, true},
        {"D on line CA beyond A", {0, 0}, {2, 0}, {2, 2}, {-1, -1}, false},
    };
    for (const auto& row : rows) {
        PtA = row.a, PtB = row.b, PtC = row.c, PtD = row.d;
        EXPECT_EQ(QuadrilateralIsValid(), row.valid) << row.name;
    }
}

// Decimal coordinates are stored as the nearest doubles, whose areas come out a little off
// zero where the decimals' areas are zero. The test decides as the decimals would: every
// figure below has three vertices exactly on one line, placed so that the figure collapses.
TEST(Validity, DecidesAsTheDecimalsWritten) {
    const std::array<TRealPoint, 4> refused[] = {
        {{{0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}, {1, 0}}},  // C on side AB
        {{{1, 3}, {5, 11}, {2, 5}, {10, 0}}},            // the same, ten times larger
        // Random two-decimal figures; in doubles the first nine pass.
        {{{4.61, -2.23}, {-1.45, 1.61}, {4.56, 2.88}, {-4.48, 3.53}}},
        {{{-2.4, -5.18}, {-1.65, 1.99}, {-1.9, -0.4}, {4.35, -3.76}}},
        {{{1.94, 2.27}, {-0.31, 1.12}, {-2, 3.8}, {1.38, -1.56}}},
        {{{-9.65, -1.27}, {-4.54, 1.63}, {-0.38, 3.88}, {0.57, 4.53}}},
        {{{-0.83, -0.88}, {-1.01, -2.21}, {-0.65, 0.45}, {3.88, -4.2}}},
        {{{1.08, -0.27}, {2.02, -1.17}, {-0.64, 1.92}, {2.8, -2.46}}},
        {{{-9.88, 1.47}, {2.9, 4.23}, {-3.26, 2.39}, {-1.36, 3.31}}},
        {{{-3.91, 3.94}, {-1.66, -0.04}, {-1.1, -2.32}, {0.59, -4.02}}},
        {{{1.9, -0.81}, {0.17, -2.42}, {4.3, 1.94}, {-1.56, -4.03}}},
        {{{4.16, 1.15}, {1.36, 0.69}, {2.76, 0.92}, {3.02, 0.86}}},
        {{{3.34, 4.12}, {-2.85, -0.94}, {2.01, 0.02}, {-0.65, -8.18}}},
        {{{2.4, -1.52}, {2.63, 0.25}, {3.85, -2.55}, {3.24, -1.15}}},
    };
    for (const auto& v : refused) {
        SetVertices(v);
        EXPECT_FALSE(QuadrilateralIsValid()) << v[0].X << " " << v[0].Y;
    }
    // A straight angle at B, its doubles' area off zero either way, and a plain decimal plate.
    const std::array<TRealPoint, 4> accepted[] = {
        {{{0.1, 0.3}, {0.2, 0.5}, {0.5, 1.1}, {1, 0}}},
        {{{0.5, 1.1}, {0.2, 0.5}, {0.1, 0.3}, {1, 0}}},
        {{{0.1, 0.3}, {1, 0}, {0.5, 1.1}, {0.2, 0.5}}},
        {{{-0.3, -0.1}, {0.7, -0.1}, {0.7, 0.9}, {-0.3, 0.9}}},
    };
    for (const auto& v : accepted) {
        SetVertices(v);
        EXPECT_TRUE(QuadrilateralIsValid()) << v[0].X << " " << v[0].Y;
    }
}

// What a click and the keyboard store: the area of decimals on one line is zero.
TEST(Validity, DecimalAreaOfALineIsZero) {
    EXPECT_NE(SignedArea({0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}), 0) << "in doubles it is not";
    EXPECT_EQ(DecimalSignedArea({0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}), 0);
    EXPECT_EQ(DecimalSignedArea({1.234, 0.02 * 3}, {2.468, 0.12}, {0, 0}), 0);
    // Sides of 1e-162: the area, 5e-325, is below every double but keeps its sign.
    EXPECT_GT(DecimalSignedArea({0, 0}, {1e-162, 0}, {0, 1e-162}), 0);
    EXPECT_LT(DecimalSignedArea({0, 0}, {0, 1e-162}, {1e-162, 0}), 0);
    EXPECT_EQ(DecimalSignedArea({0, 4}, {1, 1}, {2, 2}), 2) << "a sure double result is kept";
    EXPECT_EQ(DecimalSignedArea({1e-320, 0}, {2e-320, 0}, {0, 1}), 5e-321) << "subnormal coordinates";
}

TEST(Validity, SignedAreaIsPositiveCounterClockwise) {
    EXPECT_EQ(SignedArea({0, 0}, {4, 0}, {0, 2}), 4);
    EXPECT_EQ(SignedArea({0, 0}, {0, 2}, {4, 0}), -4);
    EXPECT_EQ(SignedArea({0, 0}, {1, 1}, {2, 2}), 0);
}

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
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (platform::FromQRgb(picture.pixel(x, y)) == platform::clBlue) {
                ++blue;
                EXPECT_LT(x, 20);
                EXPECT_LT(y, 20);
            }
    EXPECT_GT(blue, 0);
    EXPECT_EQ(Pixel(PixelOf(0, 0)), kOutsideColour);
}

TEST_F(WindowTest, MouseReadOutAndTheClickCycle) {
    DismissNote();
    MoveTo({364, 199});
    EXPECT_EQ(f().EditXP->text(), QStringLiteral(" 1.00"));
    EXPECT_EQ(f().EditYP->text(), QStringLiteral(" 1.00"));
    EXPECT_EQ(PtMouse.X, 1);

    const TRealPoint square[] = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    const char* next[] = {"B", "C", "D", "A"};
    for (int i = 0; i < 4; ++i) {
        ClickAt(square[i].X, square[i].Y);
        EXPECT_EQ(f().PanelP->Caption(), QString::fromStdString(RowCaption(next[i])));
        EXPECT_EQ(CurVertex, (i + 1) % 4);
    }
    EXPECT_EQ(BoxTexts(), (QStringList{"-2.00", "-1.00", " 2.00", "-1.00", " 2.00", " 1.00", "-2.00", " 1.00"}));
    EXPECT_TRUE(f().BitBtnGo->isEnabled());
    // Plate inside, pale outside, blue outline, label cells at the vertices.
    EXPECT_EQ(Pixel(PixelOf(0, 0)), kPlateColour);
    EXPECT_EQ(Pixel({2, 2}), kOutsideColour);
    EXPECT_EQ(Pixel(PixelOf(0, -1)), platform::clBlue);
    EXPECT_EQ(Pixel(PixelOf(2, 1) + QPoint(1, 0)), kPlateColour) << "label cell of C, right of the corner";
    EXPECT_EQ(Pixel(PixelOf(2, 1) + QPoint(0, -4)), kOutsideColour);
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
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, p, f().MivoImage->mapToGlobal(p), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(f().MivoImage, &event);
    }
    EXPECT_EQ(CurVertex, 2);
    EXPECT_EQ(PtA.X, PtB.X);
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
}

TEST_F(WindowTest, ClickedCoordinatesLieOnTheGrid) {
    DismissNote();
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
    EXPECT_EQ(f().EditXB->text(), QStringLiteral(" 1.23"));
    Tab();  // leaving the next box refreshes again, reading the rewritten text
    EXPECT_EQ(PtB.X, 1.23);
    Type(f().EditXC, QStringLiteral("0.125"));
    Tab();
    EXPECT_EQ(PtC.X, 0.125);
    EXPECT_EQ(f().EditXC->text(), QStringLiteral(" 0.13"));
}

TEST_F(WindowTest, LeavingTheReadOutBoxesAlsoRefreshes) {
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
        f().EditYP->setFocus();
        errors.clear();
        // An earlier box holds a good new value: it must not be stored either.
        f().EditXA->setText(QStringLiteral("-3"));
        row.first->setText(QString::fromUtf8(row.firstText));
        row.second->setText(QString::fromUtf8(row.secondText));
        Tab();
        EXPECT_EQ(errors, QStringList{QString::fromUtf8(row.message)});
        EXPECT_EQ(PtA.X, -2);
        EXPECT_EQ(PtB.X, 2);
        EXPECT_EQ(PtC.Y, 1);
        EXPECT_EQ(row.first->text(), QString::fromUtf8(row.firstText)) << "the bad text stays";
        EXPECT_TRUE(Picture() == before) << "the picture is untouched";
        EXPECT_TRUE(f().BitBtnGo->isEnabled());
        // Put the good texts back.
        const auto boxes = f().VertexBoxes();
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
    Type(f().EditXC, QStringLiteral("1e307"));
    Tab();
    EXPECT_EQ(errors, QStringList{QStringLiteral("浮動小数点数のオーバーフロー.")});
    EXPECT_EQ(PtC.X, 1e307) << "the read succeeded and was stored";
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    // Far but drawable vertices whose areas leave the double range: the test fails, Go stays off.
    errors.clear();
    f().EditXC->setText(QStringLiteral("1e200"));
    f().EditYC->setText(QStringLiteral("1e200"));
    Tab();
    EXPECT_EQ(errors, QStringList{QStringLiteral("浮動小数点数のオーバーフロー.")});
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
}

TEST_F(WindowTest, DisablingGoUnderTheFocusDoesNotHandItToExit) {
    DismissNote();
    TypeVertices({{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}});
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
    EXPECT_ERROR(f().Form().PanelAClick(stray->Tag()), core::ERangeError, "範囲チェックエラー");
    EXPECT_EQ(CurVertex, 0);
}

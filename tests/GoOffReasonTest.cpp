#include "ExpectError.h"
#include "WindowFixture.h"

#include <QToolTip>
#include <random>

using namespace pondrel;

TEST_F(WindowTest, GoOffReasonNamesWhatIsWrong) {
    const struct {
        const char* name;
        std::array<TRealPoint, 4> v;
        const char* reason;
    } rows[] = {
        {"bow tie", {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}}, "辺BCと辺DAが交わっています"},
        {"the other bow tie", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, "辺ABと辺CDが交わっています"},
        {"A on B", {{{1, 1}, {1, 1}, {3, 0}, {0, 3}}}, "頂点AとBが重なっています"},
        {"C on A", {{{0, 0}, {2, 0}, {0, 0}, {0, 2}}}, "頂点AとCが重なっています"},
        {"D on B", {{{0, 0}, {2, 0}, {1, 3}, {2, 0}}}, "頂点BとDが重なっています"},
        {"three on one point", {{{5, 5}, {5, 5}, {1, 0}, {5, 5}}}, "頂点A、B、Dが重なっています"},
        {"two pairs", {{{0, 0}, {0, 0}, {1, 1}, {1, 1}}}, "頂点AとB、頂点CとDが重なっています"},
        {"as at start", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, "頂点A、B、C、Dが重なっています"},
        {"all on one line", {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, "4つの頂点が一直線上にあります"},
        {"B on line AC beyond C", {{{0, 0}, {3, 0}, {2, 0}, {0, 1}}}, "頂点A、B、Cが一直線上にあります"},
        {"D on line CA beyond A", {{{0, 0}, {2, 0}, {2, 2}, {-1, -1}}}, "頂点A、C、Dが一直線上にあります"},
        {"too large for a pixel", {{{1e307, 0}, {0, 1}, {0, 0}, {1, 0}}}, "図形が大きすぎてかけません"},
        {"too large for the test", {{{1e200, 0}, {0, 1e200}, {-1e200, 0}, {0, -1e200}}},
         "図形が大きすぎてかけません"},
        {"too small for the test", {{{0, 0}, {1e-100, 0}, {1e-100, 1e-100}, {0, 1e-100}}},
         "図形が小さすぎて調べられません"},
        {"square of 1e-160", {{{0, 0}, {1e-160, 0}, {1e-160, 1e-160}, {0, 1e-160}}}, "図形が小さすぎて調べられません"},
        {"square of 1e-162, whose areas are below every double",
         {{{0, 0}, {1e-162, 0}, {1e-162, 1e-162}, {0, 1e-162}}}, "図形が小さすぎて調べられません"},
        {"bow tie of 1e-162", {{{0, 0}, {1e-162, 0}, {0, 1e-162}, {1e-162, 1e-162}}}, "図形が小さすぎて調べられません"},
        {"bow tie of 1e-200", {{{0, 0}, {1e-200, 0}, {0, 1e-200}, {1e-200, 1e-200}}}, "図形が小さすぎて調べられません"},
        {"C on side AB as written", {{{0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}, {1, 0}}}, "頂点A、B、Cが一直線上にあります"},
        {"valid, but its construction overflows",
         {{{-19.25, -29.5}, {-1, 1.36}, {0, 30.75}, {-8.707404820598148e286, 0}}}, "図形が大きすぎてかけません"},
        {"rectangle", {{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}}, ""},
        {"concave at C", {{{0, 0}, {4, 0}, {1, 1}, {0, 4}}}, ""},
        {"B on the segment AC", {{{0, 0}, {1, 0}, {2, 0}, {0, 1}}}, ""},
    };
    for (const auto& row : rows) {
        SetVertices(row.v);
        EXPECT_EQ(GoOffReason(), row.reason) << row.name;
    }
}

// Exact orientation of points k / 10 given by their integers k, apart from the program's arithmetic.
long long Orient(const std::array<int, 2>& p, const std::array<int, 2>& q, const std::array<int, 2>& r) {
    return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);
}

int Sign(long long v) { return (v > 0) - (v < 0); }

// Over many figures on a small grid of tenths, where crossings, coincidences and lines are
// common and the doubles of the decimals are off a little: Go is on exactly when the figure
// passes the validity test in exact integer arithmetic, and every reason is true of the figure.
TEST_F(WindowTest, GoFollowsExactArithmeticAndEveryReasonIsTrue) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-3, 3);
    const QString letters = QStringLiteral("ABCD");
    std::map<QString, int> seen;
    for (int n = 0; n < 20000; ++n) {
        std::array<std::array<int, 2>, 4> k;
        std::array<TRealPoint, 4> v;
        for (int i = 0; i < 4; ++i) {
            k[i] = {coordinate(random), coordinate(random)};
            v[i] = {k[i][0] / 10.0, k[i][1] / 10.0};  // the doubles typed "0.3" and the like are
        }
        SetVertices(v);
        const int a = Sign(Orient(k[0], k[1], k[2])), b = Sign(Orient(k[1], k[2], k[3]));
        const int c = Sign(Orient(k[2], k[3], k[0])), d = Sign(Orient(k[3], k[0], k[1]));
        const bool valid = (a * b > 0 || c * d > 0) && (d * a > 0 || b * c > 0);
        const TGoVerdict verdict = GoVerdict();
        ASSERT_EQ(verdict.Enabled, valid) << n << ": " << verdict.Reason;
        ASSERT_EQ(verdict.Reason.empty(), valid) << verdict.Reason;
        if (valid) continue;
        const QString reason = QString::fromStdString(verdict.Reason);
        const auto at = [&](QChar letter) { return k[letters.indexOf(letter)]; };
        if (reason.endsWith(QStringLiteral("が重なっています"))) {
            ++seen["coincide"];
            for (const QString& group : reason.chopped(8).split(QStringLiteral("、頂点"))) {
                const QString named = QString(group).remove(QStringLiteral("頂点")).remove(u'と').remove(u'、');
                ASSERT_GE(named.size(), 2) << reason.toStdString();
                for (QChar l : named) EXPECT_EQ(at(l), at(named[0])) << reason.toStdString();
            }
        } else if (reason.endsWith(QStringLiteral("が交わっています"))) {
            ++seen["cross"];
            const QChar p = reason[1], q = reason[2], r = reason[5], s = reason[6];
            // Each side has its ends strictly on either side of the other's line.
            EXPECT_LT(Orient(at(p), at(q), at(r)) * Orient(at(p), at(q), at(s)), 0) << reason.toStdString();
            EXPECT_LT(Orient(at(r), at(s), at(p)) * Orient(at(r), at(s), at(q)), 0) << reason.toStdString();
        } else if (reason == QStringLiteral("4つの頂点が一直線上にあります")) {
            ++seen["four on a line"];
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 0);
            EXPECT_EQ(c, 0);
        } else {
            ++seen["three on a line"];
            ASSERT_TRUE(reason.endsWith(QStringLiteral("が一直線上にあります"))) << reason.toStdString();
            EXPECT_EQ(Orient(at(reason[2]), at(reason[4]), at(reason[6])), 0) << reason.toStdString();
        }
    }
    EXPECT_EQ(seen.size(), 4u) << "the grid produces every kind";
}

// Typed as written, three decimals on one line: refused, and the tooltip says so. Where the
// construction cannot be computed Go is off too, although the figure passes the test.
TEST_F(WindowTest, GoIsOffForDecimalsOnALineAndWhereTheConstructionWouldFail) {
    TypeVertices({{{0.1, 0.3}, {0.5, 1.1}, {0.2, 0.5}, {1, 0}}});
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("頂点A、B、Cが一直線上にあります"));

    TypeVertices({{{-19.25, -29.5}, {-1, 1.36}, {0, 30.75}, {-8.707404820598148e286, 0}}});
    ASSERT_TRUE(QuadrilateralIsValid());
    EXPECT_ERROR(CentroidConstruction(PtA, PtB, PtC, PtD), core::EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("図形が大きすぎてかけません"));
}

// The figure a pupil enters sets the tooltip; a figure Go accepts clears it.
TEST_F(WindowTest, GoTooltipFollowsTheFigure) {
    DismissNote();
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("頂点A、B、C、Dが重なっています")) << "at start";
    TypeVertices({{{0, 0}, {2, 0}, {0, 2}, {2, 2}}});
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("辺BCと辺DAが交わっています"));
    TypeVertices({{{0, 0}, {4, 0}, {4, 2}, {0, 4}}});
    EXPECT_TRUE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QString());
    // A refresh that fails in drawing leaves Go off with its reason.
    Type(f().EditXA, QStringLiteral("1e307"));
    Tab();
    EXPECT_EQ(errors, QStringList{QStringLiteral("浮動小数点数のオーバーフロー.")});
    EXPECT_FALSE(f().BitBtnGo->isEnabled());
    EXPECT_EQ(f().BitBtnGo->toolTip(), QStringLiteral("図形が大きすぎてかけません"));
}

// Qt hands tooltip events to a disabled widget too, so hovering a disabled Go shows the reason.
TEST_F(WindowTest, DisabledGoShowsItsTooltip) {
    DismissNote();
    ASSERT_FALSE(f().BitBtnGo->isEnabled());
    const QPoint centre = f().BitBtnGo->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, f().BitBtnGo->mapToGlobal(centre));
    QApplication::sendEvent(f().BitBtnGo, &hover);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("頂点A、B、C、Dが重なっています"));
    QToolTip::hideText();
}

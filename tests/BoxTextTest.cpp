// What a coordinate box shows of its text.
#include "WindowFixture.h"

using namespace pondrel;

namespace {

QImage Shown(TEdit* box) { return box->grab().toImage(); }

}  // namespace

// Every box the program writes shows its text from the start, even a number wider than the
// box: "-100.00" keeps its sign, "123.46" its leading digits. While the user types, the caret
// decides what shows, as usual.
TEST_F(WindowTest, TheProgramsNumbersShowFromTheirStart) {
    DismissNote();
    Type(f().EditXA, QStringLiteral("-123.456"));
    EXPECT_EQ(f().EditXA->cursorPosition(), 8) << "the caret follows the typing";
    TypeVertices({{{-100, -1}, {123.456, -1}, {1e10, 1}, {-2, 1}}});
    QTest::mouseClick(f().BitBtnGo, Qt::LeftButton);
    ASSERT_TRUE(f().PanelG->isVisible());
    ASSERT_TRUE(errors.isEmpty());
    MoveTo(PixelOf(-3, 2));
    const auto vertexBoxes = f().VertexBoxes();
    std::vector<TEdit*> written(vertexBoxes.begin(), vertexBoxes.end());
    written.insert(written.end(), {f().EditXP, f().EditYP, f().EditXG, f().EditYG});
    for (TEdit* box : written) EXPECT_EQ(box->cursorPosition(), 0) << box->text().toStdString();
    for (TEdit* box : {f().EditXA, f().EditXB, f().EditXC, f().EditXG}) {
        SCOPED_TRACE(box->text().toStdString());
        const QImage shown = Shown(box);
        box->end(false);
        const QImage end = Shown(box);
        box->home(false);
        ASSERT_NE(Shown(box), end) << "wider than its box";
        EXPECT_EQ(shown, Shown(box));
    }
}

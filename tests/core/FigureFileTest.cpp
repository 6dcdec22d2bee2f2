// The figure file over the reference window: saved with Ctrl+S and opened with Ctrl+O as one undo
// step, written from the same items as the address, and refused whole, with the line and the
// fault in Japanese, the figure shown kept.
#include "FormFixture.h"
#include "program/FigureFile.h"
#include "program/GivenFigure.h"
#include "program/Lesson.h"
#include "program/Steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::Form;

// The items a message lists, in the order the file writes them.
std::string ItemNames() {
    std::string names;
    for (const TFigureItem& item : FigureItems()) names += (names.empty() ? "" : ", ") + std::string(item.name);
    return names;
}

constexpr char kWorkedExample[] = "pondrel 1\nvertices 0.00,0.00 4.00,0.00 4.00,2.00 0.00,4.00\ngo\nexact\n";

struct FigureFile : Form {
    void Ctrl(char letter) {
        for (const bool release : {false, true}) {
            TKeyPress key;
            key.Key = TKey::Character;
            key.Letter = letter;
            key.Ctrl = true;
            key.Release = release;
            Guard(window, [&] { form.FormKey(key); });
        }
    }
    void Open(const std::optional<std::string>& file) {
        window.fileToOpen = file;
        Ctrl('O');
    }
    bool Switches() const { return Lesson().AverageShown * 2 + Lesson().ExactShown; }
};

TEST_F(FigureFile, CtrlSSavesTheFigureAndCtrlOOpensItAgainAsOneUndoStep) {
    TypeVertices({"0", "0", "4", "0", "4", "2", "0", "4"});
    Guard(window, [&] { form.BitBtnGoClick(); form.BitBtnExactClick(); });
    Ctrl('S');
    ASSERT_EQ(window.saved, std::vector<std::string>{kWorkedExample});
    const TShown saved = Shown();

    Guard(window, [&] { form.BitBtnExactClick(); });
    TypeVertices({"1", "1", "3", "0", "4", "2", "0", "3"});
    const TShown other = Shown();
    Open(window.saved[0]);
    EXPECT_TRUE(window.errors.empty()) << window.errors[0];
    EXPECT_EQ(Shown(), saved);
    EXPECT_TRUE(Lesson().ExactShown);
    Guard(window, [&] { form.Command(TCommand::Undo); });
    EXPECT_EQ(Shown().boxes, other.boxes);
    Guard(window, [&] { form.Command(TCommand::Redo); });
    EXPECT_EQ(Shown(), saved);
}

// A value typed with more decimals than its box shows is kept whole: the figure opened again is
// the same, its fractions included.
TEST_F(FigureFile, KeepsTheValuesTypedBeyondWhatTheBoxesShow) {
    TypeVertices({"0.125", "0", "4", "0", "4", "2", "-0", "4.005"});
    EXPECT_EQ(FigureFileText(), "pondrel 1\nvertices 0.125,0.00 4.00,0.00 4.00,2.00 -0,4.005\n");
    const auto fractions = form.CentroidFractions();
    TypeVertices({"1", "1", "3", "0", "4", "2", "0", "3"});
    Open("pondrel 1\nvertices 0.125,0.00 4.00,0.00 4.00,2.00 -0,4.005\n");
    EXPECT_EQ(form.CentroidFractions(), fractions);
}

// The address and the file hold the same items, each once, in the same order.
TEST_F(FigureFile, HoldsWhatTheAddressHolds) {
    EXPECT_EQ(ItemNames(), "vertices, go, average, exact, stage, zoom, grid, snap, hang, frame, balance, lever, guess");
    Open("pondrel 1\n# for Monday\n\nvertices 0,0 4,0 4,2 0,4\r\nstage 6\naverage\n");
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(FigureQuery(), "vertices=0.00,0.00+4.00,0.00+4.00,2.00+0.00,4.00&average&stage=6");
    EXPECT_EQ(FigureFileText(), "pondrel 1\nvertices 0.00,0.00 4.00,0.00 4.00,2.00 0.00,4.00\naverage\nstage 6\n");
    // A byte order mark, as an editor on another system may write it, is no part of the text.
    Open("\xEF\xBB\xBFpondrel 1\nvertices 1,1 4,0 4,2 0,4\n");
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(window.Text(TControl::EditXA), " 1.00");
    EXPECT_FALSE(Lesson().AverageShown) << "a switch the file does not name is off";
    // The view the figure was kept with, and back to the view at start with a file that names none.
    Open("pondrel 1\nvertices 0,0 4,0 4,2 0,4\nzoom 200\ngrid\nsnap 0.5\n");
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(FigureQuery(), "vertices=0.00,0.00+4.00,0.00+4.00,2.00+0.00,4.00&zoom=200&grid&snap=0.5");
    EXPECT_EQ(form.MivoImage.Dots(), 100);
    Open("pondrel 1\nvertices 0,0 4,0 4,2 0,4\n");
    EXPECT_EQ(FigureQuery(), "vertices=0.00,0.00+4.00,0.00+4.00,2.00+0.00,4.00");
    EXPECT_EQ(form.MivoImage.Dots(), 50);
}

// Each refused whole: the boxes, the construction shown, the switches and undo stay as they were.
TEST_F(FigureFile, ABadFileIsSaidWithItsLineAndTheFigureShownStays) {
    const struct {
        std::optional<std::string> file;
        std::string says;
    } rows[] = {
        {std::nullopt, "ファイルを読めません"},
        {"", "1行目: ポンドレルの図のファイルではありません（1行目が「pondrel 1」ではありません）"},
        {"vertices 0,0 4,0 4,2 0,4\n", "1行目: ポンドレルの図のファイルではありません（1行目が「pondrel 1」ではありません）"},
        {"\x89PNG\r\n\x1A\n", "1行目: 1バイト目が UTF-8 の文字ではありません"},
        {std::string(kFigureFileLargest + 1, '#'), "ポンドレルの図のファイルではありません（65537 バイトあります。図のファイルは数行です）"},
        {"pondrel 2\nvertices 0,0 4,0 4,2 0,4\n",
         "1行目: このファイルは図のファイルの版 2 で、このポンドレルが読めるのは版 1 までです。新しいポンドレルで開いてください"},
        {"pondrel one\n", "1行目: 図のファイルの版 'one' が読めません（「pondrel 1」のはずです）"},
        {"pondrel 1\nvertices 0,0 4,0 4,2\n",
         "2行目 vertices: x,y の組が4つ要ります（例: \"0,0 4,0 4,2 0,4\"）。'0,0 4,0 4,2' は3組です"},
        {"pondrel 1\nvertices 0,0 4,0 4,2 0,\xE3\x80\x80" "4\n", "2行目 vertices: '0,\xE3\x80\x80" "4' の '\xE3\x80\x80" "4' は数ではありません（U+3000 が入っています）"},
        {"pondrel 1\n\nvertices 0,0 4,0 4,2 0,4\ncolour red\n",
         "4行目: 'colour' は図の項目ではありません（項目は " + ItemNames() + " です）"},
        {"pondrel 1\nvertices 0,0 4,0 4,2 0,4\n# a note\ngo yes\n", "4行目: go は値をとりません"},
        {"pondrel 1\nvertices 0,0 4,0 4,2 0,4\nstage\n", "3行目: stage には値が要ります"},
        {"pondrel 1\nvertices 0,0 4,0 4,2 0,4\nstage 14\n", "3行目 stage: 段階は1から13までの整数です。'14' ではありません"},
        {"pondrel 1\nvertices 0,0 4,0 4,2 0,4\nvertices 1,1 4,0 4,2 0,4\n", "3行目 vertices が2回以上指定されています"},
        // Refused once shown: the figure before it comes back.
        {"pondrel 1\nvertices 1e308,0 4,0 4,2 0,4\naverage\n",
         "2行目 vertices: 図形が大きすぎてかけません（浮動小数点数のオーバーフロー）。いちばん大きい座標は '1e308,0' の '1e308' です"},
        {"pondrel 1\nvertices 0,0 4,4 4,0 0,4\ngo\naverage\n", "3行目 go: この図形では実行できません（辺ABと辺CDが交わっています）"},
        {"pondrel 1\nvertices 0,0 4,4 4,0 0,4\nstage 3\n", "3行目 stage: この図形では実行できません（辺ABと辺CDが交わっています）"},
    };
    TypeVertices({"1", "1", "3", "0", "4", "2", "0", "3"});
    Guard(window, [&] { form.BitBtnGoClick(); form.BitBtnExactClick(); });
    const TShown shown = Shown();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.says);
        window.errors.clear();
        Open(row.file);
        EXPECT_EQ(window.errors, std::vector<std::string>{row.says});
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Switches(), 1);
        EXPECT_EQ(Lesson().StageShown, kPlateOnly);
        Guard(window, [&] { form.Command(TCommand::Undo); });
        EXPECT_EQ(window.Text(TControl::EditXA), " 0.00") << "no step of its own";
        Guard(window, [&] { form.Command(TCommand::Redo); });
        form.BitBtnGoClick();
    }
}

}  // namespace

// The page's address as the program reads it, over the reference window: what it opens, and
// what it refuses, in the pupil's Japanese in the error box, with the figure shown kept.
#include "FormFixture.h"
#include "program/Centres.h"
#include "program/GivenFigure.h"
#include "program/Steps.h"
#include "program/Lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pondrel;
using pondrel_test::Form;

// Open goes through Guard with the window, and the tests then read what a refusal said from
// window.errors.
struct Address : Form {
    void Open(const TAddress& address) { Guard(window, [&] { form.OpenAddress(address); }); }
    // Copies the pixels out, four bytes each with the rows back to back, so a picture taken before
    // an address is opened can still be compared after later drawing.
    std::vector<unsigned char> PictureBytes() const {
        const core::TRaster& picture = form.MivoImage.Picture();
        return {picture.Bytes(), picture.Bytes() + picture.Width() * picture.Height() * 4};
    }
};

// Each refused before anything opens: the boxes, Go and the picture stay as they were.
TEST_F(Address, ABadItemIsSaidInJapaneseAndTheFigureShownStays) {
    const struct {
        // A list of key and value pairs in order, not a map, so a row can give the same key twice.
        // The row ending in \0 passes its length, 16, because the text is 15 characters and the
        // zero byte would otherwise end it.
        TAddress address;
        // The whole message, compared exactly. Zoom 24 and 801 and stage 14 lie one step outside
        // their ranges, while 06 and 0100 are in range as numbers and refused for the leading
        // zero. In the last row each coordinate is finite by itself, and the one named is the
        // largest by magnitude, sign ignored: -9e306 over 4e306.
        std::string says;
    } rows[] = {
        {{{"vertices", "0,0 4,0 4,2 0.4"}, {"go", ""}}, "vertices=: '0.4' は x,y の組ではありません"},
        {{{"vertices", "0,0 4,0 4,2"}}, "vertices=: x,y の組が4つ要ります（例: \"0,0 4,0 4,2 0,4\"）。'0,0 4,0 4,2' は3組です"},
        {{{"vertices", ""}}, "vertices=: x,y の組が4つ要ります（例: \"0,0 4,0 4,2 0,4\"）。'' は0組です"},
        {{{"vertices", "0,0 4,0 4,2 0 ,4"}},
         "vertices=: x,y の組が4つ要ります（例: \"0,0 4,0 4,2 0,4\"）。'0,0 4,0 4,2 0 ,4' の '0' は x,y の組ではありません"},
        {{{"vertices", "0,0 4,0 4;2 0,4"}}, "vertices=: '4;2' は x,y の組ではありません"},
        {{{"vertices", "0,0 4,0 4,2 0,a"}}, "vertices=: '0,a' の 'a' は数ではありません"},
        {{{"vertices", "0,0 4,0 4,2 0,４"}}, "vertices=: '0,４' の '４' は数ではありません（U+FF14 が入っています）"},
        {{{"vertices", std::string("0,0 4,0 4,2 0,4\0", 16)}}, "vertices=: '0,4\\0' の '4\\0' は数ではありません（U+0000 が入っています）"},
        {{{"vertices", "0,0 4,0 4,2 0,1e999"}}, "vertices=: '0,1e999' の '1e999' は大きすぎます"},
        {{{"vertices", "0,0 4,0 4,2 0,4"}, {"stage", "14"}}, "stage=: 段階は1から13までの整数です。'14' ではありません"},
        {{{"vertices", "0,0 4,0 4,2 0,4"}, {"stage", "06"}}, "stage=: 段階は1から13までの整数です。'06' ではありません"},
        {{{"vertices", "0,0 4,0 4,2 0,4"}, {"vertices", "1,1 4,0 4,2 0,4"}}, "vertices= が2回以上指定されています"},
        {{{"vertices", "0,0 4,0 4,2 0,4"}, {"go", ""}, {"go", ""}}, "go が2回以上指定されています"},
        {{{"stage", "3"}, {"stage", "3"}}, "stage= が2回以上指定されています"},
        {{{"vertices", "0,0 4,0 4,2 0,4"}, {"zoom", "24"}}, "zoom=: 倍率は25から800までの整数（パーセント）です。'24' ではありません"},
        {{{"vertices", "0,0 4,0 4,2 0,4"}, {"zoom", "801"}}, "zoom=: 倍率は25から800までの整数（パーセント）です。'801' ではありません"},
        {{{"zoom", "150%"}}, "zoom=: 倍率は25から800までの整数（パーセント）です。'150%' ではありません"},
        {{{"zoom", "0100"}}, "zoom=: 倍率は25から800までの整数（パーセント）です。'0100' ではありません"},
        {{{"zoom", ""}}, "zoom=: 倍率は25から800までの整数（パーセント）です。'' ではありません"},
        {{{"zoom", "200"}, {"zoom", "200"}}, "zoom= が2回以上指定されています"},
        {{{"vertices", "0,0 4,0 4,2 0,4"}, {"snap", "2"}}, "snap=: そろえる目盛りは 1（1目盛り）か 0.5（半目盛り）です。'2' ではありません"},
        {{{"snap", ""}}, "snap=: そろえる目盛りは 1（1目盛り）か 0.5（半目盛り）です。'' ではありません"},
        {{{"snap", "1"}, {"snap", "1"}}, "snap= が2回以上指定されています"},
        {{{"grid", ""}, {"grid", ""}}, "grid が2回以上指定されています"},
        {{{"vertices", "1e308,0 4,0 4,2 0,4"}},
         "vertices=: 図形が大きすぎてかけません（浮動小数点数のオーバーフロー）。いちばん大きい座標は '1e308,0' の "
         "'1e308' です"},
        {{{"vertices", "0,0 4,0 4,-9e306 0,4e306"}, {"go", ""}},
         "vertices=: 図形が大きすぎてかけません（浮動小数点数のオーバーフロー）。いちばん大きい座標は '4,-9e306' の "
         "'-9e306' です"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.says);
        // No row uses this figure, so an address that got through would show in the boxes.
        TypeVertices({"1", "1", "3", "0", "4", "2", "0", "3"});
        const auto boxes = VertexTexts();
        const auto picture = PictureBytes();
        // Cleared after the typing, so that what is compared below comes from Open alone.
        window.errors.clear();
        Open(row.address);
        EXPECT_EQ(window.errors, std::vector<std::string>{row.says});
        EXPECT_EQ(VertexTexts(), boxes);
        EXPECT_TRUE(window.Enabled(TControl::BitBtnGo));
        // Some rows also ask for go: the G row staying hidden shows that it did not run.
        EXPECT_FALSE(window.Visible(TControl::PanelG));
        // The pixels catch a change the boxes cannot show, such as a zoom or a grid applied before
        // the refusal.
        EXPECT_EQ(PictureBytes(), picture);
    }
}

// Go or a stage asked for on a figure Go is off for: the figure is shown, and why Go is off said.
TEST_F(Address, GoOffForTheFigureIsSaidOnceItIsShown) {
    // The same refusal under two keys: the message opens with the key that asked.
    for (const auto& [asks, says] : {std::pair{TAddress{{"go", ""}}, "go: この図形では実行できません（辺ABと辺CDが交わっています）"},
                                     std::pair{TAddress{{"stage", "6"}}, "stage=: この図形では実行できません（辺ABと辺CDが交わっています）"}}) {
        // AB runs from (0,0) to (4,4) and CD from (4,0) to (0,4), so they cross at (2,2).
        TAddress address{{"vertices", "0,0 4,4 4,0 0,4"}};
        address.insert(address.end(), asks.begin(), asks.end());
        // Both rounds share one window, and the first one's message would otherwise still be there
        // in the second.
        window.errors.clear();
        Open(address);
        EXPECT_EQ(window.errors, std::vector<std::string>{says});
        EXPECT_EQ(VertexTexts(), (std::array<std::string, 8>{" 0.00", " 0.00", " 4.00", " 4.00", " 4.00", " 0.00",
                                                             " 0.00", " 4.00"}));
        EXPECT_FALSE(window.Enabled(TControl::BitBtnGo));
        EXPECT_EQ(Lesson().StageShown, kPlateOnly);
    }
}

TEST_F(Address, OpensTheFigureWithGoAStageAndTheCentres) {
    // The key utm_source means nothing here and is passed over without an error.
    Open({{"vertices", "0,0 4,0 4,2 0,4"}, {"go", ""}, {"utm_source", "mail"}});
    // G's x is the mean of the triangles' centroids weighted by area: (8 × 4/3 + 4 × 8/3) / 12 =
    // 16/9, shown as 1.78.
    EXPECT_EQ(window.Text(TControl::EditXG), " 1.78");
    EXPECT_TRUE(window.Visible(TControl::PanelG));
    // No go here: the stage is asked for by itself.
    Open({{"vertices", "0,0 4,0 4,2 0,4"}, {"stage", "6"}, {"average", ""}, {"exact", ""}});
    EXPECT_EQ(Lesson().StageShown, 6);
    EXPECT_TRUE(Lesson().AverageShown);
    EXPECT_TRUE(Lesson().ExactShown);
    // Nothing clears the errors in between, so this covers both addresses.
    EXPECT_TRUE(window.errors.empty());
}

}  // namespace

// The window's layout, the program's for every platform (program/Layout.h): the docked controls
// follow the client area, and a plane that scrolls inside its part is never smaller than the
// smallest.
#include "FormFixture.h"
#include "program/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace pondrel;
using pondrel_test::Form;

TBounds PlaceOf(const std::vector<TPlaced>& placed, TControl control) {
    const auto found = std::find_if(placed.begin(), placed.end(), [&](const TPlaced& p) { return p.control == control; });
    EXPECT_NE(found, placed.end()) << NameOf(control);
    return found == placed.end() ? TBounds{} : found->bounds;
}

// At design size, docking puts every docked control where the table places it.
TEST(Layout, AtDesignSizeEachDockedControlIsAtItsDesignPlace) {
    const std::vector<TPlaced> placed = Docked(kDesignSize);
    std::size_t docked = 0;
    for (const TControlDesign& c : kControls) {
        if (c.dock == TDock::None) continue;
        ++docked;
        EXPECT_EQ(PlaceOf(placed, c.control), c.bounds) << NameOf(c.control);
    }
    EXPECT_EQ(placed.size(), docked) << "only the docked controls are placed";
}

// At any size the right panel keeps its width against the right edge and the plane takes the
// rest; in the panel, inside its bevel, the rows stay stacked at the top and the exit panel at
// the bottom.
TEST(Layout, ThePanelStaysDockedAtEverySize) {
    for (const TSize client : {kDesignSize, kMinimumSize, TSize{1920, 1080}, TSize{3840, 2160}, TSize{759, 499}}) {
        SCOPED_TRACE(testing::Message() << client.Width << "x" << client.Height);
        const std::vector<TPlaced> placed = Docked(client);
        const TBounds panel = PlaceOf(placed, TControl::PanelMain);
        EXPECT_EQ(panel, (TBounds{client.Width - kPanelMainWidth, 0, kPanelMainWidth, client.Height}));
        EXPECT_EQ(PlaceOf(placed, kPlane), (TBounds{0, 0, client.Width - kPanelMainWidth, client.Height}));
        int top = kBevel;
        for (const TControl row : kRows) {
            EXPECT_EQ(PlaceOf(placed, row), (TBounds{kBevel, top, kPanelMainWidth - 2 * kBevel, kRowHeight})) << NameOf(row);
            top += kRowHeight;
        }
        EXPECT_EQ(PlaceOf(placed, TControl::PanelExit),
                  (TBounds{kBevel, client.Height - kBevel - kExitHeight, kPanelMainWidth - 2 * kBevel, kExitHeight}));
    }
}

// A parent is placed before its children, so that a platform can place each as it comes.
TEST(Layout, EachParentComesBeforeItsChildren) {
    const std::vector<TPlaced> placed = Docked(kDesignSize);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const TControl parent = ControlOf(placed[i].control).parent;
        if (parent == TControl::Window || ControlOf(parent).dock == TDock::None) continue;
        const auto at = std::find_if(placed.begin(), placed.end(), [&](const TPlaced& p) { return p.control == parent; });
        EXPECT_LT(at - placed.begin(), static_cast<std::ptrdiff_t>(i)) << NameOf(placed[i].control);
    }
}

TEST(Layout, APlaneThatScrollsIsNeverSmallerThanTheSmallest) {
    const struct {
        TSize room;
        bool scrolls;
        TSize plane;
    } rows[] = {
        {{300, 200}, true, kSmallestPagePlane},
        {{300, 900}, true, {kSmallestPagePlane.Width, 900}},
        {{1800, 300}, true, {1800, kSmallestPagePlane.Height}},
        {{1800, 1000}, true, {1800, 1000}},
        {{300, 200}, false, {300, 200}},
        {{1800, 1000}, false, {1800, 1000}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PlaneSize(row.room, row.scrolls), row.plane) << row.room.Width << "x" << row.room.Height << " " << row.scrolls;
}

// The form's resize places the docked controls through the window and gives the picture the
// room in the plane's part.
struct FormLayout : Form {};

TEST_F(FormLayout, AResizePlacesTheDockedControlsAndSizesThePicture) {
    const TSize client{1100, 640};
    Guard(window, [&] { form.FormResize(client.Width, client.Height); });
    for (const TPlaced& p : Docked(client)) EXPECT_EQ(window.Bounds(p.control), p.bounds) << NameOf(p.control);
    EXPECT_EQ(form.MivoImage.Width(), client.Width - kPanelMainWidth);
    EXPECT_EQ(form.MivoImage.Height(), client.Height);
    EXPECT_TRUE(window.errors.empty());
}

// A page on a small screen: the picture is the smallest plane, which the part shows some of.
struct ScrollingWindow : TMemoryWindow {
    bool PlaneScrolls() const override { return true; }
};

TEST(FormLayoutOnAPage, ThePlaneScrollsInsideItsPartWhereTheRoomIsSmaller) {
    ScrollingWindow window;
    TFormMain form(window);
    pondrel_test::StartForm(form);
    Guard(window, [&] { form.FormResize(kMinimumSize.Width, kMinimumSize.Height); });
    EXPECT_EQ(window.Bounds(kPlane).Width, kMinimumSize.Width - kPanelMainWidth);
    EXPECT_EQ(form.MivoImage.Width(), kSmallestPagePlane.Width);
    EXPECT_EQ(form.MivoImage.Height(), kSmallestPagePlane.Height);
}

}  // namespace

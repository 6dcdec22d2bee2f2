// The menu bar as the program describes it: its menus' letters, which keys open them, and how
// each item reads.
#include "program/Commands.h"
#include "program/Design.h"
#include "program/FormMain.h"
#include "program/MemoryWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace pondrel;

TKeyPress AltWith(char letter) { return {TKey::Character, letter, true}; }

TEST(MenuKeys, AltWithAMenusLetterOpensThatMenuAndNothingElseDoes) {
    TMemoryWindow window;
    TFormMain form{window};
    const struct {
        TKeyPress key;
        const TMenuDesign* opens;  // the menu it opens; null for a key the program takes or leaves alone
        bool taken;
    } cases[] = {
        {AltWith('F'), &kMenus[0], false},
        {AltWith('E'), &kMenus[1], false},
        {AltWith('V'), &kMenus[2], false},
        {AltWith('L'), &kMenus[3], false},
        {AltWith('P'), &kMenus[4], false},
        // The buttons' letters stay the program's, and so does any other letter with Alt.
        {AltWith('G'), nullptr, true},
        {AltWith('H'), nullptr, true},
        {AltWith('X'), nullptr, true},
        {AltWith('Q'), nullptr, true},
        // With another modifier a menu's letter is the program's, as any Alt key, and opens nothing.
        {{TKey::Character, 'F', true, false, true}, nullptr, true},
        {{TKey::Character, 'F', true, true}, nullptr, true},
        {{TKey::Character, 'F', true, false, false, true}, nullptr, true},
        // Without Alt it is a letter.
        {{TKey::Character, 'F'}, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.key.Letter) + (c.key.Shift ? " with Shift" : "") + (c.key.Ctrl ? " with Ctrl" : ""));
        EXPECT_EQ(form.MenuOfKey(c.key), c.opens);
        EXPECT_EQ(form.TakesKey(c.key), c.taken);
        // The release is left to the menu bar too, and opens nothing.
        TKeyPress release = c.key;
        release.Release = true;
        EXPECT_EQ(form.MenuOfKey(release), nullptr);
        if (c.opens) {
            EXPECT_FALSE(form.TakesKey(release));
        }
    }
}

TEST(MenuKeys, TheMenusLettersAreApartFromEachOtherAndFromTheControls) {
    std::set<char> letters;
    for (const TControlDesign& c : kControls)
        if (const char letter = c.text ? AcceleratorOf(c.text) : 0) letters.insert(letter);
    const std::size_t buttons = letters.size();
    for (const TMenuDesign& menu : kMenus) {
        const char letter = AcceleratorOf(menu.caption);
        ASSERT_NE(letter, 0) << menu.caption;
        EXPECT_TRUE(letters.insert(letter).second) << menu.caption;
    }
    EXPECT_EQ(letters.size(), buttons + std::size(kMenus));
}

TEST(MenuItems, EveryMenuHoldsItemsWhoseLettersAreApart) {
    const TMemoryWindow page;
    for (const TMenuDesign& menu : kMenus) {
        std::set<char> letters;
        for (const TCommandDesign& c : Commands()) {
            // A command run by its key alone is in no menu.
            if (c.menu != menu.menu || !c.offered(page)) continue;
            const char letter = AcceleratorOf(c.caption);
            ASSERT_NE(letter, 0) << c.caption;
            EXPECT_TRUE(letters.insert(letter).second) << c.caption << " in " << menu.caption;
        }
        EXPECT_FALSE(letters.empty()) << menu.caption;
    }
}

TEST(MenuItems, ReadWithTheirLetterAndKeyAndAreNamedWithout) {
    const struct {
        TCommand command;
        const char* text;  // as a desktop menu takes it
        const char* name;  // as screen readers announce it
    } cases[] = {
        {TCommand::Go, "実行(&G)\tAlt+G", "実行"},
        {TCommand::Help, "説明(&H)\tAlt+H", "説明"},
        {TCommand::Exit, "終了(&X)\tAlt+X", "終了"},
        {TCommand::Average, "頂点の平均(&A)\tF9", "頂点の平均"},
        {TCommand::PrevStage, "前の段階(&P)\tShift+F8", "前の段階"},
        {TCommand::SavePicture, "図を画像で保存(&P)…\tCtrl+Shift+S", "図を画像で保存…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuItemText(c.command), c.text);
        EXPECT_EQ(MenuName(CommandOf(c.command).caption), c.name);
    }
    EXPECT_EQ(MenuName(kMenus[0].caption), "ファイル");
    EXPECT_EQ(MenuName("A&&B"), "A&&B") << "a caption without a letter in brackets keeps its name";
}

// The items a menu shows, with "|" for a line: the commands the window offers, a line between
// groups but never first.
std::string Shown(const TFormMain& form, TMenu menu) {
    std::string shown;
    for (const TMenuItem& item : form.MenuItems(menu))
        shown += (item.separatorBefore ? "|" : shown.empty() ? "" : ",") + MenuName(item.command->caption);
    return shown;
}

struct TWindowWithoutAddress : TMemoryWindow {
    bool HasAddress() const override { return false; }
};

TEST(MenuItems, AMenuShowsWhatTheWindowOffersWithLinesBetweenGroups) {
    TMemoryWindow page;
    TFormMain onPage{page};
    EXPECT_EQ(Shown(onPage, TMenu::File), "開く…,保存…|図を画像で保存…|終了");
    EXPECT_EQ(Shown(onPage, TMenu::Edit), "元に戻す,やり直し|図をコピー,この図へのリンクをコピー");
    EXPECT_EQ(Shown(onPage, TMenu::Lesson), "実行|前の段階,次の段階|つるす|ささえる,てこ,三つの重心|予想,切り口を回す");
    TWindowWithoutAddress desktop;
    TFormMain onDesktop{desktop};
    EXPECT_EQ(Shown(onDesktop, TMenu::Edit), "元に戻す,やり直し|図をコピー") << "a window without an address has no link to copy";
}

}  // namespace

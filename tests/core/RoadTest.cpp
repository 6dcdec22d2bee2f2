// The pupils' roads (tests/roads/*.road) played over the reference window, which stands in for
// a platform's controls: the program's own rules, with no toolkit, walked step by step as the
// desktop and the browsers walk them.
#include "FormFixture.h"
#include "ReferencePlatform.h"
#include "core/Errors.h"
#include "program/Centres.h"
#include "program/Focus.h"
#include "program/GivenFigure.h"
#include "program/ShownTexts.h"
#include "program/VertexList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <sstream>

namespace {

using namespace pondrel;
using pondrel_test::Form;
using pondrel_test::TReferencePlatform;

// Only spaces are cut, so a tab stays. Text made of spaces alone has no first non-space character
// and comes back empty. " a b " has its first at 1 and its last at 3, so three characters from 1
// are kept: "a b".
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Empty parts between two separators are kept, but a separator at the very end adds none, since
// getline finds nothing after it: "a;b;" gives two parts, and empty text gives no parts.
std::vector<std::string> SplitOn(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, at);) parts.push_back(Trim(part));
    return parts;
}

// The stage a caption names ("6. 板は…" is stage 6); the plane without one shows none, 0.
std::string StageOfCaption(const std::string& caption) {
    return caption.empty() ? "0" : caption.substr(0, caption.find('.'));
}

// The keys an open menu takes by their names in the roads.
pondrel_test::TMenuKey MenuKeyNamed(const std::string& name) {
    using pondrel_test::TMenuKey;
    static const std::map<std::string, TMenuKey> keys = {
        {"Up", TMenuKey::Up},       {"Down", TMenuKey::Down},   {"Home", TMenuKey::Home},   {"End", TMenuKey::End},
        {"Left", TMenuKey::Left},   {"Right", TMenuKey::Right}, {"Enter", TMenuKey::Enter}, {"Space", TMenuKey::Space},
        {"Escape", TMenuKey::Escape}};
    const auto found = keys.find(name);
    return found == keys.end() ? TMenuKey::None : found->second;
}

// The names of the items of the open menu that hold: "頂点の平均,重心を分数で", or "none".
template <class Holds>
std::string ItemsWhere(const pondrel_test::TReferenceMenuBar& menus, Holds holds) {
    std::string names;
    for (const auto& item : menus.items)
        if (holds(item)) names += (names.empty() ? "" : ",") + MenuName(CommandOf(item.command).caption);
    return names.empty() ? "none" : names;
}

// An arrow key by the roads' name of it, with or without Shift: "Right", "Shift+Up".
std::optional<TKey> Arrow(std::string name) {
    if (name.rfind("Shift+", 0) == 0) name.erase(0, 6);
    if (name == "Left") return TKey::Left;
    if (name == "Right") return TKey::Right;
    if (name == "Up") return TKey::Up;
    if (name == "Down") return TKey::Down;
    return std::nullopt;
}

// The grid and the snap as the figure's link carries them: "on"/"off", and "1", "0.5" or "off".
std::string GridInLink(const std::string& query) { return query.find("&grid") != std::string::npos ? "on" : "off"; }
std::string SnapInLink(const std::string& query) {
    const auto at = query.find("&snap=");
    return at == std::string::npos ? "off" : query.substr(at + 6, query.find('&', at + 6) - at - 6);
}

// The pin of the plate hung, as the figure's link carries it: "X,Y", or "none".
std::string HangInLink(const std::string& query) {
    const auto at = query.find("&hang=");
    return at == std::string::npos ? "none" : query.substr(at + 6, query.find('&', at + 6) - at - 6);
}

// The error box's button, by the name the roads click it by.
constexpr char kErrorOk[] = "OK";

// The search runs over the tab order, so a road can name just the controls in it. A misspelt name
// throws and so ends the road instead of passing over the step.
TControl Named(const std::string& name) {
    for (TControl c : kTabOrder)
        if (AccessibleName(c) == name) return c;
    throw std::invalid_argument("no control is named " + name);
}

// A road over the reference window: its steps by name, played through the reference platform.
struct Road : Form {
    TReferencePlatform platform{window, form};
    using THow = TReferencePlatform::THow;

    // A named key pressed and released, or as `how` says.
    void Chord(const std::string& name, THow how = THow::Press) {
        TKeyPress key;
        std::function<void()> own;
        if (name == "Tab" || name == "Shift+Tab") key = {TKey::Tab, 0, false, false, name != "Tab"};
        else if (name == "Enter") key.Key = TKey::Enter;
        else if (name == "Space") key.Key = TKey::Space;
        else if (name.rfind("Alt+", 0) == 0) key = {TKey::Character, name[4], true};
        else if (name == "Ctrl+A" || name == "Ctrl+Z" || name == "Ctrl+Y") key = {TKey::Character, name[5], false, true};
        else if (name == "Ctrl+Shift+Z" || name == "Ctrl+Shift+G" || name == "Ctrl+Shift+Q" || name == "Ctrl+Shift+H" || name == "Ctrl+Shift+F" || name == "Ctrl+Shift+E" ||
                 name == "Ctrl+Shift+X") key = {TKey::Character, name.back(), false, true, true};
        else if (name == "Ctrl+G") key = {TKey::Character, 'G', false, true};
        else if (const auto arrow = Arrow(name)) key = {*arrow, 0, false, false, name.rfind("Shift+", 0) == 0};
        else if (name == "F9" || name == "F2" || name == "F4") key.Function = static_cast<std::uint8_t>(name[1] - '0');
        if (name == "Backspace") own = [&] { window.Backspace(); };
        if (name == "Ctrl+A") own = [&] { window.SelectAllByKey(); };
        if (name == "Ctrl+Z") own = [&] { window.UndoTyping(); };
        if (name == "Ctrl+Y" || name == "Ctrl+Shift+Z") own = [&] { window.RedoTyping(); };
        if (name == "End") own = [&] { window.controls[window.focus].selected = false; };
        if (name == "Escape") key = {TKey::Escape, 0x1B};
        if (name == "PageUp") key.Key = TKey::PageUp;
        if (name == "PageDown") key.Key = TKey::PageDown;
        if (name == "Shift+F5") key = {TKey::Other, 0, false, false, true, false, false, false, 5};
        if (name == "F8" || name == "Shift+F8") key = {TKey::Other, 0, false, false, name != "F8", false, false, false, 8};
        // The zoom's keys: a sign or digit by the character it types.
        for (const auto& [named, sign] : {std::pair{"Ctrl+plus", '+'}, {"Ctrl+minus", '-'}, {"Ctrl+0", '0'}, {"Ctrl+9", '9'}})
            if (name == named) {
                key = {TKey::Character, 0, false, true};
                key.Sign = sign;
            }
        platform.Stroke(key, own, how, MenuKeyNamed(name));
    }
    void Type(const std::string& text) {
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == '{') {
                const auto end = text.find('}', i);
                Chord(text.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            platform.TypeCharacter(text[i++]);
        }
    }
    // A press on the plane where the point lies at 50 pixels a unit from the plane's centre, as
    // every player finds it: after a zoom the same place on the screen holds another point.
    core::TPoint PlanePixel(const std::string& at) {
        const auto xy = SplitOn(at, ',');
        const core::TPoint centre = OriginOf({form.MivoImage.Width(), form.MivoImage.Height()});
        return {centre.X + static_cast<int>(std::nearbyint(kDots * std::stod(xy[0]))),
                centre.Y - static_cast<int>(std::nearbyint(kDots * std::stod(xy[1])))};
    }
    // "X,Y to X,Y": pressed at the first point, moved there in steps, released.
    void DragPlane(const std::string& path) {
        const auto to = path.find(" to ");
        const core::TPoint from = PlanePixel(path.substr(0, to)), end = PlanePixel(path.substr(to + 4));
        if (!platform.PressPlane(from)) return;
        constexpr int kSteps = 5;
        for (int i = 1; i <= kSteps; ++i)
            platform.DragTo({from.X + (end.X - from.X) * i / kSteps, from.Y + (end.Y - from.Y) * i / kSteps});
        Guard(window, [&] { form.MivoImageMouseUp(); });
    }
    // "X,Y X,Y to X,Y X,Y": two fingers down on the plane at the first two points, moved
    // together to the last two in steps, lifted.
    void PinchPlane(const std::string& path) {
        const auto to = path.find(" to ");
        const auto from = SplitOn(path.substr(0, to), ' '), end = SplitOn(path.substr(to + 4), ' ');
        platform.PinchPlane(PlanePixel(from.at(0)), PlanePixel(from.at(1)), PlanePixel(end.at(0)),
                            PlanePixel(end.at(1)), now);
    }
    // "X,Y by N": the pointer there, the wheel turned N notches (up positive) with Ctrl held.
    void WheelPlane(const std::string& how) {
        const auto by = how.find(" by ");
        const core::TPoint at = PlanePixel(how.substr(0, by));
        const double notches = std::stod(how.substr(by + 4));
        if (platform.ErrorOpen() || !form.TakesWheel(true)) return;
        Guard(window, [&] { form.MivoImageMouseMove(at.X, at.Y); });
        Guard(window, [&] { form.MivoImageWheel(at.X, at.Y, notches); });
    }
    void Click(const std::string& name) {
        if (platform.ErrorOpen()) {
            if (name == kErrorOk) platform.CloseError();
            return;
        }
        platform.Click(Named(name));
    }
    // "NAME" or "NAME > ITEM": a click (or a tap) on the menu of that name on the bar, then on its
    // item of that name.
    void Menu(const std::string& path) {
        const auto parts = SplitOn(path, '>');
        platform.menus.ClickMenu(parts.at(0));
        if (parts.size() > 1) platform.menus.ClickItem(parts.at(1));
    }
    // The address as a browser decodes it ("+" a space; the roads write no "%"), handed over as
    // the page hands it.
    void Open(const std::string& query) {
        TAddress address;
        for (std::string item : SplitOn(query.substr(1), '&')) {
            std::replace(item.begin(), item.end(), '+', ' ');
            const auto is = item.find('=');
            address.emplace_back(item.substr(0, is), is == std::string::npos ? "" : item.substr(is + 1));
        }
        Guard(window, [&] { form.OpenAddress(address); });
    }

    // The page loaded again at the address it shows (a reload, a bookmark): a new window and form,
    // in the same places, opening the query the old form's figure gave the address.
    void Reload() {
        const std::string query = "?" + form.FigureQuery();
        form.~TFormMain();
        window.~TMemoryWindow();
        new (&window) TMemoryWindow();
        new (&form) TFormMain(window);
        pondrel_test::StartForm(form);
        platform.closedErrors = 0;
        Open(query);
    }

    // A figure file dropped on the window, its lines apart by "\n" in the road; none while the
    // error box, which is modal, is open.
    void Drop(std::string text) {
        for (std::size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
        if (!platform.ErrorOpen()) form.FigureFileChosen([&] { return text; });
    }

    // Taps in two lines of a road are apart in time; the two of a double tap a tenth of a second.
    static constexpr double kBetweenLines = 10000, kDoubleTapApart = 100;
    double now = 0;
    void Step(const std::string& step) {
        now += kBetweenLines;
        if (step.rfind("open ", 0) == 0) Open(step.substr(5));
        else if (step.rfind("menu ", 0) == 0 || step.rfind("tap menu ", 0) == 0) Menu(step.substr(step.find("menu ") + 5));
        else if (step == "reload") Reload();
        else if (step.rfind("drop ", 0) == 0) Drop(step.substr(5));
        else if (step.rfind("type ", 0) == 0) Type(step.substr(5));
        else if (step.rfind("click plane ", 0) == 0) platform.PressPlane(PlanePixel(step.substr(12)));
        else if (step.rfind("tap plane ", 0) == 0) platform.TapPlane(PlanePixel(step.substr(10)), now);
        else if (step.rfind("double tap plane ", 0) == 0) {
            platform.TapPlane(PlanePixel(step.substr(17)), now);
            platform.TapPlane(PlanePixel(step.substr(17)), now + kDoubleTapApart);
        } else if (step.rfind("pinch plane ", 0) == 0) PinchPlane(step.substr(12));
        else if (step.rfind("drag plane ", 0) == 0) DragPlane(step.substr(11));
        else if (step.rfind("Ctrl+wheel plane ", 0) == 0) WheelPlane(step.substr(17));
        else if (step.rfind("click ", 0) == 0) Click(step.substr(6));
        else if (step.rfind("press ", 0) == 0) Chord(step.substr(6), THow::Down);
        else if (step.rfind("release ", 0) == 0) Chord(step.substr(8), THow::Up);
        else if (step.rfind("hold ", 0) == 0) Chord(step.substr(5), THow::Hold);
        else Chord(step);
    }

    const pondrel_test::TReferenceMenuBar& menus() const { return platform.menus; }

    // Why the check does not hold, or nothing.
    std::optional<std::string> Broken(const std::string& check) {
        const auto is = check.find('=');
        const std::string what = check.substr(0, is), want = is == std::string::npos ? "" : check.substr(is + 1);
        std::string have;
        if (what == "focus") have = window.focus == TControl::Window ? "none" : AccessibleName(window.focus);
        else if (what == "selected")
            have = IsBox(window.focus) && window.State(window.focus).selected ? Trim(window.Text(window.focus)) : "none";
        else if (what == "mark")
            have = window.focusMarked && (IsButton(window.focus) || window.focus == TControl::MemoSetsumei || window.focus == kPlane)
                       ? "shown" : "none";
        else if (what == "grid") have = GridInLink(FigureQuery());
        else if (what == "snap") have = SnapInLink(FigureQuery());
        else if (what == "hang") have = HangInLink(FigureQuery());
        else if (what == "go") have = window.Enabled(TControl::BitBtnGo) ? "on" : "off";
        else if (what == "prev" || what == "next")
            have = window.Enabled(what == "prev" ? TControl::BitBtnPrev : TControl::BitBtnNext) ? "on" : "off";
        else if (what == "note") have = window.Visible(TControl::MemoSetsumei) ? "shown" : "hidden";
        else if (what == "presenting") have = window.fullScreen ? "on" : "off";
        else if (what == "average" || what == "exact")
            have = window.Text(what == "average" ? TControl::BitBtnAverage : TControl::BitBtnExact).rfind(kSwitchOn, 0) == 0
                       ? "on" : "off";
        else if (what == "error")
            have = platform.ErrorOpen() ? core::ErrorBoxText(window.errors[platform.closedErrors]) : "none";
        else if (what == "address") have = form.FigureQuery();
        else if (what == "qr") have = window.linkCodeShown ? "shown" : "none";
        else if (what == "ended") return window.closed ? std::nullopt : std::optional<std::string>("not ended");
        else if (what == "G" && !window.Visible(TControl::PanelG)) have = "hidden";
        else if (what == "stage") have = StageOfCaption(window.controls[TControl::MivoImage].description);
        else if (what == "menu") have = menus().Opened() ? MenuName(kMenus[menus().open].caption) : "none";
        else if (what == "item")
            have = menus().active >= 0 ? MenuName(CommandOf(menus().items[menus().active].command).caption) : "none";
        else if (what == "checked") have = ItemsWhere(menus(), [](const auto& item) { return item.checked; });
        else if (what == "disabled") have = ItemsWhere(menus(), [](const auto& item) { return !item.enabled; });
        else if (what.size() == 1 && std::string("PABCDG").find(what[0]) != std::string::npos) {
            const int row = static_cast<int>(std::string(kRowLetters.data()).find(what[0]));
            have = Trim(window.Text(kBoxes[2 * row])) + "," + Trim(window.Text(kBoxes[2 * row + 1]));
        } else {
            return "no such check";
        }
        if (have == want) return std::nullopt;
        return what + " is " + have;
    }
};

// Every platform's roads, the page's own (page/: its address, which the desktop's command line
// refuses before any window opens, and fingers) and the desktop's own (desktop/: the keys a
// browser keeps for itself, the wheel).
std::vector<std::string> RoadNames() {
    std::vector<std::string> roads;
    for (const std::string folder : {"", "page/", "desktop/"})
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PONDREL_ROADS) / folder))
            if (entry.path().extension() == ".road") roads.push_back(folder + entry.path().stem().string());
    std::sort(roads.begin(), roads.end());
    return roads;
}

struct RoadTest : Road, testing::WithParamInterface<std::string> {
    // Plays the road, line by line: each step, then what the line's checks find (the step, the
    // check and why it does not hold).
    void Play(const std::function<void(int number, const std::string& step, const std::string& checks)>& after) {
        std::ifstream in(std::filesystem::path(PONDREL_ROADS) / (GetParam() + ".road"));
        ASSERT_TRUE(in) << GetParam();
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (Trim(line).empty() || Trim(line)[0] == '#') continue;
            const auto bar = line.find('|');
            Step(Trim(line.substr(0, bar)));
            after(number, Trim(line.substr(0, bar)), bar == std::string::npos ? "" : line.substr(bar + 1));
        }
    }

    // The letters each face holds on a page, by family (program/ShownTexts.h): the letters of the
    // program's texts in it, and printable ASCII where the face holds it.
    static std::map<std::string, std::set<std::string>>& FaceLetters() {
        static std::map<std::string, std::set<std::string>> letters;
        return letters;
    }
    // Written out before any road's form is made: the texts come from a form of their own.
    static void SetUpTestSuite() {
        if (!FaceLetters().empty()) return;
        pondrel_test::UseTestFace();
        for (const TFaceTexts& face : ShownTexts()) {
            std::set<std::string>& letters = FaceLetters()[face.family];
            for (const auto& texts : {face.texts, face.drawn})
                for (const std::string& text : texts)
                    for (const std::string& letter : Letters(text)) letters.insert(letter);
            for (char c = ' '; face.ascii && c < 0x7F; ++c) letters.insert(std::string(1, c));
        }
    }
    // The characters of UTF-8 text, each as its bytes, the line breaks left out.
    static std::vector<std::string> Letters(const std::string& text) {
        std::vector<std::string> letters;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t length = 1;
            while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
            if (text[i] != '\n') letters.push_back(text.substr(i, length));
            i += length;
        }
        return letters;
    }
    // What the window shows now that its face lacks: each text with its family.
    std::vector<std::string> Unheld() {
        std::vector<std::pair<std::string, std::string>> shown;  // family, text
        for (const TControlDesign& c : kControls) shown.emplace_back(FamilyOf(c.control), window.Text(c.control));
        for (const std::string& message : window.errors) shown.emplace_back(WindowFamily(), core::ErrorBoxText(message));
        for (const TControlDesign& c : kControls)
            if (c.tipBelow) shown.emplace_back(WindowFamily(), window.State(c.control).toolTip);
        const std::string picture = form.MivoImage.Canvas().Font().Family;
        shown.emplace_back(picture, window.State(kPlane).description);
        for (const std::string& line : CentresCaption()) shown.emplace_back(picture, line);
        std::vector<std::string> unheld;
        for (const auto& [family, text] : shown)
            for (const std::string& letter : Letters(text))
                if (!FaceLetters()[family].count(letter)) unheld.push_back("'" + letter + "' of '" + text + "' in " + family);
        return unheld;
    }
};

TEST_P(RoadTest, HoldsOverTheReferenceWindow) {
    Play([&](int number, const std::string& step, const std::string& checks) {
        for (const std::string& check : SplitOn(checks, ';'))
            if (!check.empty())
                if (const auto broken = Broken(check))
                    ADD_FAILURE() << "line " << number << ": " << step << " | " << check << ": " << *broken;
    });
}

// Every letter the window shows along the road is in the face it shows in, as a page ships its
// faces cut down to the program's texts: none shows in a fallback face.
TEST_P(RoadTest, ShowsNoLetterItsFaceLacks) {
    Play([&](int number, const std::string& step, const std::string&) {
        for (const std::string& unheld : Unheld()) ADD_FAILURE() << "line " << number << ": " << step << ": " << unheld;
    });
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadTest, testing::ValuesIn(RoadNames()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
});

}  // namespace

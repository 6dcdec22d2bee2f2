/*
 * Opens a described figure in the main window and, in the other direction, writes the figure shown
 * as the query of an address. An address and a figure file both become a list of name and value
 * pairs for OpenItems, which refuses repeated items, reads the values into locals, then changes
 * the window step by step. The table kFigureItems ties the two directions together: its names
 * decide which pairs belong to the figure, and its functions read the current state back for
 * FigureQuery. That state lives in the shared window, Lesson() and the vertices, so order matters:
 * the vertices go in before whatever depends on the figure.
 */
#include "program/GivenFigure.h"

#include "program/Balance.h"
#include "program/Centres.h"
#include "program/ConstructionPicture.h"
#include "program/Controls.h"
#include "program/Design.h"
#include "program/FigureFile.h"
#include "program/FormMain.h"
#include "program/GoVerdict.h"
#include "program/Guess.h"
#include "program/Grid.h"
#include "program/Hang.h"
#include "program/Lever.h"
#include "program/Lesson.h"
#include "program/Snap.h"
#include "program/Steps.h"
#include "program/Zoom.h"
#include "program/VertexList.h"
#include "program/Vertices.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>

namespace pondrel {

namespace {

void WriteBoxes(const TVertexTexts& texts) {
    for (int i = 0; i < kVertexBoxCount; ++i) Window().SetText(kVertexBoxes[i], texts[i]);
}

// A figure too large to draw has a coordinate too far from the origin for its pixel or for the
// areas the validity test computes: the farthest one, with its pair ('1e307' in '1e307,0').
std::string TooLargeToDraw(const TVertexTexts& texts, const std::string& failure, std::string_view option,
                           TLanguage language) {
    std::size_t largest = 0;
    double size = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double value = std::fabs(core::ToDouble(core::StrToFloat(texts[i])));
        if (value > size) {
            largest = i;
            size = value;
        }
    }
    // The texts alternate x and y, so clearing the lowest bit gives the x of the same vertex:
    // index 5, C's y, gives 4, and the pair is texts 4 and 5.
    const std::size_t x = largest & ~std::size_t{1};
    const std::string coordinate = "'" + texts[largest] + "'", pair = "'" + texts[x] + "," + texts[x + 1] + "'";
    return language == TLanguage::English
               ? std::string(option) + ": the figure is too large to draw (" + failure +
                     "); its largest coordinate is " + coordinate + " in " + pair + "."
               : std::string(option) + ": " + kTooLargeToDraw + "（" + failure + "）。いちばん大きい座標は " + pair +
                     " の " + coordinate + " です";
}

// An item as the messages name it: the address's "vertices=", "go"; a file's "3行目 vertices".
using TLabel = std::string (*)(const TFigureItem& item, std::size_t at);

std::string AddressLabel(const TFigureItem& item, std::size_t) { return std::string(item.name) + (item.value ? "=" : ""); }
std::string FileLabel(const TFigureItem& item, std::size_t line) { return std::to_string(line) + "行目 " + item.name; }

}  // namespace

std::optional<std::string> ShowGivenFigure(const TVertexTexts& texts, std::string_view option, TLanguage language) {
    TVertexTexts shown;
    // The old texts have to be copied before WriteBoxes replaces them, because they are what the
    // refusal below puts back.
    for (int i = 0; i < kVertexBoxCount; ++i) shown[i] = Window().Text(kVertexBoxes[i]);
    WriteBoxes(texts);
    try {
        RefreshFigure();
        return {};
    } catch (const core::EError& e) {
        WriteBoxes(shown);
        // Putting the texts back is not enough: the figure has to be refreshed from them too. A
        // raise from this second refresh is not caught here and reaches the caller.
        RefreshFigure();
        return TooLargeToDraw(texts, e.Message(), option, language);
    }
}

std::string NoSuchStage(std::string_view text, std::string_view option, TLanguage language) {
    const std::string last = std::to_string(kStageCount), given = "'" + std::string(text) + "'";
    return language == TLanguage::English
               ? std::string(option) + " must be a whole number from 1 to " + last + ", not " + given + "."
               : std::string(option) + ": 段階は1から" + last + "までの整数です。" + given + " ではありません";
}

std::string GivenTwice(std::string_view option, TLanguage language) {
    return language == TLanguage::English ? std::string(option) + " is given more than once."
                                          : std::string(option) + " が2回以上指定されています";
}

std::string GoIsOff(std::string_view option, TLanguage language) {
    const std::string by = option.empty() ? "" : std::string(option) + ": ";
    return language == TLanguage::English ? by + "Go is off for this figure: " + GoOffReason() + "."
                                          : by + "この図形では実行できません（" + GoOffReason() + "）";
}

std::optional<std::string> ReadSnap(std::string_view text, double& step, std::string_view option, TLanguage language) {
    // The text is compared as it stands, so "1.0" or " 1" is refused. On a refusal step keeps the
    // value the caller gave it.
    if (text == "1" || text == "0.5") {
        step = text == "1" ? 1.0 : 0.5;
        return {};
    }
    const std::string given = "'" + std::string(text) + "'";
    return language == TLanguage::English
               ? std::string(option) + " must be 1 (whole units) or 0.5 (half units), not " + given + "."
               : std::string(option) + ": そろえる目盛りは 1（1目盛り）か 0.5（半目盛り）です。" + given + " ではありません";
}

void ShowGivenView(bool grid, double snapStep) {
    if (grid) ShowGrid(true);
    // A step of 1 gives ShowSnap(true, false) and 0.5 gives ShowSnap(true, true). The exact
    // comparison works because 0.5 has an exact double.
    if (snapStep != 0) ShowSnap(true, snapStep == 0.5);
}

bool OpenGivenGo() {
    if (!Window().Enabled(TControl::BitBtnGo)) return false;
    FormMain->BitBtnGoClick();
    return true;
}

bool OpenGivenLever() {
    if (!CanShowLever()) return false;
    // SwitchLever is called just when the lever is not shown yet, so asking for a lever that is
    // already there changes nothing.
    if (!LeverShown()) SwitchLever();
    return true;
}

namespace {

// Opens the items as the desktop's options of the same names do, each at most once, at[i] being
// the place of address[i] that the messages name (a file's line). Whole, the items say the
// switches exactly, off where they are not given; otherwise they only switch on.
void OpenItems(const TAddress& address, const std::vector<std::size_t>& at, TLabel label, bool whole) {
    constexpr TLanguage kJapanese = TLanguage::Japanese;
    // The index comes from the item's address in memory, so the argument must be a reference to an
    // element of address, not a copy. Where at is not empty it needs an entry for each item.
    const auto place = [&](const auto& item) { return at.empty() ? 0 : at[static_cast<std::size_t>(&item - address.data())]; };
    for (const auto& item : address) {
        const TFigureItem* known = FigureItemNamed(item.first);
        if (known && std::count_if(address.data(), &item, [&](const auto& before) { return before.first == item.first; }))
            throw core::EError(GivenTwice(label(*known, place(item)), kJapanese));
    }
    // Gives a pointer into address, or null where the item is absent. A switch counts by being
    // present; its value is not looked at.
    const auto given = [&](std::string_view name) -> const std::pair<std::string, std::string>* {
        const auto item =
            std::find_if(address.begin(), address.end(), [&](const auto& item) { return item.first == name; });
        return item == address.end() ? nullptr : &*item;
    };
    // The name must be one of kFigureItems, since the result of FigureItemNamed is dereferenced
    // without a test.
    const auto named = [&](std::string_view name) { return label(*FigureItemNamed(name), given(name) ? place(*given(name)) : 0); };
    // From here down to the guess, values are read into locals and a bad one raises, so the window
    // has not been touched when that happens. A new item with a value should be read in this part
    // too.
    std::optional<TVertexTexts> texts;
    if (const auto* list = given("vertices")) {
        texts.emplace();
        if (auto wrong = ReadVertexList(list->second, *texts, named("vertices"), kJapanese)) throw core::EError(*wrong);
    }
    // Stays kPlateOnly where no stage is given; in the same way a zoom or a snap of 0 below means
    // that none was asked for.
    int stage = kPlateOnly;
    if (const auto* text = given("stage"))
        if (auto wrong = ReadStage(text->second, stage, named("stage"), kJapanese)) throw core::EError(*wrong);

    int zoom = 0;
    if (const auto* text = given("zoom"))
        if (auto wrong = ReadZoom(text->second, zoom, named("zoom"), kJapanese)) throw core::EError(*wrong);
    double snap = 0;
    if (const auto* text = given("snap"))
        if (auto wrong = ReadSnap(text->second, snap, named("snap"), kJapanese)) throw core::EError(*wrong);

    // A pin the plate hangs from, and one it stands on: an x,y pair each, as in the vertex list.
    std::optional<TRealPoint> hangPin, pin;
    const auto readPin = [&](std::string_view name, std::optional<TRealPoint>& to) {
        if (const auto* text = given(name)) {
            TPointTexts texts;
            if (auto wrong = ReadPoint(text->second, texts, named(name), kJapanese)) throw core::EError(*wrong);
            to = TRealPoint{core::ToDouble(core::StrToFloat(texts[0])), core::ToDouble(core::StrToFloat(texts[1]))};
        }
    };
    readPin("hang", hangPin);
    readPin("balance", pin);
    std::optional<TRealPoint> guess;
    // emplace makes the point that ReadGuess fills in. A refusal raises at once, so a half-read
    // guess does not reach ShowGuess.
    if (const auto* text = given("guess"))
        if (auto wrong = ReadGuess(text->second, guess.emplace(), named("guess"), kJapanese)) throw core::EError(*wrong);

    const bool average = given("average"), exact = given("exact"), go = given("go");
    const bool frame = given("frame");
    // The window changes from here on. For a file the switch is set where it differs from what is
    // shown, so a frame the file does not name is turned off; an address without it leaves the
    // frame alone.
    if (whole ? frame != Lesson().Balance.Frame : frame) ShowFrame(frame);
    if (whole ? average != Lesson().AverageShown || exact != Lesson().ExactShown : average || exact)
        ShowCentres(average, exact);
    if (texts)
        if (auto wrong = ShowGivenFigure(*texts, named("vertices"), kJapanese)) throw core::EError(*wrong);
    // The view once the figure is shown: a figure refused leaves the view as it was too.
    if (whole) {
        // A file sets both explicitly: without "grid" this is ShowGrid(false), and without "snap"
        // it is ShowSnap(false, false).
        ShowGrid(given("grid"));
        ShowSnap(snap != 0, snap == 0.5);
    } else {
        ShowGivenView(given("grid"), snap);
    }
    // A file without a zoom goes back to kActualZoom, and SetZoom is skipped if the plane is
    // already there. An address without one keeps the current zoom.
    if (zoom || (whole && Lesson().View.Zoom != kActualZoom)) SetZoom(zoom ? zoom : kActualZoom);
    if (whole && !pin && Supporting()) LeaveSupport();
    if (whole && !given("lever") && LeverShown()) LeaveLever();
    if (pin) {
        // Tests the vertices now in place, so it has to follow ShowGivenFigure. The pin needs a
        // valid quadrilateral, not the Go button being enabled.
        if (!QuadrilateralIsValid()) throw core::EError(GoIsOff(named("balance"), kJapanese));
        PlacePin(*pin);
    }
    if (given("lever") && !OpenGivenLever()) throw core::EError(GoIsOff(named("lever"), kJapanese));
    // For a file without a guess, the empty optional is passed on when a guess is still marked, so
    // the old one does not stay beside the new figure.
    if (guess || (whole && GuessPoint())) ShowGuess(guess);
    // Whatever follows needs Go, so a figure that Go is off for still opens without error if it
    // asks for no stage, go or hang.
    if (!go && stage == kPlateOnly && !hangPin) return;
    if (!Window().Enabled(TControl::BitBtnGo))
        throw core::EError(GoIsOff(named(stage != kPlateOnly ? "stage" : go ? "go" : "hang"), kJapanese));
    // A stage takes precedence over go: for "go&stage=6" OpenGivenStage alone is called, and the
    // branch below is not run.
    if (stage != kPlateOnly) {
        OpenGivenStage(stage);
    } else if (go) {
        ConstructCentroid();
        ShowCentroid();
    }
    if (hangPin) HangAtRest(*hangPin);
}

}  // namespace

// The list of places can be empty because AddressLabel ignores the place it is given.
void OpenAddress(const TAddress& address) { OpenItems(address, {}, AddressLabel, false); }

void OpenFigureFile(std::string_view text) {
    std::vector<std::size_t> lines;
    const TAddress items = ReadFigureFile(text, lines);
    // OpenItems sets the centres before the figure can be refused, so their state is noted first.
    // Reading the file stays outside the try: if that raises, there is nothing to put back.
    const bool average = Lesson().AverageShown, exact = Lesson().ExactShown;
    try {
        OpenItems(items, lines, FileLabel, true);
    } catch (...) {
        if (average != Lesson().AverageShown || exact != Lesson().ExactShown) ShowCentres(average, exact);
        throw;
    }
}

}  // namespace pondrel

namespace pondrel {

namespace {

// A value as encodeURIComponent writes it: what a pupil typed (an "&", a "#", a space) stays a
// value of its item, and the browser decodes it back to the same text.
std::string UriComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Where char is signed, a byte above 0x7F would be negative and the shift below would
        // index outside kHex. Each byte is encoded by itself: "&" (0x26) becomes "%26", and a
        // UTF-8 "あ" becomes "%E3%81%82".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            std::string_view("-_.!~*'()").find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
    }
    return encoded;
}

// A box's text without the spaces "%5.2f" pads it with, nor a pupil's around it.
std::string_view Trimmed(std::string_view text) {
    // The result is a view into the argument, so it must not outlive that text; VertexText copies
    // it into a string for this reason. Text of nothing but white space gives an empty view.
    const auto first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n\v\f\r") - first + 1);
}

// A value in an address: as encodeURIComponent writes it, but the commas and spaces of a vertex
// list as a person reads them, "0,0+4,0+4,2+0,4" (the browser decodes "+" as a space).
std::string AddressValue(std::string_view text) {
    std::string encoded;
    // A "+" that was typed goes through UriComponent and becomes "%2B", so it stays distinct from
    // the "+" that stands for a space.
    for (const char c : text) encoded += c == ' ' ? std::string("+") : c == ',' ? std::string(",") : UriComponent({&c, 1});
    return encoded;
}

// The shortest decimal that reads back as the value, without an exponent, as a person writes it
// (0.125, 500000000); -0 keeps its sign, which makes it another vertex than 0.
std::string PlainDecimal(double value) {
    // Zero is handled apart because -0 == 0 holds; signbit is what tells them apart.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const core::TDecimal decimal = core::ShortestDecimal(value);
    const bool negative = decimal.Digits[0] == '-';
    std::string digits = decimal.Digits.substr(negative ? 1 : 0);
    if (decimal.Exponent >= 0) {
        digits.append(static_cast<std::size_t>(decimal.Exponent), '0');
    } else {
        const auto fraction = static_cast<std::size_t>(-decimal.Exponent);
        // Pads so that a digit stands before the point. For 0.05 the digits are "5" and the
        // exponent -2: two zeros make "005", and the point goes in at 1, giving "0.05". For 1.5,
        // "15" with -1 needs no padding.
        if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
        digits.insert(digits.size() - fraction, ".");
    }
    return (negative ? "-" : "") + digits;
}

// A box's text as the pupil typed it; but where the box shows its stored value rounded (0.13 for
// 0.125 typed), the shortest decimal that reads back as that value, so that the figure opened
// again is the same figure, its fractions included.
std::string VertexText(int box) {
    const std::string text(Trimmed(Window().Text(kVertexBoxes[box])));
    // Boxes go in pairs, x then y, in the order A to D: box 5 is C's Y.
    const TRealPoint& vertex = *std::array{&PtA, &PtB, &PtC, &PtD}[static_cast<std::size_t>(box / 2)];
    const double stored = box % 2 ? vertex.Y : vertex.X;
    if (text != Trimmed(core::FormatFloat52(stored))) return text;
    const double shown = core::StrToFloat(text);
    // The bytes are compared, not the values, so that 0 and -0 count as different. A box showing
    // 0.13 for a stored 0.13 keeps its text, while one showing it for 0.125 gives "0.125".
    return std::memcmp(&shown, &stored, sizeof stored) == 0 ? text : PlainDecimal(stored);
}

std::optional<std::string> ShownVertices() {
    std::string list;
    // A comma goes before each y and a space before each x but the first, as in "0,0 4,0 4,2 0,4";
    // AddressValue later turns the spaces into "+".
    for (int i = 0; i < kVertexBoxCount; ++i) list += (i == 0 ? "" : i % 2 ? "," : " ") + VertexText(i);
    return list;
}
// An empty string means on and no value means off, so callers must test whether there is a value,
// not whether the text is empty.
std::optional<std::string> On(bool on) { return on ? std::optional<std::string>("") : std::nullopt; }
std::optional<std::string> ShownGo() { return On(Window().Visible(TControl::PanelG)); }
std::optional<std::string> ShownAverage() { return On(Lesson().AverageShown); }
std::optional<std::string> ShownExact() { return On(Lesson().ExactShown); }
std::optional<std::string> ShownZoom() {
    const int zoom = Lesson().View.Zoom;
    // The usual scale is left out; a file that does not name a zoom opens at kActualZoom anyway.
    return zoom == kActualZoom ? std::nullopt : std::optional<std::string>(std::to_string(zoom));
}
std::optional<std::string> ShownGrid() { return On(Lesson().View.Grid); }
std::optional<std::string> ShownSnap() {
    const TView& view = Lesson().View;
    // Writes the two texts that ReadSnap accepts, so the two must change together.
    return view.Snap ? std::optional<std::string>(view.HalfUnits ? "0.5" : "1") : std::nullopt;
}
// The pin of a plate hung once and shown from it: where the address opens it at rest.
std::optional<std::string> ShownHang() {
    const THang& hang = Lesson().Hang;
    // The item holds a single pin, so a plate with none or with several gives no "hang" at all.
    if (hang.Pins.size() != 1) return std::nullopt;
    return PlainDecimal(hang.Pins[0].X) + "," + PlainDecimal(hang.Pins[0].Y);
}
std::optional<std::string> ShownBalance() {
    const TBalanceShown& balance = Lesson().Balance;
    // While the plate is being supported but has no pin yet, there is no point to write.
    if (!balance.Supporting || !balance.Pin) return std::nullopt;
    return PlainDecimal(balance.Pin->X) + "," + PlainDecimal(balance.Pin->Y);
}
std::optional<std::string> ShownLever() { return On(Lesson().Balance.Lever); }
std::optional<std::string> ShownFrame() { return On(Lesson().Balance.Frame); }
std::optional<std::string> ShownGuess() {
    const auto point = GuessPoint();
    return point ? std::optional<std::string>(PlainDecimal(point->X) + "," + PlainDecimal(point->Y)) : std::nullopt;
}
std::optional<std::string> ShownStage() {
    const int stage = Lesson().StageShown;
    return stage == kPlateOnly ? std::nullopt : std::optional<std::string>(std::to_string(stage));
}

// The order here is the order of the query. Each name OpenItems asks for must stand here, spelled
// the same. An entry added here is written and checked for repetition at once, but opens nothing
// until OpenItems handles it.
const TFigureItem kFigureItems[] = {
    {"vertices", true, ShownVertices,
     "The vertices A, B, C, D as four x,y pairs, as --vertices takes them: the boxes' texts, with every decimal of a "
     "value typed beyond what its box shows."},
    {"go", false, ShownGo, "Go's construction is shown (--go)."},
    {"average", false, ShownAverage, "The vertices' average is marked (--average)."},
    {"exact", false, ShownExact, "G is shown as fractions (--exact)."},
    {"stage", true, ShownStage, "Stage <value> of the construction is shown (--stage)."},
    {"zoom", true, ShownZoom, "The plane's scale, in percent of 50 pixels a unit (--zoom)."},
    {"grid", false, ShownGrid, "The grid and the axes are shown under the figure (--grid)."},
    {"snap", true, ShownSnap, "Clicks and drags land on whole units (1) or half units (0.5) (--snap)."},
    {"hang", true, ShownHang, "The plate hangs at rest from the pin at the x,y pair (--hang)."},
    {"frame", false, ShownFrame, "The wire frame's centre F is marked beside G and M (--frame)."},
    {"balance", true, ShownBalance, "The plate stands on a pin at <value>, x,y, and shows which way it tips (--balance)."},
    {"lever", false, ShownLever, "The plate is weighed as two triangles on a lever over Go's picture (--lever)."},
    {"guess", true, ShownGuess, "The pupil's guess of G, an x,y pair, marked beside G after Go (--guess)."},
};

}  // namespace

std::span<const TFigureItem> FigureItems() { return kFigureItems; }

const TFigureItem* FigureItemNamed(std::string_view name) {
    for (const TFigureItem& item : kFigureItems)
        if (name == item.name) return &item;
    // Null is an ordinary answer: OpenItems uses it to let items pass that are not the figure's.
    return nullptr;
}

std::string FigureQuery() {
    std::string query;
    for (const TFigureItem& item : FigureItems())
        if (const auto value = item.shown()) {
            // Names go in unencoded, so they must need no escaping; values go through
            // AddressValue. The "&" is added before each item but the first one written, so items
            // that are not shown leave no gap.
            query += (query.empty() ? "" : "&") + std::string(item.name);
            if (item.value) query += "=" + AddressValue(*value);
        }
    return query;
}

}  // namespace pondrel

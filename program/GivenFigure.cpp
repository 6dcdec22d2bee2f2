#include "program/GivenFigure.h"

#include "program/Centres.h"
#include "program/ConstructionPicture.h"
#include "program/Controls.h"
#include "program/Design.h"
#include "program/FormMain.h"
#include "program/GoVerdict.h"
#include "program/Grid.h"
#include "program/Lesson.h"
#include "program/Snap.h"
#include "program/Steps.h"
#include "program/Zoom.h"
#include "program/Vertices.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <algorithm>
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
    const std::size_t x = largest & ~std::size_t{1};
    const std::string coordinate = "'" + texts[largest] + "'", pair = "'" + texts[x] + "," + texts[x + 1] + "'";
    return language == TLanguage::English
               ? std::string(option) + ": the figure is too large to draw (" + failure +
                     "); its largest coordinate is " + coordinate + " in " + pair + "."
               : std::string(option) + ": " + kTooLargeToDraw + "（" + failure + "）。いちばん大きい座標は " + pair +
                     " の " + coordinate + " です";
}

// The address's items, each as the desktop's option of its name, and whether it takes a value.
struct TAddressOption {
    const char* name;
    bool value;
};
constexpr TAddressOption kAddressOptions[] = {
    {"vertices", true}, {"go", false}, {"stage", true}, {"average", false}, {"exact", false},
    {"zoom", true},      {"grid", false},     {"snap", true}};

// The item as the messages name it: "vertices=", "go".
std::string Named(const TAddressOption& option) { return std::string(option.name) + (option.value ? "=" : ""); }

const TAddressOption& Option(std::string_view name) {
    return *std::find_if(std::begin(kAddressOptions), std::end(kAddressOptions),
                         [&](const TAddressOption& option) { return name == option.name; });
}

}  // namespace

std::optional<std::string> ShowGivenFigure(const TVertexTexts& texts, std::string_view option, TLanguage language) {
    TVertexTexts shown;
    for (int i = 0; i < kVertexBoxCount; ++i) shown[i] = Window().Text(kVertexBoxes[i]);
    WriteBoxes(texts);
    try {
        RefreshFigure();
        return {};
    } catch (const core::EError& e) {
        WriteBoxes(shown);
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
    if (snapStep != 0) ShowSnap(true, snapStep == 0.5);
}

bool OpenGivenGo() {
    if (!Window().Enabled(TControl::BitBtnGo)) return false;
    FormMain->BitBtnGoClick();
    return true;
}

void OpenAddress(const TAddress& address) {
    constexpr TLanguage kJapanese = TLanguage::Japanese;
    for (const TAddressOption& option : kAddressOptions)
        if (std::count_if(address.begin(), address.end(), [&](const auto& item) { return item.first == option.name; }) >
            1)
            throw core::EError(GivenTwice(Named(option), kJapanese));
    const auto given = [&](std::string_view name) -> const std::string* {
        const auto item =
            std::find_if(address.begin(), address.end(), [&](const auto& item) { return item.first == name; });
        return item == address.end() ? nullptr : &item->second;
    };
    std::optional<TVertexTexts> texts;
    if (const std::string* list = given("vertices")) {
        texts.emplace();
        if (auto wrong = ReadVertexList(*list, *texts, Named(Option("vertices")), kJapanese)) throw core::EError(*wrong);
    }
    int stage = kPlateOnly;
    if (const std::string* text = given("stage"))
        if (auto wrong = ReadStage(*text, stage, Named(Option("stage")), kJapanese)) throw core::EError(*wrong);

    int zoom = 0;
    if (const std::string* text = given("zoom"))
        if (auto wrong = ReadZoom(*text, zoom, Named(Option("zoom")), kJapanese)) throw core::EError(*wrong);
    double snap = 0;
    if (const std::string* text = given("snap"))
        if (auto wrong = ReadSnap(*text, snap, Named(Option("snap")), kJapanese)) throw core::EError(*wrong);

    const bool average = given("average"), exact = given("exact"), go = given("go");
    if (average || exact) ShowCentres(average, exact);
    if (zoom) SetZoom(zoom);
    ShowGivenView(given("grid"), snap);
    if (texts)
        if (auto wrong = ShowGivenFigure(*texts, Named(Option("vertices")), kJapanese)) throw core::EError(*wrong);
    if (!go && stage == kPlateOnly) return;
    if (!Window().Enabled(TControl::BitBtnGo))
        throw core::EError(GoIsOff(Named(Option(stage != kPlateOnly ? "stage" : "go")), kJapanese));
    if (stage != kPlateOnly) {
        OpenGivenStage(stage);
    } else {
        ConstructCentroid();
        ShowCentroid();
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
    const auto first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n\v\f\r") - first + 1);
}

}  // namespace

std::string FigureQuery() {
    std::string query = "vertices=";
    for (int i = 0; i < kVertexBoxCount; ++i) {
        if (i > 0) query += i % 2 ? "," : "+";
        query += UriComponent(Trimmed(Window().Text(kVertexBoxes[i])));
    }
    if (Window().Visible(TControl::PanelG)) query += "&go";
    const TLesson& lesson = Lesson();
    if (lesson.AverageShown) query += "&average";
    if (lesson.ExactShown) query += "&exact";
    if (lesson.StageShown != kPlateOnly) query += "&stage=" + std::to_string(lesson.StageShown);
    if (lesson.View.Zoom != kActualZoom) query += "&zoom=" + std::to_string(lesson.View.Zoom);
    if (lesson.View.Grid) query += "&grid";
    if (lesson.View.Snap) query += lesson.View.HalfUnits ? "&snap=0.5" : "&snap=1";
    return query;
}

}  // namespace pondrel

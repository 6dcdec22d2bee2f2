#include "program/Steps.h"

#include "program/Design.h"
#include "program/Focus.h"
#include "program/GivenFigure.h"
#include "program/PondrelU.h"

#include "core/Canvas.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace pondrel {

int StageShown = kPlateOnly;

namespace {

// Each stage says what it shows and why, in words a pupil knows from the lessons on triangles.
const std::array<std::string, kStageCount> kCaptions = {
    "1. 対角線BDで、板を2つの三角形ABDとCBDに切り分けます。",
    "2. 三角形ABDに、頂点BとDから向かいの辺の真ん中へ中線を引きます。",
    "3. 2本の中線が交わる点が、三角形ABDの重心G1です。",
    "4. 三角形CBDにも、頂点BとDから中線を引きます。",
    "5. 2本の中線が交わる点が、三角形CBDの重心G2です。",
    "6. 板は三角形ABDとCBDを合わせたものなので、板の重心GはG1とG2を結ぶ線の上にあります。",
    "7. こんどは対角線ACで、板を三角形BCAとDCAに切り分けます。",
    "8. 三角形BCAに、頂点CとAから中線を引きます。",
    "9. 2本の中線が交わる点が、三角形BCAの重心G3です。",
    "10. 三角形DCAにも、頂点CとAから中線を引きます。",
    "11. 2本の中線が交わる点が、三角形DCAの重心G4です。",
    "12. 板は三角形BCAとDCAを合わせたものでもあるので、GはG3とG4を結ぶ線の上にもあります。",
    "13. Gは2本の線のどちらの上にもあるので、2本が交わる点が板の重心Gです。",
};

// The caption's place: along the plane's top edge, left-aligned, where a figure drawn about the
// origin reaches last; only its letters are drawn, so it hides no more of a figure that reaches
// there than its ink.
constexpr int kCaptionMargin = 6;
constexpr int kCaptionLineGap = 2;
constexpr core::TColor kCaptionColour = core::clBlack;

// The characters of UTF-8 text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

// Marks a line may not begin with: they stay at the end of the line before, past its width.
bool StaysOnLine(std::string_view character) { return character == "。" || character == "、"; }

// The lines the text takes in the width, broken between any two characters as Japanese is.
std::vector<std::string> Wrap(const std::string& text, const core::TFont& face, int width) {
    std::vector<std::string> lines(1);
    for (const std::string_view character : Characters(text)) {
        std::string longer = lines.back() + std::string(character);
        if (!lines.back().empty() && face.Advance(longer) > width && !StaysOnLine(character))
            lines.emplace_back(character);
        else
            lines.back() = std::move(longer);
    }
    return lines;
}

void DrawCaption(const std::string& caption) {
    TMivoImage& s = FormMain->MivoImage;
    core::TCanvas& canvas = s.Canvas();
    const auto face = core::Face(canvas.Font());
    const int width = std::max(canvas.ClipRect().right - 2 * kCaptionMargin, 1);
    const core::TColor fontColour = canvas.FontColor();
    canvas.SetFontColor(kCaptionColour);
    canvas.SetBrushStyle(core::TBrushStyle::bsClear);
    int top = kCaptionMargin;
    for (const std::string& line : Wrap(caption, *face, width)) {
        canvas.TextOut(kCaptionMargin, top, line);
        top += face->Height() + kCaptionLineGap;
    }
    canvas.SetBrushStyle(core::TBrushStyle::bsSolid);
    canvas.SetFontColor(fontColour);
}

// Each cut's diagonal, in the cut's colour and thin, while that cut is being built; the last
// stage, like Go, shows none.
void DrawDiagonal(int stage) {
    if (stage < kDiagonalBD || stage >= kStageG) return;
    TMivoImage& s = FormMain->MivoImage;
    const bool bd = stage < kDiagonalAC;
    s.SetPenColor(CutColour(bd ? 0 : 1));
    s.SetPenWidth(1);
    s.MMoveToPt(bd ? PtB : PtA);
    s.MLineToPt(bd ? PtD : PtC);
    s.SetPenWidth(2);
}

}  // namespace

const std::string& StageCaption(int stage) { return kCaptions.at(static_cast<std::size_t>(stage - 1)); }

bool SteppingPossible() { return TakesFocus(TControl::BitBtnGo); }

int StagePosition() {
    if (StageShown != kPlateOnly) return StageShown;
    return ConstructionDrawn ? kStageCount : kPlateOnly;
}

void StepStage(int by) {
    if (!SteppingPossible()) return;
    const int from = StagePosition();
    const int to = std::clamp(from + by, static_cast<int>(kPlateOnly), kStageCount);
    // Past the last stage the picture stays the whole construction with G.
    if (to == from) return;
    ShowStage(to);
}

void DrawStage(int stage) {
    DrawDiagonal(stage);
    ConstructCentroid(stage);
    ConstructionDrawn = false;
    DrawCaption(StageCaption(stage));
    StageShown = stage;
    // A screen reader reads the caption as the plane's description.
    Window().SetToolTip(TControl::MivoImage, StageCaption(stage));
}

void LeaveStage() {
    if (StageShown != kPlateOnly) DrawQuadrilateral();
}

void EndStage() {
    if (StageShown == kPlateOnly) return;
    StageShown = kPlateOnly;
    Window().SetToolTip(TControl::MivoImage, {});
}

void ShowStage(int stage) {
    DrawQuadrilateral();
    Window().SetVisible(TControl::PanelG, false);
    if (stage == kPlateOnly) return;
    DrawStage(stage);
    if (stage == kStageG) ShowCentroid();
}

std::optional<std::string> ReadStage(std::string_view text, int& stage, std::string_view option,
                                     TLanguage language) {
    int read = 0;
    bool plain = !text.empty() && text.size() <= 2 && text[0] != '0';
    for (char c : text) {
        plain = plain && c >= '0' && c <= '9';
        read = read * 10 + (c - '0');
    }
    if (!plain || read < 1 || read > kStageCount) return NoSuchStage(text, option, language);
    stage = read;
    return {};
}

bool OpenGivenStage(int stage) {
    if (!SteppingPossible()) return false;
    ShowStage(stage);
    return true;
}

void EnableSteps(bool possible) {
    for (TControl button : {TControl::BitBtnPrev, TControl::BitBtnNext}) {
        if (!possible && Window().Focused(button)) Window().SetFocus(TControl::Window);
        Window().SetEnabled(button, possible);
    }
}

}  // namespace pondrel

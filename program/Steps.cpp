#include "program/Hang.h"
#include "program/Steps.h"

#include "program/Captions.h"
#include "program/Construction.h"
#include "program/ConstructionPicture.h"
#include "program/Design.h"
#include "program/Focus.h"
#include "program/FormMain.h"
#include "program/GivenFigure.h"
#include "program/Lesson.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include "core/Canvas.h"
#include "core/Errors.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace pondrel {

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

// Each cut's diagonal, in the cut's colour and thin, while that cut is being built; the last
// stage, like Go, shows none.
void DrawDiagonal(int stage) {
    if (stage < kDiagonalBD || stage >= kStageG) return;
    TMivoImage& s = FormMain->MivoImage;
    const bool bd = stage < kDiagonalAC;
    s.SetPenColor(PictureStyle().Construction.Cuts[bd ? 0 : 1]);
    s.SetPenWidth(PictureStyle().ThinPen);
    s.MMoveToPt(bd ? PtB : PtA);
    s.MLineToPt(bd ? PtD : PtC);
    s.SetPenWidth(PictureStyle().Pen);
}

}  // namespace

const std::string& StageCaption(int stage) { return kCaptions.at(static_cast<std::size_t>(stage - 1)); }

bool SteppingPossible() { return TakesFocus(TControl::BitBtnGo); }

int StagePosition() {
    const TLesson& lesson = Lesson();
    if (lesson.StageShown != kPlateOnly) return lesson.StageShown;
    return lesson.ConstructionDrawn ? kStageCount : kPlateOnly;
}

void StepStage(int by) {
    if (!SteppingPossible()) return;
    const int from = StagePosition();
    const int to = std::clamp(from + by, static_cast<int>(kPlateOnly), kStageCount);
    // Past the last stage the picture stays the whole construction with G.
    if (to == from) return;
    ShowStage(to);
}

bool GShown() {
    const TLesson& lesson = Lesson();
    return lesson.StageShown == kStageG || (lesson.ConstructionDrawn && lesson.StageShown == kPlateOnly);
}

// The construction's arithmetic first: a stage that cannot be computed draws nothing and
// leaves no stage shown. The caption goes on with the construction's last stroke.
void DrawStage(int stage) {
    CentroidConstruction(PtA, PtB, PtC, PtD);
    LiftCaptions();
    Lesson().StageShown = stage;
    DrawDiagonal(stage);
    ConstructCentroid(stage);
    Lesson().ConstructionDrawn = false;
    // A screen reader reads the caption as the plane's description; the picture shows it.
    Window().SetDescription(TControl::MivoImage, StageCaption(stage));
}

void ShowAsBefore(bool construction, int stage) {
    if (!SteppingPossible()) return;
    if (construction) {
        ConstructCentroid();
        ShowCentroid();
    } else if (stage != kPlateOnly) {
        DrawStage(stage);
        if (stage == kStageG) ShowCentroid();
    }
    EnableSteps();
}

void LeaveStage() {
    if (Lesson().StageShown != kPlateOnly) DrawQuadrilateral();
}

void EndStage() {
    if (Lesson().StageShown == kPlateOnly) return;
    Lesson().StageShown = kPlateOnly;
    Window().SetDescription(TControl::MivoImage, {});
}

void ShowStage(int stage) {
    ForgetHang();
    DrawQuadrilateral();
    Window().SetVisible(TControl::PanelG, false);
    if (stage != kPlateOnly) DrawStage(stage);
    if (stage == kStageG) ShowCentroid();
    EnableSteps();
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
    // Refused here, whoever asks: a stage outside the construction has no picture and no caption.
    if (stage < kDiagonalBD || stage > kStageCount) throw core::ERangeError();
    if (!SteppingPossible()) return false;
    ShowStage(stage);
    return true;
}

void EnableSteps() {
    const bool possible = SteppingPossible();
    const int at = StagePosition();
    struct TStep {
        TControl button;
        bool on;
        const char *tip, *offTip;
    };
    const std::array<TStep, 2> steps = {
        TStep{TControl::BitBtnPrev, possible && at > kPlateOnly, kPrevTip, possible ? kPrevAtPlate : kStepsOff},
        TStep{TControl::BitBtnNext, possible && at < kStageCount, kNextTip, possible ? kNextAtEnd : kStepsOff}};
    // The one that goes on first, so that the focus can move to it from the other.
    for (const TStep& step : steps)
        if (step.on) Window().SetEnabled(step.button, true);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TStep& step = steps[i];
        const TStep& other = steps[1 - i];
        if (!step.on) {
            if (Window().Focused(step.button)) Window().SetFocus(other.on ? other.button : TControl::Window);
            Window().SetEnabled(step.button, false);
        }
        Window().SetToolTip(step.button, step.on ? step.tip : step.offTip);
    }
}

}  // namespace pondrel

#include "program/PondrelU.h"

#include "program/Design.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <array>

namespace pondrel {

using core::FDiv;
using core::FMul;
using core::FSub;
using core::TFillStyle;

TRealPoint PtA, PtB, PtC, PtD, PtMouse;
std::uint8_t CurVertex = 0;

namespace {

// The eight vertex coordinates, in the order of the boxes.
std::array<double*, 8> Coordinates() {
    return {&PtA.X, &PtA.Y, &PtB.X, &PtB.Y, &PtC.X, &PtC.Y, &PtD.X, &PtD.Y};
}

// A window may hand the focus of a button that is disabled on to the next control, which here
// is Exit, where a plain X or the space bar would close the program. The focus goes to the
// window instead, as if it had stayed on the disabled button.
// While Go is off its tooltip tells the pupil why.
void EnableGo(const TGoVerdict& verdict) {
    if (!verdict.Enabled && Window().Focused(TControl::BitBtnGo)) Window().SetFocus(TControl::Window);
    Window().SetEnabled(TControl::BitBtnGo, verdict.Enabled);
    Window().SetToolTip(TControl::BitBtnGo, verdict.Reason);
}

// Go goes off when a refresh fails after storing new vertices, so that it never offers a
// construction on vertices that the picture and the validity test have not seen. It is set
// once, at the end, rather than switched off and on, which would move the focus.
class GoOffUnlessDone {
public:
    ~GoOffUnlessDone() {
        if (!done_) EnableGo({false, GoOffReason(), {}});
    }
    void Done(const TGoVerdict& verdict) {
        EnableGo(verdict);
        done_ = true;
    }

private:
    bool done_ = false;
};

}  // namespace

void ReadVertices() {
    std::array<double, kVertexBoxCount> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = core::ToDouble(core::StrToFloat(Window().Text(kVertexBoxes[i])));
    const auto coordinates = Coordinates();
    for (std::size_t i = 0; i < values.size(); ++i) *coordinates[i] = values[i];
}

void WriteVertices() {
    const auto coordinates = Coordinates();
    for (std::size_t i = 0; i < coordinates.size(); ++i)
        Window().SetText(kVertexBoxes[i], core::FormatFloat52(*coordinates[i]));
    Window().SetVisible(TControl::PanelG, false);
}

void DrawQuadrilateral() {
    ConstructionDrawn = false;
    TMivoImage& s = FormMain->MivoImage;
    s.SetFontColor(core::clBlue);
    s.FillBackground(kPlateColour);
    s.SetPenColor(core::clBlue);
    s.SetPenWidth(2);
    s.MMoveToPt(PtD);
    for (const TRealPoint& p : {PtA, PtB, PtC, PtD}) s.MLineToPt(p);
    // Everything reachable from the top-left pixel without crossing the outline is outside.
    s.SetBrushColor(kOutsideColour);
    TRealPoint corner;
    s.PixelToModelPt(0, 0, corner);
    s.MFloodFillPt(corner, core::clBlue, TFillStyle::fsBorder);
    s.SetBrushColor(kPlateColour);
    s.MTextOutPt(PtA, "A");
    s.MTextOutPt(PtB, "B");
    s.MTextOutPt(PtC, "C");
    s.MTextOutPt(PtD, "D");
}

double SignedArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3) {
    return FDiv(FSub(FMul(FSub(p1.X, p3.X), FSub(p2.Y, p3.Y)),
                     FMul(FSub(p2.X, p3.X), FSub(p1.Y, p3.Y))),
                2);
}

void RefreshFigure() {
    ReadVertices();
    GoOffUnlessDone go;
    WriteVertices();
    DrawQuadrilateral();
    const TGoVerdict verdict = GoVerdict();
    go.Done(verdict);
    if (verdict.Failure) std::rethrow_exception(verdict.Failure);
}

void SelectVertex(std::uint8_t index) {
    CurVertex = index;
    Window().SetText(TControl::PanelP, RowCaption(std::string(1, static_cast<char>('A' + index))));
}

void TrackMouse(int x, int y) {
    TRealPoint p;
    FormMain->MivoImage.PixelToModelPt(x, y, p);
    PtMouse = p;
    Window().SetText(TControl::EditXP, core::FormatFloat52(PtMouse.X));
    Window().SetText(TControl::EditYP, core::FormatFloat52(PtMouse.Y));
}

void TrackPointer() {
    if (const auto p = Window().PointerOnPlane()) TrackMouse(p->X, p->Y);
}

// A press places the point of the latest mouse move, never the press position.
void PlaceVertex() {
    TRealPoint* vertices[] = {&PtA, &PtB, &PtC, &PtD};
    if (CurVertex < 4) *vertices[CurVertex] = PtMouse;
    WriteVertices();
    RefreshFigure();
    SelectVertex((CurVertex + 1) & 3);
}

void OpenGivenFigure(const std::optional<TVertexTexts>& texts, bool go) {
    if (texts) {
        for (int i = 0; i < kVertexBoxCount; ++i) Window().SetText(kVertexBoxes[i], (*texts)[i]);
        RefreshFigure();
    }
    if (go && Window().Visible(TControl::BitBtnGo) && Window().Enabled(TControl::BitBtnGo)) {
        ConstructCentroid();
        ShowCentroid();
    }
}

bool ConstructionDrawn = false;

// A step that failed when the figure was first drawn fails again at the same point and leaves
// the same picture; it was reported then, and a change of size is no reason to report it again.
void RedrawFigure() {
    const bool construction = ConstructionDrawn;
    try {
        DrawQuadrilateral();
        if (construction) ConstructCentroid();
    } catch (const core::EError&) {
    }
    ConstructionDrawn = construction;
}

}  // namespace pondrel

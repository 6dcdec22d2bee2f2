#include "app/PondrelU.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <QApplication>
#include <QCursor>

#include <array>

namespace pondrel {

using core::FDiv;
using core::FMul;
using core::FSub;
using platform::TFillStyle;

TRealPoint PtA, PtB, PtC, PtD, PtMouse;
std::uint8_t CurVertex = 0;

namespace {

// The eight vertex coordinates, in the order of the boxes.
std::array<double*, 8> Coordinates() {
    return {&PtA.X, &PtA.Y, &PtB.X, &PtB.Y, &PtC.X, &PtC.Y, &PtD.X, &PtD.Y};
}

// Qt hands the focus of a button that is disabled on to the next control, which here is
// Exit, where a plain X or the space bar would close the program. The focus goes to the
// window instead, as if it had stayed on the disabled button.
// While Go is off its tooltip tells the pupil why.
void EnableGo(const TGoVerdict& verdict) {
    TBitBtn* go = FormMain->BitBtnGo;
    if (!verdict.Enabled && go->hasFocus()) FormMain->setFocus(Qt::OtherFocusReason);
    go->setEnabled(verdict.Enabled);
    go->setToolTip(verdict.Reason);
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
    const auto boxes = FormMain->VertexBoxes();
    std::array<double, 8> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = core::ToDouble(core::StrToFloat(boxes[i]->text().toStdString()));
    const auto coordinates = Coordinates();
    for (std::size_t i = 0; i < values.size(); ++i) *coordinates[i] = values[i];
}

void WriteVertices() {
    const auto boxes = FormMain->VertexBoxes();
    const auto coordinates = Coordinates();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->SetText(QString::fromStdString(core::FormatFloat52(*coordinates[i])));
    platform::Hide(FormMain->PanelG);
}

void DrawQuadrilateral() {
    ConstructionDrawn = false;
    TMivoImage& s = *FormMain->MivoImage;
    s.SetFontColor(platform::clBlue);
    s.FillBackground(kPlateColour);
    s.SetPenColor(platform::clBlue);
    s.SetPenWidth(2);
    s.MMoveToPt(PtD);
    for (const TRealPoint& p : {PtA, PtB, PtC, PtD}) s.MLineToPt(p);
    // Everything reachable from the top-left pixel without crossing the outline is outside.
    s.SetBrushColor(kOutsideColour);
    TRealPoint corner;
    s.PixelToModelPt(0, 0, corner);
    s.MFloodFillPt(corner, platform::clBlue, TFillStyle::fsBorder);
    s.SetBrushColor(kPlateColour);
    s.MTextOutPt(PtA, QStringLiteral("A"));
    s.MTextOutPt(PtB, QStringLiteral("B"));
    s.MTextOutPt(PtC, QStringLiteral("C"));
    s.MTextOutPt(PtD, QStringLiteral("D"));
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
    FormMain->PanelP->SetCaption(RowCaption(QChar(u'A' + index)));
}

void TrackMouse(int x, int y) {
    TRealPoint p;
    FormMain->MivoImage->PixelToModelPt(x, y, p);
    PtMouse = p;
    FormMain->EditXP->SetText(QString::fromStdString(core::FormatFloat52(PtMouse.X)));
    FormMain->EditYP->SetText(QString::fromStdString(core::FormatFloat52(PtMouse.Y)));
}

void TrackPointer() {
    const TMivoImage* surface = FormMain->MivoImage;
    const QPoint pointer = QCursor::pos();
    if (QApplication::widgetAt(pointer) != surface) return;
    const QPoint p = surface->mapFromGlobal(pointer);
    TrackMouse(p.x(), p.y());
}

// A press places the point of the latest mouse move, never the press position.
void PlaceVertex() {
    TRealPoint* vertices[] = {&PtA, &PtB, &PtC, &PtD};
    if (CurVertex < 4) *vertices[CurVertex] = PtMouse;
    WriteVertices();
    RefreshFigure();
    SelectVertex((CurVertex + 1) & 3);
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

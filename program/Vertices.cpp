#include "program/Vertices.h"

#include "program/Guess.h"
#include "program/Captions.h"
#include "program/Centres.h"
#include "program/ConstructionPicture.h"
#include "program/Controls.h"
#include "program/Design.h"
#include "program/FormMain.h"
#include "program/GoVerdict.h"
#include "program/Grid.h"
#include "program/Hang.h"
#include "program/Lesson.h"
#include "program/Snap.h"
#include "program/Steps.h"
#include "program/Style.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace pondrel {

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
    EnableSteps();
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

bool TypedNotRead(TControl box) {
    const auto at = std::find(kVertexBoxes.begin(), kVertexBoxes.end(), box);
    return at != kVertexBoxes.end() &&
           Window().Text(box) != core::FormatFloat52(*Coordinates()[static_cast<std::size_t>(at - kVertexBoxes.begin())]);
}

void WriteVertices() {
    const auto coordinates = Coordinates();
    for (std::size_t i = 0; i < coordinates.size(); ++i)
        Window().SetText(kVertexBoxes[i], core::FormatFloat52(*coordinates[i]));
    Window().SetVisible(TControl::PanelG, false);
}

namespace {

// The closed outline D-A-B-C-D, and the brush set for the outside's fill.
void DrawOutline(TMivoImage& s) {
    s.SetPenColor(PictureStyle().Plate.Outline);
    s.SetPenWidth(PictureStyle().Pen);
    s.MMoveToPt(PtD);
    for (const TRealPoint& p : {PtA, PtB, PtC, PtD}) s.MLineToPt(p);
    s.SetBrushColor(PictureStyle().Plane);
}

// The plate redrawn only where the picture changes. Let the box be every pixel the outline can
// reach, and the frame the box with a ring of one pixel around it. When the frame lies inside
// the picture and the top-left pixel outside the box, everything outside the box is one
// connected area with no outline in it, holding the seed: the border fill colours all of it.
// Inside the frame, it reaches exactly what a fill of the frame alone from the frame's corner
// reaches, since a way out of the box passes through the ring. So the pixels outside the
// frame are the outside's colour, which the picture's settled part already holds (the image's
// blank colour), and only what has changed since and the frame are drawn again. Returns
// false, having drawn nothing, where that does not hold: the whole plate is then drawn as
// before, and raises any error at the same step as before.
bool RedrawPlateWhereChanged(TMivoImage& s) {
    core::TCanvas& canvas = s.Canvas();
    core::TRaster& picture = canvas.Pixels();
    const core::TPixel plate = core::ToPixelOf(PictureStyle().Plate.Fill), outside = core::ToPixelOf(PictureStyle().Plane);
    if (s.Blank() != outside || canvas.BrushStyle() != core::TBrushStyle::bsSolid) return false;
    long long left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
    int seedX, seedY;
    try {
        for (const TRealPoint& p : {PtD, PtA, PtB, PtC}) {
            double wx, wy;
            int px, py;
            s.ModelToWorld(p.X, p.Y, wx, wy);
            s.WorldToPixel(wx, wy, px, py);
            left = std::min<long long>(left, px);
            right = std::max<long long>(right, px);
            top = std::min<long long>(top, py);
            bottom = std::max<long long>(bottom, py);
        }
        TRealPoint corner;
        double wx, wy;
        s.PixelToModelPt(0, 0, corner);
        s.ModelToWorld(corner.X, corner.Y, wx, wy);
        s.WorldToPixel(wx, wy, seedX, seedY);
    } catch (...) {
        return false;
    }
    // As far as the canvas says a line of the plate's pen reaches past its ends, and the ring.
    const long long reach = PictureStyle().Pen / 2 + 1;
    left -= reach + 1;
    top -= reach + 1;
    right += reach + 2;
    bottom += reach + 2;
    if (left < 0 || top < 0 || right > picture.Width() || bottom > picture.Height()) return false;
    const core::TRect frame{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                            static_cast<int>(bottom)};
    if (!picture.Contains(seedX, seedY) ||
        (seedX > frame.left && seedX < frame.right - 1 && seedY > frame.top && seedY < frame.bottom - 1))
        return false;

    // What has changed since the picture was last settled becomes the outside again, part by
    // part (a caption apart from the figure), and the frame the plate: each pixel written once,
    // and none of the room between the parts.
    const std::vector<core::TRect> changed = s.UnsettledParts();
    for (const core::TRect& was : changed) {
        const int midTop = std::max(was.top, frame.top), midBottom = std::min(was.bottom, frame.bottom);
        picture.FillRect({was.left, was.top, was.right, std::min(was.bottom, frame.top)}, outside);
        picture.FillRect({was.left, midTop, std::min(was.right, frame.left), midBottom}, outside);
        picture.FillRect({std::max(was.left, frame.right), midTop, was.right, midBottom}, outside);
        picture.FillRect({was.left, std::max(was.top, frame.bottom), was.right, was.bottom}, outside);
    }
    picture.FillRect(frame, plate);
    for (const core::TRect& was : changed) canvas.Changed(was);
    canvas.Changed(frame);

    DrawOutline(s);
    // The frame holds only the plate's colour and the outline: the plate-coloured area around
    // its corner is the area the border fill takes.
    picture.FloodFill(frame.left, frame.top, plate, TFillStyle::fsSurface, outside, frame);
    s.Settle(frame);
    return true;
}

}  // namespace

void DrawQuadrilateral() {
    Lesson().ConstructionDrawn = false;
    EndStage();
    // Drawn anew wherever the picture changed, where the captions stood too.
    ForgetCaptions();
    TMivoImage& s = FormMain->MivoImage;
    s.SetFontColor(PictureStyle().Plate.Letters);
    // The grid lies over the plane outside the frame, which a redraw of the frame alone would
    // leave as it was.
    if (Lesson().View.Grid || !RedrawPlateWhereChanged(s)) {
        s.FillBackground(PictureStyle().Plate.Fill);
        DrawOutline(s);
        // Everything reachable from the top-left pixel without crossing the outline is outside.
        // The picture holds only the plate's colour and the outline's, so that area is the
        // plate-coloured one around the pixel, which a fill finds with no record of its own.
        TRealPoint corner;
        s.PixelToModelPt(0, 0, corner);
        s.MFloodFillPt(corner, PictureStyle().Plate.Fill, TFillStyle::fsSurface);
        DrawGrid();
    }
    s.SetBrushColor(PictureStyle().Plate.Fill);
    s.MTextOutPt(PtA, "A");
    s.MTextOutPt(PtB, "B");
    s.MTextOutPt(PtC, "C");
    s.MTextOutPt(PtD, "D");
    MarkGuess();
    MarkAverage();
    PutCaptions();
}

void ShowFigure() {
    ForgetHang();
    GoOffUnlessDone go;
    WriteVertices();
    DrawQuadrilateral();
    const TGoVerdict verdict = GoVerdict();
    go.Done(verdict);
    if (verdict.Failure) std::rethrow_exception(verdict.Failure);
}

void RefreshFigure() {
    ReadVertices();
    ShowFigure();
}

void SelectVertex(std::uint8_t index) {
    CurVertex = index;
    Window().SetText(TControl::PanelP, RowCaption(std::string(1, static_cast<char>('A' + index))));
}

void TrackMouse(int x, int y) {
    TRealPoint p;
    FormMain->MivoImage.PixelToModelPt(x, y, p);
    PtMouse = SnappedPoint(p);
    Window().SetText(TControl::EditXP, core::FormatFloat52(PtMouse.X));
    Window().SetText(TControl::EditYP, core::FormatFloat52(PtMouse.Y));
}

void TrackPointer() {
    if (const auto p = Window().PointerOnPlane()) TrackMouse(p->X, p->Y);
}

// A press places the point of the latest mouse move, never the press position.
void PlaceVertex() {
    if (PlaceGuess()) return;
    TRealPoint* vertices[] = {&PtA, &PtB, &PtC, &PtD};
    if (CurVertex < 4) *vertices[CurVertex] = PtMouse;
    WriteVertices();
    RefreshFigure();
    SelectVertex((CurVertex + 1) & 3);
}

// A step that failed when the figure was first drawn fails again at the same point and leaves
// the same picture; it was reported then, and a change of size is no reason to report it again.
void RedrawFigure() {
    TLesson& lesson = Lesson();
    // A plate hung stays hung, drawn turned at the new size or scale.
    if (!lesson.Hang.Pins.empty() && !lesson.Hang.Drawing) return DrawHung();
    const bool construction = lesson.ConstructionDrawn;
    const int stage = lesson.StageShown;
    try {
        DrawQuadrilateral();
        if (construction) ConstructCentroid();
        else if (stage != kPlateOnly) DrawStage(stage);
    } catch (const core::EError&) {
    }
    lesson.ConstructionDrawn = construction;
    lesson.StageShown = stage;
}

}  // namespace pondrel

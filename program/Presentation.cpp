#include "program/Presentation.h"

#include "core/Canvas.h"
#include "program/Controls.h"
#include "program/Design.h"
#include "program/Focus.h"
#include "program/FormMain.h"
#include "program/Layout.h"
#include "program/Lesson.h"
#include "program/Vertices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pondrel {

namespace {

// The panel, with G's row and the buttons: moved past the window's edge, where nothing of it
// shows, it still holds what it shows and its buttons' keys still press them.
constexpr TControl kOutOfTheWay[] = {TControl::PanelMain};

TView& View() { return Lesson().View; }

// The letters drawn at the vertices and at M.
constexpr const char* kLetters[] = {"A", "B", "C", "D", "M"};

// The origin beyond this many pixels from the picture would bring its pixels near the end of
// their range.
constexpr double kFarthestOrigin = 1 << 30;

// Draws the figure again in the style for the view as it now stands.
void Redraw() {
    TMivoImage& s = FormMain->MivoImage;
    s.Canvas().SetFont(PictureFace(PictureStyle()));
    FitPresentation();
    RedrawFigure();
}

void Enter() {
    TView& view = View();
    TMivoImage& s = FormMain->MivoImage;
    view.Before = {s.Dots(), s.ShiftX(), s.ShiftY(), FocusedControl(), Window().Visible(TControl::MemoSetsumei)};
    const TSize client = DockedClient();
    view.Presenting = true;
    // The keys go to the window, none to a box out of sight; the note over the plane hides.
    Window().SetFocus(TControl::Window);
    Window().SetVisible(TControl::MemoSetsumei, false);
    // Laid out and drawn for the window as it is, then the platform's window takes the screen's
    // size when it can (at once, or later), and lays itself out for it (where it never can, the
    // plane fills the window as it is).
    DockControls(client);
    Redraw();
    Window().SetFullScreen(true);
}

void Leave() {
    TView& view = View();
    TMivoImage& s = FormMain->MivoImage;
    const TSize client = DockedClient();
    view.Presenting = false;
    s.SetDots(static_cast<std::uint16_t>(view.Before.Dots));
    s.SetShift(view.Before.ShiftX, view.Before.ShiftY);
    Window().SetVisible(TControl::MemoSetsumei, view.Before.NoteShown);
    DockControls(client);
    Redraw();
    Window().SetFocus(view.Before.Focus);
    Window().SetFullScreen(false);
}

}  // namespace

bool Presenting() { return FormMain && Lesson().View.Presenting; }

bool OutOfTheWay(TControl control) { return std::find(std::begin(kOutOfTheWay), std::end(kOutOfTheWay), control) != std::end(kOutOfTheWay); }

const TPictureStyle& PictureStyle() { return Presenting() ? View().PresentationStyle : kStyle; }

TPictureStyle PresentationStyle(TSize plane) {
    const int times = std::max(1, std::min(plane.Width / kPresentationColumns, plane.Height / kPresentationRows));
    TPictureStyle style = kPresentationStyle;
    style.Pen *= times;
    style.ThinPen *= times;
    style.Average.CrossPen *= times;
    style.Balance.ArmPen *= times;
    TCaptionStyle& caption = style.Caption;
    caption.Margin *= times;
    caption.LineGap *= times;
    caption.Band *= times;
    caption.Pixels *= times;
    style.Grid.NumberGap *= times;
    style.Grid.Pixels *= times;
    return style;
}

std::optional<TPresentationFit> FitFigure(TSize plane, const TUnitBox& figure, TSize letter, int lineHeight,
                                          const TPictureStyle& style) {
    const TCaptionStyle& caption = style.Caption;
    const int margin = caption.Margin + caption.Band;
    const auto rows = [&](int count) { return 2 * margin + count * (lineHeight + caption.LineGap); };
    const int above = rows(kPresentationRowsAbove), below = rows(kPresentationRowsBelow);
    // The pen reaches half its width past a line's ends on either side.
    const int pen = style.Pen;
    const double width = plane.Width - 2 * margin - letter.Width - pen;
    const double height = plane.Height - above - below - letter.Height - pen;
    const double reach = std::max(style.Construction.MarkRadius, style.Average.CrossReach);
    const TUnitBox box{figure.Left - reach, figure.Bottom - reach, figure.Right + reach, figure.Top + reach};
    const double spanX = box.Right - box.Left, spanY = box.Top - box.Bottom;
    double dots = std::numeric_limits<double>::infinity();
    if (figure.Right > figure.Left) dots = std::min(dots, std::floor(width / spanX));
    if (figure.Top > figure.Bottom) dots = std::min(dots, std::floor(height / spanY));
    if (!std::isfinite(dots)) return std::nullopt;
    dots = std::clamp(dots, 1.0, 65535.0);
    const double originX = std::floor(margin + pen / 2 + (width - spanX * dots) / 2 - box.Left * dots);
    const double originY = std::floor(above + pen / 2 + (height - spanY * dots) / 2 + box.Top * dots);
    if (std::fabs(originX) > kFarthestOrigin || std::fabs(originY) > kFarthestOrigin) return std::nullopt;
    return TPresentationFit{static_cast<int>(dots), static_cast<int>(originX), static_cast<int>(originY)};
}

TUnitBox FigureBox() {
    TUnitBox box{PtA.X, PtA.Y, PtA.X, PtA.Y};
    for (const TRealPoint& p : {PtB, PtC, PtD}) {
        box.Left = std::min(box.Left, p.X);
        box.Right = std::max(box.Right, p.X);
        box.Bottom = std::min(box.Bottom, p.Y);
        box.Top = std::max(box.Top, p.Y);
    }
    return box;
}

void SwitchPresentation() {
    if (Presenting()) Leave();
    else Enter();
}

void LeavePresentation() {
    if (Presenting()) Leave();
}

void FitPresentation() {
    if (!Presenting()) return;
    TMivoImage& s = FormMain->MivoImage;
    const TSize plane{s.Width(), s.Height()};
    View().PresentationStyle = PresentationStyle(plane);
    s.Canvas().SetFont(PictureFace(PictureStyle()));
    const auto face = core::Face(s.Canvas().Font());
    TSize letter;
    for (const char* l : kLetters) letter.Width = std::max(letter.Width, face->Advance(l));
    letter.Height = face->Height();
    const auto fit = FitFigure(plane, FigureBox(), letter, face->Height(), PictureStyle());
    const int dots = fit ? fit->Dots : View().Before.Dots;
    s.SetDots(static_cast<std::uint16_t>(dots));
    // The origin stays the picture's centre pixel (surface/ImageO.h): the figure moves to its place
    // by the plane's shift, in units.
    s.SetShift(fit ? static_cast<double>(fit->OriginX - s.OriginX()) / dots : 0,
               fit ? static_cast<double>(s.OriginY() - fit->OriginY) / dots : 0);
}

}  // namespace pondrel

#include "program/ConstructionPicture.h"

#include "program/Guess.h"
#include "program/Captions.h"
#include "program/Centres.h"
#include "program/Construction.h"
#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/Style.h"
#include "program/Vertices.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <array>

namespace pondrel {

using core::FAdd;

TRealPoint PtG;

void DrawMedian(const TRealPoint& v, const TRealPoint& p, const TRealPoint& q) {
    FormMain->MivoImage.MMoveToPt(v);
    FormMain->MivoImage.MLineTo(FAdd(p.X, q.X) / 2, FAdd(p.Y, q.Y) / 2);
}

// Shown as the meeting point of the medians from p2 and p3.
void TriangleCentroid(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3, TRealPoint& g) {
    DrawMedian(p2, p3, p1);
    DrawMedian(p3, p2, p1);
    g = CentroidOf(p1, p2, p3);
}

namespace {

// Along BD, then along AC.
constexpr int CutStage(std::size_t cut) { return cut == 0 ? kDiagonalBD : kDiagonalAC; }

// Drawn in the same order at every stage, each part only from its stage on, so that a stage's
// picture is what Go draws with the later parts left out.
void DrawConstruction(const TConstructionPoints& k, int upTo) {
    TMivoImage& s = FormMain->MivoImage;
    const TConstructionStyle& style = PictureStyle().Construction;
    // Its strokes all lie near the figure: one report shows them at once.
    const core::TImage::TGatheredChanges gathered(s);
    // In each cut's colour, the medians from the diagonal's ends in both triangles and their
    // centroids marked.
    const auto cuts = Cuts(PtA, PtB, PtC, PtD);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const int cut = CutStage(i);
        s.SetPenColor(style.Cuts[i]);
        std::array<TRealPoint, 2> g;
        if (upTo >= cut + 1) TriangleCentroid(cuts[i].apex1, cuts[i].end1, cuts[i].end2, g[0]);
        if (upTo >= cut + 3) TriangleCentroid(cuts[i].apex2, cuts[i].end1, cuts[i].end2, g[1]);
        for (std::size_t j = 0; j < g.size(); ++j)
            if (upTo >= cut + 2 + 2 * static_cast<int>(j)) s.MCirclePt(g[j], style.MarkRadius);
    }
    // Named one by one: a lambda below uses them, which a structured binding may not be in C++20.
    const TRealPoint &g1 = k.Centroid[0], &g2 = k.Centroid[1], &g3 = k.Centroid[2], &g4 = k.Centroid[3];

    s.SetPenColor(style.G);
    if (upTo >= kJoinG1G2) {
        s.MMoveToPt(g1);
        s.MLineToPt(g2);
    }
    if (upTo >= kJoinG3G4) {
        s.MMoveToPt(g3);
        s.MLineToPt(g4);
    }
    if (upTo < kStageG) return;
    // Thin extensions, for when G lies beyond the thick segments.
    s.SetPenWidth(PictureStyle().ThinPen);
    s.MMoveToPt(PtG);
    s.MLineToPt(g2);
    s.MMoveToPt(PtG);
    s.MLineToPt(g4);
    s.SetPenWidth(PictureStyle().Pen);
    s.MCirclePt(PtG, style.MarkRadius);
    MarkGuess();
    MarkAverage();
}

}  // namespace

// Computed before anything is drawn, so that a construction that fails draws nothing; drawn on
// the figure with the captions lifted off it, and they are put on again over it.
void ConstructCentroid(int upTo) {
    const TConstructionPoints k = CentroidConstruction(PtA, PtB, PtC, PtD);
    LiftCaptions();
    Lesson().ConstructionDrawn = true;
    PtG = k.G;
    DrawConstruction(k, upTo);
    PutCaptions();
}

void ShowCentroid() {
    Window().SetText(TControl::EditXG, core::FormatFloat52(PtG.X));
    Window().SetText(TControl::EditYG, core::FormatFloat52(PtG.Y));
    Window().SetVisible(TControl::PanelG, true);
    EnableSteps();
}

}  // namespace pondrel

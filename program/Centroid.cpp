#include "program/PondrelU.h"

#include "core/Errors.h"
#include "core/NumberText.h"

#include <array>

namespace pondrel {

using core::FAdd;
using core::FDiv;
using core::FMul;
using core::FSub;

TRealPoint PtG;

namespace {
// The construction along each diagonal, in the order of the cuts.
constexpr core::TColor kCutColor[] = {0xDD00FF, 0x00DDFF};
constexpr double kMarkRadius = 0.05;
}  // namespace

void DrawMedian(const TRealPoint& v, const TRealPoint& p, const TRealPoint& q) {
    FormMain->MivoImage.MMoveToPt(v);
    FormMain->MivoImage.MLineTo(FAdd(p.X, q.X) / 2, FAdd(p.Y, q.Y) / 2);
}

namespace {

TRealPoint CentroidOf(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3) {
    return {FAdd(FAdd(p1.X, p2.X), p3.X) / 3, FAdd(FAdd(p1.Y, p2.Y), p3.Y) / 3};
}

// A cut along the diagonal from one end to the other leaves a triangle on either side.
struct TCut {
    TRealPoint end1, end2, apex1, apex2;
};

// Along BD, then along AC.
std::array<TCut, 2> Cuts(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c, const TRealPoint& d) {
    return {{{b, d, a, c}, {c, a, b, d}}};
}

}  // namespace

// Shown as the meeting point of the medians from p2 and p3.
void TriangleCentroid(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3, TRealPoint& g) {
    DrawMedian(p2, p3, p1);
    DrawMedian(p3, p2, p1);
    g = CentroidOf(p1, p2, p3);
}

// Cut along each diagonal, the plate's centre of gravity lies on the line joining the
// centroids of the two triangles; G is where the two joining lines meet.
TConstructionPoints CentroidConstruction(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                                         const TRealPoint& d) {
    const auto cuts = Cuts(a, b, c, d);
    TConstructionPoints k;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        k.Centroid[2 * i] = CentroidOf(cuts[i].apex1, cuts[i].end1, cuts[i].end2);
        k.Centroid[2 * i + 1] = CentroidOf(cuts[i].apex2, cuts[i].end1, cuts[i].end2);
    }
    const auto [g1, g2, g3, g4] = k.Centroid;
    // SignedArea(G1, G2, ·) is linear along G3G4 and zero where it meets G1G2.
    const double s1 = SignedArea(g1, g2, g3);
    const double s2 = SignedArea(g1, g2, g4);
    const double s = FSub(s1, s2);
    k.G = {FDiv(FSub(FMul(s1, g4.X), FMul(s2, g3.X)), s), FDiv(FSub(FMul(s1, g4.Y), FMul(s2, g3.Y)), s)};
    return k;
}

// Computed before anything is drawn, so that a construction that fails draws nothing.
void ConstructCentroid() {
    const TConstructionPoints k = CentroidConstruction(PtA, PtB, PtC, PtD);
    ConstructionDrawn = true;
    TMivoImage& s = FormMain->MivoImage;
    // In each cut's colour, the medians from the diagonal's ends in both triangles and their
    // centroids marked.
    const auto cuts = Cuts(PtA, PtB, PtC, PtD);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        s.SetPenColor(kCutColor[i]);
        std::array<TRealPoint, 2> g;
        TriangleCentroid(cuts[i].apex1, cuts[i].end1, cuts[i].end2, g[0]);
        TriangleCentroid(cuts[i].apex2, cuts[i].end1, cuts[i].end2, g[1]);
        for (const TRealPoint& centroid : g) s.MCirclePt(centroid, kMarkRadius);
    }
    const auto [g1, g2, g3, g4] = k.Centroid;
    PtG = k.G;

    s.SetPenColor(core::clRed);
    s.MMoveToPt(g1);
    s.MLineToPt(g2);
    s.MMoveToPt(g3);
    s.MLineToPt(g4);
    // Thin extensions, for when G lies beyond the thick segments.
    s.SetPenWidth(1);
    s.MMoveToPt(PtG);
    s.MLineToPt(g2);
    s.MMoveToPt(PtG);
    s.MLineToPt(g4);
    s.SetPenWidth(2);
    s.MCirclePt(PtG, kMarkRadius);
}

void ShowCentroid() {
    Window().SetText(TControl::EditXG, core::FormatFloat52(PtG.X));
    Window().SetText(TControl::EditYG, core::FormatFloat52(PtG.Y));
    Window().SetVisible(TControl::PanelG, true);
}

}  // namespace pondrel

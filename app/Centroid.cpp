#include "app/PondrelU.h"

#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <array>

namespace pondrel {

using platform::FAdd;
using platform::FDiv;
using platform::FMul;
using platform::FSub;

TRealPoint PtG;

namespace {
constexpr platform::TColor kFirstDiagonal = 0xDD00FF;
constexpr platform::TColor kSecondDiagonal = 0x00DDFF;
constexpr double kMarkRadius = 0.05;
}  // namespace

void DrawMedian(const TRealPoint& v, const TRealPoint& p, const TRealPoint& q) {
    FormMain->MivoImage->MMoveToPt(v);
    FormMain->MivoImage->MLineTo(FAdd(p.X, q.X) / 2, FAdd(p.Y, q.Y) / 2);
}

// Shown as the meeting point of the medians from p2 and p3.
void TriangleCentroid(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3, TRealPoint& g) {
    DrawMedian(p2, p3, p1);
    DrawMedian(p3, p2, p1);
    g.X = FAdd(FAdd(p1.X, p2.X), p3.X) / 3;
    g.Y = FAdd(FAdd(p1.Y, p2.Y), p3.Y) / 3;
}

namespace {

// A cut along the diagonal from one end to the other leaves a triangle on either side.
struct TCut {
    TRealPoint end1, end2, apex1, apex2;
    platform::TColor color;
};

// Draws the medians from the diagonal's ends in both triangles and marks their centroids,
// in the cut's colour; returns the centroids of the triangles at apex1 and apex2.
std::array<TRealPoint, 2> Cut(const TCut& cut) {
    TMivoImage& s = *FormMain->MivoImage;
    std::array<TRealPoint, 2> g;
    s.SetPenColor(cut.color);
    TriangleCentroid(cut.apex1, cut.end1, cut.end2, g[0]);
    TriangleCentroid(cut.apex2, cut.end1, cut.end2, g[1]);
    for (const TRealPoint& centroid : g) s.MCirclePt(centroid, kMarkRadius);
    return g;
}

}  // namespace

// Cut along each diagonal, the plate's centre of gravity lies on the line joining the
// centroids of the two triangles; G is where the two joining lines meet.
void ConstructCentroid() {
    ConstructionDrawn = true;
    TMivoImage& s = *FormMain->MivoImage;
    const auto [g1, g2] = Cut({PtB, PtD, PtA, PtC, kFirstDiagonal});
    const auto [g3, g4] = Cut({PtC, PtA, PtB, PtD, kSecondDiagonal});

    // SignedArea(G1, G2, ·) is linear along G3G4 and zero where it meets G1G2.
    const double s1 = SignedArea(g1, g2, g3);
    const double s2 = SignedArea(g1, g2, g4);
    const double d = FSub(s1, s2);
    const TRealPoint g{FDiv(FSub(FMul(s1, g4.X), FMul(s2, g3.X)), d),
                       FDiv(FSub(FMul(s1, g4.Y), FMul(s2, g3.Y)), d)};
    PtG = g;

    s.SetPenColor(platform::clRed);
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
    FormMain->EditXG->setText(platform::FormatFloat52(PtG.X));
    FormMain->EditYG->setText(platform::FormatFloat52(PtG.Y));
    FormMain->PanelG->show();
}

}  // namespace pondrel

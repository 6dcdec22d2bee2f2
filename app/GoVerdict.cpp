#include "app/PondrelU.h"

#include "platform/Errors.h"

#include <array>

namespace pondrel {

using platform::FMul;

namespace {

constexpr char16_t kLetters[] = u"ABCD";

QString Letter(std::size_t i) { return QString(QChar(kLetters[i])); }

// Groups of coinciding vertices: "頂点AとB", "頂点A、B、C", joined by "、".
QString Coinciding(const std::array<TRealPoint, 4>& v) {
    QStringList groups;
    std::array<bool, 4> grouped{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (grouped[i]) continue;
        QStringList letters{Letter(i)};
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (v[j].X == v[i].X && v[j].Y == v[i].Y) {
                letters << Letter(j);
                grouped[j] = true;
            }
        if (letters.size() > 1)
            groups << QStringLiteral("頂点") + letters.join(letters.size() == 2 ? u"と" : u"、");
    }
    return groups.isEmpty() ? QString() : groups.join(u"、") + QStringLiteral("が重なっています");
}

}  // namespace


QString GoOffReason() {
    try {
        // Drawing fails exactly when a vertex has no pixel, and then Go stays off.
        const TMivoImage& surface = *FormMain->MivoImage;
        for (const TRealPoint& p : {PtA, PtB, PtC, PtD}) {
            double wx, wy;
            int px, py;
            surface.ModelToWorld(p.X, p.Y, wx, wy);
            surface.WorldToPixel(wx, wy, px, py);
        }
        if (QuadrilateralIsValid()) return {};

        const std::array<TRealPoint, 4> v{PtA, PtB, PtC, PtD};
        if (QString coinciding = Coinciding(v); !coinciding.isEmpty()) return coinciding;

        // The areas and products of the validity test; each of its brackets keeps two
        // opposite sides apart, and fails when both of its products are at most 0.
        const std::array<double, 4> area{SignedArea(PtA, PtB, PtC), SignedArea(PtB, PtC, PtD),
                                         SignedArea(PtC, PtD, PtA), SignedArea(PtD, PtA, PtB)};
        const auto [a, b, c, d] = area;
        const struct {
            const char16_t* sides;
            double p, q;
        } brackets[] = {{u"辺BCと辺DA", FMul(a, b), FMul(c, d)}, {u"辺ABと辺CD", FMul(d, a), FMul(b, c)}};
        for (const auto& bracket : brackets)
            if (bracket.p < 0 && bracket.q < 0)
                return QString::fromUtf16(bracket.sides) + QStringLiteral("が交わっています");

        // A zero area puts the three vertices that span it on one line (area i leaves out
        // vertex i + 3); with no two vertices coinciding, two zero areas put all four there.
        if (a == 0 && b == 0 && c == 0 && d == 0) return QStringLiteral("4つの頂点が一直線上にあります");
        for (std::size_t i = 0; i < area.size(); ++i)
            if (area[i] == 0) {
                QStringList letters;
                for (std::size_t j = 0; j < 4; ++j)
                    if (j != (i + 3) % 4) letters << Letter(j);
                return QStringLiteral("頂点%1が一直線上にあります").arg(letters.join(u"、"));
            }
        // No area is zero, but a product of two is too small for a double.
        return QStringLiteral("図形が小さすぎて調べられません");
    } catch (const platform::EError&) {
        return QStringLiteral("図形が大きすぎてかけません");
    }
}

}  // namespace pondrel

#include "app/PondrelU.h"

namespace pondrel {

// A screen reader announces each box by its row and axis; the boxes have no captions of
// their own and the row letters are drawn on the panels behind them.
void TFormMain::NameForScreenReaders() {
    const struct {
        const char16_t* row;
        TEdit *x, *y;
    } rows[] = {
        {u"マウスの位置", EditXP, EditYP}, {u"頂点A", EditXA, EditYA}, {u"頂点B", EditXB, EditYB},
        {u"頂点C", EditXC, EditYC},       {u"頂点D", EditXD, EditYD}, {u"重心G", EditXG, EditYG},
    };
    for (const auto& row : rows) {
        row.x->setAccessibleName(QString::fromUtf16(row.row) + QStringLiteral(" x座標"));
        row.y->setAccessibleName(QString::fromUtf16(row.row) + QStringLiteral(" y座標"));
    }
    MivoImage->setAccessibleName(QStringLiteral("座標平面"));
    MemoSetsumei->setAccessibleName(QStringLiteral("説明文"));
}

}  // namespace pondrel

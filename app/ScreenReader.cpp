#include "app/PondrelU.h"

namespace pondrel {

// A screen reader announces each box by its row and axis; the boxes have no captions of
// their own and the row letters are drawn on the panels behind them.
void TFormMain::NameForScreenReaders() {
    const char16_t* const rows[kRowCount] = {u"マウスの位置", u"頂点A", u"頂点B", u"頂点C", u"頂点D", u"重心G"};
    const auto boxes = Boxes();
    for (int row = 0; row < kRowCount; ++row) {
        boxes[2 * row]->setAccessibleName(QString::fromUtf16(rows[row]) + QStringLiteral(" x座標"));
        boxes[2 * row + 1]->setAccessibleName(QString::fromUtf16(rows[row]) + QStringLiteral(" y座標"));
    }
    MivoImage->setAccessibleName(QStringLiteral("座標平面"));
    MemoSetsumei->setAccessibleName(QStringLiteral("説明文"));
}

}  // namespace pondrel

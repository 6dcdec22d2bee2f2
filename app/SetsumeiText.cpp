/*
 * Holds the note's wording and places, shows and hides the memo that displays it. The window
 * routines reach the memo through FormMain, so the form and its controls must exist first; the
 * text needs no window.
 */
#include "app/SetsumeiText.h"

#include "app/FormMain.h"
#include "core/Errors.h"

namespace pondrel {

const QStringList& SetsumeiLines() {
    // Built on the first call and shared by later ones. The spaces are part of the layout: they
    // set the arrows over ａ＋ｂ＋ｃ＋ｄ and the frame round 閉じる.
    static const QStringList lines = {
        QStringLiteral(""),
        QStringLiteral("  ■目的"),
        QStringLiteral("    四角形の板ＡＢＣＤの重心を求めます."),
        QStringLiteral(""),
        QStringLiteral("  ■注意"),
        QStringLiteral("  　重心は２種類あります．"),
        QStringLiteral("    ここで求める重心は板自体を支える重心です."),
        QStringLiteral("    すなわち，板をこの点で支えると水平につりあいます．"),
        QStringLiteral("    　　　　　　　　　　→　→　→　→"),
        QStringLiteral("       　　　　　　→　 ａ＋ｂ＋ｃ＋ｄ"),
        QStringLiteral("    位置ベクトルが ｇ＝──────── で表される重心は，"),
        QStringLiteral("        　　　　　　　　　　　４"),
        QStringLiteral("    この点とは異なり，（板自体は無視できるほど軽いとして）"),
        QStringLiteral("    頂点に同じ重さのおもりを吊るしたときにつりあう点です．"),
        QStringLiteral(""),
        QStringLiteral("  ■操作方法"),
        QStringLiteral("    次のどちらかの方法で頂点Ａ,Ｂ,Ｃ,Ｄを指定します．"),
        QStringLiteral("    　(1) 直接，座標を入力します．"),
        QStringLiteral("      (2) 座標平面の希望の位置をクリックします．"),
        QStringLiteral("          一番上のパネルに，指定する点の名前とマウスがある"),
        QStringLiteral("          位置の座標が表示されるので参考にしてください．"),
        QStringLiteral("      　  点を指定すると名前が自動的に次の点に変わります．　"),
        QStringLiteral(""),
        QStringLiteral("    ［実行］ボタンを押すと重心を作図して座標を計算します."),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("  　　　　　　　　　　　┌────┐"),
        QStringLiteral("                        │ 閉じる │"),
        QStringLiteral("                        └────┘"),
        QStringLiteral("                        "),
        QStringLiteral(""),
        QStringLiteral(" "),
    };
    return lines;
}

void CentreNote() {
    TMemo* note = FormMain->MemoSetsumei;
    const TMivoImage* surface = FormMain->MivoImage;
    // Half the spare room goes on each side: a surface 600 wide and a note 500 wide give x = 50. A
    // note wider than the surface gets a negative x.
    note->move(core::ISub(surface->Width(), note->width()) / 2,
               core::ISub(surface->Height(), note->height()) / 2);
}

void ShowNote() {
    FormMain->MemoSetsumei->show();
    // Keys typed next go to the note, not to the control focused before.
    FormMain->MemoSetsumei->setFocus(Qt::OtherFocusReason);
}

void HideNote() { platform::Hide(FormMain->MemoSetsumei); }

}  // namespace pondrel

#include "program/FormMain.h"

#include "core/Errors.h"
#include "program/Design.h"
#include "program/PondrelU.h"
#include "program/SetsumeiText.h"

namespace pondrel {

TFormMain* FormMain = nullptr;

TFormMain::TFormMain(TWindow& window) : window_(window) {
    FormMain = this;
    MivoImage.SetDots(kDots);
    MivoImage.OnResize = [this] { MivoImageResize(); };
    MivoImage.OnChange = [this](const core::TRect& rect) { window_.PictureChanged(rect); };
}

TFormMain::~TFormMain() {
    if (FormMain == this) FormMain = nullptr;
}

void TFormMain::FormCreate() {
    CentreNote();
    RefreshFigure();
    SelectVertex(0);
}

void TFormMain::MivoImageMouseMove(int x, int y) { TrackMouse(x, y); }
void TFormMain::MivoImageMouseDown(int, int) { PlaceVertex(); }
void TFormMain::MivoImageResize() { RedrawFigure(); TrackPointer(); }
void TFormMain::EditXAExit() { RefreshFigure(); }
void TFormMain::PanelAClick(int tag) { SelectVertex(core::ToByte(tag)); }
void TFormMain::BitBtnGoClick() { ConstructCentroid(); ShowCentroid(); }
void TFormMain::BitBtnSetsumeiClick() { ShowNote(); }
void TFormMain::MemoSetsumeiExit() { HideNote(); }
void TFormMain::BitBtnExitClick() { window_.Close(); }

}  // namespace pondrel

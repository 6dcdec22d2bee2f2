#pragma once
// The quadrilateral centroid window as the program sees it: the window's controls behind the
// window interface, the surface with its picture, and the handlers, each of which calls the
// program's routines (PondrelU.h) in one line. A platform builds the controls, implements the
// interface, and calls the handlers from its events inside the guard (program/Guard.h).
#include "program/Window.h"
#include "surface/MivoImage.h"

#include <cstdint>

namespace pondrel {

using surface::TMivoImage;
using surface::TRealPoint;

class TFormMain {
public:
    // Takes the window's controls; FormCreate runs once the platform has laid them out.
    explicit TFormMain(TWindow& window);
    ~TFormMain();
    TFormMain(const TFormMain&) = delete;
    TFormMain& operator=(const TFormMain&) = delete;

    TWindow& Window() const { return window_; }
    TMivoImage MivoImage;

    void FormCreate();
    // Positions are the picture's pixels.
    void MivoImageMouseMove(int x, int y);
    void MivoImageMouseDown(int x, int y);
    // The surface has taken a new size; its picture is blank.
    void MivoImageResize();
    // A vertex box has lost the focus to another control of the window.
    void EditXAExit();
    // A row's panel was clicked; tag is the panel's Tag.
    void PanelAClick(int tag);
    void BitBtnGoClick();
    void BitBtnSetsumeiClick();
    // The note was clicked or has lost the focus.
    void MemoSetsumeiExit();
    void BitBtnExitClick();

private:
    TWindow& window_;
};

// The one form; set while it exists.
extern TFormMain* FormMain;

}  // namespace pondrel

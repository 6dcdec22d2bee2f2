#pragma once
// The quadrilateral centroid window: its controls with their designed properties, and the
// handlers, each of which calls the program's routines (PondrelU.h) in one line.
#include "app/Design.h"
#include "platform/Controls.h"
#include "surface/MivoImage.h"

#include <QWidget>
#include <array>
#include <vector>

class QScreen;

namespace pondrel {

using platform::TBitBtn;
using platform::TEdit;
using platform::TMemo;
using platform::TPanel;
using surface::TMivoImage;
using surface::TRealPoint;

class TFormMain : public QWidget {
    Q_OBJECT
public:
    // Creates the controls with their designed properties, then runs FormCreate.
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    TMivoImage* MivoImage = nullptr;
    TPanel* PanelMain = nullptr;
    TPanel *PanelP = nullptr, *PanelA = nullptr, *PanelB = nullptr, *PanelC = nullptr, *PanelD = nullptr,
           *PanelG = nullptr;
    TEdit *EditXP = nullptr, *EditYP = nullptr, *EditXA = nullptr, *EditYA = nullptr, *EditXB = nullptr,
          *EditYB = nullptr;
    TEdit *EditXC = nullptr, *EditYC = nullptr, *EditXD = nullptr, *EditYD = nullptr, *EditXG = nullptr,
          *EditYG = nullptr;
    TBitBtn* BitBtnGo = nullptr;
    TPanel* PanelExit = nullptr;
    TBitBtn *BitBtnSetsumei = nullptr, *BitBtnExit = nullptr;
    TMemo* MemoSetsumei = nullptr;

    // The rows from P to G, top to bottom, and their boxes, x before y.
    std::array<TPanel*, kRowCount> Rows() const;
    std::array<TEdit*, 2 * kRowCount> Boxes() const;
    // The boxes of A to D, x before y: the reading order of the coordinates.
    std::array<TEdit*, 8> VertexBoxes() const;

    void FormCreate();
    void MivoImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MivoImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MivoImageResize();
    void EditXAExit();
    void PanelAClick(TPanel* sender);
    void BitBtnGoClick();
    void BitBtnSetsumeiClick();
    void MemoSetsumeiExit();
    void BitBtnExitClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab go along the tab order to the next control that is visible and enabled
    // once the control left has run its exit; with no control focused, to the first control
    // in the tab order or the last.
    bool focusNextPrevChild(bool next) override;

private:
    void CreateControls();
    void NameForScreenReaders();
    void AddPictureKeys();
    void ConnectHandlers();
    void Dock();
    void FollowScreen(QScreen* screen);
    void LimitSize();

    std::vector<QWidget*> tabOrder_;
};

// The window's title on the window system `platformName` (as Qt names it). On X11 the window
// manager draws the title left-aligned, and 44 ideographic spaces push the name towards the
// middle of the title bar; elsewhere (Wayland's client-side decorations) the padding would
// push the name out of sight, and the title is the name alone.
QString WindowTitle(const QString& platformName);

// The one window; set while it exists.
extern TFormMain* FormMain;


}  // namespace pondrel

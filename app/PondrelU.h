#pragma once
// The quadrilateral centroid window: the window and its controls, the vertex entry and
// validity cycle, and the construction of the plate's centre of gravity. The logic lives in
// plain routines and variables of this unit; the window's handlers call them in one line.
#include "app/Design.h"
#include "platform/Controls.h"
#include "surface/MivoImage.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <exception>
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

// Shows the window with its outer frame, as the window system draws it, centred on its screen.
void ShowCentred(QWidget& window);

// The window's title on the window system `platformName` (as Qt names it). On X11 the window
// manager draws the title left-aligned, and 44 ideographic spaces push the name towards the
// middle of the title bar; elsewhere (Wayland's client-side decorations) the padding would
// push the name out of sight, and the title is the name alone.
QString WindowTitle(const QString& platformName);

// The one window; set while it exists.
extern TFormMain* FormMain;

// The explanatory note, line by line.
const QStringList& SetsumeiLines();

// Placing the note: centred over the surface once, at creation.
void CentreNote();
void ShowNote();
void HideNote();

// The vertices, the point under the mouse, and the vertex the next click places
// (0 = A … 3 = D; any other value places nothing).
extern TRealPoint PtA, PtB, PtC, PtD, PtMouse;
extern std::uint8_t CurVertex;

// Reads all eight boxes and stores the vertices only when every one of them converts.
void ReadVertices();
void WriteVertices();
void DrawQuadrilateral();
double SignedArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3);
// SignedArea as exact arithmetic on the coordinates' decimal values gives it: its sign is always
// exact, its size that of a double (the smallest double rather than zero).
double DecimalSignedArea(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3);
// Admits convex and concave quadrilaterals, rejects crossed and collapsed ones, deciding each
// area's sign as exact arithmetic on the numbers written would. Raises EOverflow where a
// product of two areas leaves the double range.
bool QuadrilateralIsValid();
// Go's state for the stored vertices: on exactly when the figure can be drawn, passes the
// validity test and its whole construction can be computed; when off, why, in a pupil's words
// ("辺BCと辺DAが交わっています").
struct TGoVerdict {
    bool Enabled = false;
    QString Reason;
    // What the validity test's own arithmetic raised, for the refresh to report.
    std::exception_ptr Failure;
};
TGoVerdict GoVerdict();
// The verdict's reason; empty when a complete refresh would turn Go on.
QString GoOffReason();
void RefreshFigure();
// Draws the figure again from the stored vertices, the construction too if it was drawn on
// it; for a surface that has changed its size. Reads no box and reports no error.
void RedrawFigure();
// Whether the picture holds a construction on the current plate.
extern bool ConstructionDrawn;
void SelectVertex(std::uint8_t index);
void TrackMouse(int x, int y);
// Tracks the pointer where it now is over the surface, without a mouse move: after a change of
// size (from the keyboard, by a tiling window manager) the plane has moved under it, and the
// read-out and the next click take the point now under it. Elsewhere it changes nothing.
void TrackPointer();
void PlaceVertex();

// The plane's picture as it stands: Ctrl+Shift+C copies it to the clipboard, Ctrl+Shift+S
// saves it as PNG through the file dialog.
void CopyPicture();
void SavePictureAs();

// The centre of gravity found by the last construction.
extern TRealPoint PtG;

void DrawMedian(const TRealPoint& v, const TRealPoint& p, const TRealPoint& q);
void TriangleCentroid(const TRealPoint& p1, const TRealPoint& p2, const TRealPoint& p3, TRealPoint& g);
// The construction's arithmetic on the plate ABCD, which Go's verdict and the drawing share:
// the centroids G1 … G4 of ABD, CBD, BCA and DCA, and G. Raises as the construction does.
struct TConstructionPoints {
    std::array<TRealPoint, 4> Centroid;
    TRealPoint G;
};
TConstructionPoints CentroidConstruction(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c,
                                         const TRealPoint& d);
void ConstructCentroid();
void ShowCentroid();

}  // namespace pondrel

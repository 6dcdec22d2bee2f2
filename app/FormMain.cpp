#include "app/FormMain.h"

#include "app/Picture.h"
#include "app/PondrelU.h"
#include "app/SetsumeiText.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace pondrel {

using platform::Connect;
using platform::TColor;

TFormMain* FormMain = nullptr;

namespace {

// The smallest window keeps Go clear above the exit panel and a plane to click on.
constexpr QSize kMinimumSize{kPanelMainWidth + 200, kGo.bottom() + 1 + 8 + kExitHeight + 1};

// The largest screen: no window of ours needs more, and a bigger picture only costs memory.
QSize LargestScreen() {
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->size().width() * screen->size().height() > largest.width() * largest.height())
            largest = screen->size();
    // Never below the design size, which a scaled screen (a projector's) may report smaller.
    return largest.expandedTo(kDesignSize);
}

// Colours a role of an enabled control; a disabled one keeps the style's greyed colours.
void SetColour(QWidget* w, QPalette::ColorRole role, TColor color) {
    QPalette palette = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, platform::ToQColor(color));
    w->setPalette(palette);
}

// A coordinate row: a panel with the letter and two boxes over the gaps in its caption.
TPanel* Row(QWidget* parent, const QString& letter, int tag, TColor color, bool readOnly,
            TEdit*& x, TEdit*& y) {
    auto* panel = new TPanel(parent, RowCaption(letter), tag);
    panel->setFont(Font(TFaceRole::Row));
    SetColour(panel, QPalette::WindowText, color);
    for (TEdit** box : {&x, &y}) {
        // The face before the text: a box made with its text lays the text out at once in the
        // default face, then again in each face it is given.
        *box = new TEdit(panel);
        (*box)->setFont(Font(TFaceRole::Box));
        (*box)->setText(QStringLiteral("0.0"));
        (*box)->setReadOnly(readOnly);
        (*box)->setTextMargins(0, 0, 0, 0);
        SetColour(*box, QPalette::Text, color);
    }
    x->setGeometry(kBoxX);
    y->setGeometry(kBoxY);
    return panel;
}

}  // namespace

QString WindowTitle(const QString& platformName) {
    const QString name = QStringLiteral("ポンドレル");
    return platformName == u"xcb" ? QString(44, QChar(0x3000)) + name : name;
}

TFormMain::TFormMain(QWidget* parent) : QWidget(parent) {
    FormMain = this;
    new platform::TAccelerators(this);
    CreateControls();
    NameForScreenReaders();
    ConnectHandlers();
    AddPictureKeys();
    FormCreate();
}

TFormMain::~TFormMain() {
    if (FormMain == this) FormMain = nullptr;
}

std::array<TPanel*, kRowCount> TFormMain::Rows() const { return {PanelP, PanelA, PanelB, PanelC, PanelD, PanelG}; }

std::array<TEdit*, 2 * kRowCount> TFormMain::Boxes() const {
    return {EditXP, EditYP, EditXA, EditYA, EditXB, EditYB, EditXC, EditYC, EditXD, EditYD, EditXG, EditYG};
}

std::array<TEdit*, 8> TFormMain::VertexBoxes() const {
    std::array<TEdit*, 8> vertices;
    const auto boxes = Boxes();
    std::copy(boxes.begin() + 2, boxes.begin() + 10, vertices.begin());
    return vertices;
}

void TFormMain::CreateControls() {
    setWindowTitle(WindowTitle(QGuiApplication::platformName()));
    setFont(Font(TFaceRole::Window));
    SetColour(this, QPalette::Window, platform::clBtnFace);
    SetColour(this, QPalette::WindowText, platform::clWindowText);
    resize(kDesignSize);
    // The largest size follows every screen, those added later too: a projector plugged in, a
    // new resolution, a screen unplugged.
    for (QScreen* screen : QGuiApplication::screens()) FollowScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &TFormMain::FollowScreen);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TFormMain::LimitSize);

    MivoImage = new TMivoImage(this);
    MivoImage->SetDots(kDots);

    PanelMain = new TPanel(this);
    PanelP = Row(PanelMain, QStringLiteral("P"), 1, platform::clBlack, true, EditXP, EditYP);
    PanelA = Row(PanelMain, QStringLiteral("&A"), 0, platform::clBlue, false, EditXA, EditYA);
    PanelB = Row(PanelMain, QStringLiteral("&B"), 1, platform::clBlue, false, EditXB, EditYB);
    PanelC = Row(PanelMain, QStringLiteral("&C"), 2, platform::clBlue, false, EditXC, EditYC);
    PanelD = Row(PanelMain, QStringLiteral("&D"), 3, platform::clBlue, false, EditXD, EditYD);
    PanelG = Row(PanelMain, QStringLiteral("G"), 4, platform::clRed, true, EditXG, EditYG);
    for (TEdit* box : {EditXG, EditYG}) SetColour(box, QPalette::Base, platform::clHighlightText);

    BitBtnGo = new TBitBtn(PanelMain, QStringLiteral("実行 &G"));
    BitBtnGo->setFont(Font(TFaceRole::Go));
    SetColour(BitBtnGo, QPalette::ButtonText, platform::clRed);
    BitBtnGo->setGeometry(kGo);

    PanelExit = new TPanel(PanelMain);
    PanelExit->SetOuterBevel(false);
    BitBtnSetsumei = new TBitBtn(PanelExit, QStringLiteral("説明 &H"));
    BitBtnSetsumei->setGeometry(kSetsumei);
    SetColour(BitBtnSetsumei, QPalette::ButtonText, platform::clLime);
    BitBtnExit = new TBitBtn(PanelExit, QStringLiteral("終了 &X"));
    BitBtnExit->setGeometry(kExit);
    SetColour(BitBtnExit, QPalette::ButtonText, platform::clYellow);
    for (TBitBtn* button : {BitBtnSetsumei, BitBtnExit})
        button->setFont(Font(TFaceRole::HelpExit));

    MemoSetsumei = new TMemo(this);
    MemoSetsumei->setFont(Font(TFaceRole::Note));
    SetColour(MemoSetsumei, QPalette::Base, kNoteColour);
    SetColour(MemoSetsumei, QPalette::Text, platform::clWindowText);
    MemoSetsumei->SetLines(SetsumeiLines());
    MemoSetsumei->setGeometry(kNote);
    MemoSetsumei->raise();

    Dock();
    tabOrder_ = {MemoSetsumei, EditXA, EditYA, EditXB, EditYB, EditXC, EditYC, EditXD,
                 EditYD, BitBtnGo, EditXG, EditYG, BitBtnExit, BitBtnSetsumei, EditXP, EditYP};
    for (std::size_t i = 1; i < tabOrder_.size(); ++i) setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    MemoSetsumei->setFocus();
    platform::UseClassicLook(this);
}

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

// Keys the window leaves free: Ctrl+Shift with a letter. They belong to the surface whose
// picture they take, answer anywhere in its window whichever control has the focus, and
// leave the figure, the boxes and the focus as they are.
void TFormMain::AddPictureKeys() {
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), MivoImage);
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), MivoImage);
    platform::Connect(copy, &QShortcut::activated, this, [] { CopyPicture(); });
    platform::Connect(save, &QShortcut::activated, this, [] { SavePictureAs(); });
}

void TFormMain::ConnectHandlers() {
    Connect(MivoImage, &TMivoImage::MouseMove, this,
            [this](auto shift, int x, int y) { MivoImageMouseMove(shift, x, y); });
    Connect(MivoImage, &TMivoImage::Resize, this, [this] { MivoImageResize(); });
    Connect(MivoImage, &TMivoImage::MouseDown, this,
            [this](auto button, auto shift, int x, int y) { MivoImageMouseDown(button, shift, x, y); });
    // G's boxes are read-only and leaving them changes nothing.
    const auto boxes = Boxes();
    for (auto box = boxes.begin(); box != boxes.end() - 2; ++box)
        Connect(*box, &TEdit::Exit, this, [this] { EditXAExit(); });
    for (TPanel* panel : Rows())
        Connect(panel, &TPanel::Click, this, [this, panel] { PanelAClick(panel); });
    Connect(BitBtnGo, &TBitBtn::clicked, this, [this] { BitBtnGoClick(); });
    Connect(BitBtnSetsumei, &TBitBtn::clicked, this, [this] { BitBtnSetsumeiClick(); });
    Connect(BitBtnExit, &TBitBtn::clicked, this, [this] { BitBtnExitClick(); });
    Connect(MemoSetsumei, &TMemo::Click, this, [this] { MemoSetsumeiExit(); });
    Connect(MemoSetsumei, &TMemo::Exit, this, [this] { MemoSetsumeiExit(); });
}

// The surface fills what the right-docked panel leaves; in the panel the rows are docked to
// the top and the exit panel to the bottom, inside its one-pixel bevel.
void TFormMain::Dock() {
    const int w = width(), h = height();
    PanelMain->setGeometry(w - kPanelMainWidth, 0, kPanelMainWidth, h);
    MivoImage->setGeometry(0, 0, std::max(w - kPanelMainWidth, 0), h);
    const int inner = kPanelMainWidth - 2;
    int top = 1;
    for (TPanel* row : Rows()) {
        row->setGeometry(1, top, inner, kRowHeight);
        top += kRowHeight;
    }
    PanelExit->setGeometry(1, h - 1 - kExitHeight, inner, kExitHeight);
}

void TFormMain::FollowScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &TFormMain::LimitSize, Qt::UniqueConnection);
    connect(screen, &QScreen::availableGeometryChanged, this, &TFormMain::LimitSize, Qt::UniqueConnection);
    LimitSize();
}

void TFormMain::LimitSize() {
    setMinimumSize(kMinimumSize);
    setMaximumSize(LargestScreen());
}

void TFormMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A size set from outside past the limits (by another program, on a window system that
    // does not read them) goes back inside them before anything is laid out at it.
    const QSize bounded = size().expandedTo(minimumSize()).boundedTo(maximumSize());
    if (bounded != size()) {
        resize(bounded);
        return;
    }
    Dock();
}

bool TFormMain::focusNextPrevChild(bool next) {
    QWidget* from = QApplication::focusWidget();
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    if (from && from != this && at == tabOrder_.end()) return QWidget::focusNextPrevChild(next);
    // The controls after the one left, in the direction of the key; from the window, all of them.
    std::vector<QWidget*> order(tabOrder_.size());
    std::rotate_copy(tabOrder_.begin(), at == tabOrder_.end() ? tabOrder_.begin() : at + 1, tabOrder_.end(),
                     order.begin());
    if (at != tabOrder_.end()) order.pop_back();
    if (!next) std::reverse(order.begin(), order.end());
    const auto reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const auto takes = [this](QWidget* w) { return w->isVisibleTo(this) && w->isEnabled(); };
    const auto first = [&] {
        const auto found = std::find_if(order.begin(), order.end(), takes);
        return found == order.end() ? nullptr : *found;
    };
    // The control left runs its exit before the next one is chosen: leaving the last vertex box
    // refreshes the figure, which may turn Go on, and Tab then goes to Go rather than past it.
    QWidget* const before = first();
    if (at != tabOrder_.end()) setFocus(reason);
    QWidget* const after = first();
    // A control that the exit turned off leaves the focus with the window, as when a control
    // goes off under the focus.
    if (before && before != after && !takes(before)) return true;
    if (!after) return false;
    after->setFocus(reason);
    return true;
}

void TFormMain::FormCreate() {
    CentreNote();
    RefreshFigure();
    SelectVertex(0);
}

void TFormMain::MivoImageMouseMove(Qt::KeyboardModifiers, int x, int y) { TrackMouse(x, y); }
void TFormMain::MivoImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { PlaceVertex(); }
void TFormMain::MivoImageResize() { RedrawFigure(); TrackPointer(); }
void TFormMain::EditXAExit() { RefreshFigure(); }
void TFormMain::PanelAClick(TPanel* sender) { SelectVertex(core::ToByte(sender->Tag())); }
void TFormMain::BitBtnGoClick() { ConstructCentroid(); ShowCentroid(); }
void TFormMain::BitBtnSetsumeiClick() { ShowNote(); }
void TFormMain::MemoSetsumeiExit() { HideNote(); }
void TFormMain::BitBtnExitClick() { close(); }

}  // namespace pondrel

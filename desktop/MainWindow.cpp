#include "desktop/MainWindow.h"

#include "desktop/Picture.h"
#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "program/Guard.h"
#include "program/SetsumeiText.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace pondrel {

using platform::Connect;
using platform::TColor;

TMainWindow* MainWindow = nullptr;

namespace {

// The largest screen: no window of ours needs more, and a bigger picture only costs memory.
QSize LargestScreen() {
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->size().width() * screen->size().height() > largest.width() * largest.height())
            largest = screen->size();
    // Never below the design size, which a scaled screen (a projector's) may report smaller.
    return largest.expandedTo(ToQSize(kDesignSize));
}

// Colours a role of an enabled control; a disabled one keeps the style's greyed colours.
void SetColour(QWidget* w, QPalette::ColorRole role, TColor color) {
    QPalette palette = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, platform::ToQColor(color));
    w->setPalette(palette);
}

// A coordinate row: a panel with the letter and two boxes over the gaps in its caption.
TPanel* Row(QWidget* parent, const std::string& letter, int tag, TColor color, bool readOnly,
            TEdit*& x, TEdit*& y) {
    auto* panel = new TPanel(parent, QString::fromStdString(RowCaption(letter)), tag);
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
    x->setGeometry(ToQRect(kBoxX));
    y->setGeometry(ToQRect(kBoxY));
    return panel;
}

}  // namespace

QString WindowTitle(const QString& platformName) {
    const QString name = QStringLiteral("ポンドレル");
    return platformName == u"xcb" ? QString(44, QChar(0x3000)) + name : name;
}

TMainWindow::TMainWindow(QWidget* parent) : QWidget(parent), form_(*this) {
    MainWindow = this;
    platform::UseDesktopFaces();
    new platform::TAccelerators(this);
    CreateControls();
    NameForScreenReaders();
    ConnectHandlers();
    AddPictureKeys();
    form_.FormCreate();
}

TMainWindow::~TMainWindow() {
    if (MainWindow == this) MainWindow = nullptr;
}

QWidget* TMainWindow::Control(TControl control) const {
    switch (control) {
    case TControl::Window: return const_cast<TMainWindow*>(this);
#define PONDREL_CONTROL_WIDGET(name) \
    case TControl::name: return name;
    PONDREL_CONTROLS(PONDREL_CONTROL_WIDGET)
#undef PONDREL_CONTROL_WIDGET
    }
    return nullptr;
}

std::array<TPanel*, kRowCount> TMainWindow::Rows() const { return Widgets<TPanel, kRowCount>(kRows); }
std::array<TEdit*, 2 * kRowCount> TMainWindow::Boxes() const { return Widgets<TEdit, 2 * kRowCount>(kBoxes); }
std::array<TEdit*, kVertexBoxCount> TMainWindow::VertexBoxes() const {
    return Widgets<TEdit, kVertexBoxCount>(kVertexBoxes);
}

std::string TMainWindow::Text(TControl control) const {
    QWidget* w = Control(control);
    if (auto* box = qobject_cast<TEdit*>(w)) return box->text().toStdString();
    if (auto* panel = qobject_cast<TPanel*>(w)) return panel->Caption().toStdString();
    return {};
}

void TMainWindow::SetText(TControl control, const std::string& text) {
    QWidget* w = Control(control);
    if (auto* box = qobject_cast<TEdit*>(w)) box->SetText(QString::fromStdString(text));
    else if (auto* panel = qobject_cast<TPanel*>(w)) panel->SetCaption(QString::fromStdString(text));
}

bool TMainWindow::Enabled(TControl control) const { return Control(control)->isEnabled(); }
void TMainWindow::SetEnabled(TControl control, bool enabled) { Control(control)->setEnabled(enabled); }
bool TMainWindow::Visible(TControl control) const { return Control(control)->isVisibleTo(this); }

void TMainWindow::SetVisible(TControl control, bool visible) {
    if (visible) Control(control)->show();
    else platform::Hide(Control(control));
}

bool TMainWindow::Focused(TControl control) const { return Control(control)->hasFocus(); }
void TMainWindow::SetFocus(TControl control) { Control(control)->setFocus(Qt::OtherFocusReason); }

void TMainWindow::SetToolTip(TControl control, const std::string& text) {
    Control(control)->setToolTip(QString::fromStdString(text));
}

TBounds TMainWindow::Bounds(TControl control) const {
    const QRect r = Control(control)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void TMainWindow::Move(TControl control, int left, int top) { Control(control)->move(left, top); }

void TMainWindow::PictureChanged(const core::TRect& rect) {
    if (MivoImage) MivoImage->Changed(rect);
}

std::optional<core::TPoint> TMainWindow::PointerOnPlane() const {
    const QPoint pointer = QCursor::pos();
    if (QApplication::widgetAt(pointer) != MivoImage) return std::nullopt;
    const QPoint p = MivoImage->mapFromGlobal(pointer);
    return core::TPoint{p.x(), p.y()};
}

void TMainWindow::ShowError(const std::string& message) { platform::ShowError(QString::fromStdString(message)); }

void TMainWindow::Close() { close(); }

void TMainWindow::CreateControls() {
    setWindowTitle(WindowTitle(QGuiApplication::platformName()));
    setFont(Font(TFaceRole::Window));
    SetColour(this, QPalette::Window, platform::clBtnFace);
    SetColour(this, QPalette::WindowText, platform::clWindowText);
    resize(ToQSize(kDesignSize));
    // The largest size follows every screen, those added later too: a projector plugged in, a
    // new resolution, a screen unplugged.
    for (QScreen* screen : QGuiApplication::screens()) FollowScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &TMainWindow::FollowScreen);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TMainWindow::LimitSize);

    MivoImage = new TImageView(form_.MivoImage, this);

    // The rows P to G: the vertices' letters are their accelerators, and only they take typing.
    PanelMain = new TPanel(this);
    TPanel** const rows[kRowCount] = {&PanelP, &PanelA, &PanelB, &PanelC, &PanelD, &PanelG};
    const auto boxes = std::to_array<std::pair<TEdit**, TEdit**>>(
        {{&EditXP, &EditYP}, {&EditXA, &EditYA}, {&EditXB, &EditYB}, {&EditXC, &EditYC}, {&EditXD, &EditYD},
         {&EditXG, &EditYG}});
    for (int i = 0; i < kRowCount; ++i) {
        const bool vertex = i > 0 && i < kRowCount - 1;
        *rows[i] = Row(PanelMain, (vertex ? "&" : "") + std::string(1, kRowLetters[i]), kRowTags[i], kRowColour[i],
                       !vertex, *boxes[i].first, *boxes[i].second);
    }
    for (TEdit* box : {EditXG, EditYG}) SetColour(box, QPalette::Base, platform::clHighlightText);

    BitBtnGo = new TBitBtn(PanelMain, QString::fromUtf8(kGoCaption));
    BitBtnGo->setFont(Font(TFaceRole::Go));
    SetColour(BitBtnGo, QPalette::ButtonText, kGoColour);
    BitBtnGo->setGeometry(ToQRect(kGo));

    PanelExit = new TPanel(PanelMain);
    PanelExit->SetOuterBevel(false);
    BitBtnSetsumei = new TBitBtn(PanelExit, QString::fromUtf8(kSetsumeiCaption));
    BitBtnSetsumei->setGeometry(ToQRect(kSetsumei));
    SetColour(BitBtnSetsumei, QPalette::ButtonText, kSetsumeiColour);
    BitBtnExit = new TBitBtn(PanelExit, QString::fromUtf8(kExitCaption));
    BitBtnExit->setGeometry(ToQRect(kExit));
    SetColour(BitBtnExit, QPalette::ButtonText, kExitColour);
    for (TBitBtn* button : {BitBtnSetsumei, BitBtnExit})
        button->setFont(Font(TFaceRole::HelpExit));

    MemoSetsumei = new TMemo(this);
    MemoSetsumei->setFont(Font(TFaceRole::Note));
    SetColour(MemoSetsumei, QPalette::Base, kNoteColour);
    SetColour(MemoSetsumei, QPalette::Text, platform::clWindowText);
    QStringList lines;
    for (const std::string& line : SetsumeiLines()) lines << QString::fromStdString(line);
    MemoSetsumei->SetLines(lines);
    MemoSetsumei->setGeometry(ToQRect(kNote));
    MemoSetsumei->raise();

    Dock();
    for (TControl control : kTabOrder) tabOrder_.push_back(Control(control));
    for (std::size_t i = 1; i < tabOrder_.size(); ++i) setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    MemoSetsumei->setFocus();
    platform::UseClassicLook(this);
}

// A screen reader announces each box by its row and axis; the boxes have no captions of
// their own and the row letters are drawn on the panels behind them.
void TMainWindow::NameForScreenReaders() {
    const auto boxes = Boxes();
    for (int row = 0; row < kRowCount; ++row) {
        boxes[2 * row]->setAccessibleName(QString::fromUtf8(kRowNames[row]) + QStringLiteral(" x座標"));
        boxes[2 * row + 1]->setAccessibleName(QString::fromUtf8(kRowNames[row]) + QStringLiteral(" y座標"));
    }
    MivoImage->setAccessibleName(QString::fromUtf8(kPlaneName));
    MemoSetsumei->setAccessibleName(QString::fromUtf8(kNoteName));
}

// Keys the window leaves free: Ctrl+Shift with a letter. They belong to the surface whose
// picture they take, answer anywhere in its window whichever control has the focus, and
// leave the figure, the boxes and the focus as they are.
void TMainWindow::AddPictureKeys() {
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), MivoImage);
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), MivoImage);
    platform::Connect(copy, &QShortcut::activated, this, [] { CopyPicture(); });
    platform::Connect(save, &QShortcut::activated, this, [] { SavePictureAs(); });
}

void TMainWindow::ConnectHandlers() {
    TFormMain& f = form_;
    Connect(MivoImage, &TImageView::MouseMove, this, [&f](auto, int x, int y) { f.MivoImageMouseMove(x, y); });
    Connect(MivoImage, &TImageView::MouseDown, this, [&f](auto, auto, int x, int y) { f.MivoImageMouseDown(x, y); });
    // G's boxes are read-only and leaving them changes nothing.
    const auto boxes = Boxes();
    for (auto box = boxes.begin(); box != boxes.end() - 2; ++box)
        Connect(*box, &TEdit::Exit, this, [&f] { f.EditXAExit(); });
    for (TPanel* panel : Rows())
        Connect(panel, &TPanel::Click, this, [&f, panel] { f.PanelAClick(panel->Tag()); });
    Connect(BitBtnGo, &TBitBtn::clicked, this, [&f] { f.BitBtnGoClick(); });
    Connect(BitBtnSetsumei, &TBitBtn::clicked, this, [&f] { f.BitBtnSetsumeiClick(); });
    Connect(BitBtnExit, &TBitBtn::clicked, this, [&f] { f.BitBtnExitClick(); });
    Connect(MemoSetsumei, &TMemo::Click, this, [&f] { f.MemoSetsumeiExit(); });
    Connect(MemoSetsumei, &TMemo::Exit, this, [&f] { f.MemoSetsumeiExit(); });
}

// The surface fills what the right-docked panel leaves; in the panel the rows are docked to
// the top and the exit panel to the bottom, inside its one-pixel bevel.
void TMainWindow::Dock() {
    const int w = width(), h = height();
    PanelMain->setGeometry(w - kPanelMainWidth, 0, kPanelMainWidth, h);
    MivoImage->Place(QRect(0, 0, std::max(w - kPanelMainWidth, 0), h));
    const int inner = kPanelMainWidth - 2;
    int top = 1;
    for (TPanel* row : Rows()) {
        row->setGeometry(1, top, inner, kRowHeight);
        top += kRowHeight;
    }
    PanelExit->setGeometry(1, h - 1 - kExitHeight, inner, kExitHeight);
}

void TMainWindow::FollowScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &TMainWindow::LimitSize, Qt::UniqueConnection);
    connect(screen, &QScreen::availableGeometryChanged, this, &TMainWindow::LimitSize, Qt::UniqueConnection);
    LimitSize();
}

void TMainWindow::LimitSize() {
    setMinimumSize(ToQSize(kMinimumSize));
    setMaximumSize(LargestScreen());
}

void TMainWindow::resizeEvent(QResizeEvent* event) {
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

bool TMainWindow::focusNextPrevChild(bool next) {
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

}  // namespace pondrel

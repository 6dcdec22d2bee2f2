#include "desktop/MainWindow.h"

#include "desktop/MenuBar.h"
#include "desktop/Picture.h"
#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "platform/Keyboard.h"
#include "program/Guard.h"
#include "program/SetsumeiText.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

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
    return largest;
}

// Colours a role of an enabled control; a disabled one keeps the style's greyed colours.
void SetColour(QWidget* w, QPalette::ColorRole role, TColor color) {
    QPalette palette = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, platform::ToQColor(color));
    w->setPalette(palette);
}

// A coordinate row: a panel with the letter and two boxes over the gaps in its caption.
TPanel* Row(QWidget* parent, int row, TEdit*& x, TEdit*& y) {
    const TColor color = kRowColour[row];
    auto* panel = new TPanel(parent, QString::fromStdString(RowCaptionAt(row)), kRowTags[row]);
    panel->setFont(Font(TFaceRole::Row));
    SetColour(panel, QPalette::WindowText, color);
    for (TEdit** box : {&x, &y}) {
        // The face before the text: a box made with its text lays the text out at once in the
        // default face, then again in each face it is given.
        *box = new TEdit(panel);
        (*box)->setFont(Font(TFaceRole::Box));
        (*box)->setText(QStringLiteral("0.0"));
        (*box)->setReadOnly(!kRowEditable[row]);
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
    new platform::TKeyboard(
        this, [this](const TKeyPress& key) { return form_.TakesKey(key); },
        [this](const TKeyPress& key) { Guard(*this, [&] { form_.FormKey(key); }); });
    // The menu bar above the client area, laid out by Qt as it lays out a main window's.
    client_ = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setMenuBar(bar_ = MakeMenuBar(this, form_));
    layout->addWidget(client_);
    CreateControls();
    NameForScreenReaders();
    ConnectHandlers();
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
    if (auto* button = qobject_cast<TBitBtn*>(w)) return button->text().toStdString();
    return {};
}

void TMainWindow::SetText(TControl control, const std::string& text) {
    QWidget* w = Control(control);
    if (auto* box = qobject_cast<TEdit*>(w)) box->SetText(QString::fromStdString(text));
    else if (auto* panel = qobject_cast<TPanel*>(w)) panel->SetCaption(QString::fromStdString(text));
    else if (auto* button = qobject_cast<TBitBtn*>(w)) button->setText(QString::fromStdString(text));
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
void TMainWindow::SelectAll(TControl box) {
    if (auto* edit = qobject_cast<TEdit*>(Control(box))) edit->selectAll();
}
void TMainWindow::ShowFocusMark() { platform::ShowFocusMarks(this); }

void TMainWindow::SetToolTip(TControl control, const std::string& text) {
    Control(control)->setToolTip(QString::fromStdString(text));
}

void TMainWindow::SetDescription(TControl control, const std::string& text) {
    Control(control)->setAccessibleDescription(QString::fromStdString(text));
}

TBounds TMainWindow::Bounds(TControl control) const {
    const QRect r = Control(control)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void TMainWindow::Move(TControl control, int left, int top) { Control(control)->move(left, top); }
void TMainWindow::Place(TControl control, TBounds bounds) {
    Control(control)->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TMainWindow::PictureChanged(const core::TRect& rect) {
    if (MivoImage) MivoImage->Changed(rect);
}

std::optional<core::TPoint> TMainWindow::PointerOnPlane() const {
    const std::optional<QPoint> p = MivoImage ? MivoImage->Pointer() : std::nullopt;
    if (!p) return std::nullopt;
    return core::TPoint{p->x(), p->y()};
}

void TMainWindow::ShowError(const std::string& message) {
    // The box opens later: this window may be gone by the time it closes.
    platform::ShowError(QString::fromStdString(message), [window = QPointer<TMainWindow>(this)] {
        if (window) Guard(*window, [&] { window->form_.ErrorBoxClosed(); });
    });
}

void TMainWindow::Close() { close(); }
void TMainWindow::CopyPicture() { pondrel::CopyPicture(); }
void TMainWindow::SavePicture() { SavePictureAs(); }
// A desktop program has no address to link to; its figure goes to others as a command line or a
// picture.
bool TMainWindow::HasAddress() const { return false; }
void TMainWindow::CopyLink(const std::string&) {}

void TMainWindow::CreateControls() {
    setWindowTitle(WindowTitle(QGuiApplication::platformName()));
    setFont(Font(TFaceRole::Window));
    SetColour(this, QPalette::Window, platform::clBtnFace);
    SetColour(this, QPalette::WindowText, platform::clWindowText);
    resize(WithMenuBar(ToQSize(kDesignSize)));
    // The largest size follows every screen, those added later too: a projector plugged in, a
    // new resolution, a screen unplugged.
    for (QScreen* screen : QGuiApplication::screens()) FollowScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &TMainWindow::FollowScreen);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TMainWindow::LimitSize);

    MivoImage = new TImageView(form_.MivoImage, Client());

    // The rows P to G: the vertices' letters are their accelerators, and only they take typing.
    PanelMain = new TPanel(Client());
    TPanel** const rows[kRowCount] = {&PanelP, &PanelA, &PanelB, &PanelC, &PanelD, &PanelG};
    const auto boxes = std::to_array<std::pair<TEdit**, TEdit**>>(
        {{&EditXP, &EditYP}, {&EditXA, &EditYA}, {&EditXB, &EditYB}, {&EditXC, &EditYC}, {&EditXD, &EditYD},
         {&EditXG, &EditYG}});
    for (int i = 0; i < kRowCount; ++i) *rows[i] = Row(PanelMain, i, *boxes[i].first, *boxes[i].second);
    for (TEdit* box : {EditXG, EditYG}) SetColour(box, QPalette::Base, platform::clHighlightText);

    BitBtnGo = new TBitBtn(PanelMain, QString::fromUtf8(kGoCaption));
    BitBtnGo->setFont(Font(TFaceRole::Go));
    SetColour(BitBtnGo, QPalette::ButtonText, kGoColour);
    BitBtnGo->setGeometry(ToQRect(kGo));
    // The switches take their captions from the program at the form's creation.
    BitBtnAverage = new TBitBtn(PanelMain, {});
    BitBtnAverage->setGeometry(ToQRect(kAverage));
    SetColour(BitBtnAverage, QPalette::ButtonText, kAverageColour);
    BitBtnExact = new TBitBtn(PanelMain, {});
    BitBtnExact->setGeometry(ToQRect(kExact));
    SetColour(BitBtnExact, QPalette::ButtonText, kGoColour);
    for (TBitBtn* button : {BitBtnAverage, BitBtnExact}) button->setFont(Font(TFaceRole::Go));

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
    BitBtnPrev = new TBitBtn(PanelExit, QString::fromUtf8(kPrevCaption));
    BitBtnPrev->setGeometry(ToQRect(kPrev));
    BitBtnNext = new TBitBtn(PanelExit, QString::fromUtf8(kNextCaption));
    BitBtnNext->setGeometry(ToQRect(kNext));
    for (TBitBtn* button : {BitBtnPrev, BitBtnNext}) {
        button->setFont(Font(TFaceRole::Go));
        button->setEnabled(false);
    }

    MemoSetsumei = new TMemo(Client());
    MemoSetsumei->setFont(Font(TFaceRole::Note));
    SetColour(MemoSetsumei, QPalette::Base, kNoteColour);
    SetColour(MemoSetsumei, QPalette::Text, platform::clWindowText);
    QStringList lines;
    for (const std::string& line : SetsumeiLines()) lines << QString::fromStdString(line);
    MemoSetsumei->SetLines(lines);
    MemoSetsumei->setGeometry(ToQRect(kNote));
    MemoSetsumei->raise();

    // Laid out now, as the window is not shown yet.
    layout()->activate();
    Dock();
    // Qt's own order too, for what reads it (a screen reader's walk through the window); the
    // keys go by the program's.
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i) setTabOrder(Control(kTabOrder[i - 1]), Control(kTabOrder[i]));
    MemoSetsumei->setFocus();
    platform::UseClassicLook(this);
}

// A screen reader announces each box by its row and axis; the boxes have no captions of
// their own and the row letters are drawn on the panels behind them.
void TMainWindow::NameForScreenReaders() {
    for (TControl control : kBoxes) Control(control)->setAccessibleName(QString::fromStdString(AccessibleName(control)));
    for (TControl control : {TControl::MivoImage, TControl::MemoSetsumei, TControl::BitBtnAverage, TControl::BitBtnExact,
                              TControl::BitBtnPrev, TControl::BitBtnNext})
        Control(control)->setAccessibleName(QString::fromStdString(AccessibleName(control)));
}

void TMainWindow::ConnectHandlers() {
    TFormMain& f = form_;
    Connect(MivoImage, &TImageView::MouseMove, this, [&f](auto, int x, int y) { f.MivoImageMouseMove(x, y); });
    Connect(MivoImage, &TImageView::MouseDown, this, [&f](auto, auto, int x, int y) { f.MivoImageMouseDown(x, y); });
    Connect(MivoImage, &TImageView::MouseDrag, this, [&f](int x, int y) { f.MivoImageMouseDrag(x, y); });
    Connect(MivoImage, &TImageView::MouseUp, this, [&f] { f.MivoImageMouseUp(); });
    for (TControl box : kBoxes)
        Connect(static_cast<TEdit*>(Control(box)), &TEdit::Exit, this, [&f, box] { f.ControlExit(box); });
    for (TPanel* panel : Rows())
        Connect(panel, &TPanel::Click, this, [&f, panel] { f.PanelAClick(panel->Tag()); });
    Connect(BitBtnGo, &TBitBtn::clicked, this, [&f] { f.BitBtnGoClick(); });
    Connect(BitBtnSetsumei, &TBitBtn::clicked, this, [&f] { f.BitBtnSetsumeiClick(); });
    Connect(BitBtnExit, &TBitBtn::clicked, this, [&f] { f.BitBtnExitClick(); });
    Connect(BitBtnAverage, &TBitBtn::clicked, this, [&f] { f.BitBtnAverageClick(); });
    Connect(BitBtnExact, &TBitBtn::clicked, this, [&f] { f.BitBtnExactClick(); });
    Connect(BitBtnPrev, &TBitBtn::clicked, this, [&f] { f.BitBtnPrevClick(); });
    Connect(BitBtnNext, &TBitBtn::clicked, this, [&f] { f.BitBtnNextClick(); });
    Connect(MemoSetsumei, &TMemo::Click, this, [&f] { f.MemoSetsumeiExit(); });
    Connect(MemoSetsumei, &TMemo::Exit, this, [&f] { f.ControlExit(TControl::MemoSetsumei); });
}

// The surface fills what the right-docked panel leaves; in the panel the rows are docked to
// the top and the exit panel to the bottom, inside its one-pixel bevel.
void TMainWindow::Dock() {
    const int w = Client()->width(), h = Client()->height();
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
    setMinimumSize(WithMenuBar(ToQSize(kMinimumSize)));
    // Never below the design size, which a scaled screen (a projector's) may report smaller.
    setMaximumSize(LargestScreen().expandedTo(WithMenuBar(ToQSize(kDesignSize))));
}

// A menu bar the desktop shows elsewhere (a global menu) takes no room in the window.
QSize TMainWindow::WithMenuBar(QSize client) const {
    return client + QSize(0, bar_->isNativeMenuBar() ? 0 : bar_->sizeHint().height());
}

void TMainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Guard(*this, [this] { form_.FormMove(); });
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
    // The layout has given the client area its new size already.
    Dock();
}

}  // namespace pondrel

#include "desktop/MainWindow.h"

#include "desktop/MenuBar.h"
#include "desktop/FigureFiles.h"
#include "desktop/Picture.h"
#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "platform/Keyboard.h"
#include "program/Guard.h"
#include "program/SetsumeiText.h"
#include "program/Style.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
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

// The widget of a control of the kind, in the parent, with its colours; its caption, face and
// place follow.
QWidget* Make(const TControlDesign& c, QWidget* parent, core::TImage& surface) {
    switch (c.kind) {
    case TKind::Plane: return new TImageView(surface, parent);
    case TKind::Panel: {
        auto* panel = new TPanel(parent, {}, c.tag);
        panel->SetOuterBevel(c.bevel);
        SetColour(panel, QPalette::WindowText, c.colour);
        return panel;
    }
    case TKind::Box: {
        auto* box = new TEdit(parent);
        box->setReadOnly(c.readOnly);
        box->setTextMargins(0, 0, 0, 0);
        SetColour(box, QPalette::Text, c.colour);
        if (c.background) SetColour(box, QPalette::Base, *c.background);
        return box;
    }
    case TKind::Button: {
        auto* button = new TBitBtn(parent, {});
        SetColour(button, QPalette::ButtonText, c.colour);
        return button;
    }
    case TKind::Note: {
        auto* note = new TMemo(parent);
        SetColour(note, QPalette::Text, c.colour);
        if (c.background) SetColour(note, QPalette::Base, *c.background);
        return note;
    }
    }
    return nullptr;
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


QWidget* TMainWindow::Control(TControl control) const { return controls_[static_cast<std::size_t>(control)]; }
TImageView* TMainWindow::Plane() const { return static_cast<TImageView*>(Control(kPlane)); }
QImage TMainWindow::Picture() const { return platform::PictureOf(form_.MivoImage.Picture()); }

std::array<TPanel*, kRowCount> TMainWindow::Rows() const { return Widgets<TPanel>(kRows); }
std::array<TEdit*, 2 * kRowCount> TMainWindow::Boxes() const { return Widgets<TEdit>(kBoxes); }
std::array<TEdit*, kVertexBoxCount> TMainWindow::VertexBoxes() const { return Widgets<TEdit>(kVertexBoxes); }

std::string TMainWindow::Text(TControl control) const {
    QWidget* w = Control(control);
    if (auto* box = qobject_cast<TEdit*>(w)) return box->text().toStdString();
    if (auto* panel = qobject_cast<TPanel*>(w)) return panel->Caption().toStdString();
    if (auto* button = qobject_cast<TBitBtn*>(w)) return button->text().toStdString();
    if (auto* note = qobject_cast<TMemo*>(w)) return note->toPlainText().toStdString();
    return {};
}

void TMainWindow::SetText(TControl control, const std::string& text) {
    QWidget* w = Control(control);
    if (auto* box = qobject_cast<TEdit*>(w)) box->SetText(QString::fromStdString(text));
    else if (auto* panel = qobject_cast<TPanel*>(w)) panel->SetCaption(QString::fromStdString(text));
    else if (auto* button = qobject_cast<TBitBtn*>(w)) button->setText(QString::fromStdString(text));
    else if (auto* note = qobject_cast<TMemo*>(w)) note->SetLines(QString::fromStdString(text).split(u'\n'));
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
void TMainWindow::Place(TControl control, TBounds bounds) { Control(control)->setGeometry(ToQRect(bounds)); }
bool TMainWindow::PlaneScrolls() const { return false; }
TSize TMainWindow::PlaneRoom() const { return {Plane()->width(), Plane()->height()}; }

void TMainWindow::PictureChanged(const core::TRect& rect) {
    if (Plane()) Plane()->Changed(rect);
}

std::optional<core::TPoint> TMainWindow::PointerOnPlane() const {
    const std::optional<QPoint> p = Plane() ? Plane()->Pointer() : std::nullopt;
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
// Full screen, and back to the state and place before it, maximised or not. An X server with no
// window manager takes no full screen from a window: the window then covers its screen itself,
// and gives its place back itself. The menu bar steps aside too, as in a presentation program,
// so that the plane has the whole screen.
void TMainWindow::SetFullScreen(bool on) {
    if (on == isFullScreen()) return;
    bar_->setVisible(!on);
    // The client area changes with the bar even where the window keeps its size (a maximised
    // window on a screen without a window manager's panels): laid out again once Qt has placed it,
    // after this handler.
    QMetaObject::invokeMethod(this, [this] { Dock(); }, Qt::QueuedConnection);
    if (on) {
        beforeFullScreen_ = windowState();
        placeBeforeFullScreen_ = geometry();
        // Placed first: a place set on a full screen window would end its full screen.
        setGeometry(screen()->geometry());
        showFullScreen();
    } else {
        setWindowState(beforeFullScreen_ & ~Qt::WindowFullScreen);
        if (!(beforeFullScreen_ & Qt::WindowMaximized)) setGeometry(placeBeforeFullScreen_);
    }
}

void TMainWindow::ChooseFigureFile() { pondrel::ChooseFigureFile(); }
void TMainWindow::SaveFigureFile(const std::string& text) { SaveFigureFileAs(text); }

namespace {

// The one local file a drag carries, or none.
std::optional<QString> DraggedFile(const QMimeData* data) {
    if (!data || data->urls().size() != 1 || !data->urls().first().isLocalFile()) return std::nullopt;
    return data->urls().first().toLocalFile();
}

}  // namespace

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QWidget::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<QString> path = DraggedFile(drop->mimeData());
    if (!path) return QWidget::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        form_.FigureFileChosen([file = *path] { return ReadFigureFile(file, TLanguage::Japanese); });
    return true;
}
// A desktop program has no address to link to; its figure goes to others as a command line or a
// picture.
bool TMainWindow::HasAddress() const { return false; }
void TMainWindow::CopyLink(const std::string&) {}
void TMainWindow::ShowLinkCode(const std::string&) {}

void TMainWindow::RequestFrame() {
    if (!frame_) {
        frame_ = new QTimer(this);
        frame_->setSingleShot(true);
        frame_->setTimerType(Qt::PreciseTimer);
        connect(frame_, &QTimer::timeout, this, [this] {
            Guard(*this, [this] { form_.AnimationFrame(static_cast<double>(clock_.nsecsElapsed()) / 1e6); });
        });
        clock_.start();
    }
    if (frame_->isActive()) return;
    const QScreen* shown = screen();
    const double rate = shown && shown->refreshRate() > 0 ? shown->refreshRate() : 60;
    frame_->start(std::max(1, static_cast<int>(1000 / rate)));
}

bool TMainWindow::ReducesMotion() const {
    bool read = false;
    const double factor = qEnvironmentVariable("QT_ANIMATION_DURATION_FACTOR").toDouble(&read);
    return read && factor == 0;
}

void TMainWindow::CreateControls() {
    setWindowTitle(WindowTitle(QGuiApplication::platformName()));
    setFont(Font(kWindowDesign.face));
    SetColour(this, QPalette::Window, kWindowDesign.background);
    SetColour(this, QPalette::WindowText, kWindowDesign.colour);
    resize(WithMenuBar(ToQSize(kDesignSize)));
    // The largest size follows every screen, those added later too: a projector plugged in, a
    // new resolution, a screen unplugged.
    for (QScreen* screen : QGuiApplication::screens()) FollowScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &TMainWindow::FollowScreen);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TMainWindow::LimitSize);

    controls_[static_cast<std::size_t>(TControl::Window)] = this;
    for (const TControlDesign& c : kControls) {
        QWidget* w = Make(c, c.parent == TControl::Window ? Client() : Control(c.parent), form_.MivoImage);
        controls_[static_cast<std::size_t>(c.control)] = w;
        w->setGeometry(ToQRect(c.bounds));
        // The face before the text: a box made with its text lays the text out at once in the
        // default face, then again in each face it is given.
        w->setFont(Font(c.face));
        SetText(c.control, TextAtStart(c.control));
    }

    // Laid out now, as the window is not shown yet.
    layout()->activate();
    Dock();
    // Qt's own order too, for what reads it (a screen reader's walk through the window); the
    // keys go by the program's.
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i) setTabOrder(Control(kTabOrder[i - 1]), Control(kTabOrder[i]));
    Control(kTabOrder[0])->setFocus();
    platform::UseClassicLook(this);
}

// A screen reader announces each box by its row and axis (the boxes have no captions of their
// own, and the row letters are drawn on the panels behind them), each button by its caption or
// what it does, the plane and the note by what they are.
void TMainWindow::NameForScreenReaders() {
    for (const TControlDesign& c : kControls)
        if (const std::string name = AccessibleName(c.control); !name.empty())
            Control(c.control)->setAccessibleName(QString::fromStdString(name));
}

void TMainWindow::ConnectHandlers() {
    TFormMain& f = form_;
    for (const TControlDesign& c : kControls) {
        const TControl control = c.control;
        QWidget* const w = Control(control);
        switch (c.kind) {
        case TKind::Plane: {
            auto* plane = static_cast<TImageView*>(w);
            Connect(plane, &TImageView::MouseMove, this, [&f](auto, int x, int y) { f.MivoImageMouseMove(x, y); });
            Connect(plane, &TImageView::MouseDown, this, [&f](auto, auto, int x, int y) { f.MivoImageMouseDown(x, y); });
            Connect(plane, &TImageView::MouseDrag, this, [&f](int x, int y) { f.MivoImageMouseDrag(x, y); });
            Connect(plane, &TImageView::MouseUp, this, [&f] { f.MivoImageMouseUp(); });
            plane->TakesWheel = [&f](bool ctrl) { return f.TakesWheel(ctrl); };
            Connect(plane, &TImageView::Wheel, this, [&f](int x, int y, double notches) { f.MivoImageWheel(x, y, notches); });
            break;
        }
        case TKind::Panel:
            if (c.click != TClick::None)
                Connect(static_cast<TPanel*>(w), &TPanel::Click, this, [&f, control] { f.ControlClick(control); });
            break;
        case TKind::Box:
            Connect(static_cast<TEdit*>(w), &TEdit::Exit, this, [&f, control] { f.ControlExit(control); });
            break;
        case TKind::Note:
            Connect(static_cast<TMemo*>(w), &TMemo::Click, this, [&f, control] { f.ControlClick(control); });
            Connect(static_cast<TMemo*>(w), &TMemo::Exit, this, [&f, control] { f.ControlExit(control); });
            break;
        case TKind::Button:
            // The command guards itself.
            if (const TCommand command = CommandOfButton(control); command != TCommand::None)
                connect(static_cast<TBitBtn*>(w), &TBitBtn::clicked, this, [&f, command] { f.Command(command); });
            break;
        }
    }
    setAcceptDrops(true);
    for (QWidget* w : controls_) {
        w->setAcceptDrops(true);
        w->installEventFilter(this);
    }
}

// The layout is the program's (program/Layout.h), at the client area's size.
void TMainWindow::Dock() {
    Guard(*this, [this] { form_.FormResize(Client()->width(), Client()->height()); });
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

/*
 * Draws the window's panels, edit boxes, buttons and note, and turns Qt's mouse and focus events
 * into the Click and Exit signals. Each override runs Qt's own handler first, then adds its part:
 * a caption, a focus mark or a signal. The edit box and the note pass focus losses through one
 * shared routine, which decides whether and when Exit is due. The focus mark hangs on a property
 * of the window, which each painting control reads afresh, so the controls keep no state for it.
 */
#include "platform/Controls.h"

#include "platform/ImageView.h"

#include "program/Design.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace platform {

namespace {

// Set on the window whose controls show the focus mark.
constexpr char kFocusMarks[] = "pondrelFocusMarks";

}  // namespace

// Width 0 makes the pen cosmetic, one pixel at any scale. drawRect reaches one pixel past the
// rectangle's width and height, hence the extra -1: on a surface 100 wide with inset 3, the line
// runs from x = 3 to x = 96 and leaves three pixels free on either side.
void PaintFocusMark(QWidget* control, QWidget* surface, int inset) {
    if (!ShowsFocusMark(control)) return;
    QPainter painter(surface);
    QPen pen(Qt::black, 0);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.drawRect(surface->rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

bool ShowsFocusMark(const QWidget* control) {
    return (qobject_cast<const TBitBtn*>(control) || qobject_cast<const TMemo*>(control) ||
            qobject_cast<const TImageView*>(control)) &&
           control->hasFocus() &&
           control->window()->property(kFocusMarks).toBool();
}

void ShowFocusMarks(QWidget* window) {
    if (window->property(kFocusMarks).toBool()) return;
    window->setProperty(kFocusMarks, true);
    // The control already focused gets no new focus event, so it is repainted here. A scroll area
    // paints its content on the viewport, which its own update() does not cover.
    if (QWidget* focused = window->focusWidget()) {
        focused->update();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(focused)) area->viewport()->update();
    }
}

bool IsFocusMove(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

void ExitOnFocusOut(QWidget* control, const QFocusEvent& event, const std::function<void()>& exit) {
    if (IsFocusMove(event.reason())) return exit();
    if (event.reason() != Qt::MenuBarFocusReason) return;
    // Once, when the focus comes back from the menu bar: to this control, or on to another.
    auto* watch = new QObject(control);
    // The watch is the connection's context and the control's child, so a destroyed control takes
    // the pending exit with it. No focus at all, the menu bar or another window decides nothing
    // yet, and the watch stays.
    QObject::connect(qApp, &QApplication::focusChanged, watch, [control, watch, exit](QWidget*, QWidget* now) {
        if (!now || qobject_cast<QMenuBar*>(now) || now->window() != control->window()) return;
        const std::function<void()> leave = now != control ? exit : nullptr;
        // Disconnected before the exit runs: an exit that itself moves the focus would otherwise
        // enter here again.
        QObject::disconnect(qApp, &QApplication::focusChanged, watch, nullptr);
        watch->deleteLater();
        if (leave) leave();
    });
}

// The focus moves before hide(), since Qt passes on the focus of a control being hidden.
// OtherFocusReason counts as a move, so an edit box that had the focus reports its Exit first.
void Hide(QWidget* control) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == control || control->isAncestorOf(focus)))
        control->window()->setFocus(Qt::OtherFocusReason);
    control->hide();
}

TPanel::TPanel(QWidget* parent, const QString& caption, int tag)
    : QFrame(parent), caption_(caption), tag_(tag) {
    SetOuterBevel(true);
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TPanel::SetOuterBevel(bool raised) {
    setFrameStyle(raised ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
    setLineWidth(1);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignCenter | Qt::TextShowMnemonic,
                          palette(), isEnabled(), caption_, QPalette::WindowText);
}

// Qt sends the release to the panel that took the press, even when the pointer has left it; the
// position test drops such a release.
void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

TEdit::TEdit(QWidget* parent, const QString& text) : QLineEdit(text, parent) {}

void TEdit::SetText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    ExitOnFocusOut(this, *event, [this] { emit Exit(); });
}

// Setting the text gives a Qt button its mnemonic shortcut, so the shortcut is cleared after the
// caption is in; a later setText would bring it back.
TBitBtn::TBitBtn(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAutoDefault(false);
    // Qt's own mnemonic would press the button about 0.1 s later through an animated click,
    // without looking again whether the button is still enabled.
    setShortcut(QKeySequence());
}

void TBitBtn::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    PaintFocusMark(this, this, pondrel::kFocusMarkInset);
}

TMemo::TMemo(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    document()->setDocumentMargin(2);
}

// Each string becomes a block, and setPlainText replaces them all, so the height is merged in anew
// after it. The font must already be set, in pixels: pixelSize() is -1 for one set in points. At
// 12 pixels, three unwrapped lines take 36, plus the margin of 2 above and below.
void TMemo::SetLines(const QStringList& lines) {
    setPlainText(lines.join(u'\n'));
    QTextBlockFormat format;
    format.setLineHeight(font().pixelSize(), QTextBlockFormat::FixedHeight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}

void TMemo::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    // The release goes to the control the press went to, wherever the pointer is now.
    if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()))
        emit Click();
}

void TMemo::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    viewport()->update();
}

void TMemo::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    viewport()->update();
    ExitOnFocusOut(this, *event, [this] { emit Exit(); });
}

// A scroll area's paint event belongs to its viewport, so the mark is painted there, after the
// text.
void TMemo::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    PaintFocusMark(this, viewport(), pondrel::kNoteFocusMarkInset);
}

}  // namespace platform

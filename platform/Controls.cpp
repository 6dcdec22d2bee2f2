#include "platform/Controls.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace platform {

bool IsFocusMove(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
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

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

TEdit::TEdit(QWidget* parent, const QString& text) : QLineEdit(text, parent) {}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (IsFocusMove(event->reason())) emit Exit();
}

TBitBtn::TBitBtn(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    const QString letter = event->text();
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && letter.size() == 1 &&
        letter[0].isLetter()) {
        const QKeySequence wanted(Qt::ALT | QKeySequence(letter.toUpper())[0].key());
        for (TBitBtn* button : window()->findChildren<TBitBtn*>()) {
            if (QKeySequence::mnemonic(button->text()) == wanted && button->isEnabled() &&
                button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    QPushButton::keyPressEvent(event);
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
    emit Click();
}

void TMemo::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    if (IsFocusMove(event->reason())) emit Exit();
}

}  // namespace platform

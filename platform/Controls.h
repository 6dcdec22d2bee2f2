#pragma once
// The window's controls: panels with centred captions and bevels, one-line edit boxes,
// push buttons with accelerators and a read-only note. Each reports its events as signals;
// the window connects them through Guard.
#include <QFrame>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>

#include <functional>

namespace platform {

// A panel with a caption centred both ways. An "&" in the caption underlines the letter
// after it and does nothing else. Click is the left button released over the panel.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent, const QString& caption = {}, int tag = 0);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int Tag() const { return tag_; }
    void SetOuterBevel(bool raised);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    int tag_;
};

// A one-line edit box. Exit is the focus moving to another control of the window; the window
// itself losing activation (another program, a popup, a modal box) is not an exit.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent, const QString& text = {});
    // Text the program writes shows from its start, as on the desktop this program follows:
    // a number wider than the box keeps its sign and leading digits in view ("-100.00" does
    // not read as "100.00"). While the user types, the caret decides what shows, as usual.
    void SetText(const QString& text);

signals:
    void Exit();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// A push button. The letter after the "&" in its caption is drawn underlined; the keys that
// press it are the program's to decide (program/Keys.h), not Qt's shortcuts.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A read-only multi-line note, no border, no scroll bars, lines wrapped at its width, each
// line as high as its font's pixel size (the boxes drawn with line characters in the text
// rely on it). Click is the left button pressed and released over it; Exit as for TEdit.
class TMemo : public QTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);
    void SetLines(const QStringList& lines);

signals:
    void Click();
    void Exit();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// From now on the control of the window that has the focus shows the focus mark, a dotted line
// inside its edges (pondrel::TWindow::ShowFocusMark); a box shows the focus by itself.
void ShowFocusMarks(QWidget* window);
// Whether the control shows the mark now: a button, the note or the plane, with the focus, in such
// a window.
bool ShowsFocusMark(const QWidget* control);
// The mark on the control where it shows one: drawn over what the control painted, on its
// surface (a scroll area's viewport), the inset inside its edges.
void PaintFocusMark(QWidget* control, QWidget* surface, int inset);

// Hides a control. When the focus is in it, the focus goes to its window rather than on to the
// next control (where a key meant for the hidden one would land, or Tab select a box's text).
void Hide(QWidget* control);

// Whether a focus change is a move within the window (Tab, a click, a call) rather than the
// window losing activation, or a menu or the menu bar taking the keyboard for a while, as it
// gives it back where it was.
bool IsFocusMove(Qt::FocusReason reason);
// Runs a control's exit as it loses the focus to another control of the window: at once for a
// move, and for the keyboard lent to the menu bar, when the focus goes on from there to another
// control rather than back.
void ExitOnFocusOut(QWidget* control, const QFocusEvent& event, const std::function<void()>& exit);

}  // namespace platform

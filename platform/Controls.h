#pragma once
// The window's controls: panels with centred captions and bevels, one-line edit boxes,
// push buttons with accelerators and a read-only note. Each reports its events as signals;
// the window connects them through Guard.
#include <QFrame>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>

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

signals:
    void Exit();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// A push button whose caption's "&" letter presses it with Alt, without moving the focus and
// only while it is enabled and visible. While any such button has the focus the plain letter
// does the same.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent, const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A read-only multi-line note, no border, no scroll bars, lines wrapped at its width, each
// line as high as its font's pixel size (the boxes drawn with line characters in the text
// rely on it). Click is a mouse button released over it; Exit as for TEdit.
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
    void focusOutEvent(QFocusEvent* event) override;
};

// Whether a focus change is a move within the window (Tab, a click, a call) rather than the
// window losing activation.
bool IsFocusMove(Qt::FocusReason reason);

}  // namespace platform

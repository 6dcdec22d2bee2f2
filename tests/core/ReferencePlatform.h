#pragma once
// A platform's part over the reference window: what a toolkit's controls do by themselves with
// the pupil's keys, clicks and presses, and what it hands to the form, inside the guard. The
// pupils' roads (RoadTest.cpp) and the program's fuzzer (tests/fuzz/) drive the program with it.
// No test framework: the fuzzer takes it as it is.
#include "TestFace.h"
#include "program/FormMain.h"
#include "program/Focus.h"
#include "program/Guard.h"
#include "program/MemoryWindow.h"
#include "program/ConstructionPicture.h"
#include "program/Vertices.h"

#include <cctype>
#include <functional>
#include <string>

namespace pondrel_test {

using namespace pondrel;

// The form at its design size, created and shown as a platform does it, from a fresh start.
inline void StartForm(TFormMain& form) {
    UseTestFace();
    PtA = PtB = PtC = PtD = PtMouse = PtG = {};
    CurVertex = 0;
    // As a platform lays the window out before the form's creation runs.
    form.FormResize(kDesignSize.Width, kDesignSize.Height);
    form.FormCreate();
    // Shown, which puts the origin at the plane's centre.
    static_cast<core::TImage&>(form.MivoImage).Paint();
}

struct TReferencePlatform {
    TMemoryWindow& window;
    TFormMain& form;
    // The error boxes opened and not yet closed: a modal box takes every key and click.
    std::size_t closedErrors = 0;
    bool ErrorOpen() const { return closedErrors < window.errors.size(); }

    // The box's OK pressed: the platform tells the form the box has closed.
    void CloseError() {
        ++closedErrors;
        Guard(window, [&] { form.ErrorBoxClosed(); });
    }
    void Key(const TKeyPress& key) {
        if (ErrorOpen()) {
            // The box's OK has the focus: Enter and Escape close it at their press, Space at its
            // release, as a push button.
            if (key.Release ? key.Key == TKey::Space : key.Key == TKey::Enter || key.Letter == 0x1B) CloseError();
            return;
        }
        // The link's QR code, over the window, takes every key; Esc closes it at its press.
        if (window.linkCodeShown) {
            if (!key.Release && key.Letter == 0x1B) window.linkCodeShown = false;
            return;
        }
        if (form.TakesKey(key)) Guard(window, [&] { form.FormKey(key); });
    }
    // A click anywhere closes the link's QR code, and reaches nothing under it; whether one was.
    bool ClosedLinkCode() {
        const bool shown = window.linkCodeShown;
        window.linkCodeShown = false;
        return shown;
    }
    // A key goes down: the program has it first, and a control does its own part (`own`) with a
    // key the program leaves.
    void Down(const TKeyPress& key, const std::function<void()>& own) {
        const bool over = ErrorOpen() || window.linkCodeShown;
        const bool taken = !over && form.TakesKey(key);
        Key(key);
        if (!taken && own && !over) own();
    }
    // A key pressed and released; or only pressed, or only released; or held down until the
    // system repeats it, as an X server does: a release and a press, both marked repeated.
    enum class THow { Press, Down, Up, Hold };
    void Stroke(TKeyPress key, const std::function<void()>& own = {}, THow how = THow::Press) {
        if (how != THow::Up) Down(key, own);
        if (how == THow::Hold) {
            key.Repeat = key.Release = true;
            Key(key);
            key.Release = false;
            Down(key, own);
            key.Repeat = false;
        }
        if (how == THow::Down) return;
        key.Release = true;
        Key(key);
    }
    // A character key with its character typed into the box with the focus.
    void TypeCharacter(char c) {
        TKeyPress key{c == ' ' ? TKey::Space : TKey::Character};
        if (std::isalpha(static_cast<unsigned char>(c))) key.Letter = static_cast<char>(std::toupper(c));
        Stroke(key, [&, c] { window.Type(std::string(1, c)); });
    }
    // The focus moving by a click runs the exit of the control left, as a platform reports it.
    void FocusByClick(TControl to) {
        const TControl from = window.focus;
        if (from == to) return;
        window.ClickInto(to);
        Guard(window, [&] { form.ControlExit(from); });
    }
    // A click on a control: it takes the focus as the button goes down, and a button is pressed
    // as it comes up, if it still can be: the exit of the control left may have turned it off.
    void Click(TControl control) {
        if (ErrorOpen() || ClosedLinkCode() || !TakesFocus(control)) return;
        FocusByClick(control);
        if (ErrorOpen() || !IsButton(control) || !TakesFocus(control)) return;
        if (control == TControl::BitBtnGo) Guard(window, [&] { form.BitBtnGoClick(); });
        if (control == TControl::BitBtnSetsumei) Guard(window, [&] { form.BitBtnSetsumeiClick(); });
        if (control == TControl::BitBtnExit) Guard(window, [&] { form.BitBtnExitClick(); });
        if (control == TControl::BitBtnAverage) Guard(window, [&] { form.BitBtnAverageClick(); });
        if (control == TControl::BitBtnExact) Guard(window, [&] { form.BitBtnExactClick(); });
        if (control == TControl::BitBtnPrev) Guard(window, [&] { form.BitBtnPrevClick(); });
        if (control == TControl::BitBtnNext) Guard(window, [&] { form.BitBtnNextClick(); });
    }
    // A press of the button on the plane at a pixel; the note lies over the plane and takes the
    // presses that land on it. Returns whether the press reached the plane.
    bool PressPlane(core::TPoint at) {
        if (ErrorOpen() || ClosedLinkCode() || OnTheNote(at)) return false;
        Guard(window, [&] { form.MivoImageMouseMove(at.X, at.Y); });
        Guard(window, [&] { form.MivoImageMouseDown(at.X, at.Y); });
        return true;
    }
    // Whether a press or a tap at the pixel lands on the note, which lies over the plane and takes
    // it, hiding.
    bool OnTheNote(core::TPoint at) {
        const TBounds note = window.Bounds(TControl::MemoSetsumei);
        if (!window.Visible(TControl::MemoSetsumei) || at.X < note.Left || at.X >= note.Right() || at.Y < note.Top ||
            at.Y >= note.Bottom())
            return false;
        Guard(window, [&] { form.MemoSetsumeiExit(); });
        return true;
    }
    // A finger's tap at a pixel, at a time in milliseconds.
    void TapPlane(core::TPoint at, double time) {
        if (ErrorOpen() || OnTheNote(at)) return;
        Guard(window, [&] { form.MivoImageTouchDown(1, at.X, at.Y); });
        Guard(window, [&] { form.MivoImageTouchUp(1, at.X, at.Y, time); });
    }
    // Two fingers down at a and b, moved together to c and d in steps, lifted at a time.
    void PinchPlane(core::TPoint a, core::TPoint b, core::TPoint c, core::TPoint d, double time) {
        if (ErrorOpen()) return;
        Guard(window, [&] { form.MivoImageTouchDown(1, a.X, a.Y); });
        Guard(window, [&] { form.MivoImageTouchDown(2, b.X, b.Y); });
        constexpr int kSteps = 5;
        for (int i = 1; i <= kSteps; ++i) {
            Guard(window, [&] { form.MivoImageTouchMove(1, a.X + (c.X - a.X) * i / kSteps, a.Y + (c.Y - a.Y) * i / kSteps); });
            Guard(window, [&] { form.MivoImageTouchMove(2, b.X + (d.X - b.X) * i / kSteps, b.Y + (d.Y - b.Y) * i / kSteps); });
        }
        Guard(window, [&] { form.MivoImageTouchUp(1, c.X, c.Y, time); });
        Guard(window, [&] { form.MivoImageTouchUp(2, d.X, d.Y, time); });
    }
    // The pointer, still down since PressPlane, moved to a pixel.
    void DragTo(core::TPoint at) {
        Guard(window, [&] { form.MivoImageMouseMove(at.X, at.Y); });
        Guard(window, [&] { form.MivoImageMouseDrag(at.X, at.Y); });
    }
};

}  // namespace pondrel_test

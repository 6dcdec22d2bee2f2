#pragma once
// The quadrilateral centroid window as the program sees it: the window's controls behind the
// window interface, the surface with its picture, the lesson it keeps (program/Lesson.h), and the
// handlers, each of which calls the program's routines in one line. A platform builds the
// controls from the table of controls (program/Controls.h), implements the interface, and calls
// the handlers from its events inside the guard (program/Guard.h); Command guards itself. It
// calls nothing of the program but the form's entries and its tables.
#include "program/Commands.h"
#include "program/Keys.h"
#include "program/GivenFigure.h"
#include "program/History.h"
#include "program/Language.h"
#include "program/VertexList.h"
#include "program/Window.h"
#include "surface/MivoImage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pondrel {

using surface::TMivoImage;
using surface::TRealPoint;

struct TLesson;

// The plate's centre of gravity G, the vertices' average M and the wire frame's centre F, and the
// turn to rest, in degrees, of the plate hung from a pin (program/Mechanics.h).
struct TThreeCentres {
    TRealPoint G, M, F;
    std::optional<double> Hang;
};

class TFormMain {
public:
    // Takes the window's controls; FormCreate runs once the platform has laid them out.
    explicit TFormMain(TWindow& window);
    ~TFormMain();
    TFormMain(const TFormMain&) = delete;
    TFormMain& operator=(const TFormMain&) = delete;

    TWindow& Window() const { return window_; }
    TMivoImage MivoImage;
    // The figure's steps, for undo and redo (program/History.h).
    THistory History;
    // What the window keeps beyond the original program's figure, made with the form.
    TLesson& Lesson() const { return *lesson_; }

    void FormCreate();
    // Positions are the picture's pixels.
    void MivoImageMouseMove(int x, int y);
    void MivoImageMouseDown(int x, int y);
    // The pointer has moved with the button or finger still down since MivoImageMouseDown, and
    // has come up (program/Drag.h).
    void MivoImageMouseDrag(int x, int y);
    void MivoImageMouseUp();
    // A finger on the plane: down, moved, lifted, or taken by the platform (program/Touch.h).
    void MivoImageTouchDown(int finger, int x, int y);
    void MivoImageTouchMove(int finger, int x, int y);
    void MivoImageTouchUp(int finger, int x, int y, double time);
    void MivoImageTouchCancel(int finger);
    // The wheel turned over the plane by notches (up, away from the user, positive; a touchpad's
    // fractions too) with the pointer at the pixel: the platform asks whether the program takes
    // it (with Ctrl it zooms about the pointer, program/Zoom.h), and if so hands it over and
    // keeps it from the plane's scrolling.
    bool TakesWheel(bool ctrl) const;
    void MivoImageWheel(int x, int y, double notches);
    // The plane's scale asked for from outside (the command line's --zoom), in percent.
    void SetZoom(int percent);
    // The surface has taken a new size; its picture is blank.
    void MivoImageResize();
    // The window's client area has a new size, or the room inside the plane's part has changed
    // (a page's scroll bars came or went): the docked controls follow it, and the plane's picture
    // fills its room (program/Layout.h).
    void FormResize(int width, int height);
    // The window has moved on the screen, and the plane with it, under the pointer.
    void FormMove();
    // A coordinate box has lost the focus to another control of the window.
    void EditXAExit();
    // A row's panel was clicked; tag is the panel's Tag.
    void PanelAClick(int tag);
    // A control other than a button was clicked: what the table of controls says a click on it
    // does (program/Controls.h), a row's PanelAClick or the note's MemoSetsumeiExit. A button's
    // click runs its command (Command, CommandOfButton).
    void ControlClick(TControl control);
    void BitBtnGoClick();
    void BitBtnSetsumeiClick();
    // The note was clicked or has lost the focus.
    void MemoSetsumeiExit();
    void BitBtnExitClick();
    // The switches below Go: the vertices' average marked, G shown as fractions.
    void BitBtnAverageClick();
    void BitBtnExactClick();
    // Asked for from outside (the command line, the page's address): both shown or hidden.
    void ShowCentres(bool average, bool exact);
    // Asked for from outside (the command line): the grid shown, and the step clicks snap to (0
    // for none; program/GivenFigure.h, ShowGivenView).
    void ShowView(bool grid, double snapStep);
    // Asked for from outside (the command line's --guess): the pupil's guess of G (program/Guess.h).
    void ShowGuess(TRealPoint point);
    // The step buttons ◀ and ▶ (program/Steps.h).
    void BitBtnPrevClick();
    void BitBtnNextClick();
    // A control has lost the focus to another control of the window: the exit of a coordinate
    // box (EditXAExit) or of the note (MemoSetsumeiExit); the others have none. A box whose
    // figure cannot be read takes the focus back (program/Focus.h).
    void ControlExit(TControl control);
    // The window has left the full screen by the user's own act (a browser's Esc, which the page
    // never hears): the presentation view ends (program/Presentation.h).
    void FullScreenLeft();
    // The error box has closed: the pupil is back in the box to mend, if an exit raised.
    void ErrorBoxClosed();
    // The animation's frame the window was asked for (TWindow::RequestFrame), at its time in
    // milliseconds on one clock for every frame, from any start (program/Hang.h).
    void AnimationFrame(double milliseconds);
    // The plate hung at rest from the pin, asked for from outside once Go is on (the command
    // line's --hang, the page's hang=): shown when Go is on, which it returns.
    bool OpenHang(TRealPoint pin);
    // The page's address: the figure, the centres, Go or a stage it asks for (program/GivenFigure.h).
    void OpenAddress(const TAddress& address);
    // The figure of the command line's vertex list, opened as if typed (program/GivenFigure.h,
    // ShowGivenFigure): the refusal, or nothing.
    std::optional<std::string> OpenFigure(const TVertexTexts& texts, std::string_view option, TLanguage language);
    // A figure file (program/FigureFile.h), by the way to read its text, which raises what keeps it
    // from being read: opened as one undo step, or refused whole, the figure shown left as it was.
    // From the command line it raises the refusal; chosen in the window or dropped on it, the
    // refusal shows in the error box, guarded as Command is.
    void OpenFigureFile(const std::function<std::string()>& read);
    void FigureFileChosen(const std::function<std::string()>& read);
    // A stage of the construction asked for from outside, once the figure is open: shown when
    // stepping is possible, which it returns (program/Steps.h).
    bool OpenStage(int stage);
    // Go's picture asked for from outside, once the figure is open: shown when Go is on, which it
    // returns (program/GivenFigure.h).
    bool OpenGo();
    // A key pressed or released anywhere in the window, before any control sees it: the platform
    // asks whether the program takes it, and if so hands it over and drops it (program/Keys.h).
    bool TakesKey(const TKeyPress& key) const;
    void FormKey(const TKeyPress& key);
    // The menu of the menu bar a key the program leaves opens, or null (program/Keys.h).
    const TMenuDesign* MenuOfKey(const TKeyPress& key) const;
    // Every command, from a button, a menu, a key or the page (program/Commands.h): run when it can
    // run now, inside the guard with the window's error box, so that no platform need remember it.
    void Command(TCommand command);
    // For the menus: whether the platform offers the command, whether it can run now, and for a
    // switch whether it is on.
    bool CommandOffered(TCommand command) const;
    // The items of a menu: the commands of the table in it that the platform offers, in order.
    std::vector<TMenuItem> MenuItems(TMenu menu) const;
    bool CommandEnabled(TCommand command) const;
    bool CommandChecked(TCommand command) const;

    // The part of the plane the screen shows, in the picture's pixels, has changed (a page
    // scrolled, or smaller than the plane), or the note has been shown: the note and the captions
    // are kept within it (program/SetsumeiText.h, program/Captions.h).
    void PlaneInView(TBounds view);
    // The figure shown, as the query of an address that opens it again (program/GivenFigure.h).
    std::string FigureQuery() const;
    // The figure shown, as a figure file's text (program/FigureFile.h).
    std::string FigureFileText() const;
    // Why Go is off for the figure shown, naming the option that asked for Go (none for a command
    // that needs Go itself), in the language asked for; nothing while Go is on.
    std::optional<std::string> GoRefusal(std::string_view option, TLanguage language);
    // G as the last construction found it, and as fractions in lowest terms on the vertices'
    // decimal values (none for a plate of no area).
    TRealPoint Centroid() const;
    std::optional<std::array<std::string, 2>> CentroidFractions() const;
    // The three centres of the figure shown once Go has run, G as Centroid gives it, and the turn
    // to rest hung from the pin when one is given.
    TThreeCentres Centres(std::optional<TRealPoint> pin) const;
    // From outside (the command line): F marked beside G and M; the plate on a pin at the point
    // (ささえる); the lever over Go's picture, with Go run for it where it is on, returning
    // whether it is (program/Balance.h, program/Lever.h).
    void ShowFrame(bool shown);
    void SupportAt(TRealPoint pin);
    bool OpenLever();

private:
    // A handler's own focus moves run the exits themselves, in their order and inside the
    // handler's guard; the platform's report of the same focus change comes while the handler
    // runs and does nothing.
    class THandling {
    public:
        explicit THandling(TFormMain& form) : form_(form) { ++form_.handling_; }
        ~THandling() { --form_.handling_; }
        THandling(const THandling&) = delete;
        THandling& operator=(const THandling&) = delete;

    private:
        TFormMain& form_;
    };

    TWindow& window_;
    std::unique_ptr<TLesson> lesson_;
    int handling_ = 0;
    // The button the last Space press came to, which its release presses (program/Keys.h).
    TControl spaceDownOn_ = TControl::Window;
};

// The one form; set while it exists.
extern TFormMain* FormMain;

// The window the program's routines read and write: the form's.
inline TWindow& Window() { return FormMain->Window(); }

}  // namespace pondrel

/*
 * Takes the window's events and the requests from outside and hands each to the routine that does
 * the work. Those routines reach the form through the global FormMain, so it must exist before
 * they run, and FormCreate sets up the first figure. A handler that acts holds a THandling while
 * it runs; the count it raises tells the exit handlers that a focus change is the program's own.
 * Edits of the figure go through History, while changes of view, such as zoom, pins and stages,
 * are called directly.
 */
#include "program/FormMain.h"

#include "core/Errors.h"
#include "program/Balance.h"
#include "program/Captions.h"
#include "program/Commands.h"
#include "program/Centres.h"
#include "program/ConstructionPicture.h"
#include "program/Controls.h"
#include "program/Design.h"
#include "program/Drag.h"
#include "program/FigureFile.h"
#include "program/Focus.h"
#include "program/Guard.h"
#include "program/Hang.h"
#include "program/Guess.h"
#include "program/Layout.h"
#include "program/Presentation.h"
#include "program/Lesson.h"
#include "program/SetsumeiText.h"
#include "program/Steps.h"
#include "program/Style.h"
#include "program/Touch.h"
#include "program/Vertices.h"
#include "program/Zoom.h"

namespace pondrel {

TFormMain* FormMain = nullptr;

// FormMain is set before anything else, since the program's routines find the window and the
// lesson through it. The picture's two callbacks are attached last, so the settings above them
// cannot call into a form still being built. Both hold this, so they are good only as long as the
// form is.
TFormMain::TFormMain(TWindow& window) : window_(window), lesson_(std::make_unique<TLesson>()) {
    FormMain = this;
    MivoImage.SetDots(kDots);
    MivoImage.Canvas().SetFont(PictureFace());
    // A new picture, and one of a new size, is the plane outside the plate: a refresh then
    // draws only where the figure is.
    MivoImage.SetBlank(core::ToPixelOf(kStyle.Plane));
    MivoImage.OnResize = [this] { MivoImageResize(); };
    MivoImage.OnChange = [this](const core::TRect& rect) { window_.PictureChanged(rect); };
}

TFormMain::~TFormMain() {
    // A second form made before this one ends has already taken FormMain over, and must keep it.
    if (FormMain == this) FormMain = nullptr;
}

void TFormMain::FormCreate() {
    THandling handling(*this);
    CentreNote();
    StartCentres();
    RefreshFigure();
    SelectVertex(0);
    // Last, so that the history starts from a figure already read and a vertex already selected.
    History.Start();
}

void TFormMain::MivoImageMouseMove(int x, int y) { THandling h(*this); TrackMouse(x, y); }
void TFormMain::MivoImageMouseDown(int x, int y) {
    THandling h(*this);
    FocusPlaneOnPress();
    // Tested before ささえる, so a press that picks the pin to hang from wins when both could apply.
    // HangAt takes PtMouse, and StartDrag and PlaceVertex below take no position at all, so the
    // pointer's position has to be up to date before the press arrives.
    if (PicksPin()) return HangAt(PtMouse);
    // While ささえる is on, the plane places the pin, which is a view and no step of the figure.
    if (Supporting()) return PlacePinAt(x, y);
    // The press goes through Step, the drags and the release after it through Continue, so that
    // one gesture is one step.
    History.Step([] { StartDrag(); PlaceVertex(); });
}
void TFormMain::MivoImageMouseDrag(int x, int y) { THandling h(*this); History.Continue([=] { DragVertex(x, y); }); }
void TFormMain::MivoImageMouseUp() { THandling h(*this); History.Continue(EndDrag); }
// While ささえる is on, a finger lifted places the pin, and no finger drags a vertex.
void TFormMain::MivoImageTouchDown(int finger, int x, int y) {
    THandling h(*this);
    if (!Supporting()) History.Continue([=] { TouchDown(finger, x, y); });
}
void TFormMain::MivoImageTouchMove(int finger, int x, int y) {
    THandling h(*this);
    if (!Supporting()) History.Continue([=] { TouchMove(finger, x, y); });
}
void TFormMain::MivoImageTouchUp(int finger, int x, int y, double time) {
    THandling h(*this);
    if (Supporting()) return PlacePinAt(x, y);
    History.Continue([=] { TouchUp(finger, x, y, time); });
}
// Not held back by ささえる, unlike the other touch handlers, so a finger that went down before it was
// switched on can still be given up.
void TFormMain::MivoImageTouchCancel(int finger) { THandling h(*this); History.Continue([=] { TouchCancel(finger); }); }
bool TFormMain::TakesWheel(bool ctrl) const { return ctrl; }
void TFormMain::MivoImageWheel(int x, int y, double notches) { THandling h(*this); WheelZoom({x, y}, notches); }
// The pondrel:: is needed here and wherever a handler shares its routine's name: without it the
// member would be found first and call itself without end.
void TFormMain::SetZoom(int percent) { THandling h(*this); pondrel::SetZoom(percent); }
// The picture comes blank from a resize, so the figure is drawn anew once the presentation has
// been fitted, and the pointer is tracked last, on the new picture.
void TFormMain::MivoImageResize() { THandling h(*this); FitPresentation(); RedrawFigure(); TrackPointer(); }
void TFormMain::FormResize(int width, int height) { THandling h(*this); DockControls({width, height}); }
void TFormMain::FormMove() { THandling h(*this); TrackPointer(); }
// MoveFocus, for one, runs the exit itself and then sets the focus. The platform's report of that
// change arrives with handling_ above 0 and is dropped; otherwise the figure would be read twice.
void TFormMain::EditXAExit() { if (!handling_) { THandling h(*this); History.Step(RefreshFigure); } }
void TFormMain::PanelAClick(int tag) { THandling h(*this); SelectVertex(core::ToByte(tag)); }
void TFormMain::ControlClick(TControl control) {
    const TControlDesign& c = ControlOf(control);
    if (c.click == TClick::SelectVertex) PanelAClick(c.tag);
    else if (c.click == TClick::HideNote) MemoSetsumeiExit();
}
// A hanging plate and a stage of the construction are both ended before G is constructed and
// shown, so that neither view is still on under Go's picture.
void TFormMain::BitBtnGoClick() { THandling h(*this); StopHang(); LeaveStage(); ConstructCentroid(); ShowCentroid(); }
void TFormMain::AnimationFrame(double milliseconds) { THandling h(*this); HangFrame(milliseconds); }
bool TFormMain::OpenHang(TRealPoint pin) {
    THandling h(*this);
    if (!CanHang()) return false;
    HangAtRest(pin);
    return true;
}
void TFormMain::BitBtnSetsumeiClick() { THandling h(*this); ShowNote(); }
void TFormMain::MemoSetsumeiExit() { if (!handling_) { THandling h(*this); HideNote(); } }
void TFormMain::BitBtnExitClick() { THandling h(*this); window_.Close(); }
void TFormMain::BitBtnAverageClick() { THandling h(*this); SwitchAverage(); }
void TFormMain::BitBtnExactClick() { THandling h(*this); SwitchExact(); }
void TFormMain::ShowCentres(bool average, bool exact) { THandling h(*this); pondrel::ShowCentres(average, exact); }
void TFormMain::ShowView(bool grid, double snapStep) { THandling h(*this); ShowGivenView(grid, snapStep); }
void TFormMain::ShowGuess(TRealPoint point) { THandling h(*this); pondrel::ShowGuess(point); }
void TFormMain::BitBtnPrevClick() { THandling h(*this); StepStage(-1); }
void TFormMain::BitBtnNextClick() { THandling h(*this); StepStage(+1); }
void TFormMain::ControlExit(TControl control) { if (!handling_) { THandling h(*this); RunExit(control); } }
void TFormMain::FullScreenLeft() { THandling h(*this); LeavePresentation(); }
void TFormMain::ErrorBoxClosed() { THandling h(*this); ReturnToMend(); }
void TFormMain::OpenAddress(const TAddress& address) { THandling h(*this); History.Open([&] { pondrel::OpenAddress(address); }); }
std::optional<std::string> TFormMain::OpenFigure(const TVertexTexts& texts, std::string_view option, TLanguage language) {
    THandling h(*this);
    std::optional<std::string> refused;
    // The refusal comes back as a value, not an exception, so it is carried out of the lambda
    // through the captured variable.
    History.Open([&] { refused = ShowGivenFigure(texts, option, language); });
    return refused;
}
void TFormMain::OpenFigureFile(const std::function<std::string()>& read) {
    THandling h(*this);
    // The text is read inside Whole, so a file that cannot be read fails in the same place as one
    // whose contents are refused.
    History.Whole([&] { pondrel::OpenFigureFile(read()); });
}
// Guarded where it is the handler itself (a file dropped, a page's file chosen); run from inside
// Command (a desktop's dialog), that one's guard takes what it raises.
void TFormMain::FigureFileChosen(const std::function<std::string()>& read) {
    if (handling_ == 0) Guard(window_, [&] { OpenFigureFile(read); });
    else OpenFigureFile(read);
}
bool TFormMain::OpenStage(int stage) { THandling h(*this); return OpenGivenStage(stage); }
bool TFormMain::OpenGo() { THandling h(*this); return OpenGivenGo(); }
bool TFormMain::TakesKey(const TKeyPress& key) const { return pondrel::TakesKey(key); }
// The form keeps spaceDownOn_ between calls, because the press and the release of Space arrive as
// two separate keys.
void TFormMain::FormKey(const TKeyPress& key) { THandling h(*this); KeyAction(key, spaceDownOn_); }
const TMenuDesign* TFormMain::MenuOfKey(const TKeyPress& key) const { return pondrel::MenuOfKey(key); }

// Guarded where it is the handler itself; run from inside another (a key's), that one's guard
// takes what it raises, as every handler has one guard.
void TFormMain::Command(TCommand command) {
    // Read before THandling raises the count; after it, handling_ would never be 0 and no command
    // would be guarded.
    const bool outermost = handling_ == 0;
    THandling h(*this);
    const auto run = [command] {
        // Asked again at the moment of running, so a command that cannot run now does nothing,
        // whichever button, menu or key sent it.
        if (const TCommandDesign& c = CommandOf(command); c.enabled()) c.run();
    };
    if (outermost) Guard(window_, run);
    else run();
}
bool TFormMain::CommandOffered(TCommand command) const { return CommandOf(command).offered(window_); }
std::vector<TMenuItem> TFormMain::MenuItems(TMenu menu) const {
    std::vector<TMenuItem> items;
    for (const TCommandDesign& c : Commands())
        if (c.menu == menu && c.offered(window_)) items.push_back({&c, c.separatorBefore && !items.empty()});
    return items;
}
bool TFormMain::CommandEnabled(TCommand command) const { return CommandOf(command).enabled(); }
bool TFormMain::CommandChecked(TCommand command) const {
    const TCommandDesign& c = CommandOf(command);
    // Only a switch has a checked function; calling an empty one must be avoided, so other
    // commands answer false.
    return c.checked && c.checked();
}

void TFormMain::PlaneInView(TBounds view) {
    THandling h(*this);
    KeepNoteInView(view);
    KeepCaptionsInView(view);
}
std::string TFormMain::FigureQuery() const { return pondrel::FigureQuery(); }
std::string TFormMain::FigureFileText() const { return pondrel::FigureFileText(); }
std::optional<std::string> TFormMain::GoRefusal(std::string_view option, TLanguage language) {
    // The button's own state decides, so the answer agrees with what the window shows; GoIsOff
    // only supplies the words.
    if (window_.Enabled(TControl::BitBtnGo)) return {};
    return GoIsOff(option, language);
}
TRealPoint TFormMain::Centroid() const { return PtG; }
std::optional<std::array<std::string, 2>> TFormMain::CentroidFractions() const {
    // Worked out from the vertices as they are now, whereas Centroid returns the point kept from
    // the last construction; the two describe the same plate only while no vertex has changed
    // since.
    return ExactCentroidText({PtA, PtB, PtC, PtD});
}
TThreeCentres TFormMain::Centres(std::optional<TRealPoint> pin) const { return ThreeCentres(pin); }
void TFormMain::ShowFrame(bool shown) { THandling h(*this); pondrel::ShowFrame(shown); }
// The pin is given here as a point of the plane; a press or a lifted finger goes through
// PlacePinAt with pixels.
void TFormMain::SupportAt(TRealPoint pin) { THandling h(*this); PlacePin(pin); }
bool TFormMain::OpenLever() { THandling h(*this); return OpenGivenLever(); }

}  // namespace pondrel

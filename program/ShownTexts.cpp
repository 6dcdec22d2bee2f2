#include "program/Hang.h"
#include "program/ShownTexts.h"

#include "core/Errors.h"
#include "program/Balance.h"
#include "program/Centres.h"
#include "program/Commands.h"
#include "program/FigureFile.h"
#include "program/FormMain.h"
#include "program/Guard.h"
#include "program/Guess.h"
#include "program/MemoryWindow.h"
#include "program/Steps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <map>
#include <set>

namespace pondrel {

namespace {

// The figures that turn Go off for each of its reasons.
const char* const kFiguresGoIsOffFor[] = {
    "0,0 0,0 4,2 0,4",  // two vertices on one point
    "0,0 0,0 0,0 0,4",  // three
    "0,0 0,0 4,2 4,2",  // two pairs
    "0,0 1,0 2,0 3,0",  // all four on one line
    "0,0 1,0 2,0 0,4",  // three on one line
    "0,0 4,0 0,4 4,4",  // BC crosses DA
    "0,0 4,4 4,0 0,4",  // AB crosses CD
    // A square a step of a double wide: too small to examine.
    "1,1 1.0000000000000002,1 1.0000000000000002,1.0000000000000002 1,1.0000000000000002",
};
constexpr char kWorkedExample[] = "0,0 4,0 4,2 0,4";

// An address refused for each of its faults, each said in the error box.
const TAddress kRefusedAddresses[] = {
    {{"vertices", "0,0 4,0 4,2"}},
    {{"vertices", "0,0 4,0 4,2 0 ,4"}},
    {{"vertices", "0,0 4,0 4;2 0,4"}},
    {{"vertices", "0,0 4,0 4,2 0,a"}},
    {{"vertices", "0,0 4,0 4,2 0　4"}},
    {{"vertices", "0,0 4,0 4,2 0,1e999"}},
    {{"vertices", "1e308,0 4,0 4,2 0,4"}},
    {{"vertices", kWorkedExample}, {"stage", "14"}},
    {{"vertices", kWorkedExample}, {"go", ""}, {"go", ""}},
    {{"vertices", "0,0 4,4 4,0 0,4"}, {"go", ""}},
};

// A figure file refused for each of its faults (program/FigureFile.h), each said in the error box.
const char* const kRefusedFigureFiles[] = {
    "",
    "\x89PNG",
    "pondrel one",
    "pondrel 2",
    "pondrel 1\ncolour red",
    "pondrel 1\ngo yes",
    "pondrel 1\nstage",
    "pondrel 1\nvertices 0,0 4,0 4,2\nstage 14",
    "pondrel 1\nvertices 0,0 4,4 4,0 0,4\ngo",
};

// The reference window, keeping every text the form writes with the face it shows in.
class TKeeping : public TMemoryWindow {
public:
    std::map<std::string, std::set<std::string>> texts, drawn;
    std::string pictureFamily;

    void Keep(const char* family, const std::string& text) {
        if (!text.empty()) texts[family].insert(text);
    }
    void Draw(const std::string& text) {
        if (!text.empty()) drawn[pictureFamily].insert(text);
    }
    void SetText(TControl c, const std::string& text) override {
        TMemoryWindow::SetText(c, text);
        Keep(FamilyOf(c), text);
    }
    void SetToolTip(TControl c, const std::string& text) override {
        TMemoryWindow::SetToolTip(c, text);
        if (ControlOf(c).tipBelow) Keep(WindowFamily(), text);
    }
    // The plane's description is the stage's caption, which the picture shows (program/Steps.h).
    void SetDescription(TControl c, const std::string& text) override {
        TMemoryWindow::SetDescription(c, text);
        if (c == kPlane) Draw(text);
    }
    void ShowError(const std::string& message) override {
        TMemoryWindow::ShowError(message);
        Keep(WindowFamily(), core::ErrorBoxText(message));
    }
};

}  // namespace

const char* FamilyOf(TControl control) { return FaceOf(ControlOf(control).face).family; }
const char* WindowFamily() { return FaceOf(kWindowDesign.face).family; }

std::vector<TFaceTexts> ShownTexts() {
    TKeeping window;
    TFormMain form(window);
    window.pictureFamily = form.MivoImage.Canvas().Font().Family;
    const auto open = [&](const TAddress& address) { Guard(window, [&] { form.OpenAddress(address); }); };
    Guard(window, [&] {
        form.FormResize(kDesignSize.Width, kDesignSize.Height);
        form.FormCreate();
    });
    for (const TControlDesign& c : kControls) window.Keep(FamilyOf(c.control), TextAtStart(c.control));
    // Each row's click names its vertex in the pointer's row.
    for (const TControlDesign& c : kControls)
        if (c.click == TClick::SelectVertex) Guard(window, [&] { form.ControlClick(c.control); });
    for (const char* figure : kFiguresGoIsOffFor) open({{"vertices", figure}});
    // The worked example with its construction and both centres, each switch off and on again, and
    // each stage of the construction.
    open({{"vertices", kWorkedExample}, {"go", ""}, {"average", ""}, {"exact", ""}});
    for (const std::string& line : CentresCaption()) window.Draw(line);
    window.Draw(kHangCrossingName);
    // The balance's views: the three centres with the lever and a pin, and the pin asked for;
    // the tilt towards each eighth of the compass and on G; the coincidences of a rhombus.
    open({{"vertices", kWorkedExample}, {"go", ""}, {"frame", ""}, {"lever", ""}, {"balance", "3,1"}});
    for (const std::string& line : CentresCaption()) window.Draw(line);
    for (int i = 0; i < 2; ++i) form.Command(TCommand::Support);
    for (const std::string& line : CentresCaption()) window.Draw(line);
    const std::array<TRealPoint, 4> worked{{{0, 0}, {4, 0}, {4, 2}, {0, 4}}};
    const TRealPoint g = form.Centroid();
    for (int eighth = 0; eighth <= 8; ++eighth) {
        const double angle = eighth * std::numbers::pi / 4;
        const double reach = eighth == 8 ? 0 : 1;
        for (const std::string& line : TiltText(worked, {g.X - reach * std::cos(angle), g.Y - reach * std::sin(angle)}))
            window.Draw(line);
    }
    open({{"vertices", "0,0 2,1 4,0 2,-1"}, {"go", ""}, {"frame", ""}});
    for (const std::string& line : CentresCaption()) window.Draw(line);
    // The guess placed by the keys, and after Go with its marks' names and the cut's caption.
    open({{"vertices", kWorkedExample}});
    form.Command(TCommand::Guess);
    form.Command(TCommand::LeaveGuess);
    open({{"vertices", kWorkedExample}, {"guess", "1.5,1.5"}, {"go", ""}});
    for (const std::string& line : CentresCaption()) window.Draw(line);
    for (const char* name : kGuessMarkNames) window.Draw(name);
    ShowGuess(std::nullopt);
    for (const TCommandDesign& c : Commands())
        if (c.checked)
            for (int i = 0; i < 2; ++i) form.Command(c.command);
    for (int stage = kDiagonalBD; stage <= kStageCount; ++stage) Guard(window, [&] { form.OpenStage(stage); });
    for (const TAddress& address : kRefusedAddresses) open(address);
    for (const char* file : kRefusedFigureFiles) form.FigureFileChosen([&] { return std::string(file); });
    form.FigureFileChosen([] { return std::string(kFigureFileLargest + 1, '#'); });
    // What the page says of a file the browser could not read (web/Events.cpp), its name as given.
    window.Keep(WindowFamily(), core::ErrorBoxText("figure.pondrel を開けません"));
    // A box that does not hold a number, left.
    window.SetText(kVertexBoxes[0], "x");
    Guard(window, [&] { form.ControlExit(kVertexBoxes[0]); });
    for (const char* message : core::kMessages) window.Keep(WindowFamily(), core::ErrorBoxText(message));
    window.Keep(WindowFamily(), core::ErrorBoxText(core::kUnexpectedError));
    for (const TMenuDesign& menu : kMenus) window.Keep(WindowFamily(), menu.caption);
    for (const TCommandDesign& c : Commands()) window.Keep(WindowFamily(), MenuItemText(c.command));

    const auto ascii = [&](const char* family) {
        return std::string(family) == WindowFamily() || family == window.pictureFamily ||
               std::any_of(std::begin(kControls), std::end(kControls), [&](const TControlDesign& c) {
                   return c.kind != TKind::Button && FamilyOf(c.control) == std::string(family);
               });
    };
    std::vector<TFaceTexts> faces;
    for (const TFace& face : kFaces) {
        if (std::any_of(faces.begin(), faces.end(), [&](const TFaceTexts& f) { return f.family == std::string(face.family); }))
            continue;
        const std::set<std::string>& texts = window.texts[face.family];
        const std::set<std::string>& drawn = window.drawn[face.family];
        faces.push_back({face.family, face.package, ascii(face.family), {texts.begin(), texts.end()}, {drawn.begin(), drawn.end()}});
    }
    return faces;
}

}  // namespace pondrel

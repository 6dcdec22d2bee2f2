// The page's events into the program: each entry point runs its handler inside the guard, as
// the desktop's events do, and the page's script calls them (page.js).
#include "core/Canvas.h"
#include "core/Font.h"
#include "core/Errors.h"
#include "program/FigureFile.h"
#include "program/FormMain.h"
#include "program/GivenFigure.h"
#include "program/Guard.h"
#include "web/MenuBar.h"
#include "web/PageWindow.h"

#include <emscripten/emscripten.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The faces' files the page has handed over, by the family the program asks for.
std::map<std::string, std::vector<unsigned char>>& FaceFiles() {
    static std::map<std::string, std::vector<unsigned char>> files;
    return files;
}

struct TProgram {
    web::TPageWindow window;
    pondrel::TFormMain form{window};
};

std::unique_ptr<TProgram> program;

// The page's address as handed over so far.
pondrel::TAddress& AddressGiven() {
    static pondrel::TAddress address;
    return address;
}

template <class Work>
void Handle(Work&& work) {
    if (program) pondrel::Guard(program->window, [&] { work(program->form); });
}

// A key as the page reads it: its kind (TKey), its letter by place ('A' to 'Z', or 0) and
// flags: 1 Alt, 2 Ctrl, 4 Shift, 8 Meta, 16 released, 32 repeated, from bit 8 on the function
// key's number, and from bit 16 on the sign or digit the key types (program/Keys.h).
pondrel::TKeyPress KeyPress(int kind, int letter, int flags) {
    pondrel::TKeyPress key;
    key.Key = static_cast<pondrel::TKey>(kind);
    key.Letter = static_cast<char>(letter);
    key.Alt = flags & 1;
    key.Ctrl = flags & 2;
    key.Shift = flags & 4;
    key.Meta = flags & 8;
    key.Release = flags & 16;
    key.Repeat = flags & 32;
    key.Function = static_cast<std::uint8_t>((flags >> 8) & 0xFF);  // Fn as n, 0 for any other key
    key.Sign = static_cast<char>((flags >> 16) & 0x7F);
    return key;
}

}  // namespace

extern "C" {

// The bytes of a face's TrueType file, for the family the program names it by.
EMSCRIPTEN_KEEPALIVE void pondrel_add_face(const char* family, const unsigned char* bytes, int count) {
    FaceFiles()[family].assign(bytes, bytes + count);
}

// Builds the window on the page, lays it out for the client area's size and runs its creation.
EMSCRIPTEN_KEEPALIVE void pondrel_start(int width, int height) {
    core::SetFaceSource([](const core::TFontRequest& font) {
        const auto file = FaceFiles().find(font.Family);
        if (file == FaceFiles().end()) throw std::runtime_error("no face for " + font.Family);
        return std::make_shared<const core::TFont>(file->second, 0, font.Pixels);
    });
    program = std::make_unique<TProgram>();
    Handle([&](pondrel::TFormMain& form) {
        form.FormResize(width, height);
        form.FormCreate();
    });
}

// The client area has a new size, or the room inside the plane's part has changed.
EMSCRIPTEN_KEEPALIVE void pondrel_resize(int width, int height) {
    Handle([&](pondrel::TFormMain& form) { form.FormResize(width, height); });
}

EMSCRIPTEN_KEEPALIVE void pondrel_mouse_move(int x, int y) {
    Handle([&](pondrel::TFormMain& form) { form.MivoImageMouseMove(x, y); });
}

// The animation's frame the program asked for, at requestAnimationFrame's time in milliseconds.
EMSCRIPTEN_KEEPALIVE void pondrel_animation_frame(double milliseconds) {
    Handle([&](pondrel::TFormMain& form) { form.AnimationFrame(milliseconds); });
}

EMSCRIPTEN_KEEPALIVE void pondrel_mouse_down(int x, int y) {
    Handle([&](pondrel::TFormMain& form) { form.MivoImageMouseDown(x, y); });
}

// The pointer moves with the button or finger down since the press, and comes up.
EMSCRIPTEN_KEEPALIVE void pondrel_mouse_drag(int x, int y) {
    Handle([&](pondrel::TFormMain& form) { form.MivoImageMouseDrag(x, y); });
}
EMSCRIPTEN_KEEPALIVE void pondrel_mouse_up() {
    Handle([](pondrel::TFormMain& form) { form.MivoImageMouseUp(); });
}

// The wheel over the plane by notches, up positive: whether the program takes it with Ctrl or
// without, and the wheel it takes at the picture's pixel.
EMSCRIPTEN_KEEPALIVE int pondrel_takes_wheel(int ctrl) { return program && program->form.TakesWheel(ctrl); }
EMSCRIPTEN_KEEPALIVE void pondrel_wheel(int x, int y, double notches) {
    Handle([&](pondrel::TFormMain& form) { form.MivoImageWheel(x, y, notches); });
}

// A finger on the plane, by the page's number for it, at the picture's pixel, at the event's time
// in milliseconds (program/Touch.h).
EMSCRIPTEN_KEEPALIVE void pondrel_touch_down(int finger, int x, int y) {
    Handle([&](pondrel::TFormMain& form) { form.MivoImageTouchDown(finger, x, y); });
}
EMSCRIPTEN_KEEPALIVE void pondrel_touch_move(int finger, int x, int y) {
    Handle([&](pondrel::TFormMain& form) { form.MivoImageTouchMove(finger, x, y); });
}
EMSCRIPTEN_KEEPALIVE void pondrel_touch_up(int finger, int x, int y, double time) {
    Handle([&](pondrel::TFormMain& form) { form.MivoImageTouchUp(finger, x, y, time); });
}
EMSCRIPTEN_KEEPALIVE void pondrel_touch_cancel(int finger) {
    Handle([&](pondrel::TFormMain& form) { form.MivoImageTouchCancel(finger); });
}
// Whether the program takes the key; the page then keeps it from the browser and hands it over.
EMSCRIPTEN_KEEPALIVE int pondrel_takes_key(int kind, int letter, int flags) {
    return program && program->form.TakesKey(KeyPress(kind, letter, flags));
}

// The menu of the menu bar a key the program leaves opens (0 for the first), or -1.
EMSCRIPTEN_KEEPALIVE int pondrel_menu_key(int kind, int letter, int flags) {
    const pondrel::TMenuDesign* menu = program ? program->form.MenuOfKey(KeyPress(kind, letter, flags)) : nullptr;
    return menu ? static_cast<int>(menu - pondrel::kMenus) : -1;
}

// The menus and their items, handed to the page to build its menu bar from; each item's state as
// its menu opens: whether the command can run now (1) and, for a switch, whether it is on (2).
// The page runs an item through pondrel_command.
EMSCRIPTEN_KEEPALIVE void pondrel_menu_bar() {
    if (program) web::HandMenuBarToPage(program->form);
}

EMSCRIPTEN_KEEPALIVE int pondrel_command_state(int command) {
    if (!program) return 0;
    const auto c = static_cast<pondrel::TCommand>(command);
    return (program->form.CommandEnabled(c) ? 1 : 0) | (program->form.CommandChecked(c) ? 2 : 0);
}

EMSCRIPTEN_KEEPALIVE void pondrel_key(int kind, int letter, int flags) {
    Handle([&](pondrel::TFormMain& form) { form.FormKey(KeyPress(kind, letter, flags)); });
}

// The page's address (?vertices=0,0+4,0+4,2+0,4&go), item by item as the browser decodes it:
// each name and value in UTF-8 with its length, so that a NUL is a character like any other.
// Then opened whole, as the desktop reads its command line (program/GivenFigure.h); what is
// refused shows in the error box.
EMSCRIPTEN_KEEPALIVE void pondrel_address_item(const char* name, int nameLength, const char* value, int valueLength) {
    AddressGiven().emplace_back(std::string(name, nameLength), std::string(value, valueLength));
}
EMSCRIPTEN_KEEPALIVE void pondrel_open_address() {
    const pondrel::TAddress address = std::move(AddressGiven());
    AddressGiven().clear();
    Handle([&](pondrel::TFormMain& form) { form.OpenAddress(address); });
}

// The figure shown as an address's query, for the link to it (program/GivenFigure.h).
EMSCRIPTEN_KEEPALIVE const char* pondrel_figure_query() {
    static std::string query;
    query = program ? program->form.FigureQuery() : std::string();
    return query.c_str();
}

// A figure file chosen or dropped on the page: its name, and its first bytes (as many as a figure
// file can have, and one more) or none where the browser could not read it. It guards itself, as
// Command does.
EMSCRIPTEN_KEEPALIVE int pondrel_figure_file_largest() { return static_cast<int>(pondrel::kFigureFileLargest); }
EMSCRIPTEN_KEEPALIVE void pondrel_figure_file(const char* name, const char* bytes, int count, int read) {
    if (!program) return;
    program->form.FigureFileChosen([&] {
        if (!read) throw core::EError(std::string(name) + " を開けません");
        return std::string(bytes, static_cast<std::size_t>(count));
    });
}

// A command of the table (program/Commands.h), by its number.
EMSCRIPTEN_KEEPALIVE void pondrel_command(int command) {
    if (program) program->form.Command(static_cast<pondrel::TCommand>(command));
}
// The browser has left the full screen by the user's own act (its Esc, its own menu).
EMSCRIPTEN_KEEPALIVE void pondrel_full_screen_left() {
    Handle([](pondrel::TFormMain& form) { form.FullScreenLeft(); });
}
// A control has lost the focus to another control of the window.
EMSCRIPTEN_KEEPALIVE void pondrel_control_exit(int control) {
    Handle([&](pondrel::TFormMain& form) { form.ControlExit(static_cast<pondrel::TControl>(control)); });
}

// The error box has closed.
EMSCRIPTEN_KEEPALIVE void pondrel_error_closed() {
    Handle([](pondrel::TFormMain& form) { form.ErrorBoxClosed(); });
}

// A control other than a button was clicked (a button runs its command).
EMSCRIPTEN_KEEPALIVE void pondrel_control_click(int control) {
    Handle([&](pondrel::TFormMain& form) { form.ControlClick(static_cast<pondrel::TControl>(control)); });
}

// The part of the plane the page shows (in the plane's pixels) has changed, or the note has
// been shown: the program keeps the note and the captions within it.
EMSCRIPTEN_KEEPALIVE void pondrel_plane_view(int left, int top, int width, int height) {
    Handle([&](pondrel::TFormMain& form) { form.PlaneInView({left, top, width, height}); });
}

// The page is about to show the picture.
EMSCRIPTEN_KEEPALIVE void pondrel_paint() {
    Handle([](pondrel::TFormMain& form) { static_cast<core::TImage&>(form.MivoImage).Paint(); });
}

// The picture's pixels (RGBA, rows one after another) and size, for the page's canvas, and the
// rectangles changed since it last asked, each to be put apart:
// [address, width, height, count, left, top, right, bottom, …].
EMSCRIPTEN_KEEPALIVE const int* pondrel_picture() {
    static std::vector<int> answer;
    const core::TRaster& picture = program->form.MivoImage.Picture();
    const std::vector<core::TRect> changes = program->window.TakeChanges();
    answer = {static_cast<int>(reinterpret_cast<std::uintptr_t>(picture.Bytes())), picture.Width(), picture.Height(),
              static_cast<int>(changes.size())};
    for (const core::TRect& r : changes) answer.insert(answer.end(), {r.left, r.top, r.right, r.bottom});
    return answer.data();
}
}

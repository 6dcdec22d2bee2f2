/*
 * Carries the window's operations over to the page's script and brings the answers back. The
 * constructor walks the table of controls once and has the script make, place and dress an element
 * for each; after that the methods name a control by its number alone. Text, flags and positions
 * are asked of the page at each call and not kept here. The one state held on this side is the
 * region of changed picture parts: PictureChanged gathers into it and tells the page, and
 * TakeChanges empties it when the page comes to draw.
 */
#include "web/PageWindow.h"

#include "core/Errors.h"
#include "program/Commands.h"
#include "program/Controls.h"
#include "program/Design.h"
#include "program/FigureFile.h"
#include "program/Guard.h"
#include "program/SetsumeiText.h"
#include "program/Style.h"
#include "web/Css.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace web {

namespace {

using pondrel::TControl;

// The enumerator's value is the control's key on both sides, so a control has to go through
// page_control under this number before another call uses it.
int Id(TControl control) { return static_cast<int>(control); }

// The page's name of a kind of control: the element it makes for it, and its class in the page's
// style.
const char* KindName(pondrel::TKind kind) {
    // Without a default label, a compiler that warns about unhandled enumerators can point at a
    // kind added later without a name here. The empty string below is reached only by a value
    // outside these cases.
    switch (kind) {
    case pondrel::TKind::Panel: return "panel";
    case pondrel::TKind::Box: return "box";
    case pondrel::TKind::Button: return "button";
    case pondrel::TKind::Note: return "note";
    case pondrel::TKind::Plane: return "plane";
    }
    return "";
}

}  // namespace

}  // namespace web

// The page's side of each operation (page.js sets Module.page before the window is made).
EM_JS(void, page_control, (int id, const char* name, const char* kind, int parent, int command, int bevel, int clicks),
      { Module.page.control(id, UTF8ToString(name), UTF8ToString(kind), parent, command, bevel !== 0, clicks !== 0); });
EM_JS(void, page_place, (int id, int left, int top, int width, int height),
      { Module.page.place(id, left, top, width, height); });
EM_JS(void, page_look, (int id, const char* colour, const char* background, const char* family, int pixels, int bold),
      { Module.page.look(id, UTF8ToString(colour), UTF8ToString(background), UTF8ToString(family), pixels, bold !== 0); });
EM_JS(void, page_tip_below, (int id), { Module.page.tipBelow(id); });
EM_JS(void, page_design, (int minimumWidth, int minimumHeight, int bevel, const char* title),
      { Module.page.design(minimumWidth, minimumHeight, bevel, UTF8ToString(title)); });
EM_JS(void, page_name, (int id, const char* name), { Module.page.name(id, UTF8ToString(name)); });
EM_JS(void, page_tab, (int id, int index), { Module.page.tab(id, index); });
// Returns a buffer from the module's own heap that the caller must free. lengthBytesUTF8 leaves
// out the closing NUL, hence the 1 added: a text of one two-byte letter gets 3 bytes. Sizing by
// the script string's length would cut off text outside ASCII.
EM_JS(char*, page_text, (int id), {
    const text = Module.page.text(id);
    const size = lengthBytesUTF8(text) + 1;
    const bytes = _malloc(size);
    stringToUTF8(text, bytes, size);
    return bytes;
});
EM_JS(void, page_set_text, (int id, const char* text), { Module.page.setText(id, UTF8ToString(text)); });
EM_JS(void, page_keep_whole, (int id, int first, int count), { Module.page.keepWhole(id, first, count); });
EM_JS(int, page_enabled, (int id), { return Module.page.enabled(id) ? 1 : 0; });
EM_JS(void, page_set_enabled, (int id, int on), { Module.page.setEnabled(id, on !== 0); });
EM_JS(int, page_visible, (int id), { return Module.page.visible(id) ? 1 : 0; });
EM_JS(void, page_set_visible, (int id, int on), { Module.page.setVisible(id, on !== 0); });
EM_JS(int, page_focused, (int id), { return Module.page.focused(id) ? 1 : 0; });
EM_JS(void, page_set_focus, (int id), { Module.page.setFocus(id); });
EM_JS(void, page_select_all, (int id), { Module.page.selectAll(id); });
EM_JS(void, page_focus_mark, (int inset, int noteInset), { Module.page.focusMark(inset, noteInset); });
EM_JS(void, page_show_focus_mark, (), { Module.page.showFocusMark(); });
EM_JS(void, page_read_only, (int id), { Module.page.readOnly(id); });
EM_JS(void, page_set_tooltip, (int id, const char* text), { Module.page.setToolTip(id, UTF8ToString(text)); });
EM_JS(void, page_set_description, (int id, const char* text), { Module.page.setDescription(id, UTF8ToString(text)); });
// The pointer is a byte address while HEAP32 is indexed in 4-byte integers, so it is shifted by 2:
// address 4096 is index 1024. The caller must provide room for four integers.
EM_JS(void, page_bounds, (int id, int* out), {
    const b = Module.page.bounds(id);
    for (let i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = b[i];
});
EM_JS(void, page_move, (int id, int left, int top), { Module.page.move(id, left, top); });
EM_JS(void, page_plane_room, (int* out), {
    const r = Module.page.planeRoom();
    HEAP32[out >> 2] = r[0];
    HEAP32[(out >> 2) + 1] = r[1];
});
EM_JS(void, page_changed, (), { Module.page.changed(); });
// Returns 0 and leaves the two integers untouched when the script has no position to give, so the
// caller must look at the result before reading them.
EM_JS(int, page_pointer, (int* out), {
    const p = Module.page.pointer();
    if (!p) return 0;
    HEAP32[out >> 2] = p[0];
    HEAP32[(out >> 2) + 1] = p[1];
    return 1;
});
EM_JS(void, page_show_error, (const char* text), { Module.page.showError(UTF8ToString(text)); });
EM_JS(void, page_close, (), { Module.page.close(); });
EM_JS(void, page_copy_picture, (), { Module.page.copyPicture(); });
EM_JS(void, page_save_picture, (), { Module.page.savePicture(); });
EM_JS(void, page_full_screen, (int on), { Module.page.fullScreen(on !== 0); });
EM_JS(void, page_copy_link, (const char* query), { Module.page.copyLink(UTF8ToString(query)); });
EM_JS(void, page_show_link_code, (const char* query), { Module.page.showLinkCode(UTF8ToString(query)); });
EM_JS(void, page_request_frame, (), { Module.page.requestFrame(); });
// The media query is evaluated at each call, so a setting changed while the page is open shows in
// the next answer.
EM_JS(int, page_reduces_motion, (), { return matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0; });
EM_JS(void, page_choose_figure_file, (), { Module.page.chooseFigureFile(); });
EM_JS(void, page_save_figure_file, (const char* text, const char* name, const char* type),
      { Module.page.saveFigureFile(UTF8ToString(text), UTF8ToString(name), UTF8ToString(type)); });

namespace web {

TPageWindow::TPageWindow() {
    using namespace pondrel;
    page_design(kMinimumSize.Width, kMinimumSize.Height, kBevel, kProgramName);
    // The window is entered ahead of the table, with itself as parent and an empty kind, so its
    // number is already known when controls that name it as their parent follow.
    page_control(Id(TControl::Window), NameOf(TControl::Window), "", Id(TControl::Window), 0, false, false);
    for (const TControlDesign& c : kControls) {
        // What lies over the plane at a place of its own (the note) is placed in the plane's
        // pixels, and on a page scrolls with it.
        const TControl parent = c.parent == TControl::Window && c.dock == TDock::None ? kPlane : c.parent;
        // The element has to be made first: the calls below in this loop refer to it by its
        // number.
        page_control(Id(c.control), NameOf(c.control), KindName(c.kind), Id(parent),
                     static_cast<int>(CommandOfButton(c.control)), c.bevel, c.click != TClick::None);
        // During construction this call and SetText below resolve to this class's own versions, so
        // a class derived from it would not see them.
        Place(c.control, c.bounds);
        const TFace& face = FaceOf(c.face);
        // The temporary strings from Css last until the whole call is done, also the one inside
        // the conditional. A control without a background of its own passes an empty string.
        page_look(Id(c.control), Css(c.colour).c_str(), c.background ? Css(*c.background).c_str() : "", face.family,
                  face.pixels, face.bold);
        if (c.tipBelow) page_tip_below(Id(c.control));
        if (c.readOnly) page_read_only(Id(c.control));
        // An empty name is not sent, so page_name is called just for controls that have one.
        if (const std::string name = AccessibleName(c.control); !name.empty()) page_name(Id(c.control), name.c_str());
        if (c.kind == TKind::Note)
            for (const TLineRun run : kSetsumeiPictures) page_keep_whole(Id(c.control), run.First, run.Count);
        if (const std::string text = TextAtStart(c.control); !text.empty()) SetText(c.control, text);
    }
    // Tab positions count from 1: the first entry of kTabOrder gets 1 and the third gets 3.
    for (std::size_t i = 0; i < std::size(kTabOrder); ++i) page_tab(Id(kTabOrder[i]), static_cast<int>(i) + 1);
    page_focus_mark(kFocusMarkInset, kNoteFocusMarkInset);
}

std::string TPageWindow::Text(TControl control) const {
    // The script took this memory with _malloc, so it has to go back through std::free and not
    // delete. The returned string is built as a copy before the pointer releases the buffer.
    const std::unique_ptr<char, decltype(&std::free)> text(page_text(Id(control)), &std::free);
    return text.get();
}

// The text travels as a NUL-terminated string, so anything after an embedded NUL would not arrive.
void TPageWindow::SetText(TControl control, const std::string& text) { page_set_text(Id(control), text.c_str()); }
bool TPageWindow::Enabled(TControl control) const { return page_enabled(Id(control)); }
void TPageWindow::SetEnabled(TControl control, bool enabled) { page_set_enabled(Id(control), enabled); }
bool TPageWindow::Visible(TControl control) const { return page_visible(Id(control)); }
void TPageWindow::SetVisible(TControl control, bool visible) { page_set_visible(Id(control), visible); }
bool TPageWindow::Focused(TControl control) const { return page_focused(Id(control)); }
void TPageWindow::SetFocus(TControl control) { page_set_focus(Id(control)); }
void TPageWindow::SelectAll(TControl box) { page_select_all(Id(box)); }
void TPageWindow::ShowFocusMark() { page_show_focus_mark(); }

void TPageWindow::SetToolTip(TControl control, const std::string& text) {
    page_set_tooltip(Id(control), text.c_str());
}

void TPageWindow::SetDescription(TControl control, const std::string& text) {
    page_set_description(Id(control), text.c_str());
}

pondrel::TBounds TPageWindow::Bounds(TControl control) const {
    // The script writes into this array before page_bounds returns, so the values can be read
    // straight after the call.
    int b[4] = {};
    page_bounds(Id(control), b);
    return {b[0], b[1], b[2], b[3]};
}

void TPageWindow::Move(TControl control, int left, int top) { page_move(Id(control), left, top); }
void TPageWindow::Place(TControl control, pondrel::TBounds b) {
    page_place(Id(control), b.Left, b.Top, b.Width, b.Height);
}

// A page on a screen smaller than the window shows part of the plane and scrolls it.
bool TPageWindow::PlaneScrolls() const { return true; }
pondrel::TSize TPageWindow::PlaneRoom() const {
    int room[2] = {};
    page_plane_room(room);
    return {room[0], room[1]};
}

// The page hears once that there is something to put; it asks for the parts when it shows them.
void TPageWindow::PictureChanged(const core::TRect& rect) {
    // Changes are gathered under one notice: three rectangles before the page takes them give a
    // single page_changed. The notice leaves before the rectangle is added, so the page must call
    // TakeChanges later and not from inside it, or it would miss this part.
    if (changed_.Empty()) page_changed();
    changed_.Add(rect);
}

// The parts are copied out before the region is cleared. Clearing also arms the notice again:
// until this is called, further changes are added without telling the page.
std::vector<core::TRect> TPageWindow::TakeChanges() {
    std::vector<core::TRect> parts = changed_.Parts();
    changed_.Clear();
    return parts;
}

std::optional<core::TPoint> TPageWindow::PointerOnPlane() const {
    int p[2] = {};
    // No position becomes nullopt, which keeps it apart from a pointer really at 0, 0.
    if (!page_pointer(p)) return std::nullopt;
    return core::TPoint{p[0], p[1]};
}

void TPageWindow::ShowError(const std::string& message) { page_show_error(core::ErrorBoxText(message).c_str()); }
void TPageWindow::Close() { page_close(); }
void TPageWindow::CopyPicture() { page_copy_picture(); }
void TPageWindow::SavePicture() { page_save_picture(); }
void TPageWindow::SetFullScreen(bool on) { page_full_screen(on); }
// Nothing comes back from this call, so a chosen file's text has to reach the program by another
// way.
void TPageWindow::ChooseFigureFile() { page_choose_figure_file(); }
void TPageWindow::SaveFigureFile(const std::string& text) {
    // Like every string handed over here, the file's text ends at its first NUL, so it must not
    // hold one.
    page_save_figure_file(text.c_str(), pondrel::kFigureFileName, pondrel::kFigureFileType);
}
bool TPageWindow::HasAddress() const { return true; }
void TPageWindow::CopyLink(const std::string& query) { page_copy_link(query.c_str()); }
void TPageWindow::ShowLinkCode(const std::string& query) { page_show_link_code(query.c_str()); }
void TPageWindow::RequestFrame() { page_request_frame(); }
bool TPageWindow::ReducesMotion() const { return page_reduces_motion(); }

}  // namespace web

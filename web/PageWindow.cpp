#include "web/PageWindow.h"

#include "core/Errors.h"
#include "program/Design.h"
#include "program/SetsumeiText.h"
#include "program/Style.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <tuple>

namespace web {

namespace {

using pondrel::TControl;

// The page's elements carry the controls' names as ids, in the order of TControl; the window
// itself is the form's element.
constexpr const char* kControlNames[] = {
    "FormMain",
#define PONDREL_CONTROL_NAME(name) #name,
    PONDREL_CONTROLS(PONDREL_CONTROL_NAME)
#undef PONDREL_CONTROL_NAME
};

int Id(TControl control) { return static_cast<int>(control); }

// A colour value as CSS writes it.
std::string Css(core::TColor color) {
    const core::TColor rgb = core::Resolve(color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return text;
}

}  // namespace

}  // namespace web

// The page's side of each operation (page.js sets Module.page before the window is made).
EM_JS(void, page_control, (int id, const char* name), { Module.page.control(id, UTF8ToString(name)); });
EM_JS(void, page_place, (int id, int left, int top, int width, int height),
      { Module.page.place(id, left, top, width, height); });
EM_JS(void, page_look, (int id, const char* colour, const char* family, int pixels, int bold),
      { Module.page.look(id, UTF8ToString(colour), UTF8ToString(family), pixels, bold !== 0); });
EM_JS(void, page_design, (int panelWidth, int exitHeight, int minimumWidth, int minimumHeight, int planeWidth,
                          int planeHeight, const char* title),
      { Module.page.design(panelWidth, exitHeight, minimumWidth, minimumHeight, planeWidth, planeHeight,
                           UTF8ToString(title)); });
EM_JS(void, page_name, (int id, const char* name), { Module.page.name(id, UTF8ToString(name)); });
EM_JS(void, page_tag, (int id, int tag), { Module.page.tag(id, tag); });
EM_JS(void, page_tab, (int id, int index), { Module.page.tab(id, index); });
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
EM_JS(void, page_bounds, (int id, int* out), {
    const b = Module.page.bounds(id);
    for (let i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = b[i];
});
EM_JS(void, page_move, (int id, int left, int top), { Module.page.move(id, left, top); });
EM_JS(void, page_changed, (), { Module.page.changed(); });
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
EM_JS(void, page_copy_link, (const char* query), { Module.page.copyLink(UTF8ToString(query)); });

namespace web {

TPageWindow::TPageWindow() {
    using namespace pondrel;
    for (std::size_t i = 0; i < std::size(kControlNames); ++i) page_control(static_cast<int>(i), kControlNames[i]);
    page_design(kPanelMainWidth, kExitHeight, kMinimumSize.Width, kMinimumSize.Height, kSmallestPagePlane.Width,
                kSmallestPagePlane.Height, kProgramName);
    const auto look = [](TControl control, core::TColor colour, TFaceRole role) {
        const TFace& face = FaceOf(role);
        page_look(Id(control), Css(colour).c_str(), face.family, face.pixels, face.bold);
    };
    for (int row = 0; row < kRowCount; ++row) {
        const TControl panel = kRows[row], x = kBoxes[2 * row], y = kBoxes[2 * row + 1];
        page_place(Id(panel), 1, 1 + row * kRowHeight, kPanelMainWidth - 2, kRowHeight);
        page_place(Id(x), kBoxX.Left, kBoxX.Top, kBoxX.Width, kBoxX.Height);
        page_place(Id(y), kBoxY.Left, kBoxY.Top, kBoxY.Width, kBoxY.Height);
        page_tag(Id(panel), kRowTags[row]);
        look(panel, kRowColour[row], TFaceRole::Row);
        look(x, kRowColour[row], TFaceRole::Box);
        look(y, kRowColour[row], TFaceRole::Box);
        SetText(panel, RowCaptionAt(row));
        for (TControl box : {x, y}) {
            page_name(Id(box), AccessibleName(box).c_str());
            if (!kRowEditable[row]) page_read_only(Id(box));
            SetText(box, "0.0");
        }
    }
    page_place(Id(TControl::BitBtnGo), kGo.Left, kGo.Top, kGo.Width, kGo.Height);
    page_place(Id(TControl::BitBtnSetsumei), kSetsumei.Left, kSetsumei.Top, kSetsumei.Width, kSetsumei.Height);
    page_place(Id(TControl::BitBtnExit), kExit.Left, kExit.Top, kExit.Width, kExit.Height);
    look(TControl::BitBtnGo, kGoColour, TFaceRole::Go);
    page_place(Id(TControl::BitBtnAverage), kAverage.Left, kAverage.Top, kAverage.Width, kAverage.Height);
    page_place(Id(TControl::BitBtnExact), kExact.Left, kExact.Top, kExact.Width, kExact.Height);
    look(TControl::BitBtnAverage, kStyle.Average.Colour, TFaceRole::Go);
    look(TControl::BitBtnExact, kGoColour, TFaceRole::Go);
    look(TControl::BitBtnSetsumei, kSetsumeiColour, TFaceRole::HelpExit);
    look(TControl::BitBtnExit, kExitColour, TFaceRole::HelpExit);
    SetText(TControl::BitBtnGo, kGoCaption);
    SetText(TControl::BitBtnSetsumei, kSetsumeiCaption);
    SetText(TControl::BitBtnExit, kExitCaption);
    for (const auto& [button, bounds, caption] : {std::tuple{TControl::BitBtnPrev, kPrev, kPrevCaption},
                                                  std::tuple{TControl::BitBtnNext, kNext, kNextCaption}}) {
        page_place(Id(button), bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        look(button, core::clWindowText, TFaceRole::Go);
        SetText(button, caption);
        SetEnabled(button, false);
    }
    page_place(Id(TControl::MemoSetsumei), kNote.Left, kNote.Top, kNote.Width, kNote.Height);
    look(TControl::MemoSetsumei, core::clWindowText, TFaceRole::Note);
    for (const TLineRun run : kSetsumeiPictures) page_keep_whole(Id(TControl::MemoSetsumei), run.First, run.Count);
    SetText(TControl::MemoSetsumei, SetsumeiText());
    for (std::size_t i = 0; i < std::size(kTabOrder); ++i) page_tab(Id(kTabOrder[i]), static_cast<int>(i) + 1);
    page_focus_mark(kFocusMarkInset, kNoteFocusMarkInset);
    for (TControl control : {TControl::MivoImage, TControl::MemoSetsumei, TControl::BitBtnAverage, TControl::BitBtnExact,
                              TControl::BitBtnPrev, TControl::BitBtnNext})
        page_name(Id(control), AccessibleName(control).c_str());
}

std::string TPageWindow::Text(TControl control) const {
    const std::unique_ptr<char, decltype(&std::free)> text(page_text(Id(control)), &std::free);
    return text.get();
}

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
    int b[4] = {};
    page_bounds(Id(control), b);
    return {b[0], b[1], b[2], b[3]};
}

void TPageWindow::Move(TControl control, int left, int top) { page_move(Id(control), left, top); }
void TPageWindow::Place(TControl control, pondrel::TBounds b) {
    page_place(Id(control), b.Left, b.Top, b.Width, b.Height);
}

// The page hears once that there is something to put; it asks for the parts when it shows them.
void TPageWindow::PictureChanged(const core::TRect& rect) {
    if (changed_.Empty()) page_changed();
    changed_.Add(rect);
}

std::vector<core::TRect> TPageWindow::TakeChanges() {
    std::vector<core::TRect> parts = changed_.Parts();
    changed_.Clear();
    return parts;
}

std::optional<core::TPoint> TPageWindow::PointerOnPlane() const {
    int p[2] = {};
    if (!page_pointer(p)) return std::nullopt;
    return core::TPoint{p[0], p[1]};
}

void TPageWindow::ShowError(const std::string& message) { page_show_error(core::ErrorBoxText(message).c_str()); }
void TPageWindow::Close() { page_close(); }
void TPageWindow::CopyPicture() { page_copy_picture(); }
void TPageWindow::SavePicture() { page_save_picture(); }
bool TPageWindow::HasAddress() const { return true; }
void TPageWindow::CopyLink(const std::string& query) { page_copy_link(query.c_str()); }

}  // namespace web

// The menu bar's table handed to the page, which builds its menu bar from it (page/menubar.js).
#include "web/MenuBar.h"

#include "program/Commands.h"
#include "program/Controls.h"
#include "program/FormMain.h"

#include <emscripten/emscripten.h>

#include <string>

EM_JS(void, page_menu, (int menu, const char* id, const char* caption, const char* name),
      { Module.page.menu(menu, UTF8ToString(id), UTF8ToString(caption), UTF8ToString(name)); });
EM_JS(void, page_menu_item,
      (int menu, int command, const char* id, const char* caption, const char* name, const char* key, int separator,
       int checkable, int letter),
      {
          Module.page.menuItem(menu, command, UTF8ToString(id), UTF8ToString(caption), UTF8ToString(name),
                               UTF8ToString(key), separator !== 0, checkable !== 0, String.fromCharCode(letter));
      });

namespace web {

void HandMenuBarToPage(const pondrel::TFormMain& form) {
    using namespace pondrel;
    // A menu's index in kMenus is its number on the page. page_menu goes out first and the items
    // after it carry the same number, so menu 0 is handed over with its items before menu 1.
    for (int menu = 0; menu < static_cast<int>(std::size(kMenus)); ++menu) {
        const TMenuDesign& design = kMenus[menu];
        page_menu(menu, design.id, design.caption, MenuName(design.caption).c_str());
        for (const TMenuItem& item : form.MenuItems(design.menu)) {
            const TCommandDesign& c = *item.command;
            // The name and key strings are temporaries that live until this call returns, which is
            // enough because UTF8ToString copies them into script strings during it. Checkable
            // says that the command has a checked entry at all, not that it is checked now.
            page_menu_item(menu, static_cast<int>(c.command), c.id, c.caption, MenuName(c.caption).c_str(),
                           KeyText(c.command).c_str(), item.separatorBefore, c.checked != nullptr, AcceleratorOf(c.caption));
        }
    }
}

}  // namespace web

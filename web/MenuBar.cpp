// The menu bar's table handed to the page, which builds its menu bar from it (page/menubar.js):
// each menu and each item the page offers, with its caption, name, key, letter and command number; and
// each item's state as its menu opens. The page runs an item through pondrel_command.
#include "program/Commands.h"
#include "program/Design.h"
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

extern "C" {

// The menus, left to right, each with its items.
EMSCRIPTEN_KEEPALIVE void pondrel_menu_bar() {
    using namespace pondrel;
    if (!FormMain) return;
    for (int menu = 0; menu < static_cast<int>(std::size(kMenus)); ++menu) {
        const TMenuDesign& design = kMenus[menu];
        page_menu(menu, design.id, design.caption, MenuName(design.caption).c_str());
        for (const TMenuItem& item : FormMain->MenuItems(design.menu)) {
            const TCommandDesign& c = *item.command;
            page_menu_item(menu, static_cast<int>(c.command), c.id, c.caption, MenuName(c.caption).c_str(),
                           KeyText(c.command).c_str(), item.separatorBefore, c.checked != nullptr, AcceleratorOf(c.caption));
        }
    }
}

// Whether the command can run now (1) and, for a switch, whether it is on (2).
EMSCRIPTEN_KEEPALIVE int pondrel_command_state(int command) {
    using namespace pondrel;
    if (!FormMain) return 0;
    const auto c = static_cast<TCommand>(command);
    return (FormMain->CommandEnabled(c) ? 1 : 0) | (FormMain->CommandChecked(c) ? 2 : 0);
}
}

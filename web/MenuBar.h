#pragma once
// The menu bar's table handed to the page, which builds its menu bar from it (page/menubar.js).
#include "program/FormMain.h"

namespace web {

// Each menu, left to right, and each item the form offers in it, with its caption, name, key,
// letter and command number.
void HandMenuBarToPage(const pondrel::TFormMain& form);

}  // namespace web

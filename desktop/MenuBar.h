#pragma once
// The window's menu bar on the desktop, made in one loop from the program's menus and commands
// (program/Commands.h): Qt's menu bar with the menus' Alt letters, each item with its caption,
// its letter and its key, a switch's item checkable. Every item shows, each time its menu opens,
// whether its command can run now and whether a switch is on, as the form says; choosing one
// sends its command through the form's one entry. The items take no shortcuts of Qt's: every key
// is the program's (program/Keys.h), and the keys beside the captions only say which.
#include "program/Commands.h"

#include <QMenuBar>

namespace pondrel {

class TFormMain;

// The menu bar at the top of `window`, with the menus of every command the window offers.
QMenuBar* MakeMenuBar(QWidget* window, TFormMain& form);

// The command an item of the menu bar runs; None for anything else.
TCommand CommandOfItem(const QAction* item);

}  // namespace pondrel

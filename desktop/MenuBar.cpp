#include "desktop/MenuBar.h"

#include "desktop/DesignQt.h"
#include "platform/Colors.h"
#include "program/FormMain.h"

#include <QMenu>

namespace pondrel {

QMenuBar* MakeMenuBar(QWidget* window, TFormMain& form) {
    auto* bar = new QMenuBar(window);
    // The bar's height is final here, in the window's face and look: the window is sized from it.
    bar->setFont(Font(TFaceRole::Window));
    for (const TMenuDesign& design : kMenus) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(design.caption));
        // A menu is a window of its own, which takes neither the window's face nor its look.
        menu->setFont(bar->font());
        for (const TCommandDesign& command : Commands()) {
            if (command.menu != design.menu || !form.CommandOffered(command.command)) continue;
            if (command.separatorBefore && !menu->isEmpty()) menu->addSeparator();
            QAction* item = menu->addAction(QString::fromStdString(MenuItemText(command.command)));
            // The command it runs, kept in its data.
            item->setData(static_cast<int>(command.command));
            item->setCheckable(command.checked != nullptr);
            // The menu has closed when an item runs: a command that moves the focus keeps the move.
            QObject::connect(item, &QAction::triggered, window, [&form, c = command.command] { form.Command(c); });
        }
        QObject::connect(menu, &QMenu::aboutToShow, window, [menu, &form] {
            for (QAction* item : menu->actions()) {
                const TCommand command = CommandOfItem(item);
                if (command == TCommand::None) continue;
                item->setEnabled(form.CommandEnabled(command));
                item->setChecked(form.CommandChecked(command));
            }
        });
        platform::UseClassicLook(menu);
    }
    platform::UseClassicLook(bar);
    return bar;
}

TCommand CommandOfItem(const QAction* item) {
    return item && item->data().isValid() ? static_cast<TCommand>(item->data().toInt()) : TCommand::None;
}

}  // namespace pondrel

#include "desktop/MenuBar.h"

#include "desktop/DesignQt.h"
#include "platform/Colors.h"
#include "program/FormMain.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace pondrel {

namespace {

// An open menu's keys as on the Linux desktop: Space runs the active item as Enter does, Home and
// End go to the first and the last item that can run, and Escape closes the menu and gives the
// keyboard back where it was, rather than to the menu bar.
class TMenuKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* menu = static_cast<QMenu*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            menu->hide();
            // The bar, which a menu opened by its key has the keyboard for, gives it back too.
            QCoreApplication::sendEvent(parent(), key);
            return true;
        }
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::NoModifier) {
            QList<QAction*> items = menu->actions();
            if (key->key() == Qt::Key_End) std::reverse(items.begin(), items.end());
            for (QAction* item : items)
                if (!item->isSeparator() && item->isEnabled() && item->isVisible()) {
                    menu->setActiveAction(item);
                    break;
                }
            return true;
        }
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &enter);
            return true;
        }
        return false;
    }
};

}  // namespace

QMenuBar* MakeMenuBar(QWidget* window, TFormMain& form) {
    auto* bar = new QMenuBar(window);
    auto* keys = new TMenuKeys(bar);
    // The bar's height is final here, in the window's face and look: the window is sized from it.
    bar->setFont(Font(TFaceRole::Window));
    for (const TMenuDesign& design : kMenus) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(design.caption));
        // A menu is a window of its own, which takes neither the window's face nor its look.
        menu->setFont(bar->font());
        for (const TMenuItem& entry : form.MenuItems(design.menu)) {
            const TCommandDesign& command = *entry.command;
            if (entry.separatorBefore) menu->addSeparator();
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
        menu->installEventFilter(keys);
        platform::UseClassicLook(menu);
    }
    platform::UseClassicLook(bar);
    return bar;
}

TCommand CommandOfItem(const QAction* item) {
    return item && item->data().isValid() ? static_cast<TCommand>(item->data().toInt()) : TCommand::None;
}

}  // namespace pondrel

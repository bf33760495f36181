#include "platform/PopupMenu.h"

#include <QAction>
#include <QMenu>

QAction* AddMenuItem(QMenu* menu, const QString& caption, const QString& name, int tag,
                     MenuItemHandler onClick) {
    auto* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setData(tag);
    if (onClick)
        QObject::connect(item, &QAction::triggered, item, [item, onClick] { onClick(item); });
    return item;
}

QAction* AddMenuSeparator(QMenu* menu, const QString& name) {
    auto* item = menu->addSeparator();
    item->setObjectName(name);
    return item;
}

QMenu* AddSubmenu(QMenu* menu, const QString& caption, const QString& name) {
    auto* submenu = menu->addMenu(caption);
    submenu->setObjectName(name);
    submenu->menuAction()->setObjectName(name);
    return submenu;
}

void SetDefaultMenuItem(QMenu* menu, QAction* item) {
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    menu->setDefaultAction(item);
}

int MenuItemTag(const QAction* item) {
    return item ? item->data().toInt() : 0;
}

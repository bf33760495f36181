#pragma once
// Popup menus as the calendar builds them: items with a caption, a name (objectName), a tag and
// a click handler that receives the item; separators; submenus; a bold default item.

#include <QString>
#include <functional>

class QAction;
class QMenu;

using MenuItemHandler = std::function<void(QAction* item)>;

QAction* AddMenuItem(QMenu* menu, const QString& caption, const QString& name, int tag = 0,
                     MenuItemHandler onClick = {});
QAction* AddMenuSeparator(QMenu* menu, const QString& name);
// A submenu whose item in `menu` carries caption and name; returns the submenu.
QMenu* AddSubmenu(QMenu* menu, const QString& caption, const QString& name);
// Marks the menu's default item, shown bold.
void SetDefaultMenuItem(QMenu* menu, QAction* item);
int MenuItemTag(const QAction* item);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar, above its layout: one row per entry, each
// with all it needs (its menu, caption, shortcut, handler and whether it
// waits while an experiment runs), so that a new entry is a new row of the
// table in MainMenu.cpp. Menus and captions are Russian sources of the
// context "Menus", shown in the program's language.

#include <QString>

#include <functional>
#include <span>
#include <vector>

class QMenuBar;
class QWidget;

namespace vexlo {

class Program;

// One entry of a list that a row stands for, in the language of the moment.
struct MenuEntry {
    QString caption;
    QString tip;
    std::function<void(Program&)> handler;
    // An entry of a choice among several (the languages) shows whether it is the one chosen.
    enum Tick { None, Unticked, Ticked } tick = None;
};

struct MenuRow {
    const char* menu;      // the menu it sits in; the menus follow the order of their first rows
    const char* name;      // the object name of its action ("mnuAbout"); a list's entries add 1, 2, ...
    const char* caption;   // null: a separator line, or a list's entries in place
    const char* shortcut;  // portable text ("Ctrl+Shift+S"), several parted by "; "; null for none
    void (*handler)(Program&);
    bool waitsDuringRuns;  // it writes what a running experiment reads: disabled during runs
    // A list made afresh each time its menu opens (the recent set-ups, the
    // ready experiments): in a submenu titled `caption`, or in place.
    std::vector<MenuEntry> (*entries)(Program&) = nullptr;
    // A choice on or off: whether it is on now (its handler turns it over).
    bool (*ticked)(Program&) = nullptr;
    // Its shortcut works in every window of the program, not only this one.
    bool everyWindow = false;
};

// The rows of the main window's menus, in their order.
std::span<const MenuRow> MainMenuRows();

// The menu bar of `rows`, across the top of `window`: one menu per
// distinct `menu`, in the order of first appearance, one action per row.
QMenuBar* BuildMenuBar(QWidget& window, Program& program, std::span<const MenuRow> rows);

// The text of «Версия и лицензия»: the program, its version and its licence.
QString AboutProgramText();
QString AboutProgramTitle();

}  // namespace vexlo

#pragma once
// The main window's menu bar, above its layout: one row per entry, each
// with all it needs (its menu, caption, shortcut, handler and whether it
// waits while an experiment runs), so that a new entry is a new row of the
// table in MainMenu.cpp. Menus and captions are Russian sources of the
// context "Menus", shown in the program's language.

#include <QString>

#include <span>

class QMenu;
class QMenuBar;
class QWidget;

namespace vexlo {

class Program;

struct MenuRow {
    const char* menu;      // the menu it sits in; the menus follow the order of their first rows
    const char* name;      // the object name of its action ("mnuAbout")
    const char* caption;   // null: a separator line
    const char* shortcut;  // portable text ("Ctrl+Shift+S"); null for none
    void (*handler)(Program&);
    bool waitsDuringRuns;  // it writes what a running experiment reads: disabled during runs
    // Makes the row's entries itself, for entries the program finds when it
    // starts (the languages); caption and handler are unused then.
    void (*entries)(QMenu&, Program&) = nullptr;
};

// The rows of the main window's menus, in their order.
std::span<const MenuRow> MainMenuRows();

// The menu bar of `rows`, across the top of `window`: one menu per
// distinct `menu`, in the order of first appearance, one action per row.
QMenuBar* BuildMenuBar(QWidget& window, Program& program, std::span<const MenuRow> rows);

// The text of «О программе»: the program, its version and its licence.
QString AboutProgramText();
QString AboutProgramTitle();

// The entries of «Язык / Language»: the desktop's language, then every
// language the program has, each named in itself; the one chosen is ticked.
void LanguageEntries(QMenu& menu, Program& program);

}  // namespace vexlo

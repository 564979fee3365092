// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QCoreApplication;
class QLocale;
class QTranslator;

namespace vexlo {

// One style and one font with Cyrillic glyphs, on the screen and off it, so
// that every caption fits the places the layout gives it.
void SetUpAppLook(QApplication& app);

// Qt's own texts (the buttons of message boxes and questions, the file
// dialogs) in the language of `locale`, from Qt's translations when they are
// installed; the translator installed, owned by `app`, or null.
QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale);

// Qt's messages go to standard error as usual, but for its notes on the
// platform (the offscreen one has no runtime folder, stacks no windows, takes
// no size hints; its categories' warnings, its debug and info messages),
// which say nothing about a scripted run or a test: a scenario's standard
// error holds its own faults and notes, and Qt's real faults. Before the
// application object.
void QuietOffscreenNotes();

}  // namespace vexlo

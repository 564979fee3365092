// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts are written in Russian, the language of its source,
// each filed under the kind of text it is, its context: "Captions",
// "Tooltips", "Messages", "Report", "Help", "Tables", "Pictures", "Menus",
// "Files", "StatusBar", "Windows". Tr gives the text in the language the
// program shows, from the translators installed (translations/*.ts), or the
// Russian text itself, byte for byte, where there is none. The translation
// tools find the texts in the calls of Tr and in QT_TRANSLATE_NOOP, which
// marks a text that a table holds and that is translated where it is shown.

#include <QCoreApplication>
#include <QString>

namespace vexlo {

inline QString Tr(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

}  // namespace vexlo

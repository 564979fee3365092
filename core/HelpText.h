// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's description as the help window shows it: paragraphs that
// explain, control by control, the experiment, the formulas, the graphs, the
// calculator and the centrifuge window.

#include <QString>
#include <QStringList>

namespace vexlo {

// The paragraphs in order, in the language of the moment; the formula block
// is one of them, its lines joined by CR LF.
QStringList HelpParagraphs();

// The whole text: the paragraphs joined by an empty line (two CR LF pairs).
QString HelpText();

}  // namespace vexlo

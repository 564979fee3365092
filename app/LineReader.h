// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walks along one line of a scenario, word by word, and tells the line's
// faults as script errors.

#include "ScriptCommand.h"

#include <QString>

namespace vexlo::script {

class LineReader {
public:
    LineReader(const QString& line, int lineNo, const ScriptNames& names)
        : line_(&line), lineNo_(lineNo), names_(&names)
    {
    }

    [[noreturn]] void fail(const QString& message) const;

    int lineNo() const { return lineNo_; }
    const ScriptNames& names() const { return *names_; }

    bool atEnd();
    // The next word; empty at the end of the line.
    QString word();
    QString requiredWord(const QString& what);
    // Everything after the one blank that follows the word just read.
    QString restAfterOneBlank();
    // The rest of the line from its next non-blank.
    QString rest();
    void expectEnd();

    int whole(const QString& what);
    // A number written with a decimal point, whatever the locale.
    double real(const QString& what);
    // WINDOW.CONTROL, or WINDOW alone when `windowAlone`, into `c`.
    void target(Command& c, bool windowAlone = false);

private:
    void skipBlanks();

    const QString* line_;
    int lineNo_;
    const ScriptNames* names_;
    qsizetype pos_ = 0;
};

}  // namespace vexlo::script

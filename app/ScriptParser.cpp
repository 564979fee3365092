#include "ScriptCommand.h"

#include "LineReader.h"
#include "ScriptVerbs.h"

#include <QRegularExpression>

namespace vexlo::script {

ScriptError::ScriptError(int line, const QString& message)
    : std::runtime_error(message.toStdString()), line_(line), message_(message)
{
}

QString Command::target() const { return control.isEmpty() ? window : window + QLatin1Char('.') + control; }

Command ParseCommand(const QString& line, int lineNo, const ScriptNames& names)
{
    LineReader r(line, lineNo, names);
    Command c;
    c.line = lineNo;
    c.verb = &ReadVerb(r);
    c.verb->read(r, c);
    return c;
}

Script ParseScript(const QString& text, const ScriptNames& names)
{
    Script script;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines[0].startsWith(QChar(0xFEFF)))
        lines[0].remove(0, 1);
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (i == 0 && line.startsWith(QLatin1String("#!"))) {
            script.options = line.mid(2).split(QRegularExpression(QStringLiteral("[ \t]+")), Qt::SkipEmptyParts);
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        script.commands.push_back(ParseCommand(line, i + 1, names));
    }
    return script;
}

}  // namespace vexlo::script

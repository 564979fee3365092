// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptCommand.h"

#include "LineReader.h"
#include "ScriptVerbs.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>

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

namespace {

// The line's text, or ScriptError when its bytes are no UTF-8: a byte that
// would silently become U+FFFD could land in a file name.
QString Utf8Line(QByteArrayView bytes, int lineNo)
{
    // Stateless: a character cut short at the end of the line is a fault too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString line = utf8(bytes);
    if (utf8.hasError())
        throw ScriptError(lineNo, QStringLiteral("not valid UTF-8"));
    return line;
}

bool HoldsCommand(const QString& line)
{
    const QString trimmed = line.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#'));
}

}  // namespace

Script::Script(QByteArray text, ScriptNames names) : text_(std::move(text)), names_(std::move(names))
{
    forEachLine([this](int lineNo, const QString& line) {
        if (lineNo == 1 && line.startsWith(QLatin1String("#!")))
            options_ = line.mid(2).split(QRegularExpression(QStringLiteral("[ \t]+")), Qt::SkipEmptyParts);
        else if (HoldsCommand(line))
            ParseCommand(line, lineNo, names_);
    });
}

void Script::forEachLine(const std::function<void(int lineNo, const QString& line)>& take) const
{
    const QByteArrayView all(text_);
    int lineNo = 0;
    for (qsizetype start = 0; start < all.size();) {
        ++lineNo;
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        QByteArrayView bytes = all.sliced(start, end - start);
        start = end + 1;
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (lineNo == 1 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        take(lineNo, Utf8Line(bytes, lineNo));
    }
}

void Script::forEachCommand(const std::function<void(const Command&)>& perform) const
{
    forEachLine([&](int lineNo, const QString& line) {
        if (HoldsCommand(line))
            perform(ParseCommand(line, lineNo, names_));
    });
}

std::vector<Command> Script::commands() const
{
    std::vector<Command> out;
    forEachCommand([&](const Command& c) { out.push_back(c); });
    return out;
}

Script ParseScript(const QString& text, const ScriptNames& names) { return Script(text.toUtf8(), names); }

QByteArray ReadScenario(QIODevice& file, qint64 maxBytes, qint64 maxLine)
{
    QByteArray text;
    if (!file.isSequential())
        text.reserve(qMin(file.size(), maxBytes));
    int lineNo = 1;
    qint64 lineLength = 0;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 got = file.read(chunk, qint64(sizeof chunk));
        if (got == 0)
            return text;
        if (got < 0)
            throw ScriptError(lineNo, QStringLiteral("cannot read: %1").arg(file.errorString()));
        for (qint64 i = 0; i < got; ++i) {
            if (text.size() + i >= maxBytes)
                throw ScriptError(lineNo, QStringLiteral("a scenario longer than %1 bytes").arg(maxBytes));
            if (chunk[i] == '\n') {
                ++lineNo;
                lineLength = 0;
            } else if (++lineLength > maxLine) {
                throw ScriptError(lineNo, QStringLiteral("a line longer than %1 bytes").arg(maxLine));
            }
        }
        text.append(chunk, got);
    }
}

}  // namespace vexlo::script

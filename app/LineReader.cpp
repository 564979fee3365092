// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineReader.h"

#include "core/TextHead.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace vexlo::script {

namespace {
bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
}  // namespace

void LineReader::fail(const QString& message) const { throw ScriptError(lineNo_, message); }

void LineReader::skipBlanks()
{
    while (pos_ < line_->size() && IsBlank((*line_)[pos_]))
        ++pos_;
}

bool LineReader::atEnd()
{
    skipBlanks();
    return pos_ >= line_->size();
}

QString LineReader::word()
{
    skipBlanks();
    const qsizetype start = pos_;
    while (pos_ < line_->size() && !IsBlank((*line_)[pos_]))
        ++pos_;
    return line_->mid(start, pos_ - start);
}

QString LineReader::requiredWord(const QString& what)
{
    const QString w = word();
    if (w.isEmpty())
        fail(QStringLiteral("missing %1").arg(what));
    return w;
}

QString LineReader::restAfterOneBlank()
{
    if (pos_ < line_->size() && IsBlank((*line_)[pos_]))
        ++pos_;
    return line_->mid(pos_);
}

QString LineReader::rest()
{
    skipBlanks();
    return line_->mid(pos_);
}

void LineReader::expectEnd()
{
    if (!atEnd())
        fail(QStringLiteral("unexpected text: %1").arg(QuotedHead(line_->mid(pos_))));
}

int LineReader::whole(const QString& what)
{
    const QString w = requiredWord(what);
    static const QRegularExpression digits(QStringLiteral(R"(^[+-]?\d+$)"));
    bool ok = false;
    const int v = digits.match(w).hasMatch() ? w.toInt(&ok) : 0;
    if (!ok)
        fail(QStringLiteral("bad number for %1: %2 (a whole number)").arg(what, QuotedHead(w)));
    return v;
}

double LineReader::real(const QString& what)
{
    const QString w = requiredWord(what);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(w, &ok);
    if (!ok || !std::isfinite(v))
        fail(QStringLiteral("bad number for %1: %2").arg(what, QuotedHead(w)));
    return v;
}

void LineReader::target(Command& c, bool windowAlone)
{
    const QString t =
        requiredWord(windowAlone ? QStringLiteral("WINDOW or WINDOW.CONTROL") : QStringLiteral("WINDOW.CONTROL"));
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    c.window = dot < 0 ? t : t.left(dot);
    c.control = dot < 0 ? QString() : t.mid(dot + 1);
    const QStringList& windows = names_->windows;
    if (!windows.contains(c.window))
        fail(QStringLiteral("unknown window %1 (%2..%3)").arg(QuotedHead(c.window), windows.first(), windows.last()));
    static const QRegularExpression name(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*$)"));
    if (dot < 0 && !windowAlone)
        fail(QStringLiteral("%1: which control? (WINDOW.CONTROL)").arg(QuotedHead(t)));
    // No control has a name of more than a few letters: a longer one is a
    // slip, and would make every message that names it as long.
    if (dot >= 0 && (!name.match(c.control).hasMatch() || c.control.size() > QuotedHeadLength))
        fail(QStringLiteral("bad control name: %1").arg(QuotedHead(t)));
}

}  // namespace vexlo::script

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupFile.h"

#include "LineBound.h"
#include "NumberText.h"
#include "StrictJson.h"
#include "TextHead.h"
#include "Texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace vexlo {

SetupError::SetupError(QString where_, QString what_)
    : std::runtime_error((where_ + QStringLiteral(": ") + what_).toStdString()), where(std::move(where_)),
      what(std::move(what_))
{
}

namespace {

// --- writing ---------------------------------------------------------------

// A JSON string: quotes, backslashes and control characters escaped, every
// other character as it is (UTF-8), so that Cyrillic stays readable.
QString Quoted(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString ValueText(const SetupValue& v)
{
    switch (v.kind) {
    case SetupValue::Kind::Number: return Quoted(v.text);
    case SetupValue::Kind::Text: return QStringLiteral("{\"text\": %1}").arg(Quoted(v.text));
    case SetupValue::Kind::Flag: return v.on ? QStringLiteral("true") : QStringLiteral("false");
    }
    return {};
}

// Lines of `items` between `open` and `close`, each indented by `indent`,
// separated by commas.
QString Block(const QString& open, const QStringList& items, const QString& close, const QString& indent)
{
    if (items.isEmpty())
        return open + close;
    return open + QLatin1Char('\n') + indent + items.join(QLatin1String(",\n") + indent) + QLatin1Char('\n') +
           indent.left(indent.size() - 4) + close;
}

}  // namespace

QByteArray WriteSetup(const SetupContents& setup)
{
    const QString in1(4, QLatin1Char(' ')), in2(8, QLatin1Char(' ')), in3(12, QLatin1Char(' '));
    QStringList top{
        QStringLiteral("\"format\": %1").arg(Quoted(SetupFormatName)),
        QStringLiteral("\"version\": %1").arg(SetupFormatVersion),
        QStringLiteral("\"title\": %1").arg(Quoted(setup.title)),
    };
    // The note line by line, so that a change to it shows as the lines changed.
    QStringList noteLines;
    if (!setup.note.isEmpty()) {
        QString note = setup.note;
        note.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        for (const QString& line : note.split(QLatin1Char('\n')))
            noteLines << Quoted(line);
    }
    top << QStringLiteral("\"note\": ") + Block(QStringLiteral("["), noteLines, QStringLiteral("]"), in2);
    if (setup.pace)
        top << QStringLiteral("\"pace\": %1").arg(*setup.pace);
    if (setup.v0)
        top << QStringLiteral("\"v0\": %1").arg(Quoted(*setup.v0));
    QStringList windows;
    for (const SetupWindow& w : setup.windows) {
        QStringList controls;
        for (const SetupControl& c : w.controls)
            controls << Quoted(c.name) + QStringLiteral(": ") + ValueText(c.value);
        windows << Quoted(w.name) + QStringLiteral(": ") +
                       Block(QStringLiteral("{"), controls, QStringLiteral("}"), in3);
    }
    top << QStringLiteral("\"windows\": ") + Block(QStringLiteral("{"), windows, QStringLiteral("}"), in2);
    return (Block(QStringLiteral("{"), top, QStringLiteral("}"), in1) + QLatin1Char('\n')).toUtf8();
}

namespace {

// --- reading ---------------------------------------------------------------

QString LineText(const QByteArray& text, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    return Tr("Messages", "строка %1").arg(text.left(offset).count('\n') + 1);
}

// The keys of a path as a message names them: "windows.Form1.Text1", its
// head alone when a key is long.
QString KeyPath(const QStringList& path) { return QuotedHead(path.join(QLatin1Char('.')), 2 * QuotedHeadLength); }

// Where a key is: the line of its name, found by looking for each name of
// its path in turn after the one before, and the path itself.
QString KeyText(const QByteArray& text, const QStringList& path)
{
    qsizetype at = 0;
    for (const QString& name : path) {
        const qsizetype found = text.indexOf(Quoted(name).toUtf8(), at);
        if (found < 0)
            break;
        at = found;
    }
    return LineText(text, at) + Tr("Messages", ", ключ ") + KeyPath(path);
}

// Where the text leaves JSON's grammar: its line, and the key whose value
// it is in.
QString GrammarPlace(const QByteArray& text, const JsonError& e)
{
    return e.keys.isEmpty() ? LineText(text, e.offset)
                            : LineText(text, e.offset) + Tr("Messages", ", ключ ") + KeyPath(e.keys);
}

// A whole number held by a JSON value, or none.
std::optional<long long> WholeNumber(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (d != std::floor(d) || std::fabs(d) > 1e15)
        return std::nullopt;
    return static_cast<long long>(d);
}

class Reader {
public:
    Reader(const QByteArray& text, const SetupSchema& schema) : text_(text), schema_(schema) {}

    SetupContents read()
    {
        if (text_.size() > SetupSizeLimit)
            throw SetupError({}, Tr("Messages", "файл больше %1 МБ, постановка не бывает так велика")
                                     .arg(SetupSizeLimit / (1024 * 1024)));
        if (text_.trimmed().isEmpty())
            throw SetupError({}, Tr("Messages", "файл пуст"));
        QJsonValue doc;
        try {
            doc = ReadStrictJson(text_);
        } catch (const JsonError& e) {
            throw SetupError(GrammarPlace(text_, e), e.what);
        }
        if (!doc.isObject())
            throw SetupError(LineText(text_, 0), NotASetup());
        const QJsonObject top = doc.toObject();
        readFormat(top);

        for (auto it = top.begin(); it != top.end(); ++it)
            if (!QStringList{"format", "version", "title", "note", "pace", "v0", "windows"}.contains(it.key()))
                fail({it.key()}, Tr("Messages", "такого ключа в постановке нет"));
        SetupContents setup;
        setup.title = text(top, QStringLiteral("title"));
        if (setup.title.size() > LongestBoxLine)
            fail({QStringLiteral("title")}, Tr("Messages", "название длиннее %1 знаков").arg(LongestBoxLine));
        setup.note = note(top);
        if (LongestLine(setup.note) > LongestBoxLine)
            fail({QStringLiteral("note")},
                 Tr("Messages", "в заметке строка длиннее %1 знаков: окно заметок таких не держит").arg(LongestBoxLine));
        if (top.contains(QLatin1String("pace")))
            setup.pace = pace(top.value(QLatin1String("pace")));
        if (top.contains(QLatin1String("v0"))) {
            const SetupValue v0 = box(top.value(QLatin1String("v0")), {QStringLiteral("v0")});
            if (v0.kind != SetupValue::Kind::Number)
                fail({QStringLiteral("v0")}, Tr("Messages", "ожидается число в кавычках (\"10000\")"));
            setup.v0 = v0.text;
        }
        const QJsonValue windows = top.value(QLatin1String("windows"));
        if (!windows.isUndefined()) {
            if (!windows.isObject())
                fail({QStringLiteral("windows")}, Tr("Messages", "ожидается {\"Form1\": {…}, …}"));
            setup.windows = readWindows(windows.toObject());
        }
        return setup;
    }

private:
    [[noreturn]] void fail(const QStringList& path, const QString& what) const
    {
        throw SetupError(KeyText(text_, path), what);
    }

    static QString NotASetup()
    {
        return Tr("Messages", "это не постановка Vexlo4 (в ней нет \"format\": %1)").arg(Quoted(SetupFormatName));
    }

    void readFormat(const QJsonObject& top) const
    {
        const QJsonValue format = top.value(QLatin1String("format"));
        if (format.isUndefined())
            throw SetupError(LineText(text_, 0), NotASetup());
        if (format.toString() != SetupFormatName)
            fail({QStringLiteral("format")}, NotASetup());
        const std::optional<long long> version = WholeNumber(top.value(QLatin1String("version")));
        if (!version || *version < 1)
            fail({QStringLiteral("version")}, Tr("Messages", "ожидается номер версии формата, целое число от 1"));
        if (*version > SetupFormatVersion)
            fail({QStringLiteral("version")},
                 Tr("Messages", "постановка версии %1 записана более новой программой, а эта открывает версии до %2")
                     .arg(*version)
                     .arg(SetupFormatVersion));
    }

    QString text(const QJsonObject& top, const QString& key) const
    {
        const QJsonValue v = top.value(key);
        if (v.isUndefined())
            return {};
        if (!v.isString())
            fail({key}, Tr("Messages", "ожидается текст в кавычках"));
        return v.toString();
    }

    QString note(const QJsonObject& top) const
    {
        const QJsonValue v = top.value(QLatin1String("note"));
        if (v.isUndefined() || v.isString())
            return v.toString();
        QStringList lines;
        if (v.isArray())
            for (const QJsonValue& line : v.toArray()) {
                if (!line.isString())
                    break;
                lines << line.toString();
            }
        if (!v.isArray() || lines.size() != v.toArray().size())
            fail({QStringLiteral("note")}, Tr("Messages", "ожидается список строк заметки в кавычках"));
        return lines.join(QLatin1Char('\n'));
    }

    int pace(const QJsonValue& v) const
    {
        const std::optional<long long> n = WholeNumber(v);
        if (!n || std::find(schema_.paces.begin(), schema_.paces.end(), *n) == schema_.paces.end()) {
            QStringList offered;
            for (int p : schema_.paces)
                offered << QString::number(p);
            fail({QStringLiteral("pace")},
                 Tr("Messages", "ожидается число шагов в секунду из предлагаемых: %1 (0 — без ограничения)")
                     .arg(offered.join(QStringLiteral(", "))));
        }
        return int(*n);
    }

    std::vector<SetupWindow> readWindows(const QJsonObject& windows) const
    {
        for (auto it = windows.begin(); it != windows.end(); ++it) {
            const bool known = std::any_of(schema_.windows.begin(), schema_.windows.end(),
                                           [&](const SetupSchema::Window& w) { return w.name == it.key(); });
            if (!known)
                fail({QStringLiteral("windows"), it.key()}, Tr("Messages", "такого окна в постановке быть не может"));
        }
        std::vector<SetupWindow> out;
        for (const SetupSchema::Window& w : schema_.windows) {
            const QJsonValue v = windows.value(w.name);
            if (v.isUndefined())
                continue;
            if (!v.isObject())
                fail({QStringLiteral("windows"), w.name}, Tr("Messages", "ожидается {\"Text1\": \"86.6\", …}"));
            out.push_back(readWindow(w, v.toObject()));
        }
        return out;
    }

    SetupWindow readWindow(const SetupSchema::Window& schema, const QJsonObject& controls) const
    {
        for (auto it = controls.begin(); it != controls.end(); ++it)
            if (!schema.boxes.contains(it.key()) && !schema.flags.contains(it.key()))
                fail({QStringLiteral("windows"), schema.name, it.key()},
                     Tr("Messages", "в окне %1 нет такого поля").arg(schema.name));
        SetupWindow out{schema.name, {}};
        for (const QString& name : schema.boxes)
            if (const QJsonValue v = controls.value(name); !v.isUndefined())
                out.controls.push_back({name, box(v, {QStringLiteral("windows"), schema.name, name})});
        for (const QString& name : schema.flags)
            if (const QJsonValue v = controls.value(name); !v.isUndefined()) {
                if (!v.isBool())
                    fail({QStringLiteral("windows"), schema.name, name}, Tr("Messages", "ожидается true или false"));
                out.controls.push_back({name, SetupValue::Flag(v.toBool())});
            }
        for (const QStringList& group : schema.oneAtMost) {
            QStringList on;
            for (const QString& name : group)
                if (controls.value(name).toBool())
                    on << name;
            if (on.size() > 1)
                fail({QStringLiteral("windows"), schema.name, on[1]},
                     Tr("Messages", "отмечены сразу %1, а из %2 отмечается одно")
                         .arg(on.join(Tr("Messages", " и ")), group.join(QStringLiteral(", "))));
        }
        return out;
    }

    // A text a box takes whole: a longer one would be cut where the box ends.
    QString boxText(const QString& text, const QStringList& path) const
    {
        if (text.size() > LongestBoxText)
            fail(path, Tr("Messages", "текст длиннее %1 знаков: поле столько не держит").arg(LongestBoxText));
        return text;
    }

    SetupValue box(const QJsonValue& v, const QStringList& path) const
    {
        if (v.isDouble())
            return SetupValue::Number(ShortestRoundTripText(v.toDouble()));
        if (v.isString()) {
            const QString text = boxText(v.toString(), path);
            if (!LocaleNumber(text))
                fail(path, Tr("Messages",
                              "«%1» — не число (числа записываются с точкой: \"86.6\", \"1E-3\"; "
                              "текст, который не число, — {\"text\": \"…\"})")
                               .arg(QuotedHead(text)));
            return SetupValue::Number(text);
        }
        if (v.isObject() && v.toObject().size() == 1 && v.toObject().value(QLatin1String("text")).isString())
            return SetupValue::Text(boxText(v.toObject().value(QLatin1String("text")).toString(), path));
        fail(path, Tr("Messages", "ожидается число в кавычках (\"86.6\") или текст {\"text\": \"…\"}"));
    }

    const QByteArray& text_;
    const SetupSchema& schema_;
};

}  // namespace

SetupContents ReadSetup(const QByteArray& text, const SetupSchema& schema) { return Reader(text, schema).read(); }

}  // namespace vexlo

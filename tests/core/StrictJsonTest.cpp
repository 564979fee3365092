// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StrictJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// The value as compact JSON, strings' characters by their codes where they
// are no printable ASCII, so that a lost or changed character shows.
std::string Shown(const QJsonValue& v)
{
    if (v.isString()) {
        std::string out = "\"";
        for (const QChar c : v.toString())
            out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? std::string(1, char(c.unicode()))
                                                             : "<" + std::to_string(c.unicode()) + ">";
        return out + "\"";
    }
    if (v.isArray()) {
        std::string out = "[";
        for (const QJsonValue& e : v.toArray())
            out += (out.size() > 1 ? "," : "") + Shown(e);
        return out + "]";
    }
    if (v.isObject()) {
        std::string out = "{";
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            out += (out.size() > 1 ? "," : "") + Shown(it.key()) + ":" + Shown(it.value());
        return out + "}";
    }
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1).toStdString();
}

// What JSON's grammar allows, read to the value it holds, every character
// of a string kept.
TEST(StrictJson, ReadsWhatTheGrammarAllows)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"0", "0"},
        {"-0.5", "-0.5"},
        {"1E5", "100000"},
        {"1e-3", "0.001"},
        {"2.5E+2", "250"},
        {"4.9E-324", "5e-324"},
        {" \t\r\n[1, 2]\n", "[1,2]"},
        {"{\"a\": {\"b\": [true, false, null]}}", R"({"a":{"b":[true,false,null]}})"},
        {"{}", "{}"},
        {"[]", "[]"},
        {R"("\"\\\/\b\f\n\r\t")", R"(""\/<8><12><10><13><9>")"},
        {R"("\u0000a\u0000")", R"("<0>a<0>")"},
        {"\"\xEF\xBB\xBFУрок\"", R"("<65279><1059><1088><1086><1082>")"},
        {R"("\ufeffx")", R"("<65279>x")"},
        {R"("\uD834\uDD1E")", R"("<55348><56606>")"},
        {"\"\xF0\x9D\x84\x9E\"", R"("<55348><56606>")"},
        {"\xEF\xBB\xBF[1]", "[1]"},  // a byte-order mark before the text
    };
    for (const auto& [text, shown] : cases) {
        try {
            EXPECT_EQ(Shown(ReadStrictJson(text)), shown) << text.toStdString();
        } catch (const JsonError& e) {
            ADD_FAILURE() << text.toStdString() << ": " << Str(e.what);
        }
    }
}

// Each form lenient readers take is refused, at its byte, inside the keys it
// lies in, with what is wrong.
TEST(StrictJson, RefusesWhatTheGrammarDoesNot)
{
    const struct {
        QByteArray text;
        qsizetype offset;
        const char* keys;
        const char* what;  // the start of it
    } cases[] = {
        {"{\"a\": 1.}", 6, "a", "«1.» — число записано не по правилам JSON"},
        {"{\"a\": .5}", 6, "a", "«.5» — число записано не по правилам JSON"},
        {"[+1]", 1, "", "«+1» — число записано не по правилам JSON"},
        {"[01]", 1, "", "«01» — число записано не по правилам JSON"},
        {"[1e]", 1, "", "«1e» — число записано не по правилам JSON"},
        {"[-]", 1, "", "«-» — число записано не по правилам JSON"},
        {"[1.2.3]", 1, "", "«1.2.3» — число записано не по правилам JSON"},
        {"[1e400]", 1, "", "«1e400» — число вне пределов"},
        {"[-1e400]", 1, "", "«-1e400» — число вне пределов"},
        {"[1e-400]", 1, "", "«1e-400» — число вне пределов"},
        {"{\"t\": \"a\\qb\"}", 8, "t", "«\\q» — такого знака после \\ в JSON нет"},
        {"{\"t\": \"a\x01\"}", 8, "t", "знак U+0001 в кавычках как есть"},
        {"[\"a\tb\"]", 3, "", "знак U+0009 в кавычках как есть"},
        {"{\"w\": {\"x\": \"\\ud800\"}}", 13, "w.x", "«\\uD800» — половина суррогатной пары"},
        {"[\"\\ud800\\u0041\"]", 2, "", "«\\uD800» — половина суррогатной пары"},
        {"[\"\\udc00\"]", 2, "", "«\\uDC00» — половина суррогатной пары"},
        {"[\"\\u12g4\"]", 6, "", "после \\u ожидаются четыре шестнадцатеричные цифры"},
        {"[\"\xC3\"]", 2, "", "текст не в кодировке UTF-8"},
        {"[\"\xC0\xAF\"]", 2, "", "текст не в кодировке UTF-8"},          // overlong '/'
        {"[\"\xED\xA0\x80\"]", 2, "", "текст не в кодировке UTF-8"},      // a surrogate in UTF-8
        {"[\"\xF4\x90\x80\x80\"]", 2, "", "текст не в кодировке UTF-8"},  // beyond U+10FFFF
        {"{\"a\": 1, \"b\": {\"c\": 2, \"c\": 3}}", 23, "b.c", "ключ «c» повторяется"},
        {"[1] x", 4, "", "после конца текста JSON в файле есть еще что-то"},
        {"[1,]", 3, "", "это не текст JSON"},
        {"{\"a\": 1,}", 8, "", "это не текст JSON"},
        {"{a: 1}", 1, "", "это не текст JSON"},
        {"[tru]", 1, "", "это не текст JSON"},
        {"[NaN]", 1, "", "это не текст JSON"},
        {"{\"a\": [1, 2", 11, "a", "файл обрывается"},
        {"\"abc", 4, "", "файл обрывается"},
        {QByteArray(65, '[') + QByteArray(65, ']'), 64, "", "списки и объекты вложены глубже 64 уровней"},
    };
    for (const auto& c : cases) {
        try {
            ReadStrictJson(c.text);
            ADD_FAILURE() << c.text.toStdString() << " was read";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.offset, c.offset) << c.text.toStdString();
            EXPECT_EQ(Str(e.keys.join(QLatin1Char('.'))), c.keys) << c.text.toStdString();
            EXPECT_TRUE(e.what.startsWith(QString::fromUtf8(c.what))) << c.text.toStdString() << ": " << Str(e.what);
        }
    }
    // As deep as allowed is read.
    EXPECT_NO_THROW(ReadStrictJson(QByteArray(64, '[') + QByteArray(64, ']')));
}

// A number of three million digits is refused at once, its head alone quoted.
TEST(StrictJson, QuotesTheHeadOfALongNumber)
{
    try {
        ReadStrictJson("[" + QByteArray(3'000'000, '7') + "]");
        ADD_FAILURE() << "read";
    } catch (const JsonError& e) {
        EXPECT_LT(e.what.size(), 120) << Str(e.what);
        EXPECT_TRUE(e.what.startsWith(QStringLiteral("«7777"))) << Str(e.what);
        EXPECT_TRUE(e.what.contains(QStringLiteral("…» — число вне пределов"))) << Str(e.what);
    }
}

}  // namespace
}  // namespace vexlo

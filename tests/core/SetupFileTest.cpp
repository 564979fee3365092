// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SetupFile.h"

#include "core/LineBound.h"
#include "core/NumberText.h"

#include "tests/support/Locale.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::ScopedLocale;

std::string Str(const QString& s) { return s.toStdString(); }
std::string Str(const std::optional<QString>& s) { return s ? s->toStdString() : "(none)"; }

// A box's number as typed in one locale, written with '.' and shown again in
// another: the same digits, blanks and exponent, the other separator.
TEST(LocaleFreeNumber, KeepsTheTypedFormAcrossLocales)
{
    const struct {
        const char* locale;
        const char* typed;
        const char* localeFree;  // "(none)": no number in that locale
        const char* inC;
        const char* inRussian;
    } cases[] = {
        {"ru_RU", "86,60254", "86.60254", "86.60254", "86,60254"},
        {"ru_RU", "1E-3", "1E-3", "1E-3", "1E-3"},
        {"ru_RU", "1,5E1", "1.5E1", "1.5E1", "1,5E1"},
        {"ru_RU", "3,344556E-27", "3.344556E-27", "3.344556E-27", "3,344556E-27"},
        {"ru_RU", "-0,25", "-0.25", "-0.25", "-0,25"},
        {"ru_RU", "  7 ", "  7 ", "  7 ", "  7 "},
        {"ru_RU", "299792,5", "299792.5", "299792.5", "299792,5"},
        {"C", "0.00442176", "0.00442176", "0.00442176", "0,00442176"},
        {"C", "+5", "+5", "+5", "+5"},
        {"ru_RU", "1.5", "(none)", "", ""},
        {"C", "86,60254", "(none)", "", ""},
        {"ru_RU", "abc", "(none)", "", ""},
        {"ru_RU", "", "(none)", "", ""},
        {"C", "nan", "(none)", "", ""},
        {"C", "1E400", "(none)", "", ""},
    };
    for (const auto& c : cases) {
        std::optional<QString> free;
        {
            ScopedLocale locale(c.locale);
            free = LocaleFreeNumber(QString::fromUtf8(c.typed));
        }
        EXPECT_EQ(Str(free), c.localeFree) << c.locale << " " << c.typed;
        if (!free)
            continue;
        ScopedLocale inC("C");
        EXPECT_EQ(Str(LocaleNumber(*free)), c.inC) << c.typed;
        ScopedLocale inRussian("ru_RU");
        EXPECT_EQ(Str(LocaleNumber(*free)), c.inRussian) << c.typed;
        EXPECT_EQ(ParseNumber(*LocaleNumber(*free)).value(), QLocale::c().toDouble(free->trimmed())) << c.typed;
    }
    ScopedLocale locale("ru_RU");
    for (const char* notANumber : {"", "abc", "1,5", "inf", "1E999", "86.6.6"})
        EXPECT_FALSE(LocaleNumber(QString::fromUtf8(notANumber))) << notANumber;
}

SetupSchema Schema()
{
    SetupSchema schema;
    schema.windows = {
        {QStringLiteral("Form1"),
         {QStringLiteral("Text1"), QStringLiteral("Text21")},
         {QStringLiteral("Check1"), QStringLiteral("Option3"), QStringLiteral("Option2")},
         {{QStringLiteral("Option3"), QStringLiteral("Option2")}}},
        {QStringLiteral("Form3"), {QStringLiteral("Text12")}, {}, {}},
    };
    schema.paces = {0, 1000, 5000, 25000};
    return schema;
}

SetupContents Example()
{
    SetupContents setup;
    setup.title = QStringLiteral("Айвс и Стилуэлл \"1938\"");
    setup.note = QStringLiteral("Нажмите «Расчет…»:\n\tсдвиг −2,145 нм\\\n\nконец");
    setup.pace = 1000;
    setup.v0 = QStringLiteral("1E4");
    setup.windows = {
        {QStringLiteral("Form1"),
         {{QStringLiteral("Text1"), SetupValue::Number(QStringLiteral("1.5E1"))},
          {QStringLiteral("Text21"), SetupValue::Text(QStringLiteral("рис \"1\""))},
          {QStringLiteral("Check1"), SetupValue::Flag(false)},
          {QStringLiteral("Option3"), SetupValue::Flag(false)},
          {QStringLiteral("Option2"), SetupValue::Flag(true)}}},
        {QStringLiteral("Form3"), {{QStringLiteral("Text12"), SetupValue::Number(QStringLiteral("0.2"))}}},
    };
    return setup;
}

TEST(SetupFile, WritesPlainTextThatReadsBackTheSame)
{
    const SetupContents setup = Example();
    const QByteArray text = WriteSetup(setup);
    EXPECT_EQ(ReadSetup(text, Schema()), setup);
    // The format first; Cyrillic as it is; the note one line a line; the
    // controls one a line, numbers with '.'.
    const QString shown = QString::fromUtf8(text);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("{\n    \"format\": \"vexlo4-setup\",\n    \"version\": 1,\n")))
        << Str(shown);
    for (const char* line : {"    \"title\": \"Айвс и Стилуэлл \\\"1938\\\"\",\n",
                             "        \"Нажмите «Расчет…»:\",\n        \"\\tсдвиг −2,145 нм\\\\\",\n        \"\",\n",
                             "    \"pace\": 1000,\n    \"v0\": \"1E4\",\n", "            \"Text1\": \"1.5E1\",\n",
                             "            \"Text21\": {\"text\": \"рис \\\"1\\\"\"},\n",
                             "            \"Option2\": true\n        },\n"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line << "\n" << Str(shown);

    // Nothing in it: an empty note, no pace, no windows.
    const SetupContents bare;
    EXPECT_EQ(ReadSetup(WriteSetup(bare), Schema()), bare);
    // A number written as a JSON number reads too, and a note as one text.
    const SetupContents byHand = ReadSetup(
        R"({"format": "vexlo4-setup", "version": 1, "note": "одна\nдве", "windows": {"Form3": {"Text12": 0.5}}})",
        Schema());
    EXPECT_EQ(Str(byHand.note), "одна\nдве");
    EXPECT_EQ(byHand.windows.at(0).controls.at(0).value, SetupValue::Number(QStringLiteral("0.5")));
}

// Each bad file is refused with where it is wrong and what is wrong.
TEST(SetupFile, RefusesWhatIsNoSetupNamingTheLineOrKey)
{
    const QByteArray good = WriteSetup(Example());
    QByteArray binary(300, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 37 + 11) % 256);
    QByteArray huge = good;
    huge.append(QByteArray(10 * 1024 * 1024, ' '));
    // The good file with one thing changed.
    const auto edited = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    // A line longer than a text box holds (one word of it would take the
    // notes window minutes to lay out).
    const QByteArray longLine(LongestBoxLine + 1, 'w');
    const QByteArray longNote = R"({"format": "vexlo4-setup", "version": 1,
"note": ["one", ")" + longLine + R"("]})";
    const QByteArray longTitle = R"({"format": "vexlo4-setup", "version": 1, "title": ")" + longLine + R"("})";

    const struct {
        const char* name;
        QByteArray text;
        const char* where;
        const char* what;  // the start of it
    } cases[] = {
        {"empty", "", "", "файл пуст"},
        {"blanks", " \n\t\n", "", "файл пуст"},
        {"binary", binary, "строка 1", "это не текст JSON"},
        {"truncated", good.left(good.size() / 2), "строка 12", "файл обрывается"},
        {"another JSON", R"({"title": "x"})", "строка 1", "это не постановка Vexlo4"},
        {"a JSON list", "[1, 2]", "строка 1", "это не постановка Vexlo4"},
        {"another format", R"({"format": "csv", "version": 1})", "строка 1, ключ format", "это не постановка Vexlo4"},
        {"newer version", edited("\"version\": 1", "\"version\": 2"), "строка 3, ключ version",
         "постановка версии 2 записана более новой программой, а эта открывает версии до 1"},
        {"no version", R"({"format": "vexlo4-setup"})", "строка 1, ключ version", "ожидается номер версии"},
        {"wrong type", edited("\"Check1\": false", "\"Check1\": \"нет\""),
         "строка 17, ключ windows.Form1.Check1", "ожидается true или false"},
        {"unknown control", edited("\"Text21\"", "\"Text99\""),
         "строка 16, ключ windows.Form1.Text99", "в окне Form1 нет такого поля"},
        {"unknown window", edited("\"Form3\"", "\"Form9\""),
         "строка 21, ключ windows.Form9", "такого окна в постановке быть не может"},
        {"unknown key", R"({"format": "vexlo4-setup", "version": 1, "color": 1})", "строка 1, ключ color",
         "такого ключа в постановке нет"},
        {"not a number", edited("\"1.5E1\"", "\"1,5E1\""), "строка 15, ключ windows.Form1.Text1", "«1,5E1» — не число"},
        {"a box's list", R"({"format": "vexlo4-setup", "version": 1, "windows": {"Form3": {"Text12": [1]}}})",
         "строка 1, ключ windows.Form3.Text12", "ожидается число в кавычках"},
        {"two options", edited("\"Option3\": false", "\"Option3\": true"),
         "строка 19, ключ windows.Form1.Option2", "отмечены сразу Option3 и Option2"},
        {"pace not offered", edited("\"pace\": 1000", "\"pace\": 1234"),
         "строка 11, ключ pace", "ожидается число шагов в секунду из предлагаемых: 0, 1000"},
        {"10 MB", huge, "", "файл больше 4 МБ"},
        {"v0 no number", R"({"format": "vexlo4-setup", "version": 1, "v0": "быстро"})", "строка 1, ключ v0",
         "«быстро» — не число"},
        {"v0 a text", R"({"format": "vexlo4-setup", "version": 1, "v0": {"text": "1"}})", "строка 1, ключ v0",
         "ожидается число в кавычках"},
        {"a note's line too long", longNote, "строка 2, ключ note", "в заметке строка длиннее 10000 знаков"},
        {"a title too long", longTitle, "строка 1, ключ title", "название длиннее 10000 знаков"},
        {"a box text too long", edited("рис \\\"1\\\"", QByteArray(LongestBoxText + 1, 'w')),
         "строка 16, ключ windows.Form1.Text21", "текст длиннее 32767 знаков: поле столько не держит"},
        {"a box number too long", edited("\"1.5E1\"", "\"" + QByteArray(LongestBoxText + 1, '1') + "\""),
         "строка 15, ключ windows.Form1.Text1", "текст длиннее 32767 знаков"},
        // What lenient readers take and JSON does not.
        {"1.", edited("\"1.5E1\"", "1."), "строка 15, ключ windows.Form1.Text1",
         "«1.» — число записано не по правилам JSON"},
        {".5", edited("\"1.5E1\"", ".5"), "строка 15, ключ windows.Form1.Text1",
         "«.5» — число записано не по правилам JSON"},
        {"\\q", edited("\"title\": \"", "\"title\": \"\\q"), "строка 4, ключ title",
         "«\\q» — такого знака после \\ в JSON нет"},
        {"a raw tab", edited("\\tсдвиг", "\tсдвиг"), "строка 7, ключ note", "знак U+0009 в кавычках как есть"},
        {"a lone surrogate", edited("рис", "\\ud800рис"), "строка 16, ключ windows.Form1.Text21.text",
         "«\\uD800» — половина суррогатной пары"},
        {"a key twice", edited("\"Check1\": false", "\"Check1\": false, \"Check1\": true"),
         "строка 17, ключ windows.Form1.Check1", "ключ «Check1» повторяется"},
    };
    for (const auto& c : cases) {
        try {
            ReadSetup(c.text, Schema());
            ADD_FAILURE() << c.name << " was read";
        } catch (const SetupError& e) {
            EXPECT_EQ(Str(e.where), c.where) << c.name;
            EXPECT_TRUE(e.what.startsWith(QString::fromUtf8(c.what))) << c.name << ": " << Str(e.what);
        }
    }
}

// A title, a note and a box text come back character for character: U+0000
// and a leading U+FEFF too, written by the program or by hand.
TEST(SetupFile, KeepsEveryCharacterOfItsTexts)
{
    SetupContents setup = Example();
    const QChar nul(0), bom(0xFEFF);
    setup.title = bom + QStringLiteral("Урок") + nul + QStringLiteral(" 7");
    setup.note =
        bom + QStringLiteral("первая") + nul + QStringLiteral(" строка\nвторая") + nul + QStringLiteral("\n") + nul;
    setup.windows[0].controls[1].value = SetupValue::Text(QString(bom) + nul + QStringLiteral("рис") + nul);
    EXPECT_EQ(ReadSetup(WriteSetup(setup), Schema()), setup);
    const SetupContents byHand = ReadSetup(
        "{\"format\": \"vexlo4-setup\", \"version\": 1, \"title\": \"\xEF\xBB\xBFУрок\\u0000 7\", "
        "\"windows\": {\"Form1\": {\"Text21\": {\"text\": \"\\ufeff\\u0000\"}}}}",
        Schema());
    EXPECT_EQ(byHand.title, setup.title);
    EXPECT_EQ(byHand.windows.at(0).controls.at(0).value, SetupValue::Text(QString(bom) + nul));
}

// Values, keys and lines of three million characters: each refused with a
// message of a few lines that quotes no more than their heads.
TEST(SetupFile, RefusesHugeValuesWithAShortMessage)
{
    const QByteArray huge(3'000'000, '7');
    const QByteArray start = R"({"format": "vexlo4-setup", "version": 1, )";
    const QByteArray cases[] = {
        start + R"("windows": {"Form1": {"Text1": ")" + huge + R"("}}})",
        start + R"("windows": {"Form1": {"Text1": {"text": ")" + huge + R"("}}}})",
        start + R"("windows": {"Form1": {"Text1": )" + huge + R"(}}})",
        start + R"("windows": {"Form1": {")" + huge + R"(": "1"}}})",
        start + R"("windows": {")" + huge + R"(": {}}})",
        start + R"(")" + huge + R"(": 1})",
        start + R"("title": ")" + huge + R"("})",
        start + R"("note": [")" + huge + R"("]})",
        start + R"("v0": ")" + huge + R"(x"})",
        start + R"("title": ")" + huge + R"(\q"})",
        start + R"("windows": {"Form1": {"Text1": 1, "Text1": ")" + huge + R"("}}})",
    };
    for (const QByteArray& text : cases) {
        const std::string name = text.left(90).toStdString();
        try {
            ReadSetup(text, Schema());
            ADD_FAILURE() << name << " was read";
        } catch (const SetupError& e) {
            EXPECT_LT(e.where.size() + e.what.size(), 250) << name << ": " << Str(e.where) << ": " << Str(e.what);
        }
    }
}

}  // namespace
}  // namespace vexlo

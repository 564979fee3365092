// SPDX-License-Identifier: GPL-3.0-or-later
// The translations against the program's sources: every Russian text the
// program's code holds has its English, and a translation keeps what the
// program fills in and breaks lines at. A text added without its English
// fails here, wherever it is shown.

#include "tests/support/TsFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Message = vexlo::test::TsMessage;
using Translations = vexlo::test::TsTexts;
using vexlo::test::ReadTs;

QString Translation(const QString& file) { return QStringLiteral(VEXLO_SOURCE_DIR "/translations/") + file; }

bool HasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

// The string literals of a C++ source, adjacent ones joined as the compiler
// joins them, with their escapes read; comments and character literals aside.
QStringList StringLiterals(const QString& code)
{
    QStringList literals;
    QString current;
    bool inLiteral = false;  // a literal is being joined
    const auto flush = [&] {
        if (inLiteral)
            literals << current;
        current.clear();
        inLiteral = false;
    };
    for (qsizetype i = 0; i < code.size();) {
        const QChar c = code[i];
        if (code.mid(i, 2) == QLatin1String("//")) {
            i = code.indexOf(QLatin1Char('\n'), i);
            if (i < 0)
                break;
        } else if (code.mid(i, 2) == QLatin1String("/*")) {
            i = code.indexOf(QLatin1String("*/"), i + 2);
            if (i < 0)
                break;
            i += 2;
        } else if (c == QLatin1Char('\'') && i > 0 && code[i - 1].isDigit()) {
            ++i;  // a digit separator: 1'000'000
        } else if (c == QLatin1Char('\'')) {
            for (++i; i < code.size() && code[i] != QLatin1Char('\''); ++i)
                if (code[i] == QLatin1Char('\\'))
                    ++i;
            ++i;
            flush();
        } else if (c == QLatin1Char('"') && i > 0 && code[i - 1] == QLatin1Char('R')) {
            // A raw literal, R"(...)": no escapes, up to its closing delimiter.
            const qsizetype open = code.indexOf(QLatin1Char('('), i);
            const QString close = QLatin1Char(')') + code.mid(i + 1, open - i - 1) + QLatin1Char('"');
            const qsizetype end = code.indexOf(close, open);
            inLiteral = true;
            current += code.mid(open + 1, end - open - 1);
            i = end + close.size();
        } else if (c == QLatin1Char('"')) {
            inLiteral = true;
            for (++i; i < code.size() && code[i] != QLatin1Char('"'); ++i) {
                if (code[i] != QLatin1Char('\\')) {
                    current += code[i];
                    continue;
                }
                const QChar e = code[++i];
                current += e == QLatin1Char('n')   ? QChar(u'\n')
                           : e == QLatin1Char('r') ? QChar(u'\r')
                           : e == QLatin1Char('t') ? QChar(u'\t')
                                                   : e;
            }
            ++i;
        } else {
            if (!c.isSpace())
                flush();
            ++i;
        }
    }
    flush();
    return literals;
}

// Every source file of the program, as its path under the project.
QStringList ProgramSources()
{
    QStringList files;
    for (const char* folder : {"core", "surfaces", "windows", "app"}) {
        QDirIterator it(QStringLiteral(VEXLO_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

// The titles that name the language menu in two languages in every language.
const std::set<QString> Bilingual{QStringLiteral("Язык / Language"),
                                  QStringLiteral("Как на рабочем столе / As on the desktop")};

TEST(Translations, EveryRussianTextOfTheProgramHasItsEnglish)
{
    const Translations english = ReadTs(Translation(QStringLiteral("vexlo4_en.ts")));
    std::map<QString, Message> bySource;
    for (const auto& [context, messages] : english)
        for (const auto& [source, message] : messages)
            if (message.finished)
                bySource[source] = message;

    // A text may name the language menu or its entry as they are shown: in
    // both languages.
    QStringList bilingualNames;
    for (const QString& name : Bilingual)
        bilingualNames << name << bySource[name].translation;
    const auto withoutBilingualNames = [&](QString text) {
        for (const QString& name : bilingualNames)
            text.remove(name);
        return text;
    };

    int russian = 0;
    const QStringList files = ProgramSources();
    ASSERT_GT(files.size(), 100);
    for (const QString& path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const QString& literal : StringLiterals(QString::fromUtf8(file.readAll()))) {
            if (!HasCyrillic(literal))
                continue;
            ++russian;
            const auto found = bySource.find(literal);
            const std::string where = QDir(QStringLiteral(VEXLO_SOURCE_DIR)).relativeFilePath(path).toStdString();
            if (found == bySource.end()) {
                ADD_FAILURE() << where << ": no English for \"" << literal.toStdString()
                              << "\" (build the target update_translations, then translate it in "
                                 "translations/vexlo4_en.ts)";
                continue;
            }
            if (!Bilingual.count(literal)) {
                EXPECT_FALSE(HasCyrillic(withoutBilingualNames(found->second.translation)))
                    << where << ": \"" << found->second.translation.toStdString() << "\"";
            }
        }
    }
    EXPECT_GT(russian, 300);
}

// The ready experiments come with the program in Russian: each title and
// note, as the program shows them, has its English.
TEST(Translations, EveryReadyExperimentHasItsEnglish)
{
    const Translations english = ReadTs(Translation(QStringLiteral("vexlo4_en.ts")));
    const auto found = english.find(QStringLiteral("Experiments"));
    ASSERT_NE(found, english.end());
    const QDir folder(QStringLiteral(VEXLO_SOURCE_DIR "/data/experiments"));
    const QStringList files = folder.entryList({QStringLiteral("*.vexlo")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QJsonObject setup = QJsonDocument::fromJson(file.readAll()).object();
        QStringList lines;
        for (const QJsonValue& line : setup.value(QLatin1String("note")).toArray())
            lines << line.toString();
        for (const QString& text : {setup.value(QLatin1String("title")).toString(), lines.join(QLatin1Char('\n'))}) {
            ASSERT_FALSE(text.isEmpty()) << name.toStdString();
            const auto message = found->second.find(text);
            ASSERT_NE(message, found->second.end()) << name.toStdString() << ": " << text.left(60).toStdString();
            EXPECT_TRUE(message->second.finished) << name.toStdString() << ": " << text.left(60).toStdString();
            EXPECT_FALSE(HasCyrillic(message->second.translation)) << name.toStdString();
        }
    }
}

// What a text is filled in with (%1, %2) and where it breaks its lines stay
// in every translation: a report line or a message keeps its numbers and its
// lines, the help its paragraphs' shape.
TEST(Translations, KeepTheirPlaceholdersAndLineBreaks)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (auto m = placeholder.globalMatch(text); m.hasNext();)
            found << m.next().captured();
        found.sort();
        return found;
    };
    const QDir folder(QStringLiteral(VEXLO_SOURCE_DIR "/translations"));
    for (const QString& file : folder.entryList({QStringLiteral("vexlo4_*.ts")})) {
        for (const auto& [context, messages] : ReadTs(folder.filePath(file)))
            for (const auto& [source, message] : messages) {
                if (!message.finished)
                    continue;
                const std::string where =
                    file.toStdString() + " " + context.toStdString() + ": " + source.left(40).toStdString();
                EXPECT_EQ(placeholders(message.translation), placeholders(source)) << where;
                for (const QChar breaking : {QChar(u'\n'), QChar(u'\r')})
                    EXPECT_EQ(message.translation.count(breaking), source.count(breaking)) << where;
            }
    }
}

// The template of a new language holds every text the English translation
// does, and no translation.
TEST(Translations, TheTemplateHoldsEveryTextAndNoTranslation)
{
    const Translations english = ReadTs(Translation(QStringLiteral("vexlo4_en.ts")));
    const Translations blank = ReadTs(Translation(QStringLiteral("vexlo4.ts")));
    std::set<std::pair<QString, QString>> inEnglish, inTemplate;
    for (const auto& [context, messages] : english)
        for (const auto& [source, message] : messages)
            inEnglish.emplace(context, source);
    for (const auto& [context, messages] : blank)
        for (const auto& [source, message] : messages) {
            inTemplate.emplace(context, source);
            EXPECT_TRUE(message.translation.isEmpty()) << context.toStdString() << ": " << source.toStdString();
        }
    EXPECT_TRUE(inTemplate == inEnglish) << inTemplate.size() << " texts in the template, " << inEnglish.size()
                                         << " in the English translation";
}

// Forms that read as a word-for-word translation, or that set the project's
// Russian wrong, each with what the texts say instead: none comes back in
// the translations or in what the program comes with (the ready
// experiments, the desktop entry, the metainfo).
const struct {
    const char* form;  // a regular expression
    const char* instead;
} Calqued[] = {
    {"deviation of the (receiver|source)'s velocity", "angle of the …'s velocity to the line of sight"},
    {"[Ee]rror in the (solution|calculation)|[Ss]olution error", "Calculation error, one term for them all"},
    {"\\bis no (number|Vexlo4 set-up)", "is not a number, is not a Vexlo4 set-up"},
    {"the file breaks off", "the file ends too soon"},
    {"JSON text, in which", "the form in which set-ups are written"},
    {"are chosen at once", "are chosen together"},
    {"\\bMake (one step|NC0 steps)", "Take one step, Take NC0 steps"},
    {"\\bBesides, ", "also"},
    {"[a-z] Vexlo4(?=</translation>)", "a window's title: Calculator — Vexlo4, with a dash"},
    {"Each period sounds", "Sound of one period"},
    {"text of results", "+ times, coords"},
    {"No\\. of period", "Period No."},
    {"\\brun-\\(", "observed − (…)"},
    {"menu \"Language\"", "the menu \"Language / Язык\""},
    {"About the program", "Version and licence, beside the description"},
    {"units/cm", "1/cm: v/v0 and dv/v have no unit"},
    {"(?<=\\S)(?<!About)(?<!центрифугами)  +Vexlo4", "one blank before Vexlo4 in a title"},
    {"(?<!Эксперименты с )Мессбауэровск", "мессбауэровск… in lower case"},
    {"\\p{Cyrillic} - \\p{Cyrillic}|Сорвела \\(3\\) - это", "a dash, «—», where Russian wants one"},
    // The ready experiments' notes.
    {"догоняет слушател|catch(?:es)? up with the listener", "reaches the listener (доходит до): he stands still"},
    {"летящая к нам|line coming toward us", "the light the atoms send forward: the atoms fly, not the line"},
    {"каналовых лучей — ионов|canal rays, H₂⁺ ions|Hβ line of H₂⁺",
     "the Hβ line of the excited H atoms that the H₂⁺ ions break up into"},
    {"вдоль пучка навстречу ему|along the beam coming toward it",
     "the light sent forward (0°) and, in the mirror, backward (180°)"},
    {"(?:[Tt]ype|[Вв]пишите) (?:\\S+ = )?\\d++[.,]\\d++(?:E[-+]?\\d++)?+(?! \\()",
     "the number to type, then in brackets how it is typed with the other decimal separator"},
    {"источник\\p{L}* (?:— )?в центр|source at the (?:rotor's )?centre",
     "the emitter («излучатель»), as the centrifuge window names it"},
};

// The texts of a file with XML's five entities read.
QString Unescaped(QString text)
{
    for (const auto& [entity, character] : {std::pair{"&quot;", "\""}, std::pair{"&apos;", "'"},
                                             std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&amp;", "&"}})
        text.replace(QLatin1String(entity), QLatin1String(character));
    return text;
}

TEST(Translations, NoCalquedFormReturns)
{
    QStringList files;
    for (const QString& ts : QDir(QStringLiteral(VEXLO_SOURCE_DIR "/translations")).entryList({QStringLiteral("*.ts")}))
        files << QStringLiteral(VEXLO_SOURCE_DIR "/translations/") + ts;
    QDirIterator data(QStringLiteral(VEXLO_SOURCE_DIR "/data"),
                      {QStringLiteral("*.vexlo"), QStringLiteral("*.xml"), QStringLiteral("*.desktop")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (data.hasNext())
        files << data.next();
    ASSERT_GE(files.size(), 10);
    for (const QString& path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = Unescaped(QString::fromUtf8(file.readAll()));
        const std::string where = QDir(QStringLiteral(VEXLO_SOURCE_DIR)).relativeFilePath(path).toStdString();
        for (const auto& c : Calqued) {
            const QRegularExpression form(QString::fromUtf8(c.form), QRegularExpression::UseUnicodePropertiesOption);
            ASSERT_TRUE(form.isValid()) << c.form;
            const QRegularExpressionMatch found = form.match(text);
            if (!found.hasMatch())
                continue;
            const qsizetype start = text.lastIndexOf(QLatin1Char('\n'), found.capturedStart()) + 1;
            const QString line = text.mid(start, text.indexOf(QLatin1Char('\n'), found.capturedStart()) - start);
            ADD_FAILURE() << where << ": \"" << line.trimmed().toStdString() << "\" (write: " << c.instead << ")";
        }
    }
}

// One Russian text is one English text, wherever it is shown — a caption and
// a table's header, a message and a table's cell — whatever the case of its
// first letter: the same control or idea has the same name everywhere.
TEST(Translations, TheSameTextHasTheSameEnglishInEveryContext)
{
    std::map<QString, std::map<QString, std::set<QString>>> byText;  // source → English → contexts
    for (const auto& [context, messages] : ReadTs(Translation(QStringLiteral("vexlo4_en.ts"))))
        for (const auto& [source, message] : messages)
            if (message.finished)
                byText[source.toLower()][message.translation.toLower()].insert(context);
    int shared = 0;  // texts shown in several contexts
    for (const auto& [source, english] : byText) {
        if (english.size() == 1) {
            shared += english.begin()->second.size() > 1;
            continue;
        }
        QString all;
        for (const auto& [text, contexts] : english)
            all += QStringLiteral(" \"%1\" in %2;").arg(text, QStringList(contexts.begin(), contexts.end()).join(' '));
        ADD_FAILURE() << source.toStdString() << ":" << all.toStdString();
    }
    EXPECT_GE(shared, 5);  // the formulas' captions and the tables' headers, at least
}

// The scan itself finds each form where it stands, and none of them in the
// texts that replaced them.
TEST(Translations, TheScanFindsEachCalquedFormAndNotItsMending)
{
    const struct {
        const char* text;
        bool calqued;
    } cases[] = {
        {" deviation of the source's velocity   Qn2(", true},
        {" angle of the source's velocity to the line of sight   Qn2(", false},
        {"Error in the solution", true},
        {"Calculation error", false},
        {"\"x\" is no number", true},
        {"there is no such file", false},
        {"Make one step of the experiment and stop", true},
        {"Take one step of the experiment and stop", false},
        {"Besides, you can clear the picture", true},
        {"You can also clear the picture", false},
        {"Graph scale v/v0, units/cm", true},
        {"Graph scale v/v0, 1/cm", false},
        {"Крупно  Vexlo4", true},
        {"Крупно Vexlo4", false},
        {"About  Vexlo4", false},
        {"Эксперименты с Мессбауэровскими центрифугами         Vexlo4", false},
        {"опытов с Мессбауэровскими центрифугами", true},
        {"что движется - поглотитель", true},
        {"что движется — поглотитель", false},
        {"  v0 - частота передатчика", false},
        {"Формула Сорвела (3) - это", true},
        {"the menu \"Language\".", true},
        {"the menu \"Language / Язык\".", false},
        {"фронт каждого периода догоняет слушателя", true},
        {"the front of each period catches up with the listener", true},
        {"растет, пока не дойдет до слушателя", false},
        {"grows until it reaches the listener", false},
        {"— линия, летящая к нам, смещена в синюю сторону", true},
        {"the line coming toward us is shifted to the blue", true},
        {"the light the atoms send forward is shifted to the blue", false},
        {"линию Hβ (486,133 нм) каналовых лучей — ионов H₂⁺", true},
        {"the Hβ line (486.133 nm) of canal rays, H₂⁺ ions accelerated", true},
        {"the Hβ line of H₂⁺ canal rays", true},
        {"the Hβ line (486.133 nm) of excited hydrogen atoms in canal rays. H₂⁺ ions accelerated", false},
        {"вдоль пучка навстречу ему (угол 0°)", true},
        {"along the beam coming toward it (angle 0°)", true},
        {"3. Впишите 0,064 в окошко рядом с", true},
        {"3. Type 0.064 into the box beside", true},
        {"Check it: X = 0.031, type X = 0.031, \"VX2\"", true},
        {"type 5.9683E-13 into \"dv/v\"", true},
        {"3. Впишите 0,064 (число пишется, как принято в системе: …) в окошко", false},
        {"type X = 0.031 (numbers are typed as the system writes them: …)", false},
        {"type 5.9683E-13 (numbers are typed as …) into \"dv/v\"", false},
        {"Впишите Alfa = 180 и снова", false},
        {"а источник — в центр", true},
        {"кинематика с источником в центре ротора", true},
        {"classical kinematics with the source at the rotor's centre", true},
        {"and the source at the centre", true},
        {"кинематика с излучателем в центре ротора", false},
        {"Источник (10 кГц) стоит в начале координат", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        bool found = false;
        for (const auto& form : Calqued)
            found = found || QRegularExpression(QString::fromUtf8(form.form), QRegularExpression::UseUnicodePropertiesOption)
                                 .match(text)
                                 .hasMatch();
        EXPECT_EQ(found, c.calqued) << c.text;
    }
}

// The reader of the sources itself, on the forms the program's code uses.
TEST(Translations, LiteralsAreReadAsTheCompilerJoinsThem)
{
    const QString code = QStringLiteral(
        "// \"в комментарии\"\n"
        "const char* a = QT_TRANSLATE_NOOP(\"Help\", \"один \"\n"
        "                                  \"два\\r\\n\");  /* \"нет\" */ char q = '\"';\n"
        "f(\"три\", \"x\\\"y\", 1'000'000, R\"(a\\(\"b)\");\n");
    EXPECT_EQ(StringLiterals(code),
              (QStringList{QStringLiteral("Help"), QStringLiteral("один два\r\n"), QStringLiteral("три"),
                           QStringLiteral("x\"y"), QStringLiteral("a\\(\"b")}));
}

}  // namespace

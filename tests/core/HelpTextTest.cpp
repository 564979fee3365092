// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HelpText.h"

#include <gtest/gtest.h>

#include <iterator>

namespace vexlo {
namespace {

// How each paragraph of the description opens, in order.
const char* const Openings[] = {
    "  Данная программа предназначена не только",
    "Чтобы выбрать демонстрацию и расчет",
    "Причем, если мы выбираем переключатель",
    "А, если мы в рамке <dv1, dv2>",
    "При этом, если мы проводим вычислительный эксперимент",
    "После того, как мы задали все",
    "При этом по умолчанию в программе",
    "А, чтобы задать начальные данные",
    "При этом, когда Вы нажимаете",
    "Таким образом, после нажатия на кнопку",
    "Но, повторяю еще раз",
    "Конкретно, при загруженных по умолчанию",
    "Во время работы программы",
    "В Природе при наличии эффекта",
    "  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]",
    "Формулы СТО я не привожу",
    "А за это время приемник",
    "И в отчете, который выводится",
    "А кроме этого при проведении",
    "А еще, прежде чем начать",
    "А, если Вы отметите флажок «Фронты от излучения»",
    "А, если Вы хотите услышать",
    "Кроме этого, Вы можете в любой момент",
    "А, если Вы решили построить графики",
    "А, если Вы выбрали вид графика",
    "А, если Вы перед нажатием на кнопку",
    "И еще, если Вы хотите вывести",
    "При этом величину v1/v0 можно",
    "Но при расчете общего эффекта",
    "Для экспериментов с ионами водорода",
    "А вот с экспериментами немецких ученых",
    "А, если в окошке <X> задано",
    "А, если Вы хотите рассчитать частоту",
    "При этом надо выбрать в рамке",
    "Здесь же на калькуляторе",
    "На этой форме для того",
    "Теперь осталось нажать на кнопку",
    "Ну и, наконец, так же",
    "Словарь",
};

const char FormulaBlock[] =
    "  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]\r\n"
    "  v0 - частота передатчика\r\n"
    "  V1, V2 - скорости приемника и источника относительно среды распространения\r\n"
    "  Vs - скорость распространения сигнала в среде\r\n"
    "  Qn1(i), Qn2(i) - углы между лучом зрения с передатчика на приемник при их положении в текущий момент "
    "времени (сиреневые линии), соответствующий моменту начала приема i-го условного периода и векторами "
    "скоростей, соответственно, приемника и источника.\r\n\r\n";

const QString CrLf = QStringLiteral("\r\n");

// The glossary closes the description: the source, the receiver, the
// conventional period, the line of sight and the formulas.
constexpr qsizetype Glossary = std::size(Openings) - 1;
constexpr qsizetype GlossaryWords = 5;

TEST(HelpText, ParagraphsInOrderSeparatedByAnEmptyLine)
{
    const QString text = HelpText();
    const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), qsizetype(std::size(Openings)));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        EXPECT_TRUE(paragraphs[i].startsWith(QString::fromUtf8(Openings[i])))
            << "paragraph " << i + 1 << ": " << paragraphs[i].left(60).toStdString();
        // Each says more than its opening words. Only the first paragraph, the
        // formula block and the glossary (its heading, then a line a word)
        // break lines, always with CR LF.
        EXPECT_GT(paragraphs[i].size(), QString::fromUtf8(Openings[i]).size() + 20) << "paragraph " << i + 1;
        const qsizetype breaks = i == 0 ? 1 : i == 14 ? 4 : i == Glossary ? GlossaryWords : 0;
        EXPECT_EQ(paragraphs[i].count(CrLf), breaks) << "paragraph " << i + 1;
        EXPECT_EQ(paragraphs[i].count(QLatin1Char('\n')), breaks) << "paragraph " << i + 1;
        EXPECT_EQ(paragraphs[i].count(QLatin1Char('\r')), breaks) << "paragraph " << i + 1;
    }
    EXPECT_EQ(paragraphs, HelpParagraphs());

    // The first paragraph breaks before " а при расчетах".
    EXPECT_TRUE(paragraphs[0].section(CrLf, 1).startsWith(QStringLiteral(" а при расчетах общего эффекта Доплера")));

    // The formula block verbatim, each line ending in CR LF, the last in two.
    EXPECT_EQ(text.count(QString::fromUtf8(FormulaBlock)), 1);
    EXPECT_TRUE(paragraphs[13].endsWith(QLatin1Char(':')));  // it leads into the block
}

TEST(HelpText, NamesFormulaThreeAsTheCaptionsDo)
{
    const QString text = HelpText();
    EXPECT_TRUE(text.contains(QStringLiteral("Сорвела (3)")));
    for (const char* caption : {"«Задать T00, с»", "«Начать эксперимент»", "«+Создать отчет»", "«Выход»", "«About»",
                                "«Построить график»", "«Сохранить рисунок как»", "«СТО точно»", "«Классика»",
                                "«Описание программы»", "«Версия и лицензия»", "«Язык / Language»"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
}

// The glossary gives each word a line of its own, headed by the word, and
// its line of formulas names every formula the captions number.
TEST(HelpText, TheGlossaryGivesEachWordALine)
{
    const QStringList lines = HelpParagraphs().back().split(CrLf);
    const char* const heads[] = {"Словарь", "Источник, он же передатчик, — ", "Приемник — ", "Условный период T00 — ",
                                 "Луч зрения — ", "Формулы: "};
    ASSERT_EQ(lines.size(), qsizetype(std::size(heads)));
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(QString::fromUtf8(heads[i]))) << lines[i].toStdString();
    for (const char* formula : {"(2) — формула Лоренца", "(3) — формула Сорвела", "(3-2) — поправки на аберрацию",
                                "(4-4) — формула специальной теории", "(4-1), (4-2) и (4-3) — ее варианты",
                                "(4-5) — формула Айвса", "«Классика», «СТО=» и «СТО точно»"})
        EXPECT_TRUE(lines.back().contains(QString::fromUtf8(formula))) << formula;
}

}  // namespace
}  // namespace vexlo

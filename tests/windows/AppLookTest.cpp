// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/kit/AppLook.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexlo {
namespace {

std::vector<std::string> Passed;

void Record(QtMsgType, const QMessageLogContext&, const QString& text) { Passed.push_back(text.toStdString()); }

// Qt's notes on the platform are left out of standard error; its warnings of
// anything else, its critical messages and the program's debugging pass.
TEST(QtMessages, PlatformNotesAreLeftOutAndFaultsPass)
{
    Passed.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*.debug=true\nqt.*.info=true"));
    const QLoggingCategory fonts("qt.qpa.fonts"), xcb("qt.qpa.xcb"), widgets("qt.widgets"), text("qt.text"),
        svg("qt.svg");
    qInstallMessageHandler(Record);
    QuietOffscreenNotes();  // in front of the recorder
    qWarning("This plugin does not support propagateSizeHints()");
    qWarning("This plugin does not support raise()");
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qCWarning(fonts, "Populating font family aliases took 211 ms.");
    qCDebug(widgets, "a debugging note of Qt's");
    qCInfo(text, "an information of Qt's");
    qDebug("the program's debugging");
    qWarning("QPainter::begin: Paint device returned engine == 0, type: 1");
    qCWarning(svg, "Could not resolve property");
    qCritical("QSaveFile: a critical fault");
    qCCritical(xcb, "could not connect to display");
    // Qt's own handler behind the filter again, as the tests start.
    qInstallMessageHandler(nullptr);
    QuietOffscreenNotes();
    QLoggingCategory::setFilterRules({});
    EXPECT_EQ(Passed, (std::vector<std::string>{"the program's debugging",
                                                "QPainter::begin: Paint device returned engine == 0, type: 1",
                                                "Could not resolve property", "QSaveFile: a critical fault",
                                                "could not connect to display"}));
}

// Qt's own buttons in the user's language: those of the questions, and the
// file dialog's. (Qt's Russian keeps "OK" as it is.)
TEST(QtTranslations, StandardButtonsInTheUsersLanguage)
{
    const struct {
        const char* locale;
        bool translated;
        const char *yes, *no, *save, *cancel;
    } cases[] = {
        {"ru_RU", true, "&Да", "&Нет", "Сохранить", "Отмена"},
        {"C", false, "&Yes", "&No", "Save", "Cancel"},
    };
    for (const auto& c : cases) {
        QTranslator* translator = InstallQtTranslations(*QCoreApplication::instance(), QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(translator != nullptr, c.translated) << c.locale;
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), c.yes) << c.locale;
        EXPECT_EQ(box.button(QMessageBox::No)->text().toStdString(), c.no) << c.locale;
        EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text().toStdString(), c.save) << c.locale;
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel) << c.locale;
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

}  // namespace
}  // namespace vexlo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/AppLook.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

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

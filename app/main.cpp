// SPDX-License-Identifier: GPL-3.0-or-later
// Vexlo4: the Doppler effect between a moving source and a moving receiver.
//
//   vexlo4 [--help] [--version] [--language NAME] [Qt's options: -platform NAME, -style NAME, ...] [FILE]

#include "CommandLine.h"

#include "windows/forms/Form1.h"
#include "windows/kit/AppLook.h"
#include "windows/kit/Dialogs.h"
#include "windows/kit/Language.h"
#include "windows/program/Program.h"
#include "windows/program/Setups.h"
#include "windows/run/RunPace.h"
#include "windows/run/RunStatusBar.h"
#include "windows/run/SoundOutput.h"

#include <QApplication>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace {

// Qt's own options are written with one dash and a word (-platform NAME).
bool HoldsQtOptions(const QStringList& words)
{
    return std::any_of(words.begin() + 1, words.end(), [](const QString& w) {
        return w.size() > 2 && w.startsWith(QLatin1Char('-')) && !w.startsWith(QLatin1String("--"));
    });
}

// What the command line asks for: an answer that ends the program (the help,
// the version, a fault), the language to show this time (empty for the one
// chosen before or the desktop's), the set-up file to open, if any.
struct Reading {
    std::optional<int> status;
    QString language;
    QString setup;
};

Reading Read(const QStringList& words)
{
    vexlo::CommandLine line;
    line.addHelpAndVersion(
        QStringLiteral("The Doppler effect between a moving source and a moving receiver: a computational\n"
                       "experiment, the theoretical formulas and their graphs.\n"
                       "Qt's own options (-platform NAME, -style NAME, ...) are taken as well."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Shows the texts in the language NAME (ru, en, ...) this time, whatever the desktop's\n"
                       "or the one chosen in the menu."),
        QStringLiteral("NAME"));
    line.parser.addOption(languageOption);
    line.addArgument(QStringLiteral("FILE"), QStringLiteral("A set-up to open (a .vexlo file)."), true);
    Reading reading{line.answer(words), {}, {}};
    if (reading.status)
        return reading;
    reading.language = line.parser.value(languageOption);
    if (!reading.language.isEmpty() && !vexlo::Language::available().contains(reading.language)) {
        vexlo::WriteLine(stderr, QStringLiteral("vexlo4: unknown language %1 (the program has %2)")
                                     .arg(reading.language, vexlo::Language::available().join(QStringLiteral(", "))));
        reading.status = vexlo::UsageFault;
        return reading;
    }
    if (!line.parser.positionalArguments().isEmpty())
        reading.setup = line.parser.positionalArguments().front();
    return reading;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("vexlo4"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXLO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXLO_APP_ID));

    // QApplication takes Qt's options off the command line, but it needs a
    // window system. A command line without them is answered before one is
    // reached, so that the help, the version and a fault need no display.
    if (!HoldsQtOptions(vexlo::Words(argc, argv))) {
        QCoreApplication reading(argc, argv);
        if (const std::optional<int> status = Read(reading.arguments()).status)
            return *status;
    }
    QApplication app(argc, argv);
    const Reading reading = Read(app.arguments());
    if (reading.status)
        return *reading.status;
    vexlo::SetUpAppLook(app);
    // The language asked for on the command line; otherwise the one chosen in
    // «Язык / Language» the last time, or the desktop's. A choice in the menu
    // is remembered for the next start.
    vexlo::Language& language = vexlo::Language::instance();
    const auto settings = [] {
        return std::make_unique<QSettings>(QStringLiteral("vexlo4"), QStringLiteral("vexlo4"));
    };
    if (reading.language.isEmpty())
        language.choose(settings()->value(QStringLiteral("language")).toString());
    else
        language.set(reading.language);
    QObject::connect(&language, &vexlo::Language::chosen,
                     [&](const QString& choice) { settings()->setValue(QStringLiteral("language"), choice); });

    vexlo::MessageBoxDialogs dialogs;
    vexlo::Program program(dialogs, vexlo::DefaultSoundOutput());
    // On the screen a run goes at a pace that can be watched, and is heard
    // as the user last chose.
    program.form1().StatusBar->choosePace(vexlo::WatchablePace);
    // The set-ups opened or saved last, kept for the next start.
    program.setups().rememberIn(std::make_unique<QSettings>(QStringLiteral("vexlo4"), QStringLiteral("vexlo4")));
    program.form1().StatusBar->rememberSound();
    // How the windows show what they hold, as the user chose last.
    program.rememberViewIn(std::make_unique<QSettings>(QStringLiteral("vexlo4"), QStringLiteral("vexlo4")));
    program.start();
    // A set-up on the command line (or double-clicked on the desktop), once
    // the window is there for its message, should it be refused.
    if (!reading.setup.isEmpty())
        program.setups().open(reading.setup);
    return app.exec();
}

// Vexlo4: the Doppler effect between a moving source and a moving receiver.
//
//   vexlo4 [--help] [--version] [--language NAME] [Qt's options: -platform NAME, -style NAME, ...]

#include "CommandLine.h"

#include "windows/AppLook.h"
#include "windows/Dialogs.h"
#include "windows/Form1.h"
#include "windows/Language.h"
#include "windows/Program.h"
#include "windows/RunPace.h"
#include "windows/RunStatusBar.h"

#include <QApplication>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace {

QStringList Words(int argc, char** argv)
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return words;
}

// Qt's own options are written with one dash and a word (-platform NAME).
bool HoldsQtOptions(const QStringList& words)
{
    return std::any_of(words.begin() + 1, words.end(), [](const QString& w) {
        return w.size() > 2 && w.startsWith(QLatin1Char('-')) && !w.startsWith(QLatin1String("--"));
    });
}

// Answers at once what ends the program (the help, the version, a fault);
// otherwise leaves in `language` the language asked for, empty for none.
std::optional<int> Answer(const QStringList& words, QString& language)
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
    if (const std::optional<int> status = line.answer(words))
        return status;
    language = line.parser.value(languageOption);
    if (!language.isEmpty() && !vexlo::Language::available().contains(language)) {
        vexlo::WriteLine(stderr, QStringLiteral("vexlo4: unknown language %1 (the program has %2)")
                                     .arg(language, vexlo::Language::available().join(QStringLiteral(", "))));
        return vexlo::UsageFault;
    }
    return std::nullopt;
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
    QString asked;
    if (!HoldsQtOptions(Words(argc, argv))) {
        QCoreApplication reading(argc, argv);
        if (const std::optional<int> status = Answer(reading.arguments(), asked))
            return *status;
    }
    QApplication app(argc, argv);
    if (const std::optional<int> status = Answer(app.arguments(), asked))
        return *status;
    vexlo::SetUpAppLook(app);
    // The language asked for on the command line; otherwise the one chosen in
    // «Язык / Language» the last time, or the desktop's. A choice in the menu
    // is remembered for the next start.
    vexlo::Language& language = vexlo::Language::instance();
    const auto settings = [] { return std::make_unique<QSettings>(QStringLiteral("vexlo4"), QStringLiteral("vexlo4")); };
    if (asked.isEmpty())
        language.choose(settings()->value(QStringLiteral("language")).toString());
    else
        language.set(asked);
    QObject::connect(&language, &vexlo::Language::chosen,
                     [&](const QString& choice) { settings()->setValue(QStringLiteral("language"), choice); });

    vexlo::MessageBoxDialogs dialogs;
    vexlo::Program program(dialogs);
    // On the screen a run goes at a pace that can be watched.
    program.form1().StatusBar->choosePace(vexlo::WatchablePace);
    program.start();
    return app.exec();
}

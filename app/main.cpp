// Vexlo4: the Doppler effect between a moving source and a moving receiver.
//
//   vexlo4 [--help] [--version] [Qt's options: -platform NAME, -style NAME, ...]

#include "CommandLine.h"

#include "windows/AppLook.h"
#include "windows/Dialogs.h"
#include "windows/Form1.h"
#include "windows/Program.h"
#include "windows/RunPace.h"
#include "windows/RunStatusBar.h"
#include "windows/SoundOutput.h"

#include <QApplication>
#include <QLocale>

#include <algorithm>

namespace {

// Qt's own options are written with one dash and a word (-platform NAME).
bool HoldsQtOptions(const QStringList& words)
{
    return std::any_of(words.begin() + 1, words.end(), [](const QString& w) {
        return w.size() > 2 && w.startsWith(QLatin1Char('-')) && !w.startsWith(QLatin1String("--"));
    });
}

std::optional<int> Answer(const QStringList& words)
{
    vexlo::CommandLine line;
    line.addHelpAndVersion(
        QStringLiteral("The Doppler effect between a moving source and a moving receiver: a computational\n"
                       "experiment, the theoretical formulas and their graphs.\n"
                       "Qt's own options (-platform NAME, -style NAME, ...) are taken as well."));
    return line.answer(words);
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
        if (const std::optional<int> status = Answer(reading.arguments()))
            return *status;
    }
    QApplication app(argc, argv);
    if (const std::optional<int> status = Answer(app.arguments()))
        return *status;
    vexlo::SetUpAppLook(app);
    vexlo::InstallQtTranslations(app, QLocale());

    vexlo::MessageBoxDialogs dialogs;
    vexlo::Program program(dialogs, vexlo::DefaultSoundOutput());
    // On the screen a run goes at a pace that can be watched, and is heard
    // as the user last chose.
    program.form1().StatusBar->choosePace(vexlo::WatchablePace);
    program.form1().StatusBar->rememberSound();
    program.start();
    return app.exec();
}

// vexlo4-script: performs a scenario file over the program's real windows,
// which stay off the screen, and prints what the session shows.
//
//   vexlo4-script [--locale NAME] FILE

#include "CommandLine.h"
#include "ScriptRunner.h"

#include "windows/AppLook.h"
#include "windows/Dialogs.h"
#include "windows/Program.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include <clocale>
#include <cstdio>
#include <optional>

namespace {

using vexlo::UsageFault;
using vexlo::WriteLine;

constexpr int ScriptFault = 2;

// "C", "POSIX" and their ".UTF-8" forms name the C locale; any other name
// that QLocale does not know would silently become it.
std::optional<QLocale> LocaleNamed(const QString& name)
{
    const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (base == QLatin1String("C") || base == QLatin1String("POSIX"))
        return QLocale::c();
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return std::nullopt;
    return locale;
}

// The runner's options, read alike on the command line and in a scenario's
// first line "#! ...".
QCommandLineOption LocaleOption()
{
    return QCommandLineOption(QStringLiteral("locale"),
                              QStringLiteral("Types and shows numbers as a user of the locale NAME (ru_RU, C, "
                                             "...) would. Wins over a locale in the scenario's first line."),
                              QStringLiteral("NAME"));
}

}  // namespace

int main(int argc, char** argv)
{
    // No window ever reaches a screen; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vexlo::QuietOffscreenNotes();
    QCoreApplication::setApplicationName(QStringLiteral("vexlo4-script"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXLO_VERSION));
    QApplication app(argc, argv);
    // Numbers follow the locale chosen below, never the C library's.
    std::setlocale(LC_NUMERIC, "C");
    vexlo::SetUpAppLook(app);

    vexlo::CommandLine commandLine;
    commandLine.addHelpAndVersion(
        QStringLiteral("Performs a scenario file over the program's windows, kept off the screen, and\n"
                       "prints what the session shows."));
    commandLine.parser.addOption(LocaleOption());
    commandLine.addArgument(QStringLiteral("FILE"), QStringLiteral("The scenario file."));
    if (const std::optional<int> status = commandLine.answer(app.arguments()))
        return *status;
    const QString fileName = commandLine.parser.positionalArguments().constFirst();

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        WriteLine(stderr, QStringLiteral("vexlo4-script: cannot read %1: %2").arg(fileName, file.errorString()));
        return UsageFault;
    }
    const auto fault = [&](int line, const QString& message) {
        WriteLine(stderr, QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(message));
        return ScriptFault;
    };

    vexlo::script::Script script;
    try {
        script = vexlo::script::ParseScript(QString::fromUtf8(file.readAll()), vexlo::script::ProgramNames());
    } catch (const vexlo::script::ScriptError& e) {
        return fault(e.line(), e.message());
    }

    // The command line's locale before the scenario's own "#! --locale".
    vexlo::CommandLine firstLine;
    firstLine.parser.addOption(LocaleOption());
    if (const QString error = firstLine.read(QStringList{fileName} + script.options); !error.isEmpty())
        return fault(1, error);
    const bool localeGiven = commandLine.parser.isSet(QStringLiteral("locale"));
    const QCommandLineParser& localeFrom = localeGiven ? commandLine.parser : firstLine.parser;
    if (localeFrom.isSet(QStringLiteral("locale"))) {
        const QString localeName = localeFrom.value(QStringLiteral("locale"));
        const std::optional<QLocale> locale = LocaleNamed(localeName);
        if (!locale) {
            if (localeGiven)
                WriteLine(stderr, QStringLiteral("vexlo4-script: unknown locale %1").arg(localeName));
            return localeGiven ? UsageFault : fault(1, QStringLiteral("unknown locale %1").arg(localeName));
        }
        // Before the program: the boxes' start texts follow the locale.
        QLocale::setDefault(*locale);
    }

    int status = 0;
    {
        vexlo::RecordedDialogs dialogs;
        vexlo::Program program(dialogs);
        vexlo::script::Runner runner(program, dialogs, [](const QString& line) { WriteLine(stdout, line); });
        program.start();
        QCoreApplication::processEvents();
        try {
            runner.run(script.commands);
            for (const vexlo::script::Command* c : runner.waiting())
                WriteLine(
                    stderr,
                    QStringLiteral("%1:%2: note: not performed, the run never came to it").arg(fileName).arg(c->line));
        } catch (const vexlo::script::ScriptError& e) {
            status = fault(e.line(), e.message());
        }
        program.closeAllWindows();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return status;
}

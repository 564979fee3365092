// SPDX-License-Identifier: GPL-3.0-or-later
// vexlo4-script: performs a scenario file over the program's real windows,
// which stay off the screen, and prints what the session shows.
//
//   vexlo4-script [--locale NAME] FILE

#include "CommandLine.h"
#include "ScriptRunner.h"

#include "windows/kit/AppLook.h"
#include "windows/kit/Dialogs.h"
#include "windows/kit/Language.h"
#include "windows/program/Program.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QProcessEnvironment>

#include <clocale>
#include <cstdio>
#include <optional>
#include <variant>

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

// The texts in the language NAME; Russian, the language they are written
// in, unless one is given, whatever the desktop's.
QCommandLineOption LanguageOption()
{
    return QCommandLineOption(QStringLiteral("language"),
                              QStringLiteral("Shows the program's texts in the language NAME (ru, en, ...): Russian "
                                             "when not given. Wins over a language in the scenario's first line."),
                              QStringLiteral("NAME"));
}

// The option's value from the command line, else from the scenario's first line.
const QCommandLineParser& Given(const QCommandLineParser& commandLine, const QCommandLineParser& firstLine,
                                const QString& option)
{
    return commandLine.isSet(option) ? commandLine : firstLine;
}

// No window ever reaches a screen, and nothing else than the offscreen
// platform is loaded. Qt would take another from the environment as from
// its own options (-platform vnc serves the windows on a network port;
// QT_QPA_GENERIC_PLUGINS=tuiotouch listens on one), and plugins from
// folders the environment names: all of that is cleared before Qt starts.
void OnlyOffscreen()
{
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys())
        if (name.startsWith(QLatin1String("QT_QPA_")))
            qunsetenv(name.toLocal8Bit().constData());
    // The offscreen platform's OpenGL would open the X display.
    for (const char* name : {"QT_PLUGIN_PATH", "DISPLAY", "WAYLAND_DISPLAY"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The scenario to perform: the file it came from and its commands, read
// whole and checked.
struct Scenario {
    QString fileName;
    vexlo::script::Script script;
};

// A fault of the scenario at `line` of its file, said on standard error.
int Fault(const QString& fileName, int line, const QString& message)
{
    WriteLine(stderr, QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(message));
    return ScriptFault;
}

// The command line's locale and language before the scenario's own "#!
// --locale", "#! --language", set before the program starts; the status to
// exit with where one is unknown.
std::optional<int> SetLocaleAndLanguage(const QCommandLineParser& commandLine, const Scenario& scenario)
{
    const QString& fileName = scenario.fileName;
    vexlo::CommandLine firstLine;
    firstLine.parser.addOption(LocaleOption());
    firstLine.parser.addOption(LanguageOption());
    if (const QString error = firstLine.read(QStringList{fileName} + scenario.script.options()); !error.isEmpty())
        return Fault(fileName, 1, error);
    const bool localeGiven = commandLine.isSet(QStringLiteral("locale"));
    const QCommandLineParser& localeFrom = localeGiven ? commandLine : firstLine.parser;
    if (localeFrom.isSet(QStringLiteral("locale"))) {
        const QString localeName = localeFrom.value(QStringLiteral("locale"));
        const std::optional<QLocale> locale = LocaleNamed(localeName);
        if (!locale) {
            if (localeGiven)
                WriteLine(stderr, QStringLiteral("vexlo4-script: unknown locale %1").arg(localeName));
            return localeGiven ? UsageFault : Fault(fileName, 1, QStringLiteral("unknown locale %1").arg(localeName));
        }
        // Before the program: the boxes' start texts follow the locale.
        QLocale::setDefault(*locale);
    }
    const QString language = QStringLiteral("language");
    const QCommandLineParser& languageFrom = Given(commandLine, firstLine.parser, language);
    if (languageFrom.isSet(language)) {
        const QString code = languageFrom.value(language);
        if (!vexlo::Language::instance().set(code)) {
            const QString error = QStringLiteral("unknown language %1 (the program has %2)")
                                      .arg(code, vexlo::Language::available().join(QStringLiteral(", ")));
            if (&languageFrom == &commandLine) {
                WriteLine(stderr, QStringLiteral("vexlo4-script: ") + error);
                return UsageFault;
            }
            return Fault(fileName, 1, error);
        }
    }
    return std::nullopt;
}

// Reads the command line and the scenario file it names, and sets the
// locale and the language: the scenario, or the status to exit with where
// there is nothing to perform (help, version, a fault).
std::variant<Scenario, int> ReadArguments(int argc, char** argv)
{
    vexlo::CommandLine commandLine;
    commandLine.addHelpAndVersion(
        QStringLiteral("Performs a scenario file over the program's windows, kept off the screen, and\n"
                       "prints what the session shows."));
    commandLine.parser.addOption(LocaleOption());
    commandLine.parser.addOption(LanguageOption());
    commandLine.addArgument(QStringLiteral("FILE"), QStringLiteral("The scenario file."));
    // "-platform" is the unknown option "platform", not the letters p, l, a, ...
    commandLine.parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (const std::optional<int> status = commandLine.answer(vexlo::Words(argc, argv)))
        return *status;
    const QString fileName = commandLine.parser.positionalArguments().constFirst();

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        WriteLine(stderr, QStringLiteral("vexlo4-script: cannot read %1: %2").arg(fileName, file.errorString()));
        return UsageFault;
    }
    // Read with its bounds and checked whole before anything is performed.
    std::optional<Scenario> scenario;
    try {
        scenario.emplace(Scenario{fileName, vexlo::script::Script(vexlo::script::ReadScenario(file),
                                                                  vexlo::script::ProgramNames())});
    } catch (const vexlo::script::ScriptError& e) {
        return Fault(fileName, e.line(), e.message());
    }
    file.close();
    if (const std::optional<int> status = SetLocaleAndLanguage(commandLine.parser, *scenario))
        return *status;
    return std::move(*scenario);
}

// Performs the scenario over the program's windows: 0, or ScriptFault at
// its first fault.
int Perform(const Scenario& scenario)
{
    int status = 0;
    vexlo::RecordedDialogs dialogs;
    vexlo::Program program(dialogs);
    vexlo::script::Runner runner(program, dialogs, [](const QString& line) { WriteLine(stdout, line); });
    program.start();
    QCoreApplication::processEvents();
    try {
        runner.run(scenario.script);
        for (const vexlo::script::Command* c : runner.waiting())
            WriteLine(stderr, QStringLiteral("%1:%2: note: not performed, the run never came to it")
                                  .arg(scenario.fileName)
                                  .arg(c->line));
    } catch (const vexlo::script::ScriptError& e) {
        status = Fault(scenario.fileName, e.line(), e.message());
    }
    program.closeAllWindows();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    OnlyOffscreen();
    // Qt's own event dispatcher rather than glib's: nothing in the runner
    // needs a glib main loop, and the stepping loop's yield through glib's
    // took half of a run.
    qputenv("QT_NO_GLIB", "1");
    vexlo::QuietOffscreenNotes();
    QCoreApplication::setApplicationName(QStringLiteral("vexlo4-script"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXLO_VERSION));
    // Qt sees the program's name alone: its options (-platform, -display,
    // -qwindowgeometry, -plugin, ...) are unknown options of the runner.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Numbers follow the locale chosen below, never the C library's.
    std::setlocale(LC_NUMERIC, "C");
    vexlo::SetUpAppLook(app);

    std::variant<Scenario, int> read = ReadArguments(argc, argv);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    return Perform(std::get<Scenario>(read));
}

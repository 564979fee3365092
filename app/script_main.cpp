// vexlo4-script: performs a scenario file over the program's real windows,
// which stay off the screen, and prints what the session shows.
//
//   vexlo4-script [--locale NAME] FILE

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

constexpr int ScriptFault = 2;

void Write(std::FILE* to, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to);
    std::fputc('\n', to);
    std::fflush(to);
}

const char Usage[] = "usage: vexlo4-script [--locale NAME] FILE   (NAME such as ru_RU or C)";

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

struct Arguments {
    std::optional<QString> locale;
    QString file;
};

// The words of the command line, or of a scenario's first line "#! ...".
// Returns an error text, empty when all is well.
QString ReadOptions(const QStringList& words, Arguments& args, bool fileAllowed)
{
    for (int i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        if (w == QLatin1String("--locale")) {
            if (i + 1 >= words.size())
                return QStringLiteral("--locale needs a NAME");
            args.locale = words[++i];
        } else if (w.startsWith(QLatin1String("--locale="))) {
            args.locale = w.mid(9);
        } else if (fileAllowed && !w.startsWith(QLatin1String("--")) && args.file.isEmpty()) {
            args.file = w;
        } else {
            return QStringLiteral("unknown option %1").arg(w);
        }
    }
    return {};
}

// Qt's messages go to standard error as usual, but for the notes that the
// offscreen platform has no runtime folder and cannot bring a window to the
// front, which say nothing about a run.
QtMessageHandler QtDefaultHandler = nullptr;

void QtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
        text == QLatin1String("This plugin does not support raise()"))
        return;
    QtDefaultHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv)
{
    // No window ever reaches a screen; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QtDefaultHandler = qInstallMessageHandler(QtMessages);
    QApplication app(argc, argv);
    // Numbers follow the locale chosen below, never the C library's.
    std::setlocale(LC_NUMERIC, "C");
    vexlo::SetUpAppLook(app);

    const QStringList words = app.arguments().mid(1);
    if (words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"))) {
        Write(stdout, QString::fromLatin1(Usage));
        return 0;
    }
    Arguments args;
    if (const QString error = ReadOptions(words, args, true); !error.isEmpty() || args.file.isEmpty()) {
        Write(stderr, QStringLiteral("vexlo4-script: %1").arg(error.isEmpty() ? QStringLiteral("no FILE") : error));
        Write(stderr, QString::fromLatin1(Usage));
        return ScriptFault;
    }

    QFile file(args.file);
    if (!file.open(QIODevice::ReadOnly)) {
        Write(stderr, QStringLiteral("vexlo4-script: cannot read %1: %2").arg(args.file, file.errorString()));
        return ScriptFault;
    }
    const auto fault = [&](int line, const QString& message) {
        Write(stderr, QStringLiteral("%1:%2: %3").arg(args.file).arg(line).arg(message));
        return ScriptFault;
    };

    vexlo::script::Script script;
    try {
        script = vexlo::script::ParseScript(QString::fromUtf8(file.readAll()));
    } catch (const vexlo::script::ScriptError& e) {
        return fault(e.line(), e.message());
    }

    // The command line's locale before the scenario's own "#! --locale".
    Arguments inFile;
    if (const QString error = ReadOptions(script.options, inFile, false); !error.isEmpty())
        return fault(1, error);
    const std::optional<QString> localeName = args.locale ? args.locale : inFile.locale;
    if (localeName) {
        const std::optional<QLocale> locale = LocaleNamed(*localeName);
        if (!locale) {
            if (args.locale)
                Write(stderr, QStringLiteral("vexlo4-script: unknown locale %1").arg(*localeName));
            return args.locale ? ScriptFault : fault(1, QStringLiteral("unknown locale %1").arg(*localeName));
        }
        // Before the program: the boxes' start texts follow the locale.
        QLocale::setDefault(*locale);
    }

    int status = 0;
    {
        vexlo::RecordedDialogs dialogs;
        vexlo::Program program(dialogs);
        vexlo::script::Runner runner(program, dialogs, [](const QString& line) { Write(stdout, line); });
        program.start();
        QCoreApplication::processEvents();
        try {
            runner.run(script.commands);
            for (const vexlo::script::Command* c : runner.waiting())
                Write(
                    stderr,
                    QStringLiteral("%1:%2: note: not performed, the run never came to it").arg(args.file).arg(c->line));
        } catch (const vexlo::script::ScriptError& e) {
            status = fault(e.line(), e.message());
        }
        program.closeAllWindows();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return status;
}

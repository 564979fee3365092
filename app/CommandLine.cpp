// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCoreApplication>

namespace vexlo {

void WriteLine(std::FILE* to, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to);
    std::fputc('\n', to);
    std::fflush(to);
}

QStringList Words(int argc, char** argv)
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return words;
}

void CommandLine::addHelpAndVersion(const QString& description)
{
    parser.setApplicationDescription(description);
    // Not QCommandLineParser::addHelpOption(): its --help-all, the help with
    // Qt's own options, is served only by process(), which ends a fault with
    // status 1.
    help_.emplace(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                  QStringLiteral("Shows this help and exits."));
    version_.emplace(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                     QStringLiteral("Shows the version and exits."));
    parser.addOption(*help_);
    parser.addOption(*version_);
}

void CommandLine::addArgument(const QString& name, const QString& description, bool optional)
{
    parser.addPositionalArgument(name, description, optional ? QLatin1Char('[') + name + QLatin1Char(']') : name);
    arguments_ << name;
    if (!optional)
        required_ = int(arguments_.size());
}

QString CommandLine::read(const QStringList& words)
{
    if (!parser.parse(words))
        return parser.errorText();
    const QStringList given = parser.positionalArguments();
    if (given.size() > arguments_.size())
        return QStringLiteral("unexpected argument %1").arg(given[arguments_.size()]);
    const bool helpOrVersion = help_ && (parser.isSet(*help_) || parser.isSet(*version_));
    if (given.size() < required_ && !helpOrVersion)
        return QStringLiteral("missing %1").arg(arguments_[given.size()]);
    return {};
}

std::optional<int> CommandLine::answer(const QStringList& words)
{
    const QString name = QCoreApplication::applicationName();
    if (const QString fault = read(words); !fault.isEmpty()) {
        WriteLine(stderr, QStringLiteral("%1: %2").arg(name, fault));
        WriteLine(stderr, QStringLiteral("Try '%1 --help' for more information.").arg(name));
        return UsageFault;
    }
    if (help_ && parser.isSet(*help_)) {
        std::fputs(parser.helpText().toUtf8().constData(), stdout);
        std::fflush(stdout);
        return 0;
    }
    if (version_ && parser.isSet(*version_)) {
        WriteLine(stdout, QStringLiteral("%1 %2").arg(name, QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

}  // namespace vexlo

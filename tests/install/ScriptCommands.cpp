// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptCommands.h"

#include <QRegularExpression>
#include <QSet>

#include <initializer_list>
#include <vector>

namespace vexlo {

namespace {

struct Token {
    QString text;
    bool op;  // a control operator or a line's end
};

// The index of the ')' that closes the '(' at `open`, passing over quoted text.
qsizetype Closing(const QString& s, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = s.indexOf(c, i + 1);
            i = end < 0 ? s.size() : end;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return i;
        }
    }
    return s.size();
}

// Splits a script into words and operators as the shell reads it. The text of
// a $(...) or `...` is kept in `nested`, to be read as a script of its own;
// in the word it stands as "$(...)".
class Lexer {
public:
    Lexer(const QString& s, QStringList& nested) : s_(s), nested_(nested) {}

    std::vector<Token> tokens()
    {
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
                endWord();
                ++i_;
            } else if (c == QLatin1Char('\n')) {
                endWord();
                tokens_.push_back({QStringLiteral("\n"), true});
                ++i_;
            } else if (c == QLatin1Char('#') && !inWord_) {
                while (i_ < s_.size() && s_[i_] != QLatin1Char('\n'))
                    ++i_;
            } else if (c == QLatin1Char('\\')) {
                if (i_ + 1 < s_.size() && s_[i_ + 1] != QLatin1Char('\n'))
                    append(s_[i_ + 1]);
                i_ += 2;
            } else if (c == QLatin1Char('\'')) {
                const qsizetype end = s_.indexOf(c, i_ + 1);
                append(s_.mid(i_ + 1, (end < 0 ? s_.size() : end) - i_ - 1));
                i_ = end < 0 ? s_.size() : end + 1;
            } else if (c == QLatin1Char('"')) {
                doubleQuoted();
            } else if (c == QLatin1Char('$') || c == QLatin1Char('`')) {
                expansion();
            } else if ((c == QLatin1Char('&') || c == QLatin1Char('|')) && inWord_ &&
                       (word_.endsWith(QLatin1Char('>')) || word_.endsWith(QLatin1Char('<')))) {
                append(c);  // >&2, >|file
                ++i_;
            } else if (QStringLiteral(";&|()").contains(c)) {
                endWord();
                const QString two = s_.mid(i_, 2);
                const bool pair = two == QLatin1String(";;") || two == QLatin1String("&&") ||
                                  two == QLatin1String("||");
                tokens_.push_back({pair ? two : QString(c), true});
                i_ += pair ? 2 : 1;
            } else {
                append(c);
                ++i_;
            }
        }
        endWord();
        return tokens_;
    }

private:
    void append(const QString& text)
    {
        word_ += text;
        inWord_ = true;
    }
    void append(QChar c) { append(QString(c)); }

    void endWord()
    {
        if (inWord_)
            tokens_.push_back({word_, false});
        word_.clear();
        inWord_ = false;
    }

    void doubleQuoted()
    {
        inWord_ = true;
        ++i_;
        while (i_ < s_.size() && s_[i_] != QLatin1Char('"')) {
            if (s_[i_] == QLatin1Char('\\')) {
                if (i_ + 1 < s_.size())
                    append(s_[i_ + 1]);
                i_ += 2;
            } else if (s_[i_] == QLatin1Char('$') || s_[i_] == QLatin1Char('`')) {
                expansion();
            } else {
                append(s_[i_++]);
            }
        }
        ++i_;
    }

    // $(...), `...`, ${...} or $NAME at i_.
    void expansion()
    {
        if (s_[i_] == QLatin1Char('`')) {
            const qsizetype end = s_.indexOf(QLatin1Char('`'), i_ + 1);
            nested_ << s_.mid(i_ + 1, (end < 0 ? s_.size() : end) - i_ - 1);
            append(QStringLiteral("$(...)"));
            i_ = end < 0 ? s_.size() : end + 1;
        } else if (s_.mid(i_, 3) == QLatin1String("$((")) {
            const qsizetype end = Closing(s_, i_ + 1);
            append(s_.mid(i_, end + 1 - i_));  // arithmetic, no command
            i_ = end + 1;
        } else if (s_.mid(i_, 2) == QLatin1String("$(")) {
            const qsizetype end = Closing(s_, i_ + 1);
            nested_ << s_.mid(i_ + 2, end - i_ - 2);
            append(QStringLiteral("$(...)"));
            i_ = end + 1;
        } else if (s_.mid(i_, 2) == QLatin1String("${")) {
            const qsizetype end = s_.indexOf(QLatin1Char('}'), i_);
            append(s_.mid(i_, (end < 0 ? s_.size() : end + 1) - i_));
            i_ = end < 0 ? s_.size() : end + 1;
        } else {
            append(s_[i_++]);
        }
    }

    const QString& s_;
    QStringList& nested_;
    qsizetype i_ = 0;
    std::vector<Token> tokens_;
    QString word_;
    bool inWord_ = false;
};

QSet<QString> Words(std::initializer_list<const char*> words)
{
    QSet<QString> set;
    for (const char* w : words)
        set.insert(QString::fromLatin1(w));
    return set;
}

const QSet<QString>& Builtins()
{
    static const QSet<QString> names =
        Words({".",     ":",       "[",    "alias",    "bg",     "break", "cd",    "continue", "echo",
               "eval",  "exit",    "export", "false",  "fg",     "getopts", "hash", "jobs",    "kill",
               "local", "printf",  "pwd",  "read",     "readonly", "return", "set", "shift",   "test",
               "times", "trap",    "true", "type",     "ulimit", "umask", "unalias", "unset",  "wait"});
    return names;
}

// Words that stand before a command without being one.
const QSet<QString>& Prefixes()
{
    static const QSet<QString> words =
        Words({"if", "then", "else", "elif", "fi", "do", "done", "while", "until", "!", "{", "}", "esac", "exec",
               "command", "sudo", "env", "nice", "nohup", "time"});
    return words;
}

bool IsAssignment(const QString& word)
{
    static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
    return assignment.match(word).hasMatch();
}

void AddOnce(QStringList& list, const QString& name)
{
    if (!name.isEmpty() && !list.contains(name))
        list << name;
}

void ScanScript(const QString& script, QStringList& commands)
{
    QStringList nested;
    const std::vector<Token> tokens = Lexer(script, nested).tokens();
    auto isOp = [&](std::size_t i, const char* text) {
        return i < tokens.size() && tokens[i].op && tokens[i].text == QLatin1String(text);
    };

    // The script's own functions: NAME ( )
    QSet<QString> functions;
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
        if (!tokens[i].op && isOp(i + 1, "(") && isOp(i + 2, ")"))
            functions.insert(tokens[i].text);

    static const QRegularExpression compiler(QStringLiteral("^-DCMAKE_[A-Z]+_COMPILER(:[A-Z]+)?=([^/$]+)$"));
    static const QRegularExpression redirection(QStringLiteral("^[0-9]*[<>]"));
    static const QRegularExpression lonelyRedirection(QStringLiteral("^[0-9]*[<>]+[&|]?$"));
    enum class Expect { Command, Arguments, CaseWord, CasePatterns, ForWords } expect = Expect::Command;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (expect == Expect::CasePatterns) {
            if (t.op && t.text == QLatin1String(")"))
                expect = Expect::Command;
            else if (!t.op && t.text == QLatin1String("esac"))
                expect = Expect::Arguments;
            continue;
        }
        if (t.op) {
            if (t.text == QLatin1String(";;"))
                expect = Expect::CasePatterns;
            else if (expect != Expect::CaseWord)
                expect = Expect::Command;
            continue;
        }
        const QString& word = t.text;
        if (expect == Expect::CaseWord) {
            if (word == QLatin1String("in"))
                expect = Expect::CasePatterns;
            continue;
        }
        if (expect == Expect::ForWords)
            continue;
        if (expect == Expect::Arguments) {
            if (const QRegularExpressionMatch m = compiler.match(word); m.hasMatch())
                AddOnce(commands, m.captured(2));
            if (lonelyRedirection.match(word).hasMatch())
                ++i;
            continue;
        }
        // A word where a command may stand.
        if (functions.contains(word) && isOp(i + 1, "(") && isOp(i + 2, ")")) {
            i += 2;
        } else if (word == QLatin1String("case")) {
            expect = Expect::CaseWord;
        } else if (word == QLatin1String("for")) {
            expect = Expect::ForWords;
        } else if (lonelyRedirection.match(word).hasMatch()) {
            ++i;
        } else if (Prefixes().contains(word) || IsAssignment(word) || redirection.match(word).hasMatch() ||
                   word.startsWith(QLatin1Char('$')) || word.isEmpty()) {
            // still before the command
        } else {
            const bool relativePath = word.contains(QLatin1Char('/')) && !word.startsWith(QLatin1Char('/'));
            if (!relativePath && !Builtins().contains(word) && !functions.contains(word))
                AddOnce(commands, word);
            expect = Expect::Arguments;
        }
    }
    for (const QString& inner : nested)
        ScanScript(inner, commands);
}

}  // namespace

QStringList ShellCommands(const QString& script)
{
    QStringList commands;
    ScanScript(script, commands);
    return commands;
}

QStringList FoundPrograms(const QString& cmake)
{
    QString text;
    for (const QString& line : cmake.split(QLatin1Char('\n'))) {
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        text += (hash < 0 ? line : line.left(hash)) + QLatin1Char('\n');
    }
    static const QRegularExpression call(QStringLiteral("\\bfind_program\\s*\\(([^)]*)\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression keyword(QStringLiteral("^[A-Z_]+$"));
    QStringList programs;
    for (const QRegularExpressionMatch& m : call.globalMatch(text)) {
        QStringList args = m.captured(1).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString& a : args)
            a.remove(QLatin1Char('"'));
        if (args.size() < 2)
            continue;
        QStringList names;
        if (args[1] == QLatin1String("NAMES")) {
            for (qsizetype i = 2; i < args.size() && !keyword.match(args[i]).hasMatch(); ++i)
                names << args[i];
        } else {
            names << args[1];
        }
        names.removeIf([](const QString& n) { return n.contains(QLatin1Char('$')); });
        if (!names.isEmpty())
            AddOnce(programs, names.join(QLatin1Char('|')));
    }
    return programs;
}

}  // namespace vexlo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrictJson.h"

#include "TextHead.h"
#include "Texts.h"

#include <QJsonArray>
#include <QJsonObject>

#include <charconv>
#include <cmath>

namespace vexlo {

JsonError::JsonError(qsizetype offset_, QStringList keys_, QString what_)
    : std::runtime_error(what_.toStdString()), offset(offset_), keys(std::move(keys_)), what(std::move(what_))
{
}

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

QString Hex4(char32_t c) { return QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

class Parser {
public:
    explicit Parser(const QByteArray& text) : t_(text) {}

    QJsonValue document()
    {
        if (t_.startsWith("\xEF\xBB\xBF"))
            i_ = 3;
        const QJsonValue v = value();
        blanks();
        if (i_ < t_.size())
            fail(Tr("Messages", "после конца текста JSON в файле есть еще что-то"));
        return v;
    }

private:
    [[noreturn]] void fail(const QString& what) const { fail(what, i_); }
    [[noreturn]] void fail(const QString& what, qsizetype at) const { throw JsonError(at, keys_, what); }
    [[noreturn]] void ends() const { fail(Tr("Messages", "файл обрывается: постановка записана в нем не до конца")); }
    [[noreturn]] void notJson() const { fail(Tr("Messages", "это не текст JSON, каким записываются постановки")); }

    char at() const
    {
        if (i_ >= t_.size())
            ends();
        return t_[i_];
    }

    void blanks()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
            ++i_;
    }

    QJsonValue value()
    {
        blanks();
        switch (at()) {
        case '{': return object();
        case '[': return array();
        case '"': return string();
        case 't': return word("true", true);
        case 'f': return word("false", false);
        case 'n': return word("null", QJsonValue::Null);
        default: break;
        }
        if (at() == '-' || at() == '+' || at() == '.' || Digit(at()))
            return number();
        notJson();
    }

    QJsonValue word(const char* spelled, const QJsonValue& v)
    {
        const QByteArray w(spelled);
        if (t_.mid(i_, w.size()) != w)
            notJson();
        i_ += w.size();
        return v;
    }

    void deeper()
    {
        if (++depth_ > DeepestJson)
            fail(Tr("Messages", "списки и объекты вложены глубже %1 уровней").arg(DeepestJson));
    }

    QJsonValue object()
    {
        deeper();
        ++i_;
        QJsonObject out;
        blanks();
        if (at() == '}') {
            ++i_;
            --depth_;
            return out;
        }
        for (;;) {
            blanks();
            if (at() != '"')
                notJson();
            const qsizetype keyAt = i_;
            const QString key = string();
            keys_ << key;
            if (out.contains(key))
                fail(Tr("Messages", "ключ «%1» повторяется").arg(QuotedHead(key)), keyAt);
            blanks();
            if (at() != ':')
                notJson();
            ++i_;
            out.insert(key, value());
            keys_.removeLast();
            blanks();
            if (at() == ',') {
                ++i_;
                continue;
            }
            if (at() != '}')
                notJson();
            ++i_;
            --depth_;
            return out;
        }
    }

    QJsonValue array()
    {
        deeper();
        ++i_;
        QJsonArray out;
        blanks();
        if (at() == ']') {
            ++i_;
            --depth_;
            return out;
        }
        for (;;) {
            out.append(value());
            blanks();
            if (at() == ',') {
                ++i_;
                continue;
            }
            if (at() != ']')
                notJson();
            ++i_;
            --depth_;
            return out;
        }
    }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?, and a double.
    QJsonValue number()
    {
        const qsizetype start = i_;
        const auto digits = [this] {
            const qsizetype from = i_;
            while (i_ < t_.size() && Digit(t_[i_]))
                ++i_;
            return i_ > from;
        };
        bool good = true;
        if (i_ < t_.size() && t_[i_] == '-')
            ++i_;
        if (i_ < t_.size() && t_[i_] == '0')
            ++i_;
        else
            good = digits();
        if (good && i_ < t_.size() && t_[i_] == '.') {
            ++i_;
            good = digits();
        }
        if (good && i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
            ++i_;
            if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-'))
                ++i_;
            good = digits();
        }
        // What a number's text goes on with is part of it: "01", "1.2.3", "1e".
        while (i_ < t_.size() && (Digit(t_[i_]) || QByteArrayView("+-.eE").contains(t_[i_]))) {
            ++i_;
            good = false;
        }
        const QString written = QuotedHead(QString::fromLatin1(t_.constData() + start, i_ - start));
        if (!good)
            fail(Tr("Messages", "«%1» — число записано не по правилам JSON (так: 86.6, -0.5, 1E-3)").arg(written),
                 start);
        double d = 0;
        const auto [end, error] = std::from_chars(t_.constData() + start, t_.constData() + i_, d);
        if (error != std::errc() || end != t_.constData() + i_ || !std::isfinite(d))
            fail(Tr("Messages", "«%1» — число вне пределов чисел двойной точности").arg(written), start);
        return d;
    }

    // Four hexadecimal digits after "\u".
    char32_t hex4()
    {
        char32_t c = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = i_ < t_.size() ? t_[i_] : '\0';
            const int v = Digit(h)                 ? h - '0'
                          : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                          : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                   : -1;
            if (v < 0)
                fail(Tr("Messages", "после \\u ожидаются четыре шестнадцатеричные цифры"));
            c = c * 16 + char32_t(v);
            ++i_;
        }
        return c;
    }

    // One character of UTF-8 from the byte at i_, checked whole: no stray
    // continuation byte, no overlong form, no surrogate, nothing beyond U+10FFFF.
    char32_t utf8()
    {
        const auto byte = [this](qsizetype k) { return i_ + k < t_.size() ? uchar(t_[i_ + k]) : 0; };
        const uchar b = byte(0);
        const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        char32_t c = length == 4 ? b & 0x07 : length == 3 ? b & 0x0F : b & 0x1F;
        for (int k = 1; k < length; ++k) {
            if ((byte(k) & 0xC0) != 0x80) {
                c = 0;
                break;
            }
            c = c << 6 | (byte(k) & 0x3F);
        }
        const char32_t least = length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80;
        if (length == 0 || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            fail(Tr("Messages", "текст не в кодировке UTF-8"));
        i_ += length;
        return c;
    }

    QString string()
    {
        ++i_;
        QString out;
        for (;;) {
            const uchar c = uchar(at());
            if (c == '"') {
                ++i_;
                return out;
            }
            if (c < 0x20)
                fail(Tr("Messages", "знак U+%1 в кавычках как есть: в JSON он записывается как \\u%1").arg(Hex4(c)));
            if (c >= 0x80) {
                const char32_t u = utf8();
                if (QChar::requiresSurrogates(u)) {
                    out += QChar(QChar::highSurrogate(u));
                    out += QChar(QChar::lowSurrogate(u));
                } else {
                    out += QChar(char16_t(u));
                }
                continue;
            }
            ++i_;
            if (c != '\\') {
                out += QLatin1Char(char(c));
                continue;
            }
            escape(out);
        }
    }

    void escape(QString& out)
    {
        const qsizetype start = i_ - 1;
        const char e = at();
        ++i_;
        switch (e) {
        case '"': out += QLatin1Char('"'); return;
        case '\\': out += QLatin1Char('\\'); return;
        case '/': out += QLatin1Char('/'); return;
        case 'b': out += QLatin1Char('\b'); return;
        case 'f': out += QLatin1Char('\f'); return;
        case 'n': out += QLatin1Char('\n'); return;
        case 'r': out += QLatin1Char('\r'); return;
        case 't': out += QLatin1Char('\t'); return;
        case 'u': break;
        default:
            fail(Tr("Messages",
                    "«\\%1» — такого знака после \\ в JSON нет (есть \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\uXXXX)")
                     .arg(QString::fromUtf8(t_.mid(i_ - 1, 1))),
                 start);
        }
        const char32_t c = hex4();
        const auto lone = [&] {
            fail(Tr("Messages", "«\\u%1» — половина суррогатной пары без второй половины: такого знака нет")
                     .arg(Hex4(c)),
                 start);
        };
        if (QChar::isLowSurrogate(c))
            lone();
        if (!QChar::isHighSurrogate(c)) {
            out += QChar(char16_t(c));
            return;
        }
        if (t_.mid(i_, 2) != "\\u")
            lone();
        i_ += 2;
        const char32_t low = hex4();
        if (!QChar::isLowSurrogate(low))
            lone();
        out += QChar(char16_t(c));
        out += QChar(char16_t(low));
    }

    const QByteArray& t_;
    qsizetype i_ = 0;
    int depth_ = 0;
    QStringList keys_;
};

}  // namespace

QJsonValue ReadStrictJson(const QByteArray& text) { return Parser(text).document(); }

}  // namespace vexlo

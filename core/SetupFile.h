// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Set-up files: what a teacher prepares in the windows (the boxes, options
// and check boxes a user chooses, the pace of the runs, a title and a note),
// as JSON text that a person can read and compare line by line. Numbers are
// written with '.' whatever the locale, so a set-up saved under one locale
// opens under another with the same values.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace vexlo {

inline const QString SetupFormatName = QStringLiteral("vexlo4-setup");
inline constexpr int SetupFormatVersion = 1;
// No set-up comes near this: anything larger is not one.
inline constexpr qint64 SetupSizeLimit = 4 * 1024 * 1024;
inline const QString SetupFileSuffix = QStringLiteral("vexlo");
// The most a one-line box holds (QLineEdit's longest text): a set-up's box
// text or number beyond it is refused rather than cut.
inline constexpr qsizetype LongestBoxText = 32767;

// What one control holds.
struct SetupValue {
    enum class Kind { Number, Text, Flag };
    Kind kind = Kind::Text;
    QString text;     // Number: as typed, with '.' (LocaleFreeNumber); Text: as it stands
    bool on = false;  // Flag: a check box ticked, an option chosen

    static SetupValue Number(const QString& localeFree) { return {Kind::Number, localeFree, false}; }
    static SetupValue Text(const QString& text) { return {Kind::Text, text, false}; }
    static SetupValue Flag(bool on) { return {Kind::Flag, {}, on}; }
    bool operator==(const SetupValue&) const = default;
};

struct SetupControl {
    QString name;
    SetupValue value;
    bool operator==(const SetupControl&) const = default;
};

struct SetupWindow {
    QString name;
    std::vector<SetupControl> controls;
    bool operator==(const SetupWindow&) const = default;
};

struct SetupContents {
    QString title;
    QString note;
    std::optional<int> pace;  // steps a second, 0 for no limit
    // The transmitter frequency (Hz) that a preset or the calculator chose:
    // it has no box in the main window. With '.', as typed.
    std::optional<QString> v0;
    std::vector<SetupWindow> windows;
    bool operator==(const SetupContents&) const = default;
};

// What the windows let a set-up hold, to read a file against.
struct SetupSchema {
    struct Window {
        QString name;
        QStringList boxes;                 // a number or a text each
        QStringList flags;                 // check boxes and option buttons
        std::vector<QStringList> oneAtMost;  // flags of which at most one is on (an option frame, ...)
    };
    std::vector<Window> windows;
    std::vector<int> paces;  // the paces on offer
};

// A file that is not a set-up this program can open: `where` names the line
// ("строка 3") or the key ("строка 12, ключ windows.Form1.Text1"), empty for
// the file as a whole; `what` says what is wrong.
class SetupError : public std::runtime_error {
public:
    SetupError(QString where, QString what);
    QString where;
    QString what;
};

// The set-up as the file's text: the format's name and version, then the
// title, the note (a list of its lines), the pace, v0 and the windows, each
// control in the order given.
QByteArray WriteSetup(const SetupContents& setup);

// The set-up a file's text holds, checked whole against `schema`: SetupError
// for the first fault, and then nothing of it is to be used.
SetupContents ReadSetup(const QByteArray& text, const SetupSchema& schema);

}  // namespace vexlo

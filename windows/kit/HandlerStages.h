// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two failure stages of a handler. Reading its boxes, a failure shows
// "Введите правильно данные" and then puts the keyboard focus on the box
// that could not be read, its text selected, so the user sees which one;
// computing, the handler's own message. Either way the handler ends after
// the message, and what was assigned before stays.

#include "Dialogs.h"

#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Real.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>

namespace vexlo {

// A box that does not hold what the handler reads from it.
class UnreadableBox : public InputError {
public:
    UnreadableBox(const InputError& cause, QLineEdit* box) : InputError(cause), box_(box) {}
    QLineEdit* box() const { return box_; }

private:
    QPointer<QLineEdit> box_;
};

// The number a box holds, in the user's locale; UnreadableBox when it holds none.
inline Real BoxNumber(QLineEdit* box)
{
    try {
        return ParseNumber(box->text());
    } catch (const InputError& e) {
        throw UnreadableBox(e, box);
    }
}

// The whole number a box holds (taken to the nearest, halves to even).
inline int BoxWholeNumber(QLineEdit* box)
{
    try {
        return ParseWholeNumber(box->text());
    } catch (const InputError& e) {
        throw UnreadableBox(e, box);
    }
}

// The number in `box`, read as unreadable when `refused` holds for it: a
// value the handler cannot use (a step of 0, a negative signal speed).
template <class Refused>
Real BoxNumberRefusing(QLineEdit* box, Refused&& refused)
{
    const Real v = BoxNumber(box);
    if (refused(v))
        throw UnreadableBox(InputError("a value the handler cannot use"), box);
    return v;
}

// The box comes to the front with its text selected.
void ShowUnreadableBox(QLineEdit* box);

// Runs `read`; false (after the message) when a box could not be read.
template <class Read>
bool ReadingStage(Dialogs& dialogs, const QString& title, Read&& read)
{
    QLineEdit* unreadable = nullptr;
    try {
        read();
        return true;
    } catch (const UnreadableBox& e) {
        unreadable = e.box();
    } catch (const InputError&) {
    } catch (const CalcError&) {
    }
    const QPointer<QLineEdit> box(unreadable);  // the message may outlive the window
    dialogs.message(title, InputMessage());
    if (box)
        ShowUnreadableBox(box);
    return false;
}

// Runs `compute`; false (after `failure`) when a computation failed.
template <class Compute>
bool ComputingStage(Dialogs& dialogs, const QString& title, const QString& failure, Compute&& compute)
{
    try {
        compute();
        return true;
    } catch (const CalcError&) {
    } catch (const InputError&) {
    }
    dialogs.message(title, failure);
    return false;
}

}  // namespace vexlo

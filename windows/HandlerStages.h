#pragma once
// The two failure stages of a handler. Reading its boxes, a failure shows
// "Введите правильно данные"; computing, the handler's own message. Either
// way the handler ends after the message, and what was assigned before stays.

#include "Dialogs.h"

#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Real.h"

#include <QLineEdit>
#include <QString>

namespace vexlo {

// The number a box holds, in the user's locale; InputError when it holds none.
inline Real BoxNumber(const QLineEdit* box) { return ParseNumber(box->text()); }

// Runs `read`; false (after the message) when a box could not be read.
template <class Read>
bool ReadingStage(Dialogs& dialogs, const QString& title, Read&& read)
{
    try {
        read();
        return true;
    } catch (const InputError&) {
    } catch (const CalcError&) {
    }
    dialogs.message(title, InputMessage);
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

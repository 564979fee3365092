// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number boxes that a running experiment writes at every step or refresh.
// Writing a box costs far more than a step of the model, so while deferring
// the latest value is only remembered and written when present() is called
// (at the pace of the screen, and when the run ends). A box that anyone else
// writes in between keeps that text: the remembered value is dropped.

#include "core/Real.h"

#include <QObject>

#include <vector>

class QLineEdit;

namespace vexlo {

class DeferredTexts : public QObject {
public:
    // Returns the slot of `box`.
    int add(QLineEdit* box);

    void setDeferring(bool deferring);
    void show(int slot, Real value);
    void showWhole(int slot, int value);
    // Writes every remembered value into its box.
    void present();

private:
    struct Slot {
        QLineEdit* box;
        double value;
        bool whole;
        bool pending;
    };
    void write(Slot& slot);

    std::vector<Slot> slots_;
    bool deferring_ = false;
    bool writing_ = false;
};

}  // namespace vexlo

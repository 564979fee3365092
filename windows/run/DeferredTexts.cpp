// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredTexts.h"

#include "core/NumberText.h"

#include <QLineEdit>

namespace vexlo {

int DeferredTexts::add(QLineEdit* box)
{
    const int slot = int(slots_.size());
    slots_.push_back({box, 0.0, false, false});
    connect(box, &QLineEdit::textChanged, this, [this, slot] {
        if (!writing_)
            slots_[std::size_t(slot)].pending = false;
    });
    return slot;
}

void DeferredTexts::setDeferring(bool deferring)
{
    deferring_ = deferring;
    if (!deferring)
        present();
}

void DeferredTexts::show(int slot, Real value)
{
    Slot& s = slots_[std::size_t(slot)];
    s.value = value.value();
    s.whole = false;
    s.pending = true;
    if (!deferring_)
        write(s);
}

void DeferredTexts::showWhole(int slot, int value)
{
    Slot& s = slots_[std::size_t(slot)];
    s.value = value;
    s.whole = true;
    s.pending = true;
    if (!deferring_)
        write(s);
}

void DeferredTexts::present()
{
    for (Slot& s : slots_)
        if (s.pending)
            write(s);
}

void DeferredTexts::write(Slot& slot)
{
    writing_ = true;
    slot.box->setText(slot.whole ? FormatNumber(int(slot.value)) : FormatNumber(slot.value));
    writing_ = false;
    slot.pending = false;
}

}  // namespace vexlo

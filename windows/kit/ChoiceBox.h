// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list that a screen reader calls by what it chooses (its
// accessible name: its caption, or its tip, as Describe gives them) and whose
// value is the choice shown. Qt's own lists on Linux are called by the choice
// itself, so that "440 Гц" or "5000 шагов/с" was all a reader heard of them.

#include <QComboBox>

namespace vexlo {

class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent);
};

}  // namespace vexlo

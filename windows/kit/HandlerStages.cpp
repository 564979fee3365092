// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerStages.h"

namespace vexlo {

void ShowUnreadableBox(QLineEdit* box)
{
    if (QWidget* window = box->window(); window->isVisible())
        window->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

}  // namespace vexlo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureSaving.h"

#include "Dialogs.h"
#include "Language.h"

#include "core/Messages.h"
#include "surfaces/PictureBox.h"

namespace vexlo {

void ServePictures(QWidget& window, Dialogs& dialogs)
{
    for (PictureBox* picture : window.findChildren<PictureBox*>()) {
        picture->chooseSaveFile = [&dialogs](QWidget* parent) {
            return dialogs.chooseSaveFile(parent, Tr("Files", "Сохранить рисунок"), QStringLiteral("Vexlo.png"),
                                          Tr("Files", "Рисунок PNG (*.png);;Рисунок BMP, точно по пикселям (*.bmp);;"
                                                      "Векторный рисунок SVG (*.svg);;Векторный документ PDF (*.pdf)"));
        };
        FollowLanguage(picture, "actions", [picture] { picture->nameActions(); });
        QObject::connect(picture, &PictureBox::saveFailed, &window, [&dialogs](const Written& written) {
            dialogs.message(MainTitle, SaveFailure(PictureSaveMessage(), written));
        });
    }
}

}  // namespace vexlo

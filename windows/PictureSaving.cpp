#include "PictureSaving.h"

#include "Dialogs.h"

#include "core/Messages.h"
#include "surfaces/PictureBox.h"

namespace vexlo {

void ServePictures(QWidget& window, Dialogs& dialogs)
{
    for (PictureBox* picture : window.findChildren<PictureBox*>()) {
        picture->chooseSaveFile = [&dialogs](QWidget* parent) {
            return dialogs.chooseSaveFile(parent, QStringLiteral("Сохранить рисунок"), QStringLiteral("Vexlo.png"),
                                          QStringLiteral("Рисунок PNG (*.png);;Рисунок BMP, точно по пикселям (*.bmp);;"
                                                         "Векторный рисунок SVG (*.svg);;Векторный документ PDF (*.pdf)"));
        };
        QObject::connect(picture, &PictureBox::saveFailed, &window,
                         [&dialogs] { dialogs.message(MainTitle, PictureSaveMessage); });
    }
}

}  // namespace vexlo

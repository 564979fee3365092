// Clearing the picture back to the empty scene, and saving it to a numbered bitmap.

#include "Form1.h"

#include "core/Messages.h"
#include "core/Scene.h"
#include "surfaces/PictureBox.h"
#include "surfaces/PictureFile.h"
#include "windows/Dialogs.h"

namespace vexlo {

// "Очистить рисунок": whatever was drawn goes, and the scene's scale and
// grid come back (a graph's scale with it).
void Form1::Command5_Click()
{
    ImageSurface& picture = Picture1->surface();
    picture.clear();
    DrawSceneGrid(picture, gridLayer_);
    forgetSweepCurves();
}

// "Сохранить рисунок с №": "Vexlo", the number as typed, ".bmp", in the
// current directory; a number that would lead out of it is refused.
void Form1::Command6_Click()
{
    if (!SavePictureNumbered(Picture1->surface(), Text21->text()))
        dialogs_.message(MainTitle, PictureSaveMessage);
}

}  // namespace vexlo

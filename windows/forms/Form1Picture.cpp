// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing the picture back to the empty scene, and saving it to a numbered bitmap.

#include "Form1.h"

#include "windows/kit/Dialogs.h"
#include "windows/kit/HandlerStages.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "core/NumberText.h"
#include "core/SceneFit.h"
#include "core/Messages.h"
#include "core/Scene.h"
#include "surfaces/PictureBox.h"
#include "surfaces/PictureFile.h"

namespace vexlo {

// "Очистить рисунок": whatever was drawn goes, and the scene's scale and
// grid come back (a graph's scale with it).
void Form1::Command5_Click()
{
    ImageSurface& picture = Picture1->surface();
    picture.clear();
    DrawSceneGrid(picture, gridLayer_);
    forgetSweepCurves();
    markPictureClean();
}

void Form1::markPictureClean()
{
    const PictureRecord& record = Picture1->surface().record();
    cleanSerial_ = record.serial();
    cleanRevision_ = record.revision();
}

bool Form1::pictureInUse() const
{
    const PictureRecord& record = Picture1->surface().record();
    return record.serial() != cleanSerial_ || record.revision() != cleanRevision_;
}

bool Form1::pictureIsAGraph() const
{
    const PictureRecord& record = Picture1->surface().record();
    return record.scales()[record.scaleIndex()] == UserScale{-21, 17, 20, -1};
}

// "Сохранить рисунок с №": "Vexlo", the number as typed, ".bmp", in the
// current directory; a number that would lead out of it is refused.
void Form1::Command6_Click()
{
    if (const Written written = SavePictureNumbered(Picture1->surface(), Text21->text()); !written)
        dialogs_.message(MainTitle, SaveFailure(PictureSaveMessage(), written));
}

}  // namespace vexlo

namespace vexlo {

// The places and speeds as typed, in the boxes' own unit: the scale is in
// the same one, so the unit option plays no part.
void Form1::FitButton_Click()
{
    BodyPath receiver, source;
    Real T00, Vs;
    int periods = 0;
    const bool read = ReadingStage(dialogs_, MainTitle, [&] {
        receiver = {BoxNumber(Text1), BoxNumber(Text5), BoxNumber(Text3), BoxNumber(Text7)};
        source = {BoxNumber(Text2), BoxNumber(Text6), BoxNumber(Text4), BoxNumber(Text8)};
        T00 = BoxNumber(Text18);
        Vs = BoxNumber(Text12);
        periods = BoxWholeNumber(StatusBar->FitPeriod);
        // The model's arrays end at period 100.
        if (periods < 1 || periods > 99)
            throw UnreadableBox(InputError("no such period"), StatusBar->FitPeriod);
    });
    if (!read)
        return;
    ComputingStage(dialogs_, MainTitle, SolutionMessage(), [&] {
        const std::optional<Real> scale = FittingScale(receiver, source, T00, Vs, periods);
        if (!scale)
            throw CalcError("both bodies rest at the origin");
        Text19->setText(FormatNumber(*scale));
    });
}

}  // namespace vexlo

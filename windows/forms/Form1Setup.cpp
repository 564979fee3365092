// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the metre/kilometre switch, the presets and the conventional period.

#include "Form1.h"

#include "Form8.h"

#include "windows/kit/Controls.h"
#include "windows/kit/HandlerStages.h"
#include "windows/kit/Language.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "core/ConventionalPeriod.h"
#include "core/NumberText.h"
#include "core/Presets.h"
#include "core/Scene.h"
#include "core/SoundSignal.h"
#include "core/Texts.h"
#include "surfaces/PictureBox.h"

namespace vexlo {

void Form1::Form_Load()
{
    SetConstants(s);
    DrawSceneGrid(Picture1->surface(), gridLayer_);
    markPictureClean();
}

void Form1::Option4_Click()
{
    ShowText(Label14, "text", "Captions", QT_TRANSLATE_NOOP("Captions", "Масштаб для рисунка,м/см"));
}

void Form1::Option5_Click()
{
    ShowText(Label14, "text", "Captions", QT_TRANSLATE_NOOP("Captions", "Масштаб для рисунка,км/см"));
}

// A preset fills the boxes in this order; choosing the unit option runs its
// relabelling as a click does, and v0, which has no box here, is set directly.
void Form1::applyPreset(const Preset& p)
{
    Text12->setText(FormatNumber(p.Vs));
    Select(p.kilometres ? Option5 : Option4);
    s.v0 = p.v0;
    Text19->setText(FormatNumber(p.scale));
    Text18->setText(FormatNumber(p.T00));
    Text9->setText(FormatNumber(p.dt));
    Text10->setText(FormatNumber(p.NC0));
    Text1->setText(FormatNumber(p.X1n));
    Text2->setText(FormatNumber(p.X2n));
    Text3->setText(FormatNumber(p.VX1));
    Text4->setText(FormatNumber(p.VX2));
    Text5->setText(FormatNumber(p.Y1n));
}

void Form1::Command10_Click() { applyPreset(SoundPreset); }

void Form1::Command11_Click() { applyPreset(LightPreset); }

void Form1::readUnitsAndBodies()
{
    s.UnitFactor = Option5->isChecked() ? 1000 : 1;
    s.X[1] = BoxNumber(Text1) * s.UnitFactor;
    s.Y[1] = BoxNumber(Text5) * s.UnitFactor;
    s.VX[1] = BoxNumber(Text3) * s.UnitFactor;
    s.VY[1] = BoxNumber(Text7) * s.UnitFactor;
    s.X[2] = BoxNumber(Text2) * s.UnitFactor;
    s.Y[2] = BoxNumber(Text6) * s.UnitFactor;
    s.VX[2] = BoxNumber(Text4) * s.UnitFactor;
    s.VY[2] = BoxNumber(Text8) * s.UnitFactor;
    // The reflector, while it is on; none otherwise, so that nothing of an
    // earlier one stays in a run without it.
    s.X[3] = s.Y[3] = s.VX[3] = s.VY[3] = 0;
    if (reflectorOn())
        program_.window<Form8>()->read(s);
}

bool Form1::reflectorOn()
{
    const Form8* reflector = program_.window<Form8>();
    return reflector && reflector->on();
}

// "Задать T00, с": the typed positions are those at time T00; work out where
// both bodies were one period earlier and draw the starting geometry.
void Form1::Command13_Click()
{
    const bool read = ReadingStage(dialogs_, PictureTitle, [&] {
        readUnitsAndBodies();
        s.Scale = BoxNumber(Text19) * s.UnitFactor;
        s.Vs = BoxNumber(Text12) * s.UnitFactor;
        s.T00 = BoxNumber(Text18);
    });
    if (!read)
        return;

    ComputingStage(dialogs_, PictureTitle, Tr("Messages", "Ошибка рассчета"), [&] {
        PlaceSourceAtTimeZero(s);
        Text17->setText(FormatNumber(s.R0 / s.Vs));
        RecordFirstPeriod(s);
        CountTransmitterPeriods(s);
        Text24->setText(FormatNumber(s.Nv0));
        StatusBar->offerTruePitch(TruePitch(s).has_value());

        ImageSurface& picture = Picture1->surface();
        DrawSceneGrid(picture, gridLayer_);
        DrawInitialGeometry(picture, s, Check9->isChecked());
        if (reflectorOn())
            DrawReflectorStart(picture, s);

        // Emission fronts (in Auto mode) need no signal to arrive within its
        // period, nor does an echo run, which is one of emission fronts.
        const bool emissionFronts = (EmissionFronts->isChecked() && Check1->isChecked()) || reflectorOn();
        if (PropagationExceedsPeriod(s) && !emissionFronts)
            dialogs_.message(PictureTitle,
                             Tr("Messages", "Расчетный период не должен быть меньше времени распространения сигнала"));
    });
}

}  // namespace vexlo

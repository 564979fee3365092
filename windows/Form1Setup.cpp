// Start-up, the metre/kilometre switch, the presets and the conventional period.

#include "Form1.h"

#include "Controls.h"
#include "HandlerStages.h"
#include "Program.h"
#include "Scene.h"

#include "core/ConventionalPeriod.h"
#include "core/NumberText.h"
#include "surfaces/PictureBox.h"

namespace vexlo {

void Form1::Form_Load()
{
    SetConstants(s);
    DrawSceneGrid(Picture1->surface(), gridLayer_);
}

void Form1::Option4_Click() { Label14->setText(QStringLiteral("Масштаб для рисунка,м/см")); }

void Form1::Option5_Click() { Label14->setText(QStringLiteral("Масштаб для рисунка,км/см")); }

void Form1::Command10_Click()  // "звук"
{
    Text12->setText(FormatNumber(331));
    Select(Option4);
    s.v0 = 10000;
    Text19->setText(FormatNumber(50));
    Text18->setText(FormatNumber(5));
    Text9->setText(FormatNumber(0.001));
    Text10->setText(FormatNumber(20));
    Text1->setText(FormatNumber(866.60254));
    Text2->setText(FormatNumber(500));
    Text3->setText(FormatNumber(60));
    Text4->setText(FormatNumber(100));
    Text5->setText(FormatNumber(500));
}

void Form1::Command11_Click()  // "свет": lengths in kilometres
{
    Text12->setText(FormatNumber(299792.5));
    Select(Option5);
    s.v0 = 5e14;
    Text19->setText(FormatNumber(50));
    Text18->setText(FormatNumber(0.005));
    Text9->setText(FormatNumber(0.00001));
    Text10->setText(FormatNumber(2));
    Text1->setText(FormatNumber(866.60254));
    Text2->setText(FormatNumber(500));
    Text3->setText(FormatNumber(60000));
    Text4->setText(FormatNumber(100000));
    Text5->setText(FormatNumber(500));
}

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
}

// "Задать T00, с": the typed positions are those at time T00; work out where
// both bodies were one period earlier and draw the starting geometry.
void Form1::Command13_Click()
{
    const bool read = ReadingStage(dialogs_, Vexlo3, [&] {
        readUnitsAndBodies();
        s.Scale = BoxNumber(Text19) * s.UnitFactor;
        s.Vs = BoxNumber(Text12) * s.UnitFactor;
        s.T00 = BoxNumber(Text18);
    });
    if (!read)
        return;

    ComputingStage(dialogs_, Vexlo3, QStringLiteral("Ошибка рассчета"), [&] {
        PlaceSourceAtTimeZero(s);
        Text17->setText(FormatNumber(s.R0 / s.Vs));
        RecordFirstPeriod(s);
        CountTransmitterPeriods(s);
        Text24->setText(FormatNumber(s.Nv0));

        ImageSurface& picture = Picture1->surface();
        DrawSceneGrid(picture, gridLayer_);
        DrawInitialGeometry(picture, s, Check9->isChecked());

        if (PropagationExceedsPeriod(s))
            dialogs_.message(Vexlo3,
                             QStringLiteral("Расчетный период не должен быть меньше времени распространения сигнала"));
    });
}

}  // namespace vexlo

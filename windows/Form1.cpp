#include "Form1.h"

#include "Controls.h"
#include "ExperimentHost.h"
#include "Program.h"

#include "core/Messages.h"
#include "surfaces/PictureBox.h"

namespace vexlo {

Form1::Form1(Program& program)
    : ProgramWindow(QStringLiteral("Form1"), QStringLiteral("Vexlo4"), QRect(60, 450, 11880, 8310)),
      program_(program), s(program.state()), dialogs_(program.dialogs())
{
    buildControls();
    run_ = std::make_unique<ExperimentHost>(*this, program, gridLayer_);
    wireHandlers();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    Picture1 = new PictureBox(this, PxRect(45, 0, 11805, 5130));
    Picture1->setObjectName(QStringLiteral("Picture1"));

    // Positions and speeds of the two bodies.
    Text1 = LabelledBox(this, "Text1", "X1n", 120, 5160, 375, 480, 5160, 855, "86,60254");
    Text3 = LabelledBox(this, "Text3", "VX1", 1440, 5160, 375, 1800, 5160, 855, "6");
    Text2 = LabelledBox(this, "Text2", "X2n", 120, 5520, 375, 480, 5520, 855, "50");
    Text4 = LabelledBox(this, "Text4", "VX2", 1440, 5520, 375, 1800, 5520, 855, "10");
    Text5 = LabelledBox(this, "Text5", "Y1n", 120, 5880, 495, 480, 5880, 855, "50");
    Text7 = LabelledBox(this, "Text7", "VY1", 1440, 5880, 375, 1800, 5880, 855, "0");
    Text6 = LabelledBox(this, "Text6", "Y2n", 120, 6240, 495, 480, 6240, 855, "0");
    Text8 = LabelledBox(this, "Text8", "VY2", 1440, 6240, 375, 1800, 6240, 855, "0");

    // The current state during a run.
    Text13 = LabelledBox(this, "Text13", "X1=", 2760, 5190, 375, 3120, 5160, 1935, "Text13");
    Text14 = LabelledBox(this, "Text14", "X2=", 2760, 5520, 375, 3120, 5460, 1935, "Text14");
    Text15 = LabelledBox(this, "Text15", "Y1=", 2760, 5820, 375, 3120, 5760, 1935, "Text15");
    Text16 = LabelledBox(this, "Text16", "Y2=", 2760, 6105, 375, 3120, 6060, 1935, "Text16");
    Text11 = LabelledBox(this, "Text11", "R, м=", 2655, 6360, 495, 3120, 6360, 1935, "Text11");

    Text18 = Box(this, "Text18", 1440, 6720, 495, "5");
    Text9 = LabelledBox(this, "Text9", " шаг, с", 2040, 6750, 615, 2640, 6720, 615, "1E-3");
    Text12 = LabelledBox(this, "Text12", "Vs, м/с (км/с)", 3300, 6750, 1095, 4440, 6720, 615, "20");
    Text24 = LabelledBox(this, "Text24", "Nv0, шт=", 120, 7050, 735, 960, 7020, 975, "Text24");
    Text20 = LabelledBox(this, "Text20", "№ условного периода Т00 =", 2160, 7050, 2175, 4440, 7020, 615, "0");
    Text10 = LabelledBox(this, "Text10", "NC0", 4410, 8070, 375, 4770, 8040, 375, "20");
    Label14 = Label(this, QStringLiteral("Label14"), "Масштаб рисунка, м/см", 6240, 7350, 1935);
    Text19 = Box(this, "Text19", 8160, 7320, 615, "5");
    Text17 = LabelledBox(this, "Text17", "T, с", 6240, 7710, 375, 6600, 7680, 735, "Text17");
    Text21 = Box(this, "Text21", 8400, 8040, 375, "1");

    // Spectral line, single values and graph points.
    Text30 = Box(this, "Text30", 7440, 5940, 615, "0,338");
    Text29 = LabelledBox(this, "Text29", "L0(v0)", 8280, 6000, 495, 8880, 5970, 735, "656,28");
    Text23 = LabelledBox(this, "Text23", " dL(dv)=", 9600, 6000, 615, 10200, 5970, 975, "Text23");
    Text22 = Box(this, "Text22", 8160, 6240, 615, "0");
    Text28 = Box(this, "Text28", 8160, 6600, 615, "0");
    Text27 = LabelledBox(this, "Text27", "Масштаб графика v/v0, ед/см", 8880, 7350, 2415, 11280, 7320, 495, "0,5");
    Text25 = LabelledBox(this, "Text25", "X", 9120, 7710, 255, 9300, 7680, 735, "0");
    Text26 = LabelledBox(this, "Text26", "Y", 10140, 7710, 255, 10320, 7680, 735, "1");

    Command1 = Button(this, "Command1", "Начать эксперимент", 120, 7320, 1815);
    Command2 = Button(this, "Command2", "Остановить", 120, 8040, 1095);
    Command3 = Button(this, "Command3", "Продолжить", 1320, 8040, 1155);
    Command4 = Button(this, "Command4", "Сделать NC0 шагов", 2520, 8040, 1815);
    Command5 = Button(this, "Command5", "Очистить рисунок", 8520, 7005, 1575);
    Command6 = Button(this, "Command6", "Сохранить рисунок с №", 6240, 8040, 2055);
    Command7 = Button(this, "Command7", "На график экспериментальные точки", 5160, 7005, 3255);
    Command8 = Button(this, "Command8", "About", 10200, 8040, 735);
    Command9 = Button(this, "Command9", "Калькулятор", 8880, 8040, 1245);
    Command12 = Button(this, "Command12", "Построить график в функции от", 8880, 6285, 2895);
    Command13 = Button(this, "Command13", "Задать T00, с", 120, 6720, 1215);
    Command14 = Button(this, "Command14", "Очистить график", 10200, 7005, 1575);
    Command15 = Button(this, "Command15", "Поставить точку", 7440, 7680, 1575);
    Command16 = Button(this, "Command16", "Выход", 11040, 8040, 735);
    Command17 = Button(this, "Command17", "Расчет по VX1 или VX2 при Alfa=", 5160, 6645, 2895);
    Command18 = Button(this, "Command18", "Расчет и по VX1 и по VX2 с VXsys=", 5160, 6285, 2895);
    Command19 = Button(this, "Command19", "X=", 11280, 5970, 495);
    Command20 = Button(this, "Command20", "Li+", 5160, 5970, 495);

    Check1 = Check(this, "Check1", "Auto", 2040, 7320, 735, true);
    Check4 = Check(this, "Check4", "+sin", 2040, 7680, 615, true);
    Check5 = Check(this, "Check5", "+Создать отчет", 120, 7560, 1575, false);
    Check9 = Check(this, "Check9", "+ текст расчетов", 120, 7800, 1695, true);
    Check8 = Check(this, "Check8", "v(4-5)=v(2)*G2/G1", 5250, 5640, 1695, false);
    Check12 = Check(this, "Check12", "v0=v0+dv2", 6870, 5640, 1125, false);
    Check10 = Check(this, "Check10", "+взять va, vp для", 5760, 5970, 1695, false, 255);
    Check7 = Check(this, "Check7", "L/L0", 11130, 7710, 735, false);

    Frame1 = Frame(this, "Frame1", "теоретические расчеты по формуле", 5160, 5160, 6735, 735);
    Option3 = Option(Frame1, "Option3", "Лоренц (2)", 60, 240, 1215, true);
    // 1065 wide rather than 975: at 975 the caption loses its closing bracket.
    Option2 = Option(Frame1, "Option2", "Сорвел (3)", 1320, 240, 1065, false);
    Option1 = Option(Frame1, "Option1", "СТО (4-4) v=v0*( 1-V/Vs)", 2400, 240, 2175, false);
    Check3 = Check(Frame1, "Check3", "(4-1) v=v(4-4)/G", 4560, 240, 1455, false);
    Check2 = Check(Frame1, "Check2", "(4-2) v=v0*G/(1-V/Vs)", 2880, 480, 1935, false);
    Check6 = Check(Frame1, "Check6", "(4-3) v=v0*G/(1+V/Vs)", 4800, 480, 2040, false);
    Check11 = Check(Frame1, "Check11", "+cos", 6000, 240, 735, false);

    Frame2 = Frame(this, "Frame2", "X, VX", 4440, 7320, 615, 645);
    Option4 = Option(Frame2, "Option4", "м", 40, 200, 495, true);
    Option5 = Option(Frame2, "Option5", "км", 40, 400, 540, false);

    Frame3 = Frame(this, "Frame3", "", 8880, 6540, 2910, 375);
    Option6 = Option(Frame3, "Option6", "VX1", 120, 120, 615, true);
    Option7 = Option(Frame3, "Option7", "VX2", 960, 120, 615, false);
    Option8 = Option(Frame3, "Option8", "углов Q", 1920, 120, 900, false);

    Frame4 = Frame(this, "Frame4", "dv1, dv2", 5160, 7320, 975, 975);
    Option10 = Option(Frame4, "Option10", "нет", 120, 240, 735, true);
    Option11 = Option(Frame4, "Option11", "прибл.", 120, 480, 855, false);
    Option12 = Option(Frame4, "Option12", "точно", 120, 720, 735, false);

    Frame5 = Frame(this, "Frame5", "исходные данные", 2760, 7320, 1575, 615);
    Command10 = Button(Frame5, "Command10", "звук", 120, 240, 615);
    Command11 = Button(Frame5, "Command11", "свет", 840, 240, 615);
}

void Form1::wireHandlers()
{
    // Option buttons and check boxes answer to every change of their state,
    // from a click or from code, as their click handlers do.
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
    connect(Option5, &QRadioButton::toggled, this, [this](bool on) { if (on) Option5_Click(); });
    connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &Form1::Command11_Click);
    connect(Command13, &QPushButton::clicked, this, &Form1::Command13_Click);

    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
    connect(Command16, &QPushButton::clicked, this, &Form1::Command16_Click);
    wireReportHandlers();
    wireExperimentHandlers();
    wireFormulaHandlers();
}

FormulaChoice Form1::formulaChoice() const
{
    FormulaChoice f;
    f.formula = Option1->isChecked()   ? FormulaChoice::Formula::Relativity44
                : Option2->isChecked() ? FormulaChoice::Formula::Retarded3
                                       : FormulaChoice::Formula::Lorentz2;
    f.ives45 = Check8->isChecked();
    f.variant41 = Check3->isChecked();
    f.variant42 = Check2->isChecked();
    f.variant43 = Check6->isChecked();
    f.projectOnSight = Check11->isChecked();
    f.aberration = Option12->isChecked()   ? FormulaChoice::Aberration::Exact
                   : Option11->isChecked() ? FormulaChoice::Aberration::Approximate
                                           : FormulaChoice::Aberration::None;
    f.correctSourceFirst = Check12->isChecked();
    f.wavelengths = Check7->isChecked();
    return f;
}

void Form1::flushDisplay() { run_->present(); }

void Form1::Command8_Click() { program_.open(QStringLiteral("Form2")); }

void Form1::Command9_Click() { program_.open(QStringLiteral("Form3")); }

void Form1::Command16_Click() { program_.closeAllWindows(); }

}  // namespace vexlo

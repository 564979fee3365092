#include "Form5.h"

#include "Controls.h"
#include "HandlerStages.h"
#include "Program.h"
#include "TextFile.h"

#include "core/Messages.h"
#include "surfaces/PictureBox.h"
#include "surfaces/PictureFile.h"

#include <QAction>

#include <cmath>

namespace vexlo {

namespace {

const QString CalculationMessage = QStringLiteral("Ошибка расчета");

constexpr int ViewportBorder = 2;  // pixels on each side
constexpr int ScrollMaximum = 100, ScrollLargeStep = 10;

// The range and scales of the frame, the point and the file number.
const BoxRow<Form5> Boxes[] = {
    {&Form5::Text1, "Text1", "Vmax, м/с", 6000, 6000, 840, 6840, 6000, 855, "3E2"},
    {&Form5::Text2, "Text2", "dv/v max", 6000, 6360, 840, 6840, 6360, 855, "1E-12"},
    {&Form5::Text3, "Text3", "MV, (м/с)/см", 7800, 6000, 1080, 8880, 6000, 735, "1,5E1"},
    {&Form5::Text4, "Text4", "Mdv/v, ед/см", 7800, 6360, 1080, 8880, 6300, 735, "1E-13"},
    {&Form5::Text7, "Text7", "V, м/с", 4200, 6990, 600, 4800, 6960, 975, "150"},
    {&Form5::Text8, "Text8", "dv/v", 5880, 6990, 480, 6360, 6960, 735, "1E-13"},
    {&Form5::Text6, "Text6", nullptr, 0, 0, 0, 9120, 6960, 495, "20"},
};

const ButtonRow<Form5> Buttons[] = {
    {&Form5::Command1, "Command1", "Построить график", 120, 6000, 2175, &Form5::Command1_Click},
    {&Form5::Command16, "Command16", "Очистить рисунок", 7200, 6660, 2415, &Form5::Command16_Click},
    {&Form5::Command3, "Command3", "Поставить на график точку", 1800, 6960, 2295, &Form5::Command3_Click},
    {&Form5::Command2, "Command2", "Сохранить рисунок как", 7200, 6960, 1935, &Form5::Command2_Click},
};


const char* Caption(CentrifugeMotion motion) { return MotionRow(motion).caption; }
const char* Caption(CentrifugeTheory theory) { return TheoryRow(theory).caption; }

const FrameChild<Form5> Motions[] = {
    OptionRow<Form5>{&Form5::Option3, "Option3", Caption(CentrifugeMotion::Absorber), 60, 280, 1335, true},
    OptionRow<Form5>{&Form5::Option4, "Option4", Caption(CentrifugeMotion::Emitter), 60, 540, 1215, false},
};

// The theories; K, the coefficient of b² of the first, beside it.
const FrameChild<Form5> Theories[] = {
    OptionRow<Form5>{&Form5::Option1, "Option1", Caption(CentrifugeTheory::RelativityApprox), 120, 220, 735, true},
    BoxRow<Form5>{&Form5::Text5, "Text5", nullptr, 0, 0, 0, 840, 160, 495, "0,5"},
    LabelRow<Form5>{&Form5::Label7, "Label7", " * b^2", 1320, 240, 495},
    OptionRow<Form5>{&Form5::Option5, "Option5", Caption(CentrifugeTheory::RelativityExact), 1800, 240, 1095, false},
    OptionRow<Form5>{&Form5::Option2, "Option2", Caption(CentrifugeTheory::Classical), 3000, 240, 1095, false},
};

const FrameRow<Form5> Frames[] = {
    {&Form5::Frame2, "Frame2", "движется", 120, 6360, 1455, 855, Motions},
    {&Form5::Frame1, "Frame1", "теория", 1680, 6360, 4215, 495, Theories},
};

QScrollBar* ScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, int left, int top, int width,
                      int height)
{
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(PxRect(left, top, width, height));
    bar->setRange(0, ScrollMaximum);
    bar->setPageStep(ScrollLargeStep);
    bar->setValue(0);
    return bar;
}

// A place in pixels from a product of pixels and a scroll value.
int Pixels(double v) { return int(std::nearbyint(v)); }

}  // namespace

Form5::Form5(Program& program)
    : ProgramWindow(program, QStringLiteral("Эксперименты с Мессбауэровскими центрифугами         Vexlo4"),
                    QRect(60, 555, 9675, 7260)),
      s_(program.state()), dialogs_(program.dialogs())
{
    buildControls();
    wireHandlers();
    Form_Load();
}

Form5::~Form5() = default;

void Form5::buildControls()
{
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture2->setLineWidth(ViewportBorder);
    Picture2->setGeometry(PxRect(120, 0, 9135, 5895));
    // The graph is placed within the viewport's border and cut off by it.
    inside_ = new QWidget(Picture2);
    inside_->setGeometry(Picture2->rect().adjusted(ViewportBorder, ViewportBorder, -ViewportBorder, -ViewportBorder));
    // Sized by the frame procedure at load.
    Picture4 = new PictureBox(inside_, QRect(0, 0, 1, 1));
    Picture4->setObjectName(QStringLiteral("Picture4"));

    VScroll1 = ScrollBar(this, "VScroll1", Qt::Vertical, 9360, 0, 255, 5895);
    HScroll1 = ScrollBar(this, "HScroll1", Qt::Horizontal, 2400, 6000, 3495, 255);

    BuildBoxes(*this, this, Boxes);
    BuildButtons(*this, this, Buttons);
    BuildFrames(*this, this, Frames);
}

void Form5::wireHandlers()
{
    // The graph follows the thumb on every change and while it is dragged.
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form5::VScroll1_Change);
    connect(VScroll1, &QScrollBar::sliderMoved, this, &Form5::VScroll1_Change);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form5::HScroll1_Change);
    connect(HScroll1, &QScrollBar::sliderMoved, this, &Form5::HScroll1_Change);

    auto* saveTable = new QAction(QStringLiteral("Сохранить таблицу…"), Picture4);
    Picture4->addAction(saveTable);
    connect(saveTable, &QAction::triggered, this, [this] {
        const QString table = centrifugeTable();
        if (!table.isEmpty())
            SaveTableAs(this, dialogs_, QStringLiteral("Центрифуги Vexlo4.csv"), [&] { return table; });
    });
}

CentrifugeTheory Form5::theory() const
{
    return Option5->isChecked()   ? CentrifugeTheory::RelativityExact
           : Option2->isChecked() ? CentrifugeTheory::Classical
                                  : CentrifugeTheory::RelativityApprox;
}

CentrifugeMotion Form5::motion() const
{
    return Option4->isChecked() ? CentrifugeMotion::Emitter : CentrifugeMotion::Absorber;
}

void Form5::Form_Load()
{
    v_.c = s_.LightSpeed;
    drawFrame();
}

void Form5::Command16_Click() { drawFrame(); }

// A box that holds no number is the input message; extents that give no
// picture (MV or Mdv of 0, a graph too large to hold or to index) the
// calculation message. Either way nothing changes: the picture, its grid and
// curves, its size and the frame's values stay those of the last good frame.
void Form5::drawFrame()
{
    CentrifugeValues frame = v_;
    const bool read = ReadingStage(dialogs_, MainTitle, [&] {
        frame.Vmax = BoxNumber(Text1);
        frame.MV = BoxNumber(Text3);
        frame.dvmax = BoxNumber(Text2);
        frame.Mdv = BoxNumber(Text4);
    });
    if (!read)
        return;
    ComputingStage(dialogs_, MainTitle, CalculationMessage, [&] {
        SetFrameExtents(frame);
        const QSize size = FramePictureSize(frame.W, frame.H);
        v_ = frame;
        points_.clear();
        Picture4->surface().clear();
        Picture4->setOuterSize(size);
        DrawCentrifugeFrame(Picture4->surface(), v_.W, v_.H);
        VScroll1_Change();
        HScroll1_Change();
    });
}

// Over the last frame's range and scales, whatever the boxes hold now.
void Form5::Command1_Click()
{
    if (!ReadingStage(dialogs_, MainTitle, [&] { v_.K = BoxNumber(Text5); }))
        return;
    ComputingStage(dialogs_, MainTitle, CalculationMessage,
                   [&] { BuildCentrifugeCurve(Picture4->surface(), s_, v_, theory(), motion()); });
}

// Any failure, in reading or in drawing, is the input message.
void Form5::Command3_Click()
{
    ReadingStage(dialogs_, MainTitle, [&] {
        v_.V = BoxNumber(Text7);
        v_.dv = BoxNumber(Text8);
        MarkCentrifugePoint(Picture4->surface(), v_);
        points_.emplace_back(v_.V.value(), v_.dv.value());
    });
}

QString Form5::centrifugeTable()
{
    CentrifugeValues v = v_;
    if (!ReadingStage(dialogs_, MainTitle, [&] { v.K = BoxNumber(Text5); }))
        return QString();
    return CentrifugeTable(v, points_).text();
}

std::span<const TableRow<Form5>> Form5::Tables()
{
    static const TableRow<Form5> tables[] = {
        {"centrifuge", [](Form5& w) { return w.centrifugeTable(); }},
    };
    return tables;
}

void Form5::Command2_Click()
{
    if (!SavePictureNumbered(Picture4->surface(), Text6->text()))
        dialogs_.message(MainTitle, PictureSaveMessage);
}

// The vertical move keeps 4 pixels for the viewport's border, the horizontal
// one none: a graph smaller than the viewport moves down or right.
void Form5::VScroll1_Change()
{
    const int room = Picture2->height() - Picture4->height() - 2 * ViewportBorder;
    Picture4->move(Picture4->x(), Pixels(double(room) * VScroll1->sliderPosition() / ScrollMaximum));
    Picture4->update();
}

void Form5::HScroll1_Change()
{
    const int room = Picture4->width() - Picture2->width();
    Picture4->move(Pixels(double(room) * -HScroll1->sliderPosition() / ScrollMaximum), Picture4->y());
    Picture4->update();
}

}  // namespace vexlo

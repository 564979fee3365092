// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form5.h"

#include "windows/kit/Controls.h"
#include "windows/kit/HandlerStages.h"
#include "windows/kit/Language.h"
#include "windows/kit/TextFile.h"
#include "windows/program/Program.h"
#include "windows/program/WindowScale.h"

#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Texts.h"
#include "surfaces/PictureBox.h"
#include "surfaces/PictureFile.h"

#include <QAction>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

QString CalculationMessage() { return Tr("Messages", "Ошибка расчета"); }

constexpr int ViewportBorder = 2;  // pixels on each side
constexpr int ScrollMaximum = 100, ScrollLargeStep = 10;

// The range and scales of the frame.
const BoxRow<Form5> Range[] = {
    {.box = &Form5::Text1, .name = "Text1", .caption = QT_TRANSLATE_NOOP("Captions", "Vmax, м/с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Наибольшая скорость ротора на графике, м/с"),
     .label = {.left = 6000, .top = 6000, .width = 840}, .place = {.left = 6840, .top = 6000, .width = 855},
     .startText = "3E2"},
    {.box = &Form5::Text2, .name = "Text2", .caption = "dv/v max",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Наибольший относительный сдвиг частоты dv/v на графике, вверх и вниз"),
     .label = {.left = 6000, .top = 6360, .width = 840}, .place = {.left = 6840, .top = 6360, .width = 855},
     .startText = "1E-12"},
    {.box = &Form5::Text3, .name = "Text3", .caption = QT_TRANSLATE_NOOP("Captions", "MV, (м/с)/см"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Масштаб скорости: м/с на сантиметр сетки"),
     .label = {.left = 7800, .top = 6000, .width = 1080}, .place = {.left = 8880, .top = 6000, .width = 735},
     .startText = "1,5E1"},
    {.box = &Form5::Text4, .name = "Text4", .caption = QT_TRANSLATE_NOOP("Captions", "Mdv/v, ед/см"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Масштаб сдвига: единиц dv/v на сантиметр сетки"),
     .label = {.left = 7800, .top = 6360, .width = 1080}, .place = {.left = 8880, .top = 6300, .width = 735},
     .startText = "1E-13"},
};

const ButtonRow<Form5> Buttons[] = {
    {.button = &Form5::Command1, .name = "Command1", .caption = QT_TRANSLATE_NOOP("Captions", "Построить график"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Построить график выбранной теории в последней сетке"),
     .place = {.left = 120, .top = 6000, .width = 2175}, .click = &Form5::Command1_Click},
    {.button = &Form5::Command16, .name = "Command16", .caption = QT_TRANSLATE_NOOP("Captions", "Очистить рисунок"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Нарисовать сетку заново по наибольшим значениям и масштабам"),
     .place = {.left = 7200, .top = 6660, .width = 2415}, .click = &Form5::Command16_Click},
    {.button = &Form5::Command3, .name = "Command3",
     .caption = QT_TRANSLATE_NOOP("Captions", "Поставить на график точку"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Поставить на график измеренную точку (V, dv/v)"),
     .place = {.left = 1800, .top = 6960, .width = 2295}, .click = &Form5::Command3_Click},
    {.button = &Form5::Command2, .name = "Command2", .caption = QT_TRANSLATE_NOOP("Captions", "Сохранить рисунок как"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Сохранить график в файл Vexlo, номер, .bmp в текущей папке"),
     .place = {.left = 7200, .top = 6960, .width = 1935}, .click = &Form5::Command2_Click},
};

const char* Caption(CentrifugeMotion motion) { return MotionRow(motion).caption; }
const char* Caption(CentrifugeTheory theory) { return TheoryRow(theory).caption; }

const FrameChild<Form5> Motions[] = {
    OptionRow<Form5>{.option = &Form5::Option3, .name = "Option3", .caption = Caption(CentrifugeMotion::Absorber),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "На роторе движется поглотитель"),
                     .place = {.left = 60, .top = 280, .width = 1335}, .chosen = true},
    OptionRow<Form5>{.option = &Form5::Option4, .name = "Option4", .caption = Caption(CentrifugeMotion::Emitter),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "На роторе движется излучатель"),
                     .place = {.left = 60, .top = 540, .width = 1215}},
};

// The theories; K, the coefficient of b² of the first, beside it.
const FrameChild<Form5> Theories[] = {
    OptionRow<Form5>{.option = &Form5::Option1, .name = "Option1",
                     .caption = Caption(CentrifugeTheory::RelativityApprox),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "СТО приближенно: dv/v = K·b², b = V/c"),
                     .place = {.left = 120, .top = 220, .width = 735}, .chosen = true},
    BoxRow<Form5>{.box = &Form5::Text5, .name = "Text5",
                  .tip = QT_TRANSLATE_NOOP("Tooltips", "Коэффициент K при b² теории «СТО=»"),
                  .place = {.left = 840, .top = 160, .width = 495}, .startText = "0,5"},
    LabelRow<Form5>{.label = &Form5::Label7, .name = "Label7", .caption = " * b^2",
                    .place = {.left = 1320, .top = 240, .width = 495}},
    OptionRow<Form5>{.option = &Form5::Option5, .name = "Option5",
                     .caption = Caption(CentrifugeTheory::RelativityExact),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "СТО точно: замедление времени движущихся часов"),
                     .place = {.left = 1800, .top = 240, .width = 1095}},
    OptionRow<Form5>{.option = &Form5::Option2, .name = "Option2", .caption = Caption(CentrifugeTheory::Classical),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Классическая формула: сигнал пересекает движение ротора"),
                     .place = {.left = 3000, .top = 240, .width = 1095}},
};

const FrameRow<Form5> Frames[] = {
    {.frame = &Form5::Frame2, .name = "Frame2", .caption = QT_TRANSLATE_NOOP("Captions", "движется"),
     .place = {.left = 120, .top = 6360, .width = 1455}, .height = 855, .holds = Motions},
    {.frame = &Form5::Frame1, .name = "Frame1", .caption = QT_TRANSLATE_NOOP("Captions", "теория"),
     .place = {.left = 1680, .top = 6360, .width = 4215}, .height = 495, .holds = Theories},
};

// The measured point and the file number. Built after the frames, since a
// set-up holds the boxes in the order of their rows, K's (in the theories'
// frame) before these; and before the buttons, which lie over the file
// number's left edge.
const BoxRow<Form5> Point[] = {
    {.box = &Form5::Text7, .name = "Text7", .caption = QT_TRANSLATE_NOOP("Captions", "V, м/с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость ротора измеренной точки, м/с"),
     .label = {.left = 4200, .top = 6990, .width = 600}, .place = {.left = 4800, .top = 6960, .width = 975},
     .startText = "150"},
    {.box = &Form5::Text8, .name = "Text8", .caption = "dv/v",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Измеренный относительный сдвиг частоты dv/v"),
     .label = {.left = 5880, .top = 6990, .width = 480}, .place = {.left = 6360, .top = 6960, .width = 735},
     .startText = "1E-13"},
    {.box = &Form5::Text6, .name = "Text6",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Номер файла рисунка: Vexlo, номер, .bmp"),
     .place = {.left = 9120, .top = 6960, .width = 495}, .startText = "20"},
};

// Every table, in the order the window is built of them.
const RowTable<Form5> RowTables[] = {Range, Frames, Point, Buttons};

// The order Tab follows: what to plot and the button that plots it (left),
// then the frame's range and scales with the button that draws it (right);
// the measured point; saving.
const char* const TabOrder[] = {
    "Command1", "Option3", "Option4", "Option1", "Text5", "Option5", "Option2",
    "Text1", "Text3", "Text2", "Text4", "Command16",
    "Command3", "Text7", "Text8",
    "Command2", "Text6",
};

QScrollBar* ScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, Place place, int height)
{
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(PxRect(place.left, place.top, place.width, height));
    bar->setRange(0, ScrollMaximum);
    bar->setPageStep(ScrollLargeStep);
    bar->setValue(0);
    return bar;
}

// A place in pixels from a product of pixels and a scroll value.
int Pixels(double v) { return int(std::nearbyint(v)); }

}  // namespace

Form5::Form5(Program& program)
    : ProgramWindow(program,
                    QT_TRANSLATE_NOOP("Windows", "Эксперименты с Мессбауэровскими центрифугами         Vexlo4"),
                    QRect(60, 555, 9675, 7260)),
      s_(program.state()),
      dialogs_(program.dialogs())
{
    buildControls();
    wireHandlers();
    Form_Load();
}

Form5::~Form5() = default;

std::span<const RowTable<Form5>> Form5::Layout() { return RowTables; }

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
    KeepOwnGeometry(Picture4);  // its size is the frame's, its place the scroll bars

    VScroll1 = ScrollBar(this, "VScroll1", Qt::Vertical, {.left = 9360, .top = 0, .width = 255}, 5895);
    HScroll1 = ScrollBar(this, "HScroll1", Qt::Horizontal, {.left = 2400, .top = 6000, .width = 3495}, 255);

    BuildLayout(*this, this, Layout());
    Describe(Picture4, nullptr, QT_TRANSLATE_NOOP("Tooltips", "График dv/v в функции от скорости ротора V"));
    Describe(VScroll1, nullptr, QT_TRANSLATE_NOOP("Tooltips", "Сдвинуть график по вертикали"));
    Describe(HScroll1, nullptr, QT_TRANSLATE_NOOP("Tooltips", "Сдвинуть график по горизонтали"));
    SetReadingOrder(*this, TabOrder);
}

void Form5::wireHandlers()
{
    // The graph follows the thumb on every change and while it is dragged.
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form5::VScroll1_Change);
    connect(VScroll1, &QScrollBar::sliderMoved, this, &Form5::VScroll1_Change);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form5::HScroll1_Change);
    connect(HScroll1, &QScrollBar::sliderMoved, this, &Form5::HScroll1_Change);

    Picture4->setOverlay([this](QPainter& p) { numberPoints(p); });

    auto* saveTable = new QAction(Picture4);
    ShowText(saveTable, "text", "Menus", QT_TRANSLATE_NOOP("Menus", "Сохранить таблицу…"));
    Picture4->addAction(saveTable);
    connect(saveTable, &QAction::triggered, this, [this] {
        const QString table = centrifugeTable();
        if (!table.isEmpty())
            SaveTableAs(this, dialogs_, Tr("Files", "Центрифуги Vexlo4.csv"), [&] { return table; });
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
    ComputingStage(dialogs_, MainTitle, CalculationMessage(), [&] { showFrame(frame); });
}

void Form5::showFrame(CentrifugeValues frame)
{
    SetFrameExtents(frame);
    const QSize size = FramePictureSize(frame.W, frame.H);
    v_ = frame;
    points_.clear();
    Picture4->surface().clear();
    Picture4->setOuterSize(size);
    DrawCentrifugeFrame(Picture4->surface(), v_.W, v_.H);
    VScroll1_Change();
    HScroll1_Change();
}

void Form5::startAfresh()
{
    CentrifugeValues frame = v_;
    try {
        frame.Vmax = ParseNumber(Text1->text());
        frame.MV = ParseNumber(Text3->text());
        frame.dvmax = ParseNumber(Text2->text());
        frame.Mdv = ParseNumber(Text4->text());
        showFrame(frame);
        return;
    } catch (const InputError&) {
    } catch (const CalcError&) {
    }
    try {
        showFrame(v_);
    } catch (const CalcError&) {
    }
}

void Form5::numberPoints(QPainter& p) const
{
    if (points_.empty() || v_.MV.value() == 0 || v_.Mdv.value() == 0)
        return;
    const QFontMetrics metrics = Picture4->fontMetrics();
    // Within what the viewport shows of the graph.
    const QRect inside = Picture4->contentsRect() & Picture4->visibleRegion().boundingRect();
    const float bottom = float(-v_.H.value() / 2);
    // A number on a white ground, wholly inside the picture.
    const auto number = [&](QString text, QPointF at, Qt::Alignment align) {
        QRect box = metrics.boundingRect(text).adjusted(-2, 0, 2, 0);
        box.moveTo(align & Qt::AlignHCenter ? int(at.x()) - box.width() / 2 : int(at.x()),
                   int(at.y()) - box.height());
        box.moveLeft(std::clamp(box.left(), inside.left(), std::max(inside.left(), inside.right() - box.width())));
        box.moveTop(std::clamp(box.top(), inside.top(), std::max(inside.top(), inside.bottom() - box.height())));
        p.fillRect(box, QColor(255, 255, 255, 220));
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, text);
    };
    for (const auto& [V, dv] : points_) {
        const float x = float(V / v_.MV.value()), y = float(dv / v_.Mdv.value());
        const QPointF point = Picture4->widgetAt(x, y), left = Picture4->widgetAt(0, y);
        // A point off the graph, which the picture's edge cuts, has no numbers.
        if (!QRectF(Picture4->contentsRect()).adjusted(-4, -4, 4, 4).contains(point))
            continue;
        const QPointF down(point.x(), std::min(Picture4->widgetAt(x, bottom).y(), double(inside.bottom())));
        p.setPen(QPen(QColor(100, 100, 100), 1, Qt::DotLine));
        p.drawLine(point, QPointF(point.x(), down.y()));
        p.drawLine(point, QPointF(left.x(), point.y()));
        number(Tr("Pictures", "%1 м/с").arg(FormatNumber(V)), QPointF(point.x(), down.y() - 2), Qt::AlignHCenter);
        number(FormatNumber(dv), QPointF(left.x() + 3, point.y() - 3), Qt::AlignLeft);
    }
}

// Over the last frame's range and scales, whatever the boxes hold now.
void Form5::Command1_Click()
{
    if (!ReadingStage(dialogs_, MainTitle, [&] { v_.K = BoxNumber(Text5); }))
        return;
    ComputingStage(dialogs_, MainTitle, CalculationMessage(),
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
    if (const Written written = SavePictureNumbered(Picture4->surface(), Text6->text()); !written)
        dialogs_.message(MainTitle, SaveFailure(PictureSaveMessage(), written));
}

void Form5::layoutScaled(double factor)
{
    Picture4->setZoom(factor);
    VScroll1_Change();
    HScroll1_Change();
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

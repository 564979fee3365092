// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form4.h"

#include "core/Messages.h"
#include "core/Texts.h"

#include "Form1.h"

#include "windows/kit/Controls.h"
#include "windows/kit/Dialogs.h"
#include "windows/kit/HandlerStages.h"
#include "windows/kit/Language.h"
#include "windows/kit/TextFile.h"
#include "windows/program/Program.h"
#include "windows/program/WindowScale.h"
#include "windows/run/SoundFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

// A row below the surface: the horizontal scroll bar and three buttons.
constexpr int BarTop = 8100, BarHeight = 255;
constexpr int CopyWidth = 1125, SaveWidth = 1125, TableWidth = 1800;
constexpr int TableLeft = 5595 - TableWidth, SaveLeft = TableLeft - SaveWidth, CopyLeft = SaveLeft - CopyWidth;
// Below the layout, which the window grows by one row: the sound's period
// and its button, at the right as the buttons above.
constexpr int LayoutHeight = 8385, SoundRowHeight = 375, SoundTop = LayoutHeight + 45;
constexpr int SoundWidth = 1695, SoundLeft = 5595 - SoundWidth;
constexpr int PeriodWidth = 495, PeriodLeft = SoundLeft - 60 - PeriodWidth;
constexpr int PeriodLabelWidth = 2100, PeriodLabelLeft = PeriodLeft - 60 - PeriodLabelWidth;

// The order Tab follows: the buttons below the report, left to right, then
// the sound's row below them.
const char* const TabOrder[] = {"cmdCopy", "cmdSave", "cmdTable", "txtSoundPeriod", "cmdSound"};

}  // namespace

Form4::Form4(Program& program)
    : ProgramWindow(program, QT_TRANSLATE_NOOP("Windows", "Отчет Vexlo4"),
                    QRect(11055, 1455, 5595, LayoutHeight + SoundRowHeight)),
      dialogs_(program.dialogs())
{
    picBox = new QFrame(this);
    picBox->setObjectName(QStringLiteral("picBox"));
    picBox->setGeometry(PxRect(0, 0, 5595, 8355));

    // The surface is a tenth wider than its frame, and reaches under the
    // scroll bars, which lie above it.
    picMain = new ReportView(picBox, int(std::lround(1.1 * picBox->width())));
    picMain->move(0, 0);
    KeepOwnGeometry(picMain);  // as large as what is printed, placed by the scroll bars

    vsbScroll = new QScrollBar(Qt::Vertical, picBox);
    vsbScroll->setObjectName(QStringLiteral("vsbScroll"));
    vsbScroll->setGeometry(PxRect(5370, 0, 210, BarTop));

    hsbScroll = new QScrollBar(Qt::Horizontal, picBox);
    hsbScroll->setObjectName(QStringLiteral("hsbScroll"));
    hsbScroll->setGeometry(PxRect(0, BarTop, CopyLeft, BarHeight));

    cmdCopy = Button(picBox, "cmdCopy", QT_TRANSLATE_NOOP("Captions", "Копировать"),
                     {.left = CopyLeft, .top = BarTop, .width = CopyWidth}, BarHeight);
    Describe(cmdCopy, QT_TRANSLATE_NOOP("Captions", "Копировать"),
             QT_TRANSLATE_NOOP("Tooltips", "Копировать текст отчета"), "Ctrl+C");
    cmdSave = Button(picBox, "cmdSave", QT_TRANSLATE_NOOP("Captions", "Сохранить…"),
                     {.left = SaveLeft, .top = BarTop, .width = SaveWidth}, BarHeight);
    Describe(cmdSave, QT_TRANSLATE_NOOP("Captions", "Сохранить…"),
             QT_TRANSLATE_NOOP("Tooltips", "Сохранить текст отчета в файл"), "Ctrl+S");
    cmdTable = Button(picBox, "cmdTable", QT_TRANSLATE_NOOP("Captions", "Сохранить таблицу…"),
                      {.left = TableLeft, .top = BarTop, .width = TableWidth}, BarHeight);
    Describe(cmdTable, QT_TRANSLATE_NOOP("Captions", "Сохранить таблицу…"),
             QT_TRANSLATE_NOOP("Tooltips", "Сохранить таблицу периодов опыта для электронной таблицы (CSV)"));
    Describe(vsbScroll, nullptr, QT_TRANSLATE_NOOP("Tooltips", "Прокрутить отчет по вертикали"));
    Describe(hsbScroll, nullptr, QT_TRANSLATE_NOOP("Tooltips", "Прокрутить отчет по горизонтали"));
    Describe(picMain, nullptr, QT_TRANSLATE_NOOP("Tooltips", "Отчет о последнем опыте или графике"));

    QLabel* periodLabel =
        Label(this, QStringLiteral("LabeltxtSoundPeriod"), QT_TRANSLATE_NOOP("Captions", "Условный период звучит, с"),
              {.left = PeriodLabelLeft, .top = SoundTop + 15, .width = PeriodLabelWidth});
    periodLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtSoundPeriod = Box(this, "txtSoundPeriod", {.left = PeriodLeft, .top = SoundTop, .width = PeriodWidth}, "1");
    periodLabel->setBuddy(txtSoundPeriod);
    Describe(txtSoundPeriod, QT_TRANSLATE_NOOP("Captions", "Условный период звучит, с"),
             QT_TRANSLATE_NOOP("Tooltips", "Сколько секунд звучит один условный период"));
    cmdSound = Button(this, "cmdSound", QT_TRANSLATE_NOOP("Captions", "Сохранить звук…"),
                      {.left = SoundLeft, .top = SoundTop + 15, .width = SoundWidth});
    Describe(cmdSound, QT_TRANSLATE_NOOP("Captions", "Сохранить звук…"),
             QT_TRANSLATE_NOOP("Tooltips", "Сохранить сигнал передатчика (слева) и приемника (справа) в файл WAV"));
    SetReadingOrder(*this, TabOrder);

    for (QWidget* above : {static_cast<QWidget*>(vsbScroll), static_cast<QWidget*>(hsbScroll),
                           static_cast<QWidget*>(cmdCopy), static_cast<QWidget*>(cmdSave),
                           static_cast<QWidget*>(cmdTable)})
        above->raise();

    fitScrollBars();

    // The surface follows the thumb on every change and while it is dragged.
    connect(vsbScroll, &QScrollBar::valueChanged, this, &Form4::vsbScroll_Change);
    connect(vsbScroll, &QScrollBar::sliderMoved, this, &Form4::vsbScroll_Change);
    connect(hsbScroll, &QScrollBar::valueChanged, this, &Form4::hsbScroll_Change);
    connect(hsbScroll, &QScrollBar::sliderMoved, this, &Form4::hsbScroll_Change);
    picMain->installEventFilter(this);
    connect(picMain, &ReportView::contentResized, this, &Form4::fitScrollBars);
    connect(picMain, &ReportView::showRequested, this, &Form4::scrollToShow);
    connect(cmdCopy, &QPushButton::clicked, this, &Form4::cmdCopy_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Form4::cmdSave_Click);
    connect(cmdTable, &QPushButton::clicked, this, &Form4::cmdTable_Click);
    connect(cmdSound, &QPushButton::clicked, this, &Form4::cmdSound_Click);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &Form4::cmdCopy_Click);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &Form4::cmdSave_Click);
    FollowLanguage(picMain, "report", [this] { printAgain(); });
    setLeastSize(QSize(width(), Px(4500)));
}

Form4::~Form4() = default;

QRect Form4::visibleArea() const { return QRect(0, 0, vsbScroll->x(), hsbScroll->y()); }

// The scroll bars reach the whole surface: its bottom and its right edge can
// be brought to the edges of the visible area.
void Form4::fitScrollBars()
{
    const QRect area = visibleArea();
    const QSize content = picMain->contentSize();
    const int line = int(std::lround(picMain->lineSpacing() * picMain->zoom()));
    vsbScroll->setRange(0, std::max(0, content.height() - area.height()));
    vsbScroll->setSingleStep(line);
    vsbScroll->setPageStep(std::max(1, area.height() - line));
    hsbScroll->setRange(0, std::max(0, content.width() - area.width()));
    hsbScroll->setSingleStep(line);
    hsbScroll->setPageStep(std::max(1, area.width() - line));
}

void Form4::layoutScaled(double factor)
{
    // Lower than its layout on a small screen: the page shows less of itself,
    // the rows below it as they are.
    if (const int less = squeeze().height(); factor == 1 && less > 0) {
        picBox->resize(picBox->width(), picBox->height() - less);
        vsbScroll->resize(vsbScroll->width(), vsbScroll->height() - less);
        for (QWidget* below : {static_cast<QWidget*>(hsbScroll), static_cast<QWidget*>(cmdCopy),
                               static_cast<QWidget*>(cmdSave), static_cast<QWidget*>(cmdTable),
                               static_cast<QWidget*>(txtSoundPeriod), static_cast<QWidget*>(cmdSound),
                               findChild<QWidget*>(QStringLiteral("LabeltxtSoundPeriod"))})
            below->move(below->x(), below->y() - less);
    }
    const double down = vsbScroll->maximum() > 0 ? double(vsbScroll->value()) / vsbScroll->maximum() : 0;
    const double across = hsbScroll->maximum() > 0 ? double(hsbScroll->value()) / hsbScroll->maximum() : 0;
    picMain->setZoom(factor);
    fitScrollBars();
    vsbScroll->setValue(int(std::lround(down * vsbScroll->maximum())));
    hsbScroll->setValue(int(std::lround(across * hsbScroll->maximum())));
    vsbScroll_Change();
    hsbScroll_Change();
}

void Form4::clearReport()
{
    picMain->clear();
    again_.clear();
}

void Form4::printToReport(Real y, const QString& text, std::function<QString()> again)
{
    picMain->print(y, text);
    again_.push_back(std::move(again));
}

void Form4::printAgain()
{
    if (std::none_of(again_.begin(), again_.end(), [](const auto& again) { return bool(again); }))
        return;
    const std::vector<ReportPrint> prints = picMain->prints();
    // Where the reader was, as far as the new text reaches.
    const int down = vsbScroll->value(), across = hsbScroll->value();
    picMain->clear();
    for (std::size_t i = 0; i < prints.size(); ++i)
        picMain->print(prints[i].y, again_[i] ? again_[i]() : prints[i].text);
    vsbScroll->setValue(down);
    hsbScroll->setValue(across);
}

// The least scrolling that brings the area in view, its start first where it
// is larger than the view.
void Form4::scrollToShow(const QRect& area)
{
    const QRect view = visibleArea();
    const auto reach = [](QScrollBar* bar, int from, int to, int extent) {
        if (to - bar->value() > extent)
            bar->setValue(to - extent);
        if (from < bar->value())
            bar->setValue(from);
    };
    reach(vsbScroll, area.top(), area.bottom() + 1, view.height());
    reach(hsbScroll, area.left(), area.right() + 1, view.width());
}

void Form4::vsbScroll_Change() { picMain->move(picMain->x(), -vsbScroll->value()); }

void Form4::hsbScroll_Change() { picMain->move(-hsbScroll->value(), picMain->y()); }

void Form4::cmdCopy_Click() { QGuiApplication::clipboard()->setText(picMain->text()); }

void Form4::cmdSave_Click()
{
    SaveTextAs(this, dialogs_, Tr("Files", "Сохранить отчет"), Tr("Files", "Отчет Vexlo4.txt"),
               Tr("Files", "Текст (*.txt);;Все файлы (*)"), [this] { return picMain->text(); });
}

void Form4::cmdTable_Click()
{
    SaveTableAs(this, dialogs_, Tr("Files", "Эксперимент Vexlo4.csv"),
                [this] { return program_.form1().experimentTable(); });
}

double Form4::soundPeriod() const
{
    return BoxNumberRefusing(txtSoundPeriod, [](Real v) {
               return !(v >= ShortestSoundPeriod && v <= LongestSoundPeriod);
           }).value();
}

void Form4::cmdSound_Click()
{
    double seconds = 0;
    if (!ReadingStage(dialogs_, MainTitle, [&] { seconds = soundPeriod(); }))
        return;
    const SoundFile file = program_.form1().soundFile(seconds);
    if (!file.refusal.isEmpty()) {
        dialogs_.message(MainTitle, file.refusal);
        return;
    }
    SaveFileAs(this, dialogs_, Tr("Files", "Сохранить звук"), Tr("Files", "Звук Vexlo4.wav"),
               Tr("Files", "Звук WAV (*.wav);;Все файлы (*)"), [&file] { return file.wav; });
}

// The wheel over the report scrolls it; a sideways wheel or tilt scrolls
// across. A forwarded wheel event goes no further than the scroll bar.
bool Form4::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picMain && event->type() == QEvent::Wheel) {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? hsbScroll : vsbScroll;
        QCoreApplication::sendEvent(bar, event);
        return true;
    }
    return ProgramWindow::eventFilter(watched, event);
}

}  // namespace vexlo

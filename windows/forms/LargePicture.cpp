// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargePicture.h"

#include "Form1.h"
#include "Form3.h"
#include "Form5.h"
#include "RunKeys.h"

#include "windows/kit/Language.h"
#include "windows/kit/TextBox.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "core/GraphFrame.h"
#include "core/GraphSweep.h"
#include "core/NumberText.h"
#include "core/EchoRecord.h"
#include "core/PeriodAnalysis.h"
#include "core/Texts.h"
#include "surfaces/PictureBox.h"

#include <QKeySequence>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace vexlo {

namespace {

// About the refresh interval of a screen.
constexpr int TickMs = 16;
// After a frame that took t to draw and show, the next one comes no sooner
// than this many t later: drawing takes at most a twelfth of the time, and
// from a run that goes as fast as it can (whose caches it also cools) a
// twenty-fifth.
constexpr int FrameShare = 12;
constexpr int UnpacedFrameShare = 25;
// The bar's type: a thirtieth of the window's height, within these bounds.
constexpr int SmallestType = 14, LargestType = 56;
// A point's mark is seen at 6 pixels across at least.
constexpr double LeastMarkRadius = 3;

QString Frequency(Real v)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return Tr("StatusBar", "%1 Гц").arg(locale.toString(v.value(), 'g', 6));
}

const UserScale GraphScale{-21, 17, 20, -1};

// Of the formulas of one hue, the first solid, the next dashed, the third dotted.
struct PatternRow {
    const char* label;
    Qt::PenStyle pattern;
};
const PatternRow Patterns[] = {
    {"4-2", Qt::DashLine}, {"4-5", Qt::DashLine}, {"3-2", Qt::DashLine}, {"2 как 3-2", Qt::DotLine},
};

// The laser curves of «Li+», which are no formulas: what the ions perceive.
constexpr Colour IonsSeeVp = RgbColor(0, 0, 255), IonsSeeVa = RgbColor(0, 255, 0);

// The results a set-up shows in place of an empty picture: a box of a
// window, with what it holds.
struct ResultRow {
    const char* window;
    const char* box;
    const char* caption;
};
const ResultRow ResultBoxes[] = {
    {"Form1", "Text25", QT_TRANSLATE_NOOP("Pictures", "X = V/Vs")},
    {"Form1", "Text28", QT_TRANSLATE_NOOP("Pictures", "Alfa, град")},
    {"Form1", "Text26", QT_TRANSLATE_NOOP("Pictures", "v/v0 (Y)")},
    {"Form1", "Text23", QT_TRANSLATE_NOOP("Pictures", "dL(dv)")},
    {"Form3", "Text13", QT_TRANSLATE_NOOP("Pictures", "v1, Гц")},
    {"Form3", "Text16", QT_TRANSLATE_NOOP("Pictures", "время движения сигнала, с")},
    {"Form3", "Text19", QT_TRANSLATE_NOOP("Pictures", "V/Vsv иона")},
    {"Form5", "Text7", QT_TRANSLATE_NOOP("Pictures", "V ротора, м/с")},
    {"Form5", "Text8", QT_TRANSLATE_NOOP("Pictures", "dv/v точки")},
};

}  // namespace

QString FormulaCaption(FormulaChoice::Formula formula)
{
    switch (formula) {
    case FormulaChoice::Formula::Retarded3:
        return Tr("Tables", "Сорвел (3)");
    case FormulaChoice::Formula::Relativity44:
        return Tr("Tables", "СТО (4-4)");
    case FormulaChoice::Formula::Lorentz2:
        break;
    }
    return Tr("Tables", "Лоренц (2)");
}

Qt::PenStyle CurvePattern(Colour colour)
{
    for (const PatternRow& row : Patterns)
        if (FormulaColour(QString::fromUtf8(row.label)) == colour)
            return row.pattern;
    return Qt::SolidLine;
}

RunLine RunLineOf(const ExperimentState& s, const FormulaChoice& choice)
{
    RunLine line{s.PeriodNo, s.Tcur, s.dt, LastReceivedPeriod(s, choice), choice.formula, std::nullopt};
    if (const std::optional<EchoPeriod> echo = LastEchoPeriod(s)) {
        try {
            line.echo = RunLine::Echo{echo->period, echo->beat, BeatFrequency(echo->reflector, s.v0)};
        } catch (const CalcError&) {
        }
    }
    return line;
}

QString RunLineText(const RunLine& line)
{
    QString text = RunStatusText(line.periodNo, line.Tcur, line.dt, std::nullopt);
    // An echo's frequencies differ from the transmitter's in their last
    // digits: what a radar shows is the beat.
    if (const std::optional<RunLine::Echo>& echo = line.echo)
        text += QStringLiteral("    ") + Tr("StatusBar", "эхо в периоде %1: биения %2    сдвиг у отражателя %3")
                    .arg(echo->period)
                    .arg(Frequency(echo->beat), Frequency(echo->atReflector));
    else if (const std::optional<ReceivedPeriod>& last = line.last)
        text += QStringLiteral("    ") + Tr("StatusBar", "принято в периоде %1: %2    %3: %4")
                    .arg(last->period)
                    .arg(Frequency(last->observed), FormulaCaption(line.formula), Frequency(last->computed));
    return text;
}

QString LargeStatusText(const ExperimentState& s, const FormulaChoice& choice, const std::optional<RunProgress>& run)
{
    if (!run)
        return QString();
    // What the records hold for it, while they are still that run's.
    RunLine line{run->periodNo, run->Tcur, run->dt, std::nullopt, choice.formula, std::nullopt};
    if (s.PeriodNo == run->periodNo) {
        const RunLine now = RunLineOf(s, choice);
        line.last = now.last;
        line.echo = now.echo;
    }
    return RunLineText(line);
}

LargePictureView::LargePictureView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.setCurveStyle([](Colour colour, const UserScale& scale) {
        return scale == GraphScale ? CurvePattern(colour) : Qt::SolidLine;
    });
}

void LargePictureView::refresh()
{
    if (!record_ || !isVisible())
        return;
    const double ratio = devicePixelRatioF();
    image_.setLeastMarkRadius(LeastMarkRadius * ratio);
    const QRect changed = image_.update(*record_, (QSizeF(size()) * ratio).toSize(), palette().color(QPalette::Window));
    if (!changed.isEmpty())
        update(QRectF(QPointF(changed.topLeft()) / ratio, QSizeF(changed.size()) / ratio).toAlignedRect());
}

void LargePictureView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (image_.image().isNull() || image_.image().size() != (QSizeF(size()) * devicePixelRatioF()).toSize()) {
        p.fillRect(event->rect(), palette().color(QPalette::Window));
        return;
    }
    QImage image = image_.image();
    image.setDevicePixelRatio(devicePixelRatioF());
    p.drawImage(event->rect(), image, QRectF(QPointF(event->rect().topLeft()) * devicePixelRatioF(),
                                             QSizeF(event->rect().size()) * devicePixelRatioF()));
}

namespace {
// A line sample as long as four of the legend's lines are high, and the
// room between a column's end and the next.
constexpr int SampleLines = 4, ColumnGap = 2;
}  // namespace

LargeLegend::LargeLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Legend"));
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LargeLegend::setLines(std::vector<LegendLine> lines)
{
    if (lines == lines_)
        return;
    lines_ = std::move(lines);
    setVisible(!lines_.empty());
    updateGeometry();
    update();
}

int LargeLegend::columns(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const LegendLine& line : lines_)
        widest = std::max(widest, metrics.horizontalAdvance(line.name));
    const int column = (SampleLines + ColumnGap) * metrics.height() + widest;
    return std::clamp(width / std::max(1, column), 1, std::max(1, int(lines_.size())));
}

int LargeLegend::heightForWidth(int width) const
{
    const int perColumn = (int(lines_.size()) + columns(width) - 1) / columns(width);
    return perColumn * fontMetrics().height() + fontMetrics().height() / 2;
}

QSize LargeLegend::sizeHint() const { return QSize(width(), heightForWidth(width())); }

void LargeLegend::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height(), count = columns(width());
    const int perColumn = (int(lines_.size()) + count - 1) / count;
    const int columnWidth = width() / count;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const LegendLine& l = lines_[i];
        const int x = int(i) / perColumn * columnWidth + line / 2, y = int(i) % perColumn * line;
        const QColor colour(int(l.colour & 0xFF), int((l.colour >> 8) & 0xFF), int((l.colour >> 16) & 0xFF));
        QPen pen(colour, std::max(2, line / 6), l.pattern, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(x, y + line / 2.0), QPointF(x + (SampleLines - 1) * line, y + line / 2.0));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QPoint(x + SampleLines * line, y + metrics.ascent()), l.name);
    }
}

LargeResults::LargeResults(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Results"));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void LargeResults::setRows(std::vector<std::pair<QString, QString>> rows)
{
    if (rows == rows_)
        return;
    rows_ = std::move(rows);
    update();
}

namespace {

// The widest caption and the widest value of the rows in `font`, and the
// sign between them.
struct ResultColumns {
    int caption = 0, equals = 0, value = 0;
    int width() const { return caption + equals + value; }
};

ResultColumns ColumnsOf(const std::vector<std::pair<QString, QString>>& rows, const QFont& font)
{
    const QFontMetrics metrics(font);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    ResultColumns c;
    c.equals = metrics.horizontalAdvance(QStringLiteral(" = "));
    for (const auto& [caption, value] : rows) {
        c.caption = std::max(c.caption, metrics.horizontalAdvance(caption));
        c.value = std::max(c.value, boldMetrics.horizontalAdvance(value));
    }
    return c;
}

}  // namespace

QFont LargeResults::rowFont() const
{
    QFont f = font();
    if (rows_.empty())
        return f;
    // The rows with a line between each two, and within the place's width.
    int pixels = std::clamp(height() / (2 * int(rows_.size()) + 1), SmallestType, 2 * LargestType);
    for (; pixels > SmallestType; --pixels) {
        f.setPixelSize(pixels);
        if (ColumnsOf(rows_, f).width() <= width() * 19 / 20)
            break;
    }
    f.setPixelSize(pixels);
    return f;
}

void LargeResults::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFont normal = rowFont();
    QFont bold = normal;
    bold.setBold(true);
    const QFontMetrics metrics(normal);
    const ResultColumns columns = ColumnsOf(rows_, normal);
    const int line = metrics.height() * 2;
    int top = (height() - line * int(rows_.size())) / 2 + metrics.height() / 2;
    // The captions to the right of their column, the signs one above the other.
    const int equals = std::max(0, (width() - columns.width()) / 2) + columns.caption;
    p.setPen(palette().color(QPalette::WindowText));
    for (const auto& [caption, value] : rows_) {
        const int baseline = top + metrics.ascent();
        p.setFont(normal);
        p.drawText(QPoint(equals - metrics.horizontalAdvance(caption), baseline), caption);
        p.drawText(QPoint(equals, baseline), QStringLiteral(" = "));
        p.setFont(bold);
        p.drawText(QPoint(equals + columns.equals, baseline), value);
        top += line;
    }
}

LargePicture::LargePicture(Program& program)
    : ProgramWindow(program, QT_TRANSLATE_NOOP("Windows", "Крупно Vexlo4"), QRect(60, 450, 17625, 8505))
{
    // Any size, down to one a class can still read.
    setMinimumSize(320, 200);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Picture = new LargePictureView(this);
    Picture->setRecord(&program_.form1().Picture1->surface().record());
    layout->addWidget(Picture, 1);
    Results = new LargeResults(this);
    Results->hide();
    layout->addWidget(Results, 1);
    Legend = new LargeLegend(this);
    Legend->hide();
    layout->addWidget(Legend);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setAlignment(Qt::AlignCenter);
    Status->setMargin(4);
    // However long its text, the bar never asks for more width than the
    // screen has: it breaks into lines.
    Status->setWordWrap(true);
    Status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(Status);
    Status->hide();  // until there is a run to tell of
    // The words follow a change of the language at once, not at the next frame.
    FollowLanguage(Status, "text", [this] { retext(); });

    auto* full = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(full, &QShortcut::activated, this, &LargePicture::toggleFullScreen);
    // The run's keys, as on the main window's buttons; with no run going on,
    // Esc leaves the whole screen.
    AddRunKeys(*this, program_, [this] {
        if (isFullScreen())
            toggleFullScreen();
    });

    // The bar tells of the run the main window's status bar tells of, at once.
    connect(program_.form1().StatusBar, &RunStatusBar::runShown, this, [this] {
        shownRun_ = program_.form1().StatusBar->lastRun();
        retext();
    });

    screen_.setInterval(TickMs);
    connect(&screen_, &QTimer::timeout, this, &LargePicture::tick);
    tick();
}

std::vector<std::pair<QString, QString>> LargePicture::resultRows() const
{
    Form1& f = program_.form1();
    if (f.pictureInUse())
        return {};
    // The single values only once one is computed: before, the boxes hold what was typed.
    const bool singleValues = !static_cast<TextBox*>(f.Text23)->notYetComputed();
    std::vector<std::pair<QString, QString>> rows;
    for (const ResultRow& r : ResultBoxes) {
        const ProgramWindow* w = program_.window(QString::fromLatin1(r.window));
        const auto* box = w ? w->findChild<TextBox*>(QString::fromLatin1(r.box)) : nullptr;
        if (!box || box->notYetComputed() || (w == &f && !singleValues))
            continue;
        rows.emplace_back(Tr("Pictures", r.caption),
                          program_.readableNumbers() ? ReadableNumber(box->text(), 12) : box->text());
    }
    // The formula of the single values, by its legend's name.
    if (singleValues) {
        const char* label = SampleLabels(f.formulaChoice(), SweptQuantity::ReceiverSpeed).back();
        const QString name = Tr("Pictures", LegendRowOf(QString::fromUtf8(label)).name);
        rows.emplace_back(Tr("Pictures", "формула"), name.section(QStringLiteral(": "), 0, 0));
    }
    return rows;
}

std::vector<LegendLine> LargePicture::legendLines() const
{
    Form1& f = program_.form1();
    std::vector<LegendLine> lines;
    if (!f.pictureIsAGraph())
        return lines;
    for (const LegendRow* row : f.curvesOnPicture())
        lines.push_back({row->colour, CurvePattern(row->colour), Tr("Pictures", row->name)});
    if (f.ionBeamOnPicture()) {
        lines.push_back({IonsSeeVp, CurvePattern(IonsSeeVp),
                         Tr("Pictures", "Li+, не формула: v0p/v0, лазер vp, как его видят ионы")});
        lines.push_back({IonsSeeVa, CurvePattern(IonsSeeVa),
                         Tr("Pictures", "Li+, не формула: v0a/v0, лазер va, как его видят ионы")});
    }
    return lines;
}

void LargePicture::tick()
{
    const bool unpaced = program_.runActive() && program_.form1().StatusBar->pace() == 0;
    const int share = unpaced ? UnpacedFrameShare : FrameShare;
    if (sinceFrame_.isValid() && sinceFrame_.nsecsElapsed() < share * frameCostNs_)
        return;
    QElapsedTimer cost;
    cost.start();
    Form1& f = program_.form1();
    // The main picture may have been given a new surface.
    Picture->setRecord(&f.Picture1->surface().record());
    shownRun_ = f.StatusBar->lastRun();
    retext();
    if (Picture->isVisible())
        Picture->refresh();
    // Showing the last frame took its time after the tick that drew it.
    frameCostNs_ = cost.nsecsElapsed() + showingNs_;
    showingNs_ = 0;
    sinceFrame_.start();
}

void LargePicture::retext()
{
    Form1& f = program_.form1();
    auto rows = program_.runActive() ? std::vector<std::pair<QString, QString>>{} : resultRows();
    Results->setVisible(!rows.empty());
    Picture->setVisible(rows.empty());
    Legend->setLines(rows.empty() ? legendLines() : std::vector<LegendLine>{});
    Results->setRows(std::move(rows));
    const QString text = LargeStatusText(program_.state(), f.formulaChoice(), shownRun_);
    if (text != Status->text()) {
        Status->setText(text);
        Status->setVisible(!text.isEmpty());
        fitType();
    }
}

void LargePicture::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

bool LargePicture::event(QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest)
        return ProgramWindow::event(event);
    QElapsedTimer showing;
    showing.start();
    const bool handled = ProgramWindow::event(event);
    showingNs_ += showing.nsecsElapsed();
    return handled;
}

void LargePicture::fitType()
{
    QFont font = Status->font();
    int pixels = std::clamp(height() / 30, SmallestType, LargestType);
    const int room = width() - 2 * Status->margin() - 8;
    for (; pixels > SmallestType; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(Status->text()) <= room)
            break;
    }
    font.setPixelSize(pixels);
    if (font != Status->font())
        Status->setFont(font);
    QFont legend = Legend->font();
    legend.setPixelSize(std::max(SmallestType, pixels * 4 / 5));
    if (legend != Legend->font()) {
        Legend->setFont(legend);
        Legend->updateGeometry();
    }
}

void LargePicture::resizeEvent(QResizeEvent* event)
{
    ProgramWindow::resizeEvent(event);
    sinceFrame_.invalidate();  // the next tick draws at the new size
    fitType();
}

void LargePicture::followRun(bool running)
{
    if (running || !isVisible()) {
        screen_.stop();
        return;
    }
    screen_.start();
    // Where the run stopped, shown at once.
    showAtOnce();
}

void LargePicture::showAtOnce()
{
    sinceFrame_.invalidate();
    tick();
}

void LargePicture::showEvent(QShowEvent* event)
{
    ProgramWindow::showEvent(event);
    followRun(program_.runActive());
    tick();
}

void LargePicture::hideEvent(QHideEvent* event)
{
    screen_.stop();
    ProgramWindow::hideEvent(event);
}

}  // namespace vexlo

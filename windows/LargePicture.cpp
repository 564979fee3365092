// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargePicture.h"

#include "Form1.h"
#include "Language.h"
#include "Program.h"
#include "RunStatusBar.h"

#include "core/PeriodAnalysis.h"
#include "core/Texts.h"
#include "surfaces/PictureBox.h"

#include <QKeySequence>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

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

QString Frequency(Real v)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return Tr("StatusBar", "%1 Гц").arg(locale.toString(v.value(), 'g', 6));
}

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

RunLine RunLineOf(const ExperimentState& s, const FormulaChoice& choice)
{
    return {s.PeriodNo, s.Tcur, s.dt, LastReceivedPeriod(s, choice), choice.formula};
}

QString RunLineText(const RunLine& line)
{
    QString text = RunStatusText(line.periodNo, line.Tcur, line.dt, std::nullopt);
    if (const std::optional<ReceivedPeriod>& last = line.last)
        text += QStringLiteral("    ") + Tr("StatusBar", "принято в периоде %1: %2    %3: %4")
                    .arg(last->period)
                    .arg(Frequency(last->observed), FormulaCaption(line.formula), Frequency(last->computed));
    return text;
}

QString LargeStatusText(const ExperimentState& s, const FormulaChoice& choice)
{
    return RunLineText(RunLineOf(s, choice));
}

LargePictureView::LargePictureView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LargePictureView::refresh()
{
    if (!record_ || !isVisible())
        return;
    const double ratio = devicePixelRatioF();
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
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setAlignment(Qt::AlignCenter);
    Status->setMargin(4);
    layout->addWidget(Status);
    // The bar's words follow a change of the language at once, not at the next frame.
    FollowLanguage(Status, "text", [this] {
        Status->setText(LargeStatusText(program_.state(), program_.form1().formulaChoice()));
    });

    auto* full = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(full, &QShortcut::activated, this, &LargePicture::toggleFullScreen);
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(leave, &QShortcut::activated, this, [this] {
        if (isFullScreen())
            toggleFullScreen();
    });

    screen_.setInterval(TickMs);
    connect(&screen_, &QTimer::timeout, this, &LargePicture::tick);
    tick();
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
    Picture->refresh();
    const QString text = LargeStatusText(program_.state(), f.formulaChoice());
    if (text != Status->text())
        Status->setText(text);
    // Showing the last frame took its time after the tick that drew it.
    frameCostNs_ = cost.nsecsElapsed() + showingNs_;
    showingNs_ = 0;
    sinceFrame_.start();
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

void LargePicture::resizeEvent(QResizeEvent* event)
{
    ProgramWindow::resizeEvent(event);
    sinceFrame_.invalidate();  // the next tick draws at the new size
    // Type a class can read from the back of the room, growing with the window.
    QFont font = Status->font();
    font.setPixelSize(std::clamp(height() / 30, 14, 56));
    Status->setFont(font);
}

void LargePicture::followRun(bool running)
{
    if (running || !isVisible()) {
        screen_.stop();
        return;
    }
    screen_.start();
    // Where the run stopped, shown at once.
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

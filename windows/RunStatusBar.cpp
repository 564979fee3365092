#include "RunStatusBar.h"

#include "Controls.h"
#include "Language.h"

#include "core/Texts.h"

#include <QLocale>

#include <algorithm>

#include <cmath>

namespace vexlo {

namespace {

// The paces offered, slowest first: at 1000 steps a second one period of the
// example (5000 steps) takes five seconds, at 5000 one second.
const int Paces[] = {1000, 5000, 25000, 0};  // 0: no limit

QLocale UngroupedLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// "5000 шагов/с", "без ограничения".
QString PaceText(int stepsPerSecond)
{
    return stepsPerSecond > 0 ? Tr("StatusBar", "%1 шагов/с").arg(UngroupedLocale().toString(stepsPerSecond))
                              : Tr("StatusBar", "без ограничения");
}

}  // namespace

QString RunStatusText(int periodNo, Real Tcur, Real dt, std::optional<double> stepsPerSecond)
{
    const QLocale locale = UngroupedLocale();
    // As many decimals as the step has: 3 for 1E-3 s, 5 for 1E-5 s.
    const double step = dt.value();
    const int decimals = step > 0 ? std::clamp(int(std::ceil(-std::log10(step) - 1e-9)), 0, 12) : 3;
    QString text = Tr("StatusBar", "Период: %1    T = %2 с")
                       .arg(locale.toString(periodNo), locale.toString(Tcur.value(), 'f', decimals));
    if (stepsPerSecond)
        text += QStringLiteral("    ") + Tr("StatusBar", "%1 шагов/с").arg(locale.toString(std::llround(*stepsPerSecond)));
    return text;
}

RunStatusBar::RunStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);

    RunStatus = new QLabel(this);
    RunStatus->setObjectName(QStringLiteral("RunStatus"));
    addWidget(RunStatus, 1);

    auto* caption = new QLabel(this);
    ShowText(caption, "text", "Captions", QT_TRANSLATE_NOOP("Captions", "Темп:"));
    caption->setObjectName(QStringLiteral("LabelPaceBox"));
    addPermanentWidget(caption);
    PaceBox = new QComboBox(this);
    PaceBox->setObjectName(QStringLiteral("PaceBox"));
    for (const int stepsPerSecond : Paces)
        PaceBox->addItem(PaceText(stepsPerSecond), stepsPerSecond);
    FollowLanguage(PaceBox, "items", [this] {
        for (int i = 0; i < PaceBox->count(); ++i)
            PaceBox->setItemText(i, PaceText(PaceBox->itemData(i).toInt()));
    });
    Describe(PaceBox, QT_TRANSLATE_NOOP("Captions", "Темп:"),
             QT_TRANSLATE_NOOP("Tooltips", "Темп опыта: шагов модели в секунду; шаги и результаты от него не зависят"));
    choosePace(0);
    addPermanentWidget(PaceBox);

    connect(PaceBox, &QComboBox::currentIndexChanged, this, [this] { emit paceChosen(pace()); });
}

int RunStatusBar::pace() const { return PaceBox->currentData().toInt(); }

void RunStatusBar::choosePace(int stepsPerSecond)
{
    if (const int index = PaceBox->findData(stepsPerSecond); index >= 0)
        PaceBox->setCurrentIndex(index);
}

void RunStatusBar::showRun(int periodNo, Real Tcur, Real dt, std::optional<double> stepsPerSecond)
{
    FollowLanguage(RunStatus, "text", [=, this] { RunStatus->setText(RunStatusText(periodNo, Tcur, dt, stepsPerSecond)); });
}

void RunStatusBar::showLastPeriodReached(int periodNo, Real Tcur, Real dt)
{
    FollowLanguage(RunStatus, "text", [=, this] {
        RunStatus->setText(RunStatusText(periodNo, Tcur, dt, std::nullopt) + QStringLiteral("    ") +
                           Tr("StatusBar", "достигнут последний период"));
    });
}

}  // namespace vexlo

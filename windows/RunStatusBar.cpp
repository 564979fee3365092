#include "RunStatusBar.h"

#include <QLocale>

#include <algorithm>

#include <cmath>

namespace vexlo {

namespace {

// The paces offered, slowest first: at 1000 steps a second one period of the
// example (5000 steps) takes five seconds, at 5000 one second.
struct PaceRow {
    const char* caption;
    int stepsPerSecond;  // 0: no limit
};

const PaceRow Paces[] = {
    {"1000 шагов/с", 1000},
    {"5000 шагов/с", 5000},
    {"25000 шагов/с", 25000},
    {"без ограничения", 0},
};

QLocale UngroupedLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

QString RunStatusText(int periodNo, Real Tcur, Real dt, std::optional<double> stepsPerSecond)
{
    const QLocale locale = UngroupedLocale();
    // As many decimals as the step has: 3 for 1E-3 s, 5 for 1E-5 s.
    const double step = dt.value();
    const int decimals = step > 0 ? std::clamp(int(std::ceil(-std::log10(step) - 1e-9)), 0, 12) : 3;
    QString text = QStringLiteral("Период: %1    T = %2 с").arg(locale.toString(periodNo),
                                                                    locale.toString(Tcur.value(), 'f', decimals));
    if (stepsPerSecond)
        text += QStringLiteral("    %1 шагов/с").arg(locale.toString(std::llround(*stepsPerSecond)));
    return text;
}

RunStatusBar::RunStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);

    RunStatus = new QLabel(this);
    RunStatus->setObjectName(QStringLiteral("RunStatus"));
    addWidget(RunStatus, 1);

    auto* caption = new QLabel(QStringLiteral("Темп:"), this);
    caption->setObjectName(QStringLiteral("LabelPaceBox"));
    addPermanentWidget(caption);
    PaceBox = new QComboBox(this);
    PaceBox->setObjectName(QStringLiteral("PaceBox"));
    for (const PaceRow& p : Paces)
        PaceBox->addItem(QString::fromUtf8(p.caption), p.stepsPerSecond);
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
    RunStatus->setText(RunStatusText(periodNo, Tcur, dt, stepsPerSecond));
}

void RunStatusBar::showLastPeriodReached(int periodNo, Real Tcur, Real dt)
{
    RunStatus->setText(RunStatusText(periodNo, Tcur, dt, std::nullopt) +
                       QStringLiteral("    достигнут последний период"));
}

}  // namespace vexlo

#include "RunStatusBar.h"

#include "core/SoundSignal.h"

#include <QLocale>
#include <QSettings>
#include <QStandardItemModel>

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

// Who is heard, as the list offers it.
struct ChannelsRow {
    const char* caption;
    const char* tip;
    SoundChannels channels;
};

const ChannelsRow Channels[] = {
    {"приемник", "Слышен сигнал приемника", SoundChannels::Receiver},
    {"передатчик", "Слышен сигнал передатчика", SoundChannels::Transmitter},
    {"оба", "Передатчик слева, приемник справа", SoundChannels::Both},
    {"вместе", "Передатчик и приемник вместе: слышны биения", SoundChannels::Mixed},
};

// The tones the transmitter can be heard at; 0 for its own frequency.
struct ToneRow {
    const char* caption;
    double hz;
};

const ToneRow Tones[] = {
    {"220 Гц", 220},
    {"440 Гц", ReferenceTone},
    {"880 Гц", 880},
    {"истинная частота", 0},
};
constexpr int TruePitchItem = 3;

QLocale UngroupedLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

std::vector<int> OfferedPaces()
{
    std::vector<int> out;
    for (const PaceRow& p : Paces)
        out.push_back(p.stepsPerSecond);
    return out;
}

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
    SeriesProgress = new QProgressBar(this);
    SeriesProgress->setObjectName(QStringLiteral("SeriesProgress"));
    SeriesProgress->setTextVisible(false);
    SeriesProgress->setFixedWidth(160);
    addWidget(SeriesProgress);
    SeriesProgress->hide();

    // Buttons as wide as their captions: the bar is shared with the run's
    // progress, its sound and its pace.
    FitButton = new QToolButton(this);
    FitButton->setText(QStringLiteral("Вписать"));
    FitButton->setObjectName(QStringLiteral("FitButton"));
    FitButton->setToolTip(QStringLiteral("Масштаб рисунка, при котором пути источника и приемника до конца "
                                         "периода с этим номером видны целиком"));
    addPermanentWidget(FitButton);
    auto* fitCaption = new QLabel(QStringLiteral("до"), this);
    fitCaption->setToolTip(QStringLiteral("до конца периода с этим номером"));
    fitCaption->setObjectName(QStringLiteral("LabelFitPeriod"));
    addPermanentWidget(fitCaption);
    FitPeriod = new QLineEdit(QStringLiteral("20"), this);
    FitPeriod->setObjectName(QStringLiteral("FitPeriod"));
    FitPeriod->setFixedWidth(FitPeriod->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    addPermanentWidget(FitPeriod);
    LargeButton = new QToolButton(this);
    LargeButton->setText(QStringLiteral("Крупно"));
    LargeButton->setObjectName(QStringLiteral("LargeButton"));
    LargeButton->setToolTip(QStringLiteral("Рисунок крупно, для проектора (F11 — на весь экран)"));
    addPermanentWidget(LargeButton);
    SoundCheck = new QCheckBox(QStringLiteral("Звук"), this);
    SoundCheck->setObjectName(QStringLiteral("SoundCheck"));
    SoundCheck->setToolTip(QStringLiteral("Слышать эксперимент, идущий в заданном темпе"));
    addPermanentWidget(SoundCheck);
    SoundChoice = new QComboBox(this);
    SoundChoice->setObjectName(QStringLiteral("SoundChoice"));
    for (const ChannelsRow& c : Channels) {
        SoundChoice->addItem(QString::fromUtf8(c.caption), int(c.channels));
        SoundChoice->setItemData(SoundChoice->count() - 1, QString::fromUtf8(c.tip), Qt::ToolTipRole);
    }
    addPermanentWidget(SoundChoice);
    SoundTone = new QComboBox(this);
    SoundTone->setObjectName(QStringLiteral("SoundTone"));
    SoundTone->setToolTip(QStringLiteral("Частота, на которой слышен передатчик; все частоты - в том же отношении"));
    for (const ToneRow& t : Tones)
        SoundTone->addItem(QString::fromUtf8(t.caption), t.hz);
    SoundTone->setCurrentIndex(SoundTone->findData(ReferenceTone));
    offerTruePitch(false);
    addPermanentWidget(SoundTone);
    connect(SoundCheck, &QCheckBox::toggled, this, &RunStatusBar::soundChosen);
    connect(SoundChoice, &QComboBox::currentIndexChanged, this, &RunStatusBar::soundChosen);
    connect(SoundTone, &QComboBox::currentIndexChanged, this, &RunStatusBar::soundChosen);
    connect(SoundTone, &QComboBox::activated, this, [this](int index) { preferTruePitch_ = index == TruePitchItem; });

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

SoundChannels RunStatusBar::soundChannels() const { return SoundChannels(SoundChoice->currentData().toInt()); }

double RunStatusBar::transmitterTone(const ExperimentState& s) const
{
    const double hz = SoundTone->currentData().toDouble();
    if (hz > 0)
        return hz;
    return TruePitch(s).value_or(ReferenceTone);
}

void RunStatusBar::offerTruePitch(bool audible)
{
    auto* model = qobject_cast<QStandardItemModel*>(SoundTone->model());
    model->item(TruePitchItem)->setEnabled(audible);
    if (audible && preferTruePitch_)
        SoundTone->setCurrentIndex(TruePitchItem);
    else if (!audible && SoundTone->currentIndex() == TruePitchItem)
        SoundTone->setCurrentIndex(SoundTone->findData(ReferenceTone));
}

void RunStatusBar::disableSound(const QString& note)
{
    SoundCheck->setEnabled(false);
    SoundChoice->setEnabled(false);
    SoundCheck->setToolTip(note);
    RunStatus->setText(note);  // until a run shows how far it has come
}

void RunStatusBar::rememberSound()
{
    QSettings settings(QStringLiteral("vexlo4"), QStringLiteral("vexlo4"));
    if (SoundCheck->isEnabled())
        SoundCheck->setChecked(settings.value(QStringLiteral("sound/on"), false).toBool());
    if (const int i = SoundChoice->findData(settings.value(QStringLiteral("sound/channels"), 0).toInt()); i >= 0)
        SoundChoice->setCurrentIndex(i);
    const double tone = settings.value(QStringLiteral("sound/tone"), ReferenceTone).toDouble();
    preferTruePitch_ = tone == 0;
    if (const int i = SoundTone->findData(tone); i >= 0 && i != TruePitchItem)
        SoundTone->setCurrentIndex(i);

    // What the user does, never what the program sets.
    const auto save = [](const char* key, const QVariant& value) {
        QSettings(QStringLiteral("vexlo4"), QStringLiteral("vexlo4")).setValue(QLatin1String(key), value);
    };
    connect(SoundCheck, &QCheckBox::clicked, this, [save](bool on) { save("sound/on", on); });
    connect(SoundChoice, &QComboBox::activated, this,
            [this, save](int i) { save("sound/channels", SoundChoice->itemData(i)); });
    connect(SoundTone, &QComboBox::activated, this, [this, save](int i) { save("sound/tone", SoundTone->itemData(i)); });
}
void RunStatusBar::showSeries(int done, int points)
{
    const QLocale locale = UngroupedLocale();
    RunStatus->setText(QStringLiteral("Серия: %1 из %2").arg(locale.toString(done), locale.toString(points)));
    SeriesProgress->setRange(0, points);
    SeriesProgress->setValue(done);
    SeriesProgress->show();
}

void RunStatusBar::endSeries() { SeriesProgress->hide(); }

void RunStatusBar::showLastPeriodReached(int periodNo, Real Tcur, Real dt)
{
    RunStatus->setText(RunStatusText(periodNo, Tcur, dt, std::nullopt) +
                       QStringLiteral("    достигнут последний период"));
}

}  // namespace vexlo

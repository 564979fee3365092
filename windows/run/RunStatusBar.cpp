// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunStatusBar.h"

#include "windows/kit/ChoiceBox.h"
#include "windows/kit/Controls.h"
#include "windows/kit/Language.h"

#include "core/SoundSignal.h"
#include "core/Texts.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QSettings>
#include <QStandardItemModel>

#include <algorithm>

#include <cmath>

namespace vexlo {

namespace {

// The paces offered, slowest first: at 1000 steps a second one period of the
// example (5000 steps) takes five seconds, at 5000 one second.
const int Paces[] = {1000, 5000, 25000, 0};  // 0: no limit

// Who is heard, as the list offers it.
struct ChannelsRow {
    const char* caption;
    const char* tip;
    SoundChannels channels;
};

const ChannelsRow Channels[] = {
    {QT_TRANSLATE_NOOP("StatusBar", "приемник"), QT_TRANSLATE_NOOP("Tooltips", "Слышен сигнал приемника"),
     SoundChannels::Receiver},
    {QT_TRANSLATE_NOOP("StatusBar", "передатчик"), QT_TRANSLATE_NOOP("Tooltips", "Слышен сигнал передатчика"),
     SoundChannels::Transmitter},
    {QT_TRANSLATE_NOOP("StatusBar", "оба"), QT_TRANSLATE_NOOP("Tooltips", "Передатчик слева, приемник справа"),
     SoundChannels::Both},
    {QT_TRANSLATE_NOOP("StatusBar", "вместе"),
     QT_TRANSLATE_NOOP("Tooltips", "Передатчик и приемник вместе: слышны биения"), SoundChannels::Mixed},
};

// The tones the transmitter can be heard at; 0 for its own frequency.
struct ToneRow {
    const char* caption;
    double hz;
};

const ToneRow Tones[] = {
    {QT_TRANSLATE_NOOP("StatusBar", "220 Гц"), 220},
    {QT_TRANSLATE_NOOP("StatusBar", "440 Гц"), ReferenceTone},
    {QT_TRANSLATE_NOOP("StatusBar", "880 Гц"), 880},
    {QT_TRANSLATE_NOOP("StatusBar", "истинная частота"), 0},
};
constexpr int TruePitchItem = 3;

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

template <class Control>
Control* RunStatusBar::captioned(const Row& row)
{
    auto* control = new Control(this);
    ShowText(control, "text", "Captions", row.caption);
    Describe(control, row.caption, row.tip);
    return control;
}

std::vector<int> OfferedPaces() { return std::vector<int>(std::begin(Paces), std::end(Paces)); }

QString RunStatusText(int periodNo, Real Tcur, Real dt, std::optional<double> stepsPerSecond)
{
    const QLocale locale = UngroupedLocale();
    // As many decimals as the step has: 3 for 1E-3 s, 5 for 1E-5 s.
    const double step = dt.value();
    const int decimals = step > 0 ? std::clamp(int(std::ceil(-std::log10(step) - 1e-9)), 0, 12) : 3;
    QString text = Tr("StatusBar", "Период: %1    T = %2 с")
                       .arg(locale.toString(periodNo), locale.toString(Tcur.value(), 'f', decimals));
    if (stepsPerSecond)
        text +=
            QStringLiteral("    ") + Tr("StatusBar", "%1 шагов/с").arg(locale.toString(std::llround(*stepsPerSecond)));
    return text;
}

std::span<const RunStatusBar::Row> RunStatusBar::Rows()
{
    // Buttons as wide as their captions: the bar is shared with the run's
    // progress, its sound and its pace.
    static const Row rows[] = {
        {"FitButton", QT_TRANSLATE_NOOP("Captions", "Вписать"),
         QT_TRANSLATE_NOOP("Tooltips", "Масштаб рисунка, при котором пути источника и приемника до конца "
                                       "периода с этим номером видны целиком"),
         [](RunStatusBar& bar, const Row& row) -> QWidget* { return bar.FitButton = bar.captioned<QToolButton>(row); }},
        {"LabelFitPeriod", QT_TRANSLATE_NOOP("Captions", "до"),
         QT_TRANSLATE_NOOP("Tooltips", "до конца периода с этим номером"),
         [](RunStatusBar& bar, const Row& row) -> QWidget* {
             auto* caption = new QLabel(&bar);
             ShowText(caption, "text", "Captions", row.caption);
             ShowText(caption, "toolTip", "Tooltips", row.tip);
             return caption;
         }},
        {"FitPeriod", QT_TRANSLATE_NOOP("Captions", "до"),
         QT_TRANSLATE_NOOP("Tooltips", "Номер периода, до конца которого пути тел должны быть видны"),
         [](RunStatusBar& bar, const Row& row) -> QWidget* {
             bar.FitPeriod = new QLineEdit(QStringLiteral("20"), &bar);
             bar.FitPeriod->setFixedWidth(bar.FitPeriod->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
             Describe(bar.FitPeriod, row.caption, row.tip);
             return bar.FitPeriod;
         }},
        {"LargeButton", QT_TRANSLATE_NOOP("Captions", "Крупно"),
         QT_TRANSLATE_NOOP("Tooltips", "Рисунок крупно, для проектора (F11 — на весь экран)"),
         [](RunStatusBar& bar, const Row& row) -> QWidget* {
             return bar.LargeButton = bar.captioned<QToolButton>(row);
         }},
        {"SignalButton", QT_TRANSLATE_NOOP("Captions", "Сигнал"),
         QT_TRANSLATE_NOOP("Tooltips", "Сигнал приемника: принятое колебание и частота каждого периода"),
         [](RunStatusBar& bar, const Row& row) -> QWidget* {
             return bar.SignalButton = bar.captioned<QToolButton>(row);
         }},
        {"SoundCheck", QT_TRANSLATE_NOOP("Captions", "Звук"),
         QT_TRANSLATE_NOOP("Tooltips", "Слышать эксперимент, идущий в заданном темпе"),
         [](RunStatusBar& bar, const Row& row) -> QWidget* { return bar.SoundCheck = bar.captioned<QCheckBox>(row); }},
        {"SoundChoice", nullptr, QT_TRANSLATE_NOOP("Tooltips", "Чей сигнал слышен: приемника, передатчика или обоих"),
         [](RunStatusBar& bar, const Row& row) -> QWidget* { return bar.makeSoundChoice(row); }},
        {"SoundTone", nullptr,
         QT_TRANSLATE_NOOP("Tooltips", "Частота, на которой слышен передатчик; все частоты — в том же отношении"),
         [](RunStatusBar& bar, const Row& row) -> QWidget* { return bar.makeSoundTone(row); }},
        {"LabelPaceBox", QT_TRANSLATE_NOOP("Captions", "Темп:"), nullptr,
         [](RunStatusBar& bar, const Row& row) -> QWidget* {
             auto* caption = new QLabel(&bar);
             ShowText(caption, "text", "Captions", row.caption);
             return caption;
         }},
        {"PaceBox", QT_TRANSLATE_NOOP("Captions", "Темп:"),
         QT_TRANSLATE_NOOP("Tooltips", "Темп опыта: шагов модели в секунду; шаги и результаты от него не зависят"),
         [](RunStatusBar& bar, const Row& row) -> QWidget* { return bar.makePaceBox(row); }},
    };
    return rows;
}

RunStatusBar::RunStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);

    RunStatus = new ElidedLabel(this);
    RunStatus->setObjectName(QStringLiteral("RunStatus"));
    addWidget(RunStatus, 1);
    SeriesProgress = new QProgressBar(this);
    SeriesProgress->setObjectName(QStringLiteral("SeriesProgress"));
    SeriesProgress->setTextVisible(false);
    SeriesProgress->setFixedWidth(160);
    addWidget(SeriesProgress);
    SeriesProgress->hide();

    // A set-up leaves the bar's controls alone: whether a run is heard is the
    // computer's choice, not the lesson's, and the period to fit a moment's;
    // the pace it holds by itself.
    for (const Row& row : Rows()) {
        QWidget* control = row.make(*this, row);
        control->setObjectName(QLatin1String(row.name));
        MarkSetupRole(control, SetupRole::LeftAlone);
        addPermanentWidget(control);
    }

    // A label names the control beside it for a screen reader.
    findChild<QLabel*>(QStringLiteral("LabelFitPeriod"))->setBuddy(FitPeriod);
    findChild<QLabel*>(QStringLiteral("LabelPaceBox"))->setBuddy(PaceBox);

    connect(SoundCheck, &QCheckBox::toggled, this, &RunStatusBar::soundChosen);
    connect(SoundChoice, &QComboBox::currentIndexChanged, this, &RunStatusBar::soundChosen);
    connect(SoundTone, &QComboBox::currentIndexChanged, this, &RunStatusBar::soundChosen);
    connect(SoundTone, &QComboBox::activated, this, [this](int index) { preferTruePitch_ = index == TruePitchItem; });
    connect(PaceBox, &QComboBox::currentIndexChanged, this, [this] { emit paceChosen(pace()); });
}

QComboBox* RunStatusBar::makeSoundChoice(const Row& row)
{
    SoundChoice = new ChoiceBox(this);
    for (const ChannelsRow& c : Channels)
        SoundChoice->addItem(QString(), int(c.channels));
    FollowLanguage(SoundChoice, "items", [this] {
        for (int i = 0; i < SoundChoice->count(); ++i) {
            SoundChoice->setItemText(i, Tr("StatusBar", Channels[i].caption));
            SoundChoice->setItemData(i, Tr("Tooltips", Channels[i].tip), Qt::ToolTipRole);
        }
    });
    Describe(SoundChoice, row.caption, row.tip);
    return SoundChoice;
}

QComboBox* RunStatusBar::makeSoundTone(const Row& row)
{
    SoundTone = new ChoiceBox(this);
    Describe(SoundTone, row.caption, row.tip);
    for (const ToneRow& t : Tones)
        SoundTone->addItem(QString(), t.hz);
    FollowLanguage(SoundTone, "items", [this] {
        for (int i = 0; i < SoundTone->count(); ++i)
            SoundTone->setItemText(i, Tr("StatusBar", Tones[i].caption));
    });
    SoundTone->setCurrentIndex(SoundTone->findData(ReferenceTone));
    offerTruePitch(false);
    // As wide as a tone ("440 Гц"), not as the longest choice: the bar is
    // narrow; the open list is as wide as its longest item, and the closed
    // one as the true frequency while that is chosen, so that it reads whole.
    SoundTone->setMinimumContentsLength(6);
    const auto fitTone = [this] {
        SoundTone->setSizeAdjustPolicy(SoundTone->currentIndex() == TruePitchItem
                                           ? QComboBox::AdjustToContents
                                           : QComboBox::AdjustToMinimumContentsLengthWithIcon);
    };
    fitTone();
    connect(SoundTone, &QComboBox::currentIndexChanged, this, fitTone);
    SoundTone->view()->setTextElideMode(Qt::ElideNone);
    FollowLanguage(SoundTone->view(), "minimumWidth", [this] {
        SoundTone->view()->setMinimumWidth(SoundTone->view()->sizeHintForColumn(0) + 8);
    });
    return SoundTone;
}

QComboBox* RunStatusBar::makePaceBox(const Row& row)
{
    PaceBox = new ChoiceBox(this);
    for (const int stepsPerSecond : Paces)
        PaceBox->addItem(PaceText(stepsPerSecond), stepsPerSecond);
    FollowLanguage(PaceBox, "items", [this] {
        for (int i = 0; i < PaceBox->count(); ++i)
            PaceBox->setItemText(i, PaceText(PaceBox->itemData(i).toInt()));
    });
    Describe(PaceBox, row.caption, row.tip);
    choosePace(0);
    return PaceBox;
}

int RunStatusBar::pace() const { return PaceBox->currentData().toInt(); }

void RunStatusBar::choosePace(int stepsPerSecond)
{
    if (const int index = PaceBox->findData(stepsPerSecond); index >= 0)
        PaceBox->setCurrentIndex(index);
}

void RunStatusBar::showRun(int periodNo, Real Tcur, Real dt, std::optional<double> stepsPerSecond)
{
    lastRun_ = RunProgress{periodNo, Tcur, dt};
    FollowLanguage(RunStatus, "text",
                   [=, this] { RunStatus->setText(RunStatusText(periodNo, Tcur, dt, stepsPerSecond)); });
    emit runShown();
}

void RunStatusBar::forgetRun()
{
    lastRun_.reset();
    emit runShown();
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

void RunStatusBar::disableSound(QString (*note)())
{
    SoundCheck->setEnabled(false);
    SoundChoice->setEnabled(false);
    FollowLanguage(SoundCheck, "description", [this, note] {
        SoundCheck->setAccessibleName(Tr("Captions", "Звук"));
        SoundCheck->setToolTip(note());
        SoundCheck->setAccessibleDescription(note());
    });
    // Until a run shows how far it has come.
    FollowLanguage(RunStatus, "text", [this, note] { RunStatus->setText(note()); });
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
    FollowLanguage(RunStatus, "text", [=, this] {
        RunStatus->setText(Tr("StatusBar", "Серия: %1 из %2").arg(locale.toString(done), locale.toString(points)));
    });
    SeriesProgress->setRange(0, points);
    SeriesProgress->setValue(done);
    SeriesProgress->show();
}

void RunStatusBar::endSeries() { SeriesProgress->hide(); }

void RunStatusBar::showLastPeriodReached(int periodNo, Real Tcur, Real dt)
{
    lastRun_ = RunProgress{periodNo, Tcur, dt};
    FollowLanguage(RunStatus, "text", [=, this] {
        RunStatus->setText(RunStatusText(periodNo, Tcur, dt, std::nullopt) + QStringLiteral("    ") +
                           Tr("StatusBar", "достигнут последний период"));
    });
    emit runShown();
}

}  // namespace vexlo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/ExperimentHost.h"
#include "windows/forms/Form1.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/run/RunSound.h"
#include "windows/run/RunStatusBar.h"

#include "core/SoundSignal.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/Locale.h"

#include <QLayout>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::ScopedLocale;

std::string Str(const QString& s) { return s.toStdString(); }

// A sound device that plays nothing and tells what it was asked.
class FakeOutput : public SoundOutput {
public:
    bool hasDevice() const override { return true; }
    void play(std::shared_ptr<ToneGenerator> g) override
    {
        ++plays;
        generator = std::move(g);
    }
    void stop() override { ++stops; }
    void fail() { emit failed(); }

    int plays = 0, stops = 0;
    std::shared_ptr<ToneGenerator> generator;
};

// The program with a sound device, "Звук" on, the example set up.
struct SoundRun : ::testing::Test {
    ScopedLocale locale{"ru_RU"};
    RecordedDialogs dialogs;
    FakeOutput* output = new FakeOutput;
    Program program{dialogs, std::unique_ptr<SoundOutput>(output)};
    Form1& f = program.form1();
    ExperimentState& s = program.state();
    const ToneGenerator* generator = nullptr;

    SoundRun()
    {
        program.start();
        f.StatusBar->SoundCheck->click();
        f.Command13->click();
    }

    // Runs from "Начать эксперимент" until `stop` holds at a yield, calling
    // `each` at every yield before.
    void runUntil(const std::function<bool()>& stop, const std::function<void()>& each = {})
    {
        SetYieldHook([&] {
            if (each)
                each();
            if (stop())
                f.Command2->click();
        });
        f.Command1->click();
        SetYieldHook({});
    }
};

// The tone of the last complete period, as the report would give it.
double LastPeriodTone(const ExperimentState& s, double toneHz)
{
    for (int i = s.PeriodNo - 1; i >= 1; --i)
        if (s.Tk1[i] > s.Tk1[i - 1])
            return HeardFrequency(toneHz, s.T00.value(), (s.Tk1[i] - s.Tk1[i - 1]).value());
    return 0;
}

TEST_F(SoundRun, APacedRunIsHeardAndEachReceivedPeriodsToneFollowsTheAnimation)
{
    f.StatusBar->choosePace(25000);
    std::vector<std::pair<int, double>> tones;  // the receiver's tone at each new period number
    runUntil([&] { return s.PeriodNo >= 4; },
             [&] {
                 ASSERT_EQ(output->plays, 1);
                 ASSERT_TRUE(output->generator->playing());
                 if (tones.empty() || tones.back().first != s.PeriodNo)
                     tones.emplace_back(s.PeriodNo, output->generator->receiver());
             });
    // Nothing is received before period 1 is whole (PeriodNo 3); then each
    // reception brings the tone of the period it completes.
    ASSERT_EQ(tones.size(), 4u);
    EXPECT_EQ(tones[0], std::make_pair(1, 0.0));
    EXPECT_EQ(tones[1], std::make_pair(2, 0.0));
    EXPECT_EQ(tones[2].first, 3);
    EXPECT_DOUBLE_EQ(tones[2].second, HeardFrequency(440, 5, (s.Tk1[1] - s.Tk1[0]).value()));
    EXPECT_DOUBLE_EQ(tones[3].second, HeardFrequency(440, 5, (s.Tk1[2] - s.Tk1[1]).value()));
    EXPECT_GT(tones[2].second, 440 * 1.2);  // the source comes nearer: higher
    EXPECT_EQ(output->generator->transmitter(), 440);
    EXPECT_EQ(output->generator->channels(), SoundChannels::Receiver);
    // The run over, the sound fades out.
    EXPECT_FALSE(output->generator->playing());
    EXPECT_EQ(output->stops, 1);
    EXPECT_TRUE(dialogs.entries().empty());
}

TEST_F(SoundRun, UnpacedRunsAndQuestionsAreSilentAndTheChoicesApplyAtOnce)
{
    // Without a pace, nothing is played.
    f.StatusBar->choosePace(0);
    runUntil([&] { return s.PeriodNo >= 3; });
    EXPECT_EQ(output->plays, 0);

    // Paced, in manual mode: each received period asks, and the sound waits
    // with the question.
    f.StatusBar->choosePace(25000);
    f.Check1->click();
    ASSERT_FALSE(f.Check1->isChecked());
    std::vector<bool> playingAtQuestions;
    dialogs.setListener([&](const RecordedDialogs::Entry&) { playingAtQuestions.push_back(output->generator->playing()); });
    dialogs.queueAnswers(Dialogs::Yes, 2);  // the third question is answered No
    bool switched = false;
    runUntil([] { return false; }, [&] {
        // A change of the choices during the run reaches the sound at once.
        if (s.PeriodNo == 3 && !switched) {
            switched = true;
            f.StatusBar->SoundChoice->setCurrentIndex(2);
            f.StatusBar->SoundTone->setCurrentIndex(2);
            EXPECT_EQ(output->generator->channels(), SoundChannels::Both);
            EXPECT_EQ(output->generator->transmitter(), 880);
            EXPECT_DOUBLE_EQ(output->generator->receiver(), LastPeriodTone(s, 880));
            EXPECT_TRUE(output->generator->playing());
        }
    });
    dialogs.setListener({});
    EXPECT_TRUE(switched);
    EXPECT_EQ(playingAtQuestions, std::vector<bool>(3, false));
    EXPECT_EQ(output->plays, 3);  // at the start and after each Yes
    EXPECT_FALSE(output->generator->playing());

    // "Звук" turned off during a run: silent from then on.
    f.Check1->click();
    runUntil([&] { return s.PeriodNo >= 2; }, [&] {
        if (f.StatusBar->SoundCheck->isChecked())
            f.StatusBar->SoundCheck->click();
        EXPECT_FALSE(output->generator->playing());
    });
}

// What a run leaves: its records, its report and the status of the sound.
struct Outcome {
    int PeriodNo;
    std::vector<double> Tk1;
    QStringList report;
};

Outcome Record(Program& program)
{
    Outcome o{program.state().PeriodNo, {}, {}};
    for (int i = 0; i <= 100; ++i)
        o.Tk1.push_back(program.state().Tk1[i].value());
    for (const ReportPrint& p : program.report().prints())
        o.report << QString::number(p.y) + p.text;
    return o;
}

TEST_F(SoundRun, ADeviceThatFailsDuringARunDisablesTheSoundAndChangesNothingElse)
{
    f.StatusBar->choosePace(25000);
    f.Check5->click();
    bool failed = false;
    long steps = 0;
    runUntil([&] { return ++steps == 16000; }, [&] {
        if (s.PeriodNo == 2 && !failed) {
            failed = true;
            output->fail();
        }
    });
    ASSERT_TRUE(failed);
    EXPECT_FALSE(f.StatusBar->SoundCheck->isEnabled());
    EXPECT_FALSE(f.StatusBar->SoundChoice->isEnabled());
    EXPECT_EQ(Str(f.StatusBar->SoundCheck->toolTip()), Str(SoundDeviceFailedNote()));
    EXPECT_EQ(output->plays, 1);
    EXPECT_FALSE(output->generator->playing());
    EXPECT_TRUE(dialogs.entries().empty());

    // The same run without any sound.
    RecordedDialogs quietDialogs;
    Program quiet(quietDialogs);
    quiet.start();
    quiet.form1().StatusBar->choosePace(25000);
    quiet.form1().Check5->click();
    quiet.form1().Command13->click();
    steps = 0;
    SetYieldHook([&] {
        if (++steps == 16000)
            quiet.form1().Command2->click();
    });
    quiet.form1().Command1->click();
    SetYieldHook({});
    const Outcome heard = Record(program), silent = Record(quiet);
    EXPECT_EQ(heard.PeriodNo, silent.PeriodNo);
    EXPECT_EQ(heard.Tk1, silent.Tk1);
    EXPECT_EQ(heard.report, silent.report);
    EXPECT_GE(heard.PeriodNo, 4);
}

TEST_F(SoundRun, TheTrueFrequencyIsOfferedWhileTheTransmitterIsAudible)
{
    QComboBox* tone = f.StatusBar->SoundTone;
    const auto offered = [&] {
        return qobject_cast<QStandardItemModel*>(tone->model())->item(3)->isEnabled();
    };
    EXPECT_FALSE(offered());  // 0,2 Hz
    f.Command10->click();     // "звук": 10 kHz
    f.Command13->click();
    ASSERT_TRUE(offered());
    tone->setCurrentIndex(3);
    EXPECT_EQ(Str(tone->currentText()), "истинная частота");
    EXPECT_EQ(f.StatusBar->transmitterTone(s), 10000);
    // The closed list reads it whole (in English too: the caption test), and
    // narrows again for a tone.
    f.StatusBar->layout()->activate();
    const int toneWidth = tone->width();
    EXPECT_EQ(test::CutCaptions(*f.StatusBar), QStringList());
    tone->setCurrentIndex(1);
    f.StatusBar->layout()->activate();
    EXPECT_LT(tone->width(), toneWidth);
    f.Command11->click();  // "свет": 5E14 Hz
    f.Command13->click();
    EXPECT_FALSE(offered());
    EXPECT_EQ(Str(tone->currentText()), "440 Гц");
    EXPECT_EQ(f.StatusBar->transmitterTone(s), 440);
}

TEST(SoundControl, RemembersWhatTheUserChoseForTheNextStart)
{
    ScopedLocale locale("ru_RU");
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    {
        RecordedDialogs dialogs;
        Program program(dialogs, std::make_unique<FakeOutput>());
        RunStatusBar& bar = *program.form1().StatusBar;
        bar.rememberSound();
        EXPECT_FALSE(bar.SoundCheck->isChecked());  // off at the first start
        EXPECT_EQ(bar.soundChannels(), SoundChannels::Receiver);
        EXPECT_EQ(Str(bar.SoundTone->currentText()), "440 Гц");
        bar.SoundCheck->click();
        emit bar.SoundChoice->activated(3);  // as the user picks from the list
        emit bar.SoundTone->activated(3);
    }
    {
        RecordedDialogs dialogs;
        Program program(dialogs, std::make_unique<FakeOutput>());
        Form1& f = program.form1();
        RunStatusBar& bar = *f.StatusBar;
        bar.rememberSound();
        EXPECT_TRUE(bar.SoundCheck->isChecked());
        EXPECT_EQ(bar.soundChannels(), SoundChannels::Mixed);
        // The true frequency, chosen last, comes back once it is audible.
        EXPECT_EQ(Str(bar.SoundTone->currentText()), "440 Гц");
        f.Command10->click();
        f.Command13->click();
        EXPECT_EQ(Str(bar.SoundTone->currentText()), "истинная частота");
        // Without a device the remembered "on" is not shown as on.
        RecordedDialogs otherDialogs;
        Program without(otherDialogs);
        without.form1().StatusBar->rememberSound();
        EXPECT_FALSE(without.form1().StatusBar->SoundCheck->isChecked());
    }
}

// As on a machine with no sound server (CI): the program's own device
// finds none, the control is disabled with its note, and the program runs
// as ever.
TEST(SoundControl, WithoutASoundDeviceTheControlIsDisabledWithANote)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/vexlo4-tests");
    ScopedLocale locale("ru_RU");
    RecordedDialogs dialogs;
    std::unique_ptr<SoundOutput> device = DefaultSoundOutput();
    EXPECT_FALSE(device->hasDevice());
    Program program(dialogs, std::move(device));
    Form1& f = program.form1();
    program.start();
    RunStatusBar& bar = *f.StatusBar;
    EXPECT_FALSE(bar.SoundCheck->isEnabled());
    EXPECT_FALSE(bar.SoundChoice->isEnabled());
    EXPECT_TRUE(bar.SoundTone->isEnabled());  // it also makes the sound files
    EXPECT_EQ(Str(bar.RunStatus->text()), "Звук недоступен: нет звукового устройства");
    EXPECT_EQ(Str(bar.SoundCheck->toolTip()), "Звук недоступен: нет звукового устройства");
    bar.SoundCheck->click();
    EXPECT_FALSE(bar.SoundCheck->isChecked());

    bar.choosePace(25000);
    f.Command13->click();
    SetYieldHook([&] {
        if (program.state().PeriodNo >= 3)
            f.Command2->click();
    });
    f.Command1->click();
    SetYieldHook({});
    EXPECT_EQ(program.state().PeriodNo, 3);
    EXPECT_TRUE(dialogs.entries().empty());
    qunsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace vexlo

// SPDX-License-Identifier: GPL-3.0-or-later
// Random sessions: from fixed seeds, thousands of a user's actions over every
// window of the program: texts of every kind typed into every box, every
// button, check box, option, scroll bar and picture pressed, windows opened
// and closed, questions and file dialogs answered, also inside running
// experiments. After every action: the program is still there (no crash, no
// hang), every message it showed is one of its own, and no text it wrote
// into a box, the report or a table holds "nan" or "inf". Among the files the
// session meets (the numbered bitmaps in its folder, the files its dialogs
// pick) stand links, a device node (a FIFO where none can be made) and a
// FIFO: none of them is ever replaced, nor a file reached through a link
// that only a dialog's pick may follow. Its dialogs also pick set-ups that are
// hostile (three million characters in a value and a key, JSON's lenient
// forms, U+0000 and U+FEFF in the texts) and files on a small file system
// with no room left (a tmpfs, as root); now and then an action plays a disk
// that is full, fails to flush or takes a few bytes at a time, and no file of
// the folder is cut short.
// Every message the program shows stays short.
//
// VEXLO_SOAK_SEEDS and VEXLO_SOAK_ACTIONS (environment) make a longer soak:
// seeds 1..N, each with that many actions.

#include "windows/forms/Form1.h"
#include "windows/kit/Dialogs.h"
#include "windows/kit/Language.h"
#include "windows/program/EventYield.h"
#include "windows/program/MainMenu.h"
#include "windows/program/Program.h"
#include "windows/program/ProgramWindow.h"
#include "windows/run/RunStatusBar.h"
#include "windows/run/SoundFile.h"

#include "core/Texts.h"
#include "surfaces/PictureBox.h"

#include "tests/support/Language.h"
#include "tests/support/Locale.h"
#include "tests/support/PlayedDisk.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TsFile.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <sys/stat.h>

namespace vexlo {
namespace {

// What a user may type: numbers in both locales' forms, huge and tiny
// exponents, whole numbers beyond 32 bits, nothing, blanks, letters, the
// words that some readers take for numbers, very long texts, paths.
const char* const Typed[] = {
    "0", "1", "-1", "5", "20", "10", "0,5", "0.5", "86,60254", "86.60254", "1E-3", "1e-3", "1,5E1", "3,344556E-27",
    "1E308", "-1E308", "9E999", "1E-320", "4,9E-324", "2147483647", "2147483648", "-2147483649", "1E10", "0,001",
    "0.00001", "-0", "", " ", "  7  ", "a", "abc", "5a", "NaN", "nan", "inf", "-inf", "Infinity", "1,2,3", "1.2.3",
    "1 000", "--5", "+5", "1e", "e5", "../x", "a/b", "/tmp/x", "..", "C:\\x", "\t", "1\n2", "299792,5", "331",
    "0,338", "0,064", "0,03", "546,467", "656,28", "100000", "60000", "-20", "180", "90", "45", "360", "1E-13",
    "3E2", "1E-12", "1,5E1", "150", "0,012645",
};

// A long text of digits, and one of letters.
QString LongText(std::mt19937& rng)
{
    const int n = std::uniform_int_distribution<int>(200, 5000)(rng);
    return QString(n, (rng() & 1) ? QLatin1Char('9') : QChar(0x0416));
}

// The program's texts in every language it has: the Russian source, then
// each translation (the sessions choose languages from the menu too, also
// between a message and its check).
std::vector<std::function<QString(const char*, const char*)>> Languages()
{
    static const std::vector<std::shared_ptr<QTranslator>> translators = [] {
        std::vector<std::shared_ptr<QTranslator>> out;
        for (const QString& code : Language::available()) {
            auto t = std::make_shared<QTranslator>();
            if (code != Language::Source && t->load(QStringLiteral("vexlo4_") + code, Language::folder()))
                out.push_back(t);
        }
        return out;
    }();
    std::vector<std::function<QString(const char*, const char*)>> out{
        [](const char*, const char* source) { return QString::fromUtf8(source); }};
    for (const std::shared_ptr<QTranslator>& t : translators)
        out.push_back([t](const char* context, const char* source) { return t->translate(context, source); });
    return out;
}

// The messages and questions of the program, and their titles.
std::set<QString> OwnTitles()
{
    std::set<QString> titles{QStringLiteral("Vexlo1"), QStringLiteral("Vexlo2"), QStringLiteral("Vexlo3"),
                             QStringLiteral("Vexlo4")};
    for (const auto& tr : Languages())
        titles.insert(tr("Menus", "Версия и лицензия"));
    return titles;
}

// The program's messages in every language it has: each sentence of the
// translations' "Messages" whole, one that begins with a capital letter (the
// others are parts of a message: what is wrong with a set-up, after its
// name), except those with numbers still to fill in (%1), which are no
// message as they stand; a text ending in a line break is the head of the
// run's question, «ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ» after it. And «О программе».
std::set<QString> OwnTexts()
{
    static const std::set<QString> messages = [] {
        std::set<QString> out;
        static const QRegularExpression toFill(QStringLiteral("%\\d"));
        const test::TsTexts texts = test::ReadTs(QStringLiteral(VEXLO_SOURCE_DIR "/translations/vexlo4.ts"));
        const auto found = texts.find(QStringLiteral("Messages"));
        EXPECT_TRUE(found != texts.end() && !found->second.empty()) << "no messages in the template";
        if (found == texts.end())
            return out;
        for (const auto& [source, blank] : found->second) {
            if (source.isEmpty() || !source.front().isUpper() || source.contains(toFill))
                continue;
            const QByteArray utf8 = source.toUtf8();
            for (const auto& tr : Languages()) {
                const QString text = tr("Messages", utf8.constData());
                out.insert(text.endsWith(QLatin1String("\r\n")) ? text + tr("Messages", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ")
                                                                   : text);
            }
        }
        return out;
    }();
    std::set<QString> texts = messages;
    texts.insert(AboutProgramText());
    return texts;
}

// A set-up file refused, with its name and what is wrong with it.
bool RefusedSetup(const QString& text)
{
    for (const auto& tr : Languages())
        if (text.startsWith(tr("Messages", "Постановка не открыта: %1\n%2").section(QStringLiteral("%1"), 0, 0)))
            return true;
    return false;
}

// A text of the program with its numbers %1, %2 as a pattern of whole numbers.
QString CountPattern(const QString& text)
{
    QStringList parts;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("%[12]"))))
        parts << QRegularExpression::escape(part);
    return parts.join(QStringLiteral("\\d+"));
}

// A series says how many of its points it could not compute, and a line for
// each cause.
bool SeriesCountText(const QString& text)
{
    for (const auto& tr : Languages()) {
        QStringList causes;
        for (const char* cause : {"сигнал шел дольше условного периода T00: %1; "
                                  "с «Фронты от излучения» такого ограничения нет",
                                  "источник или приемник не медленнее сигнала: %1",
                                  "ошибка решения (скорость выше Vs, деление на ноль, конец записей): %1"})
            causes << CountPattern(tr("Messages", cause));
        const QString pattern = QLatin1Char('^') + CountPattern(tr("Messages", "Не рассчитано точек серии: %1 из %2")) +
                                QStringLiteral("(\\n(") + causes.join(QLatin1Char('|')) + QStringLiteral("))*$");
        if (QRegularExpression(pattern).match(text).hasMatch())
            return true;
    }
    return false;
}

// A save refused: the window's message, and below it why, in the program's
// words (%1, %2: what the system said, a count or a picture's ending).
bool SaveFailureText(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() != 2)
        return false;
    for (const auto& tr : Languages()) {
        if (lines[0] != tr("Messages", "Ошибка сохранения") && lines[0] != tr("Messages", "Ошибка сохранения изображения"))
            continue;
        for (const char* reason : {
                 "На месте файла стоит символическая ссылка",
                 "На месте файла стоит папка",
                 "На месте файла стоит не обычный файл",
                 "На диске нет места",
                 "Превышена квота на диске",
                 "Ошибка ввода-вывода: диск не записал файл",
                 "Нет прав на запись в эту папку или файл",
                 "Диск доступен только для чтения",
                 "Такой папки нет",
                 "Слишком длинное имя файла",
                 "Файл слишком велик для этого диска",
                 "Система отказала: %1",
                 "Файл не удалось создать",
                 "Диск принял только %1 байт из %2",
                 "Содержимое файла не удалось составить",
                 "Нет формата рисунка с окончанием .%1",
                 "Номер не годится для имени файла: в нем «/», «\\», «..» или управляющий знак",
             }) {
            QStringList parts;
            for (const QString& part : tr("Messages", reason).split(QRegularExpression(QStringLiteral("%[12]"))))
                parts << QRegularExpression::escape(part);
            if (QRegularExpression(QLatin1Char('^') + parts.join(QStringLiteral(".+")) + QLatin1Char('$'))
                    .match(lines[1])
                    .hasMatch())
                return true;
        }
    }
    return false;
}

bool NotANumberText(const QString& text)
{
    static const QRegularExpression bad(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    return bad.match(text).hasMatch();
}

// A hang is a fault: an action that has not returned after a minute ends the
// test program with the seed and the action it was stuck in.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!done_) {
                  const long seen = progress_;
                  if (wake_.wait_for(lock, std::chrono::seconds(60), [&] { return done_ || progress_ != seen; }))
                      continue;
                  std::fprintf(stderr, "hang: seed %u, action %ld did not return within a minute\n", seed_.load(),
                               action_.load());
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void at(unsigned seed, long action)
    {
        seed_ = seed;
        action_ = action;
        {
            std::lock_guard lock(mutex_);
            ++progress_;
        }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    long progress_ = 0;
    bool done_ = false;
    std::atomic<unsigned> seed_{0};
    std::atomic<long> action_{0};
    std::thread thread_;
};

// A program and a user acting on it at random.
class Session {
public:
    Session(unsigned seed, const char* locale) : locale_(locale), rng_(seed), folder_(QDir::currentPath())
    {
        placeFiles();
        // The numbered bitmaps go to the current folder: the session's own.
        QDir::setCurrent(files_.path());
        program_.start();
        SetYieldHook([this] { duringRun(); });
        // A series lets the timed actions in only between its points, and a
        // point can take long (a tiny step): the user's «Остановить», twice
        // if need be, comes as the window system delivers it.
        seriesStopper_.setInterval(10);
        QObject::connect(&seriesStopper_, &QTimer::timeout, [this] {
            if (program_.form1().seriesRunning() && ++seriesTicks_ >= 20)
                program_.form1().Command2->click();
            else if (!program_.form1().seriesRunning())
                seriesTicks_ = 0;
        });
        seriesStopper_.start();
    }
    ~Session()
    {
        SetYieldHook({});
        program_.closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(folder_);
    }

    // One action and the checks after it; false when the program has ended
    // (no window left open) and the session is over.
    bool step(int action)
    {
        context_ = QStringLiteral("action %1").arg(action);
        act();
        QCoreApplication::processEvents();
        check();
        return program_.anyWindowOpen();
    }

    // Ends the program as "Выход" does: nothing stays open.
    void exit()
    {
        checkTables();
        checkFiles();
        program_.form1().Command16->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(program_.anyWindowOpen()) << context_.toStdString();
        EXPECT_FALSE(program_.runActive());
    }

    long actions() const { return actions_; }
    long runs() const { return runs_; }
    // How often each message was shown.
    std::map<QString, int> shown() const
    {
        std::map<QString, int> out;
        for (const RecordedDialogs::Entry& e : dialogs_.entries())
            ++out[e.kind == RecordedDialogs::Entry::SaveFile   ? QStringLiteral("save-file")
                  : e.kind == RecordedDialogs::Entry::OpenFile ? QStringLiteral("open-file")
                                                               : e.text.left(30)];
        return out;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    std::vector<ProgramWindow*> openWindows()
    {
        std::vector<ProgramWindow*> out;
        for (const QString& name : Program::WindowNames())
            if (ProgramWindow* w = program_.window(name); w && w->isVisible())
                out.push_back(w);
        return out;
    }

    template <class T>
    std::vector<T*> usable(QWidget* window)
    {
        std::vector<T*> out;
        for (T* w : window->findChildren<T*>())
            if (w->isEnabled() && w->isVisibleTo(window))
                out.push_back(w);
        return out;
    }

    QString randomText()
    {
        if (chance(0.03))
            return LongText(rng_);
        return QString::fromUtf8(Typed[pick(int(std::size(Typed)))]);
    }

    // What stands in the session's folder: each name's kind, size and last
    // change, a link not followed.
    std::map<QString, std::tuple<mode_t, off_t, long long>> folderNow() const
    {
        std::map<QString, std::tuple<mode_t, off_t, long long>> out;
        const QDir here(files_.path());
        for (const QString& name : here.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat st {};
            if (::lstat(QFile::encodeName(here.filePath(name)).constData(), &st) == 0)
                out[name] = {st.st_mode, st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
        }
        return out;
    }

    // Now and then an action on a played disk: one that is full or takes a
    // byte (whatever is saved is refused, and no file in the folder changes
    // but to an empty one, all such a disk can take whole), one whose flush
    // fails (nothing changes), or one that takes a few hundred bytes a write
    // (every file is written whole all the same).
    void act()
    {
        if (playedDisk_ || !chance(0.04)) {
            actAsUser();
            return;
        }
        enum { Full, FailingFlush, Slow } kind = chance(0.4) ? Full : chance(0.5) ? FailingFlush : Slow;
        test::PlayedDisk disk;
        disk.writeError = chance(0.5) ? ENOSPC : EDQUOT;
        if (kind == Full)
            disk.room = pick(2);
        else if (kind == FailingFlush)
            disk.syncError = chance(0.5) ? EIO : ENOSPC;
        else
            disk.perCall = chance(0.5) ? 333 : 4093;
        const auto before = folderNow();
        {
            const test::OnPlayedDisk played(disk);
            playedDisk_ = true;
            actAsUser();
            playedDisk_ = false;
        }
        if (kind == Slow)
            return;
        const auto after = folderNow();
        for (const auto& [name, now] : after)
            if (!before.count(name) || before.at(name) != now) {
                EXPECT_TRUE(kind == Full && S_ISREG(std::get<0>(now)) && std::get<1>(now) == 0)
                    << context_.toStdString() << ": " << name.toStdString() << " changed on a disk that refused it ("
                    << std::get<1>(now) << " bytes)";
            }
        for (const auto& [name, was] : before)
            EXPECT_TRUE(after.count(name)) << context_.toStdString() << ": " << name.toStdString() << " is gone";
    }

    void actAsUser()
    {
        ++actions_;
        const std::vector<ProgramWindow*> windows = openWindows();
        if (windows.empty())
            return;
        ProgramWindow* window = windows[std::size_t(pick(int(windows.size())))];
        const int kind = pick(100);
        if (kind < 40) {
            type(window);
        } else if (kind < 75) {
            press(window);
        } else if (kind < 82) {
            scroll(window);
        } else if (kind < 88) {
            mouse(window);
        } else if (kind < 93) {
            trigger(window);
        } else if (kind < 97) {
            answer();
        } else if (window != &program_.form1() || chance(0.02)) {
            window->close();  // the main window rarely: the others can still be used
        }
    }

    void type(QWidget* window)
    {
        const auto boxes = usable<QLineEdit>(window);
        if (boxes.empty())
            return;
        QLineEdit* box = boxes[std::size_t(pick(int(boxes.size())))];
        if (box->isReadOnly())
            return;
        // Half the time a sensible value, the box's first text, so that runs
        // and graphs get going between the faults.
        const auto first = firstTexts_.try_emplace(box, box->text()).first;
        box->setText(chance(0.5) ? first->second : randomText());
        typed_[box] = box->text();
    }

    void press(QWidget* window)
    {
        const auto buttons = usable<QAbstractButton>(window);
        if (buttons.empty())
            return;
        QAbstractButton* button = buttons[std::size_t(pick(int(buttons.size())))];
        // "Выход" ends the session; keep it rare so that sessions run long.
        if (button == program_.form1().Command16 && !chance(0.02))
            return;
        answer();
        runYields_ = 0;
        stopAfter_ = pick(3000) + 1;
        button->click();
    }

    void scroll(QWidget* window)
    {
        const auto bars = usable<QAbstractSlider>(window);
        if (bars.empty())
            return;
        QAbstractSlider* bar = bars[std::size_t(pick(int(bars.size())))];
        bar->setValue(bar->minimum() + pick(bar->maximum() - bar->minimum() + 1));
    }

    void mouse(QWidget* window)
    {
        const auto pictures = usable<PictureBox>(window);
        if (pictures.empty())
            return;
        PictureBox* picture = pictures[std::size_t(pick(int(pictures.size())))];
        const QPointF at = picture->surface().toUser(
            QPointF(pick(picture->width() + 40) - 20, pick(picture->height() + 40) - 20));
        picture->pressAt(float(at.x()), float(at.y()));
    }

    // The actions of menus and shortcuts (saving and copying pictures, the
    // main window's menus).
    void trigger(QWidget* window)
    {
        std::vector<QAction*> actions;
        for (QAction* a : window->findChildren<QAction*>())
            if (a->isEnabled())
                actions.push_back(a);
        if (actions.empty())
            return;
        answer();
        QAction* action = actions[std::size_t(pick(int(actions.size())))];
        action->trigger();
        // The sessions go unpaced: a set-up's pace would only make them wait.
        program_.form1().StatusBar->choosePace(0);
        // A set-up opened gives the boxes what a user typed when it was saved.
        if (action->objectName().startsWith(QLatin1String("mnuOpen")) ||
            action->objectName().startsWith(QLatin1String("mnuRecent")))
            for (const QString& name : Program::WindowNames())
                if (ProgramWindow* w = program_.window(name))
                    for (QLineEdit* box : w->findChildren<QLineEdit*>())
                        typed_[box] = box->text();
    }

    // Answers for whatever asks next: Yes or No, a file or a cancelled dialog.
    void answer()
    {
        if (chance(0.5))
            dialogs_.queueAnswers(chance(0.7) ? Dialogs::Yes : Dialogs::No, 1 + pick(3));
        if (chance(0.3)) {
            const QString names[] = {QStringLiteral("a.csv"),    QStringLiteral("b.png"),     QStringLiteral("c.txt"),
                                     QStringLiteral("d.pdf"),    QStringLiteral("e.svg"),     QStringLiteral("нет/f.png"),
                                     QStringLiteral("link.csv"), QStringLiteral("link.png"),  QStringLiteral("full"),
                                     QStringLiteral("fifo.png"), QStringLiteral("Vexlo20.bmp"), QStringLiteral("g.vexlo"),
                                     QStringLiteral("huge.vexlo"), QStringLiteral("key.vexlo"),
                                     QStringLiteral("lenient.vexlo"), QStringLiteral("texts.vexlo"),
                                     QStringLiteral("disk:e.svg"), QStringLiteral("disk:d.pdf"),
                                     QStringLiteral("disk:b.png"), QStringLiteral("disk:a.csv"),
                                     QStringLiteral("disk:g.vexlo"), QStringLiteral("")};
            const QString& name = names[pick(int(std::size(names)))];
            if (name.startsWith(QLatin1String("disk:")))
                dialogs_.queueFile(disk_ && disk_->why.isEmpty() ? disk_->filePath(name.mid(5))
                                                                 : files_.filePath(name.mid(5)));
            else
                dialogs_.queueFile(name.isEmpty() ? QString() : files_.filePath(name));
        }
    }

    // Inside a running experiment, at its yields: now and then an action,
    // and "Остановить" after a while, as a user would.
    void duringRun()
    {
        if (runYields_ == 0)
            ++runs_;
        ++runYields_;
        if (inRunAction_)
            return;
        if (runYields_ >= stopAfter_) {
            program_.form1().Command2->click();
            return;
        }
        if (pick(400) == 0) {
            inRunAction_ = true;
            act();
            inRunAction_ = false;
        }
    }

    void check()
    {
        const auto& entries = dialogs_.entries();
        for (; checkedEntries_ < entries.size(); ++checkedEntries_) {
            const RecordedDialogs::Entry& e = entries[checkedEntries_];
            if (e.kind == RecordedDialogs::Entry::SaveFile || e.kind == RecordedDialogs::Entry::OpenFile)
                continue;
            EXPECT_TRUE(OwnTitles().count(e.title) &&
                        (OwnTexts().count(e.text) || RefusedSetup(e.text) || SeriesCountText(e.text) ||
                         SaveFailureText(e.text)))
                << context_.toStdString() << ": " << RecordedDialogs::describe(e).toStdString().substr(0, 400);
            // A refused set-up quotes the head of what it refuses, however long.
            if (RefusedSetup(e.text)) {
                EXPECT_LT(e.text.size(), 300) << context_.toStdString() << ": " << e.text.left(400).toStdString();
            }
        }
        for (const QString& name : Program::WindowNames()) {
            ProgramWindow* w = program_.window(name);
            if (!w)
                continue;
            for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
                const auto typed = typed_.find(box);
                if (typed != typed_.end() && typed->second == box->text())
                    continue;  // what the user typed is the user's
                EXPECT_FALSE(NotANumberText(box->text()))
                    << context_.toStdString() << ": " << name.toStdString() << "."
                    << box->objectName().toStdString() << " = " << box->text().toStdString();
            }
        }
        for (const ReportPrint& p : program_.report().prints())
            EXPECT_FALSE(NotANumberText(p.text)) << context_.toStdString() << ": report " << p.text.toStdString();
        checkDisk();
        // The tables are long (20000 rows after "Li+"): looked at now and then.
        if (actions_ % 25 == 0)
            checkTables();
        if (HasFailure())
            FAIL() << "stopped at the first fault";
    }

    // Links to files elsewhere: the numbered bitmaps Vexlo1.bmp (to a file)
    // and Vexlo5.bmp (to none), which the program must never write through,
    // and link.csv and link.png, which a dialog's pick writes through. A
    // device node at Vexlo20.bmp (the centrifuge window's start number) and
    // at "full", a FIFO at fifo.png.
    void placeFiles()
    {
        const QDir here(files_.path()), there(elsewhere_.path());
        const QString victim = there.filePath(QStringLiteral("victim.txt"));
        ASSERT_TRUE(test::MakeFile(victim, "keep me"));
        ASSERT_TRUE(test::MakeLink(victim, here.filePath(QStringLiteral("Vexlo1.bmp"))));
        ASSERT_TRUE(test::MakeLink(there.filePath(QStringLiteral("made.bmp")), here.filePath(QStringLiteral("Vexlo5.bmp"))));
        ASSERT_TRUE(test::MakeLink(there.filePath(QStringLiteral("picked.csv")), here.filePath(QStringLiteral("link.csv"))));
        ASSERT_TRUE(test::MakeLink(there.filePath(QStringLiteral("picked.png")), here.filePath(QStringLiteral("link.png"))));
        node_ = test::MakeDeviceOrFifo(here.filePath(QStringLiteral("Vexlo20.bmp")));
        ASSERT_NE(node_, "none");
        ASSERT_EQ(test::MakeDeviceOrFifo(here.filePath(QStringLiteral("full"))), node_);
        ASSERT_TRUE(test::MakeFifo(here.filePath(QStringLiteral("fifo.png"))));
        placeSetups();
        // The small disk with no room: what is picked on it is refused, and
        // the older files there stay.
        disk_ = std::make_unique<test::SmallDisk>(256 * 1024);
        if (!disk_->why.isEmpty())
            return;
        for (const char* name : OnTheDisk)
            ASSERT_TRUE(test::MakeFile(disk_->filePath(QString::fromLatin1(name)), OlderOnTheDisk));
        ASSERT_TRUE(disk_->leaveRoom(0));
    }

    static constexpr const char* OnTheDisk[] = {"e.svg", "d.pdf", "b.png", "a.csv", "g.vexlo"};
    static inline const QByteArray OlderOnTheDisk = QByteArray("an older file, to be kept\n").repeated(40);

    // Set-ups to open: a value and a key of three million characters, a
    // number JSON does not allow, and texts with U+0000 and U+FEFF.
    void placeSetups()
    {
        const QDir here(files_.path());
        const QByteArray huge(3'000'000, '7');
        const QByteArray start = R"({"format": "vexlo4-setup", "version": 1, "windows": {"Form1": {)";
        ASSERT_TRUE(test::MakeFile(here.filePath(QStringLiteral("huge.vexlo")),
                                   start + R"("Text21": {"text": ")" + huge + R"("}}}})"));
        ASSERT_TRUE(test::MakeFile(here.filePath(QStringLiteral("key.vexlo")), start + R"(")" + huge + R"(": true}}})"));
        ASSERT_TRUE(test::MakeFile(here.filePath(QStringLiteral("lenient.vexlo")), start + R"("Text1": 1.}}})"));
        ASSERT_TRUE(test::MakeFile(here.filePath(QStringLiteral("texts.vexlo")),
                                   "{\"format\": \"vexlo4-setup\", \"version\": 1, \"title\": \"\\ufeffУрок\\u0000 7\", "
                                   "\"note\": [\"\\u0000\", \"\\ufeffвторая\"], "
                                   "\"windows\": {\"Form1\": {\"Text21\": {\"text\": \"\\u0000\"}}}}"));
    }

    void checkFiles()
    {
        const QDir here(files_.path()), there(elsewhere_.path());
        for (const char* link : {"Vexlo1.bmp", "Vexlo5.bmp", "link.csv", "link.png"})
            EXPECT_EQ(test::KindAt(here.filePath(QString::fromLatin1(link))), "link") << link;
        EXPECT_EQ(test::KindAt(here.filePath(QStringLiteral("Vexlo20.bmp"))), node_);
        EXPECT_EQ(test::KindAt(here.filePath(QStringLiteral("full"))), node_);
        EXPECT_EQ(test::KindAt(here.filePath(QStringLiteral("fifo.png"))), "fifo");
        EXPECT_EQ(test::ContentOf(there.filePath(QStringLiteral("victim.txt"))), "keep me");
        EXPECT_EQ(test::KindAt(there.filePath(QStringLiteral("made.bmp"))), "none");
    }

    // On the disk with no room the one file a write can leave is an empty
    // one (a report with nothing in it): any other change is a file cut
    // short, and nothing but the files and the filler stands there. A file
    // emptied frees its room, which is filled again.
    void checkDisk()
    {
        if (!disk_ || !disk_->why.isEmpty())
            return;
        bool emptied = false;
        for (const char* name : OnTheDisk) {
            QFile file(disk_->filePath(QString::fromLatin1(name)));
            const QByteArray now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(gone)");
            QByteArray& seen = onTheDisk_.try_emplace(name, OlderOnTheDisk).first->second;
            if (now == seen)
                continue;
            EXPECT_TRUE(now.isEmpty()) << context_.toStdString() << ": " << name << " on the full disk became "
                                       << now.left(60).toStdString() << " (" << now.size() << " bytes)";
            seen = now;
            emptied = true;
        }
        EXPECT_EQ(QDir(QFileInfo(disk_->filePath(QStringLiteral("x"))).path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .size(),
                  qsizetype(std::size(OnTheDisk)) + 1)  // and the filler
            << context_.toStdString();
        if (emptied) {
            ASSERT_TRUE(disk_->leaveRoom(0));
        }
    }

    void checkTables()
    {
        for (const QString& table :
             {program_.form1().experimentTable(), program_.form1().sweepTable(), program_.form1().ionBeamTable(),
              program_.form1().seriesTable()})
            EXPECT_FALSE(NotANumberText(table)) << context_.toStdString() << ": " << table.left(200).toStdString();
    }

    static bool HasFailure() { return ::testing::Test::HasFailure(); }

    test::ScopedLocale locale_;
    test::ScopedLanguage language_{Language::Source};  // whatever the last session chose
    RecordedDialogs dialogs_;
    Program program_{dialogs_};
    std::mt19937 rng_;
    QString folder_;         // the test's current folder, given back at the end
    QTemporaryDir files_;    // the session's folder and the files its dialogs pick
    QTemporaryDir elsewhere_;  // where the links lead
    std::unique_ptr<test::SmallDisk> disk_;  // a tmpfs with no room left, as root
    std::map<std::string, QByteArray> onTheDisk_;  // what its files hold
    std::string node_;       // "device", or "fifo" where no node could be made
    std::map<QLineEdit*, QString> typed_;
    std::map<QLineEdit*, QString> firstTexts_;
    std::size_t checkedEntries_ = 0;
    long actions_ = 0;
    long runs_ = 0;
    long runYields_ = 0, stopAfter_ = 1000;
    bool inRunAction_ = false;
    bool playedDisk_ = false;  // an action on a played disk is under way
    QTimer seriesStopper_;
    int seriesTicks_ = 0;
    QString context_;
};

int FromEnvironment(const char* name, int otherwise)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : otherwise;
}

void RunSessions(const char* locale, unsigned firstSeed)
{
    const int seeds = FromEnvironment("VEXLO_SOAK_SEEDS", 6);
    const int actions = FromEnvironment("VEXLO_SOAK_ACTIONS", 2000);
    long total = 0, runs = 0;
    std::map<QString, int> shown;
    Watchdog watchdog;
    for (int k = 0; k < seeds && !::testing::Test::HasFailure(); ++k) {
        const unsigned seed = firstSeed + unsigned(k);
        SCOPED_TRACE(QStringLiteral("seed %1, locale %2").arg(seed).arg(QLatin1String(locale)).toStdString());
        Session session(seed, locale);
        for (int a = 0; a < actions; ++a) {
            watchdog.at(seed, a);
            if (!session.step(a))
                break;
        }
        session.exit();
        total += session.actions();
        runs += session.runs();
        for (const auto& [text, n] : session.shown())
            shown[text] += n;
    }
    ::testing::Test::RecordProperty("actions", int(total));
    std::printf("%ld actions in %d sessions (%s), %ld experiment runs; shown:\n", total, seeds, locale, runs);
    if (const test::SmallDisk probe(64 * 1024); !probe.why.isEmpty())
        std::printf("  (no small full disk among the files: %s)\n", probe.why.toUtf8().constData());
    for (const auto& [text, n] : shown)
        std::printf("  %5d  %s\n", n, text.toUtf8().constData());
}

// The sessions tell the program's own texts from others: what it shows (a
// message and a run's question, in each language) is its own; a text of
// another program, a head or a part of one of its own, or one with its
// numbers not filled in, is not.
TEST(RandomSessions, TellTheProgramsOwnTextsFromOthers)
{
    test::ScopedLocale locale("ru_RU");
    for (const QString& language : Language::available()) {
        test::ScopedLanguage shown(language);
        RecordedDialogs dialogs;
        Program program(dialogs);
        program.start();
        Form1& f = program.form1();
        f.Text18->setText(QStringLiteral("4"));
        f.Command13->click();  // a period shorter than the propagation: a message
        f.Command1->click();   // and the run's question, answered No
        ASSERT_EQ(dialogs.entries().size(), 2u) << language.toStdString();
        for (const RecordedDialogs::Entry& e : dialogs.entries())
            EXPECT_TRUE(OwnTexts().count(e.text)) << language.toStdString() << ": " << e.text.toStdString();
        program.closeAllWindows();
    }
    for (const char* foreign : {"No such file or directory", "Ошибка", "Постановка не открыта: %1\n%2",
                                "такого файла нет", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ\r\nПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"})
        EXPECT_FALSE(OwnTexts().count(QString::fromUtf8(foreign))) << foreign;
}

TEST(RandomSessions, Russian) { RunSessions("ru_RU", 1); }

TEST(RandomSessions, PlainC) { RunSessions("C", 101); }

}  // namespace
}  // namespace vexlo

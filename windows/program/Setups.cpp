// SPDX-License-Identifier: GPL-3.0-or-later
#include "Setups.h"

#include "Program.h"
#include "SetupWindows.h"

#include "windows/forms/Form1.h"
#include "windows/forms/Form5.h"
#include "windows/forms/Form6.h"
#include "windows/kit/Dialogs.h"
#include "windows/kit/TextFile.h"
#include "windows/run/RunStatusBar.h"

#include "core/Messages.h"
#include "core/SetupFile.h"
#include "core/TextHead.h"
#include "core/Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QMimeData>
#include <QPlainTextEdit>

namespace vexlo {

namespace {

constexpr int RecentCount = 8;
// At most a few seconds' wait for another instance of the program changing
// the list; past it the list is changed all the same.
constexpr int RecentLockMs = 3000;
const QString RecentKey = QStringLiteral("recentSetups");
QString SetupFilters() { return Tr("Files", "Постановки Vexlo4 (*.vexlo);;Все файлы (*)"); }

// The set-up in a file, read whole and checked; SetupError for a file that
// is none, without reading more than a set-up can hold.
SetupContents ReadSetupFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw SetupError({}, Tr("Messages", "такого файла нет"));
    if (info.isDir())
        throw SetupError({}, Tr("Messages", "это папка, а не файл"));
    if (!info.isFile())
        throw SetupError({}, Tr("Messages", "это не обычный файл"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SetupError({}, Tr("Messages", "файл не читается"));
    return ReadSetup(file.read(SetupSizeLimit + 1), SetupWindowsSchema());
}

}  // namespace

// A ready experiment's title or note comes with the program, in Russian: in
// the language of the moment. A text that holds U+0000 is none of them (the
// translations are looked up by C strings, which would end there).
QString ExperimentText(const QString& text)
{
    return text.contains(QChar(0)) ? text : Tr("Experiments", text.toUtf8().constData());
}

QString ExperimentsFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const char* relative : {"/../data/experiments", "/../share/vexlo4/experiments"})
        if (const QString folder = QDir::cleanPath(programFolder + QLatin1String(relative)); QFileInfo(folder).isDir())
            return folder;
    return {};
}

std::vector<ReadyExperiment> ReadyExperiments()
{
    std::vector<ReadyExperiment> out;
    const QString folder = ExperimentsFolder();
    if (folder.isEmpty())
        return out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.") + SetupFileSuffix}, QDir::Files, QDir::Name)) {
        try {
            const QString path = dir.filePath(name);
            out.push_back({path, ExperimentText(ReadSetupFile(path).title)});
        } catch (const SetupError&) {
        }
    }
    return out;
}

QString ReadyExperimentFile(const QString& name)
{
    const QString folder = ExperimentsFolder();
    const QString path = folder + QLatin1Char('/') + name + QLatin1Char('.') + SetupFileSuffix;
    return !folder.isEmpty() && !name.contains(QLatin1Char('/')) && QFileInfo(path).isFile() ? path : QString();
}

namespace {

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

class SetupDrops : public QObject {
public:
    SetupDrops(QObject* parent, Program& program) : QObject(parent), program_(program) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DraggedFile(drag->mimeData()).isEmpty())
                return false;  // a box takes dropped text as usual
            if (program_.runActive())
                drag->ignore();
            else
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString file = DraggedFile(drop->mimeData());
            if (file.isEmpty())
                return false;
            drop->acceptProposedAction();
            program_.setups().open(file);
            return true;
        }
        default: return false;
        }
    }

private:
    Program& program_;
};

}  // namespace

void ShowNotes(Program& program)
{
    program.open<Form6>();
}

void TakeDroppedSetups(QWidget& window, Program& program)
{
    auto* drops = new SetupDrops(&window, program);
    window.setAcceptDrops(true);
    window.installEventFilter(drops);
    // Boxes take drops of their own: a file dropped onto one is a set-up too.
    for (QWidget* box : window.findChildren<QLineEdit*>())
        box->installEventFilter(drops);
    for (QWidget* box : window.findChildren<QPlainTextEdit*>())
        box->installEventFilter(drops);
}

Setups::Setups(Program& program) : program_(program) {}

Setups::~Setups() = default;

void Setups::rememberIn(std::unique_ptr<QSettings> settings)
{
    settings_ = std::move(settings);
    recent_ = settings_->value(RecentKey).toStringList().mid(0, RecentCount);
}

QStringList Setups::recent() const
{
    if (!settings_)
        return recent_;
    // What another instance of the program stored since.
    settings_->sync();
    return settings_->value(RecentKey).toStringList().mid(0, RecentCount);
}

// Another instance of the program may have changed the stored list since
// this one read it: the list is read again, changed and stored at once,
// under a lock the instances share, so that neither overwrites the other's.
void Setups::changeRecent(const std::function<void(QStringList&)>& change)
{
    if (!settings_) {
        change(recent_);
        return;
    }
    // The settings' folder first: the first instance to store anything makes it.
    QDir().mkpath(QFileInfo(settings_->fileName()).path());
    QLockFile lock(settings_->fileName() + QStringLiteral(".recent.lock"));
    lock.tryLock(RecentLockMs);
    settings_->sync();
    QStringList list = settings_->value(RecentKey).toStringList();
    change(list);
    recent_ = list.mid(0, RecentCount);
    settings_->setValue(RecentKey, recent_);
    settings_->sync();
}

void Setups::remember(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    changeRecent([&](QStringList& list) {
        list.removeAll(absolute);
        list.prepend(absolute);
    });
}

void Setups::forget(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    changeRecent([&](QStringList& list) { list.removeAll(absolute); });
}

void Setups::refuse(const QString& path, const QString& what)
{
    program_.dialogs().message(MainTitle,
                               Tr("Messages", "Постановка не открыта: %1\n%2")
                                   .arg(QuotedHead(QDir::toNativeSeparators(path), 2 * QuotedHeadLength), what));
}

bool Setups::open(const QString& path)
{
    if (program_.runActive()) {
        program_.dialogs().message(MainTitle, Tr("Messages", "Постановку можно открыть, когда эксперимент остановлен"));
        return false;
    }
    SetupContents setup;
    try {
        setup = ReadSetupFile(path);
    } catch (const SetupError& e) {
        if (!QFileInfo::exists(path))
            forget(path);
        refuse(path, e.where.isEmpty() ? e.what : e.where + QStringLiteral(": ") + e.what);
        return false;
    }
    // The notes window only when there is something to show in it, or to
    // clear; a ready experiment's title and note there in the language of the
    // moment, also from a copy of its file. Shown before the set-up's windows,
    // which then open clear of it: on a small screen it takes the strip
    // beside the main window.
    if (!setup.title.isEmpty() || !setup.note.isEmpty() || program_.window<Form6>()) {
        Form6& notes = program_.getOrCreate<Form6>();
        notes.setNote(setup.title, setup.note);
        if (!setup.note.isEmpty())
            ShowNotes(program_);
    }
    LayOutSetup(program_, setup);
    // A lesson starts on clean pictures: the scene grid, and the centrifuges'
    // frame as the set-up's boxes give it; the last run's progress goes.
    Form1& main = program_.form1();
    main.Command5_Click();
    main.StatusBar->forgetRun();
    if (Form5* centrifuges = program_.window<Form5>())
        centrifuges->startAfresh();
    // A ready experiment is under «Опыты» already, and changed it is saved
    // under a name of the user's, not over the one that came with the program.
    const QString folder = ExperimentsFolder();
    if (!folder.isEmpty() && QFileInfo(path).absolutePath() == folder) {
        last_ = QFileInfo(path).fileName();
        return true;
    }
    remember(path);
    last_ = QFileInfo(path).absoluteFilePath();
    return true;
}

Written Setups::write(const QString& path, LinkRule links)
{
    SetupContents setup = GatherSetup(program_);
    if (Form6* notes = program_.window<Form6>()) {
        setup.title = notes->titleToSave();
        setup.note = notes->noteToSave();
    }
    const Written written = WriteFileBytes(path, WriteSetup(setup), links);
    if (written) {
        remember(path);
        last_ = QFileInfo(path).absoluteFilePath();
    }
    return written;
}

void Setups::openChosen(QWidget* parent)
{
    const QString path = program_.dialogs().chooseOpenFile(parent, Tr("Files", "Открыть постановку"), SetupFilters());
    if (!path.isEmpty())
        open(path);
}

void Setups::saveChosen(QWidget* parent)
{
    const QString suggested = last_.isEmpty() ? Tr("Files", "Постановка.") + SetupFileSuffix : last_;
    QString path =
        program_.dialogs().chooseSaveFile(parent, Tr("Files", "Сохранить постановку"), suggested, SetupFilters());
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + SetupFileSuffix;
    if (const Written written = write(path, LinkRule::Follow); !written)
        program_.dialogs().message(MainTitle, SaveFailure(Tr("Messages", "Ошибка сохранения"), written));
}

}  // namespace vexlo

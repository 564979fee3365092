// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening and saving set-up files from the windows: the file dialogs, the
// refusals, the list of recent set-ups and the ready experiments that come
// with the program.

#include "core/FileWrite.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace vexlo {

class Program;

// A ready experiment: a set-up file that comes with the program.
struct ReadyExperiment {
    QString path;
    QString title;
};

// The folder of the ready experiments: the build tree's when the program
// runs from it, else the installed one beside the program's folder; empty
// when there is none.
QString ExperimentsFolder();

// A ready experiment's title or note in the language of the moment; a text of
// the user's comes back as it is.
QString ExperimentText(const QString& text);

// The set-ups of that folder, in the order of their file names, with their
// titles; a file that is no set-up is left out.
std::vector<ReadyExperiment> ReadyExperiments();

// The set-up file that a ready experiment's name stands for ("4-ives-stilwell"
// for 4-ives-stilwell.vexlo in the folder); empty when there is none.
QString ReadyExperimentFile(const QString& name);

// Shows the notes window, placed below the main window where the screen has
// room (beside it the report opens), else beside it.
void ShowNotes(Program& program);

// A file dropped onto `window`, or onto any box of it, opens as a set-up;
// while an experiment runs a drop is not taken, as the menu's entry waits.
void TakeDroppedSetups(QWidget& window, Program& program);

class Setups {
public:
    explicit Setups(Program& program);
    ~Setups();

    // From now on the recent set-ups are kept in `settings` (and read from it
    // first); without, they are kept for this run only.
    void rememberIn(std::unique_ptr<QSettings> settings);

    // Opens the set-up in `path` into the windows, its title and note into
    // the notes window (shown when there is a note). A file that is none, or
    // a run that is active, is refused with a message naming the file and
    // what is wrong, and nothing changes. True when opened.
    bool open(const QString& path);

    // Writes the set-up the windows hold now, with the notes window's title
    // and note, to `path`, whole or not at all and by `links` (a scenario's
    // target refuses a link, a file picked in the dialog follows one).
    Written write(const QString& path, LinkRule links);

    // «Открыть постановку…» and «Сохранить постановку…»: the file asked for.
    void openChosen(QWidget* parent);
    void saveChosen(QWidget* parent);

    // The set-ups opened or saved last, newest first: as stored now, also
    // by another instance of the program.
    QStringList recent() const;

private:
    void remember(const QString& path);
    void forget(const QString& path);
    void changeRecent(const std::function<void(QStringList&)>& change);
    void refuse(const QString& path, const QString& what);

    Program& program_;
    std::unique_ptr<QSettings> settings_;
    QStringList recent_;
    // The file opened or saved last, which saving offers; for a ready
    // experiment its name alone.
    QString last_;
};

}  // namespace vexlo

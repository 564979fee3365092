#pragma once
// The report window: the report surface in a frame, with scroll bars that
// reach all of it, and buttons that copy the report text or save it to a
// file; below, the row that saves the sound of the experiment.

#include "ProgramWindow.h"
#include "SoundFile.h"

#include "surfaces/ReportView.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace vexlo {

class Dialogs;

class Form4 : public ProgramWindow {
    Q_OBJECT
public:
    // `experimentTable`: the experiment's per-period table as CSV text;
    // `soundFile`: the sound of the periods recorded so far, each
    // conventional period lasting the seconds given.
    Form4(Dialogs& dialogs, std::function<QString()> experimentTable, std::function<SoundFile(double)> soundFile);
    ~Form4() override;

    // Controls, by the names they carry.
    QFrame* picBox;
    QScrollBar* vsbScroll;
    QScrollBar* hsbScroll;
    ReportView* picMain;
    QPushButton* cmdCopy;
    QPushButton* cmdSave;
    QPushButton* cmdTable;
    QLineEdit* txtSoundPeriod;  // seconds a conventional period lasts in the sound
    QPushButton* cmdSound;

    void vsbScroll_Change();
    void hsbScroll_Change();
    void cmdCopy_Click();
    void cmdSave_Click();   // "Сохранить…": the report as UTF-8 text
    void cmdTable_Click();  // "Сохранить таблицу…": the experiment's periods as CSV
    void cmdSound_Click();  // "Сохранить звук…": the emitted and the received signal as WAV

    // The seconds txtSoundPeriod gives a conventional period; InputError
    // when it holds no number of ShortestSoundPeriod to LongestSoundPeriod.
    double soundPeriod() const;

    // The part of picBox where picMain shows, beside the scroll bars.
    QRect visibleArea() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitScrollBars();

    Dialogs& dialogs_;
    std::function<QString()> experimentTable_;
    std::function<SoundFile(double)> soundFile_;
};

}  // namespace vexlo

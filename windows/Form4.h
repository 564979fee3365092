#pragma once
// The report window: the report surface in a frame, with scroll bars that
// reach all of it, and buttons that copy the report text or save it to a
// file; below, the row that saves the sound of the experiment.

#include "ProgramWindow.h"

#include "surfaces/ReportView.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vexlo {

class Dialogs;
class Program;

class Form4 : public ProgramWindow {
    Q_OBJECT
public:
    explicit Form4(Program& program);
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
    // The page larger with the window, where it was scrolled to.
    void layoutScaled(double factor) override;

private:
    void fitScrollBars();

    Dialogs& dialogs_;
};

}  // namespace vexlo

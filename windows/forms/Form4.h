// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report window: the report surface in a frame, with scroll bars that
// reach all of it, and buttons that copy the report text or save it to a
// file; below, the row that saves the sound of the experiment.

#include "windows/program/ProgramWindow.h"

#include "surfaces/ReportView.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <vector>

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
    // Scrolls the report so that `area` of it is in view, as a screen
    // reader asks for the text it reads.
    void scrollToShow(const QRect& area);

    // The report as the core prints it on picMain. A print with `again` is in
    // the program's words: `again` makes it anew when the language changes.
    void clearReport();
    void printToReport(Real y, const QString& text, std::function<QString()> again = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The page larger with the window, where it was scrolled to.
    void layoutScaled(double factor) override;

private:
    void fitScrollBars();
    // Every print again, those in the program's words in the new language.
    void printAgain();

    Dialogs& dialogs_;
    std::vector<std::function<QString()>> again_;  // one for each print on picMain
};

}  // namespace vexlo

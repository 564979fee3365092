#pragma once
// The report window: the report surface in a frame, with scroll bars that
// reach all of it, and buttons that copy the report text or save it to a file.

#include "ProgramWindow.h"

#include "surfaces/ReportView.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace vexlo {

class Dialogs;

class Form4 : public ProgramWindow {
    Q_OBJECT
public:
    explicit Form4(Dialogs& dialogs);
    ~Form4() override;

    // Controls, by the names they carry.
    QFrame* picBox;
    QScrollBar* vsbScroll;
    QScrollBar* hsbScroll;
    ReportView* picMain;
    QPushButton* cmdCopy;
    QPushButton* cmdSave;

    void vsbScroll_Change();
    void hsbScroll_Change();
    void cmdCopy_Click();
    void cmdSave_Click();

    // Asks for the file to save the report in; an empty answer saves nothing.
    // The file dialog unless replaced (tests and scripted runs replace it).
    std::function<QString(QWidget* parent)> chooseSaveFile;

    // The part of picBox where picMain shows, beside the scroll bars.
    QRect visibleArea() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitScrollBars();

    Dialogs& dialogs_;
};

}  // namespace vexlo

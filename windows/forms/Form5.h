// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The centrifuge window: the relative frequency shift dv/v of Mössbauer
// experiments with centrifuges against the rotor speed, by three theories,
// on a graph that scrolls inside its viewport.

#include "windows/kit/Controls.h"
#include "windows/program/ProgramWindow.h"

#include "core/Centrifuge.h"
#include "core/GraphTables.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <span>

class QPainter;

namespace vexlo {

class Dialogs;
class PictureBox;
class Program;
struct ExperimentState;

class Form5 : public ProgramWindow {
    Q_OBJECT
public:
    explicit Form5(Program& program);
    ~Form5() override;

    // Controls, by the names they carry.
    QFrame* Picture2;  // the viewport
    PictureBox* Picture4;
    QScrollBar *VScroll1, *HScroll1;
    QPushButton *Command1, *Command2, *Command3, *Command16;
    QGroupBox *Frame1, *Frame2;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
    QLabel* Label7;

    void Form_Load();
    void Command16_Click();  // "Очистить рисунок"
    // A new lesson: the frame the boxes give, or where they give none the
    // last good frame again, without its curves and points; no message.
    void startAfresh();
    void Command1_Click();   // "Построить график"
    void Command3_Click();   // "Поставить на график точку"
    void Command2_Click();   // "Сохранить рисунок как"
    void VScroll1_Change();
    void HScroll1_Change();

    // The window's own values: c, the last frame's range and scales, K, the point.
    const CentrifugeValues& values() const { return v_; }

    // The three theories' curves for both bodies over the last frame's range
    // (K as "Построить график" would read it) and the points marked since,
    // as CSV text in the user's locale; empty, after the input message, when
    // K cannot be read. The picture's context menu saves it.
    QString centrifugeTable();

    // The table above, as scenarios export it: "centrifuge".
    static std::span<const TableRow<Form5>> Tables();
    // The tables of rows the window is built of, which set-ups hold.
    static std::span<const RowTable<Form5>> Layout();

protected:
    // The graph larger with the window, moved within its viewport as before.
    void layoutScaled(double factor) override;

private:
    void buildControls();
    void wireHandlers();
    // Clears the graph, reads the range and scales, sizes the picture to
    // them and draws the grid.
    void drawFrame();
    // The frame of `frame`'s range and scales drawn on a new picture; its
    // failures (CalcError) change nothing.
    void showFrame(CentrifugeValues frame);
    // On the screen, over the graph: each point's speed and shift where its
    // lines meet the axes, whose own numbers count grid units.
    void numberPoints(QPainter& painter) const;
    CentrifugeTheory theory() const;
    CentrifugeMotion motion() const;

    ExperimentState& s_;
    Dialogs& dialogs_;
    CentrifugeValues v_;
    std::vector<CentrifugePoint> points_;  // marked since the last frame
    QWidget* inside_;  // Picture2 within its border: what Picture4 moves in
};

}  // namespace vexlo

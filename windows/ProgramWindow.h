// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window of the program, made by the program's window registry,
// which names it.

#include <QWidget>

namespace vexlo {

class Program;

// A table a window of type W offers for a spreadsheet: its name, as a
// scenario exports it, and its text as CSV, empty while the window holds
// none. A window offers its tables as `static std::span<const TableRow<W>> Tables()`.
template <class W>
struct TableRow {
    const char* name;
    QString (*text)(W& window);
};

class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    // `title`: a Russian source of the context "Windows", shown translated;
    // `clientTwips`: the client area's place on the screen and size in twips.
    ProgramWindow(Program& program, const char* title, const QRect& clientTwips);

    // `control` waits while an experiment runs: disabled then, in every
    // window, for its handler writes what the stepping loop reads.
    void lockDuringRuns(QWidget* control);

    // Where the layout puts the client area on the screen, in pixels.
    QPoint layoutPlace() const { return layoutPlace_; }

signals:
    // The window is being closed (and, for a window that closing discards,
    // destroyed with what it holds).
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Every window fits the screen it opens on, whatever the scale factor.
    void showEvent(QShowEvent* event) override;

    Program& program_;

private:
    QPoint layoutPlace_;
};

// Twips to pixels at 15 twips a pixel.
int Px(int twips);
QRect PxRect(int left, int top, int width, int height);

}  // namespace vexlo

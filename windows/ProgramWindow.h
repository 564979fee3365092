#pragma once
// A top-level window of the program, made by the program's window registry,
// which names it.

#include <QStringList>
#include <QWidget>

#include <span>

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

    // Tab visits the window's controls in the order of `names`, the window's
    // reading order (frame by frame, top to bottom, left to right), passing
    // by those that do not take the focus from Tab; every name is one of the
    // window's controls.
    void setReadingOrder(std::span<const char* const> names);
    const QStringList& readingOrder() const { return readingOrder_; }

signals:
    // The window is being closed (and, for a window that closing discards,
    // destroyed with what it holds).
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter and Return press the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

    Program& program_;

private:
    QStringList readingOrder_;
};

// Twips to pixels at 15 twips a pixel.
int Px(int twips);
QRect PxRect(int left, int top, int width, int height);

}  // namespace vexlo

#pragma once
// A top-level window of the program, made by the program's window registry,
// which names it.

#include <QWidget>

namespace vexlo {

class Program;

class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    // `clientTwips`: the client area's place on the screen and size in twips.
    ProgramWindow(Program& program, const QString& title, const QRect& clientTwips);

signals:
    // The window is being closed (and, for a window that closing discards,
    // destroyed with what it holds).
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

    Program& program_;
};

// Twips to pixels at 15 twips a pixel.
int Px(int twips);
QRect PxRect(int left, int top, int width, int height);

}  // namespace vexlo

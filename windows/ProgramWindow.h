#pragma once
// A top-level window of the program. The windows keep a registry so that the
// stepping loop's yield can tell cheaply whether any of them is still open.

#include <QWidget>

namespace vexlo {

class ProgramWindow : public QWidget {
    Q_OBJECT
public:
    // `clientTwips`: the client area's place on the screen and size in twips.
    ProgramWindow(const QString& name, const QString& title, const QRect& clientTwips);
    ~ProgramWindow() override;

    // Any window of the program shown (also minimised).
    static bool AnyOpen();

    // Where the layout puts the client area on the screen, in pixels.
    QPoint layoutPlace() const { return layoutPlace_; }

signals:
    // The window is being closed (and, for a window that closing discards,
    // destroyed with what it holds).
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPoint layoutPlace_;
};

// Twips to pixels at 15 twips a pixel.
int Px(int twips);
QRect PxRect(int left, int top, int width, int height);

}  // namespace vexlo

#pragma once
// The picture widget: shows the kept image of its ImageSurface (inside a
// sunken frame) and reports mouse presses in the surface's user units.

#include "ImageSurface.h"

#include <QFrame>

namespace vexlo {

class PictureBox : public QFrame {
    Q_OBJECT
public:
    // The surface gets the widget's inner size: the width and height given
    // less the frame.
    PictureBox(QWidget* parent, const QRect& outer);

    ImageSurface& surface() { return *surface_; }

    // A new outer size, with a new blank kept image of the new inner size and
    // the default user scale; the surface before it is gone, so take
    // surface() afresh. The same size keeps the picture as it is.
    void setOuterSize(const QSize& outer);

    // While deferred, drawing only marks the picture as changed; present()
    // shows the changes. A running experiment shows its frames this way at the
    // pace of the screen rather than at every refresh of the model.
    void setDeferredUpdates(bool deferred);
    void present();

    // A press of the left button at user coordinates (x, y), as a mouse press
    // there reports it; scripted runs press the picture this way.
    void pressAt(float x, float y);

signals:
    void mousePressed(float x, float y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void makeSurface();
    void surfaceChanged();

    std::unique_ptr<ImageSurface> surface_;
    bool deferred_ = false;
    bool dirty_ = false;
};

}  // namespace vexlo

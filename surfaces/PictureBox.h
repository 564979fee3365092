// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture widget: shows the kept image of its ImageSurface (inside a
// sunken frame) and reports mouse presses in the surface's user units. Its
// context menu, and Ctrl+S and Ctrl+C while it has the focus, save the kept
// image to a file of the user's choice or copy it to the clipboard.

#include "ImageSurface.h"
#include "RecordImage.h"

#include <QFrame>

#include <functional>

class QAction;
class QPainter;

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
    // surface() afresh. The same size keeps the picture as it is. The widget
    // takes that size times its zoom.
    void setOuterSize(const QSize& outer);
    // The widget `zoom` times its outer size, the kept image as it is: a
    // larger picture box shows the picture drawn from its operations at its
    // own pixels, and reports presses in the same user units.
    void setZoom(double zoom);
    // The outer size of the kept image's picture box, at zoom 1.
    QSize outerSize() const { return outer_; }

    // While deferred, drawing only marks the picture as changed; present()
    // shows the changes. A running experiment shows its frames this way at the
    // pace of the screen rather than at every refresh of the model.
    void setDeferredUpdates(bool deferred);
    void present();

    // A press of the left button at user coordinates (x, y), as a mouse press
    // there reports it; scripted runs press the picture this way.
    void pressAt(float x, float y);
    // The user point of the picture under the widget's point `at`, and the
    // widget's point where the user point (x, y) shows.
    QPointF userAt(QPointF at) const;
    QPointF widgetAt(float x, float y) const;

    // Drawn over the picture on the screen alone, never into the kept image
    // (what is saved): `paint` gets a painter in the widget's coordinates.
    void setOverlay(std::function<void(QPainter& painter)> paint);

    // "Сохранить как…": the picture to the file chooseSaveFile names, by its
    // ending: the kept image as PNG or BMP, or drawn from its operations as
    // SVG or PDF (PNG, with ".png" added, for a name without an ending);
    // written whole or not at all; saveFailed() when it cannot be written,
    // nothing when no file is chosen.
    void saveAs();
    // "Копировать": the kept image to the clipboard.
    void copyToClipboard();

    // Asks for the file to save the picture in; an empty answer saves
    // nothing. The program sets it for the pictures of its windows; unset,
    // "Сохранить как…" saves nothing.
    std::function<QString(QWidget* parent)> chooseSaveFile;

    // What the picture is (the tip the window gives it), as its tooltip and
    // its description for a screen reader, headed by what it shows at the
    // moment when that is told: the line of a run (its period, model time
    // and frequencies), which follows the run's completed periods.
    void describe(const QString& description);
    void setStateText(const QString& state);
    QString stateText() const { return state_; }

    QAction* saveAsAction() const { return saveAs_; }
    QAction* copyAction() const { return copy_; }
    // Names the two actions in the language of the moment.
    void nameActions();

signals:
    // Left and middle presses; the right button opens the context menu.
    void mousePressed(float x, float y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void saveFailed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void makeSurface();
    void surfaceChanged();
    void showDescription();

    std::unique_ptr<ImageSurface> surface_;
    // Larger than its kept image, or above a device pixel ratio of 1, the
    // picture is drawn from its operations at the display's own pixels; at
    // its own size and 1 the kept image is shown.
    RecordImage sharp_;
    bool drawnSharp() const;
    void showMarksWhole(QPainter& p) const;
    QSize outer_;
    double zoom_ = 1;
    std::function<void(QPainter&)> overlay_;
    QAction* saveAs_;
    QAction* copy_;
    bool deferred_ = false;
    bool dirty_ = false;
    QString description_, state_;
};

}  // namespace vexlo

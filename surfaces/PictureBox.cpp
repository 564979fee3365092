#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace vexlo {

namespace {
constexpr int FrameWidth = 2;
}

PictureBox::PictureBox(QWidget* parent, const QRect& outer) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(FrameWidth);
    setGeometry(outer);
    makeSurface();
}

void PictureBox::makeSurface()
{
    surface_ = std::make_unique<ImageSurface>(size() - QSize(2 * FrameWidth, 2 * FrameWidth));
    surface_->setChangeListener([this] { surfaceChanged(); });
}

void PictureBox::setOuterSize(const QSize& outer)
{
    if (outer == size())
        return;
    resize(outer);
    makeSurface();
    dirty_ = false;
    surfaceChanged();
}

// Only the first change after a paint asks for a repaint: a sweep draws
// thousands of points between two paints.
void PictureBox::surfaceChanged()
{
    if (dirty_)
        return;
    dirty_ = true;
    if (!deferred_)
        update();
}

void PictureBox::setDeferredUpdates(bool deferred)
{
    deferred_ = deferred;
    if (!deferred)
        present();
}

void PictureBox::present()
{
    if (dirty_)
        update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    dirty_ = false;
    QFrame::paintEvent(event);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), surface_->image());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF inside = event->position() - contentsRect().topLeft();
    const QPointF user = surface_->toUser(inside);
    emit mousePressed(float(user.x()), float(user.y()), event->button(), event->modifiers());
}

void PictureBox::pressAt(float x, float y) { emit mousePressed(x, y, Qt::LeftButton, Qt::NoModifier); }

}  // namespace vexlo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include "AccessibleSurfaces.h"
#include "PictureFile.h"

#include "core/Texts.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

constexpr int FrameWidth = 2;
// A point's mark is seen at 6 pixels across at least.
constexpr int LeastMarkRadius = 3;

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QRect& outer) : QFrame(parent)
{
    InstallSurfaceAccessibility();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(FrameWidth);
    setGeometry(outer);
    outer_ = outer.size();
    makeSurface();

    // A click gives the picture the focus its shortcuts need; Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    saveAs_ = new QAction(this);
    saveAs_->setShortcut(QKeySequence::Save);
    copy_ = new QAction(this);
    copy_->setShortcut(QKeySequence::Copy);
    nameActions();
    for (QAction* action : {saveAs_, copy_}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        addAction(action);
    }
    connect(saveAs_, &QAction::triggered, this, &PictureBox::saveAs);
    connect(copy_, &QAction::triggered, this, &PictureBox::copyToClipboard);
}

void PictureBox::nameActions()
{
    saveAs_->setText(Tr("Menus", "Сохранить как…"));
    copy_->setText(Tr("Menus", "Копировать"));
}

void PictureBox::describe(const QString& description)
{
    description_ = description;
    showDescription();
}

void PictureBox::setStateText(const QString& state)
{
    state_ = state;
    showDescription();
}

void PictureBox::showDescription()
{
    const QString text = state_.isEmpty() ? description_ : state_ + QLatin1Char('\n') + description_;
    setToolTip(text);
    setAccessibleDescription(text);
}

void PictureBox::makeSurface()
{
    surface_ = std::make_unique<ImageSurface>(outer_ - QSize(2 * FrameWidth, 2 * FrameWidth));
    surface_->setChangeListener([this] { surfaceChanged(); });
}

void PictureBox::setOuterSize(const QSize& outer)
{
    if (outer == outer_)
        return;
    outer_ = outer;
    resize((QSizeF(outer_) * zoom_).toSize());
    makeSurface();
    dirty_ = false;
    surfaceChanged();
}

void PictureBox::setZoom(double zoom)
{
    zoom_ = zoom;
    resize((QSizeF(outer_) * zoom_).toSize());
}

bool PictureBox::drawnSharp() const
{
    return devicePixelRatioF() > 1 || contentsRect().size() != surface_->size();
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
    const double ratio = devicePixelRatioF();
    if (drawnSharp()) {
        const QRect inside = contentsRect();
        sharp_.setLeastMarkRadius(LeastMarkRadius * ratio);
        sharp_.update(surface_->record(), (QSizeF(inside.size()) * ratio).toSize(), palette().color(QPalette::Window));
        QImage image = sharp_.image();
        image.setDevicePixelRatio(ratio);
        p.drawImage(inside.topLeft(), image);
    } else {
        p.drawImage(contentsRect().topLeft(), surface_->image());
        showMarksWhole(p);
    }
    if (overlay_) {
        p.setClipRect(contentsRect());
        overlay_(p);
    }
}

void PictureBox::setOverlay(std::function<void(QPainter&)> paint)
{
    overlay_ = std::move(paint);
    update();
}

// Over the kept image, which holds them as drawn: a mark too small to be
// seen, or cut by the picture's edge, outlined again whole at its least size.
void PictureBox::showMarksWhole(QPainter& p) const
{
    const PictureRecord& record = surface_->record();
    const QSize size = surface_->size();
    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(LeastMarkRadius + 1, LeastMarkRadius + 1,
                                                                        -LeastMarkRadius - 1, -LeastMarkRadius - 1);
    p.save();
    p.translate(contentsRect().topLeft());
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    for (const RecordItem& item : record.items()) {
        if (!RecordPainter::IsMark(item))
            continue;
        const UserScale& scale = record.scales()[item.scale];
        const QPointF at = scale.toPixel(size, item.a, item.b);
        const double r = std::fabs(item.c) * scale.pixelsPerUnit(size);
        // Only a mark on the picture, or at its edge, is drawn again.
        if (!QRectF(QPointF(0, 0), QSizeF(size)).adjusted(-r, -r, r, r).contains(at) || r > size.width())
            continue;
        if (r >= LeastMarkRadius && QRectF(0, 0, size.width(), size.height()).adjusted(r, r, -r, -r).contains(at))
            continue;
        const double shown = std::max(r, double(LeastMarkRadius));
        const QRectF within = inside.adjusted(shown - LeastMarkRadius, shown - LeastMarkRadius,
                                              LeastMarkRadius - shown, LeastMarkRadius - shown);
        const QPointF centre = within.isValid() ? QPointF(std::clamp(at.x(), within.left(), within.right()),
                                                          std::clamp(at.y(), within.top(), within.bottom()))
                                                : at;
        p.drawEllipse(centre, shown, shown);
    }
    p.restore();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    const QPointF user = userAt(event->position());
    emit mousePressed(float(user.x()), float(user.y()), event->button(), event->modifiers());
}

QPointF PictureBox::widgetAt(float x, float y) const
{
    // The middle of the pixel the point falls in.
    QPointF pixel = surface_->toPixel(x, y) + QPointF(0.5, 0.5);
    if (drawnSharp()) {
        const double ratio = devicePixelRatioF();
        const QSize image = surface_->size();
        const QRectF area = RecordImage::FittedArea(image, (QSizeF(contentsRect().size()) * ratio).toSize());
        pixel = (pixel * (area.width() / image.width()) + area.topLeft()) / ratio;
    }
    return pixel + contentsRect().topLeft();
}

QPointF PictureBox::userAt(QPointF at) const
{
    QPointF inside = at - contentsRect().topLeft();
    if (drawnSharp()) {
        // The pixel of the kept image there, as the picture is fitted into the box.
        const double ratio = devicePixelRatioF();
        const QSize image = surface_->size();
        const QRectF area = RecordImage::FittedArea(image, (QSizeF(contentsRect().size()) * ratio).toSize());
        inside = (inside * ratio - area.topLeft()) * (image.width() / area.width());
    }
    return surface_->toUser(inside);
}

void PictureBox::pressAt(float x, float y) { emit mousePressed(x, y, Qt::LeftButton, Qt::NoModifier); }

void PictureBox::saveAs()
{
    // The window may be destroyed while its file dialog is open.
    const QPointer<PictureBox> self(this);
    QString path = chooseSaveFile ? chooseSaveFile(this) : QString();
    if (!self || path.isEmpty())
        return;
    // A name typed without an ending is a PNG picture.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    // The dialog showed a link standing at the name and asked before
    // replacing: the picture goes where the link leads.
    if (!WritePictureFile(*surface_, path, LinkRule::Follow))
        emit saveFailed();
}

void PictureBox::copyToClipboard() { QGuiApplication::clipboard()->setImage(surface_->image()); }

}  // namespace vexlo

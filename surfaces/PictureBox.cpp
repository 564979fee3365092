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

namespace vexlo {

namespace {

constexpr int FrameWidth = 2;

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QRect& outer) : QFrame(parent)
{
    InstallSurfaceAccessibility();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(FrameWidth);
    setGeometry(outer);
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
    const double ratio = devicePixelRatioF();
    if (ratio > 1) {
        const QRect inside = contentsRect();
        sharp_.update(surface_->record(), (QSizeF(inside.size()) * ratio).toSize(), palette().color(QPalette::Window));
        QImage image = sharp_.image();
        image.setDevicePixelRatio(ratio);
        p.drawImage(inside.topLeft(), image);
        return;
    }
    p.drawImage(contentsRect().topLeft(), surface_->image());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    const QPointF inside = event->position() - contentsRect().topLeft();
    const QPointF user = surface_->toUser(inside);
    emit mousePressed(float(user.x()), float(user.y()), event->button(), event->modifiers());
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

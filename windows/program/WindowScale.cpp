// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowScale.h"

#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QStatusBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

const char* const DesignRectProperty = "vexloDesignRect";
const char* const DesignMinimumProperty = "vexloDesignMinimum";
const char* const DesignMaximumProperty = "vexloDesignMaximum";
const char* const OwnGeometryProperty = "vexloOwnGeometry";

// Widgets that only hold others at places of their own: the scale goes on
// into them. Any other widget lays out its insides itself.
bool HoldsPlacedControls(const QWidget* w)
{
    const QMetaObject* kind = w->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QStatusBar*>(w);
}

// The layout's value of a widget's property, taken when first asked for.
template <class T>
T Design(QWidget* w, const char* property, T now)
{
    const QVariant kept = w->property(property);
    if (kept.isValid())
        return kept.value<T>();
    w->setProperty(property, QVariant::fromValue(now));
    return now;
}

int Scaled(int v, double factor) { return int(std::lround(v * factor)); }

// Edges scaled rather than sizes, so that controls that touch still touch.
QRect ScaledRect(const QRect& r, double factor, int dx)
{
    const int left = Scaled(r.x(), factor) + dx, top = Scaled(r.y(), factor);
    const int right = Scaled(r.x() + r.width(), factor) + dx, bottom = Scaled(r.y() + r.height(), factor);
    return QRect(left, top, right - left, bottom - top);
}

// A fixed width or height of a control in a layout, scaled; none stays none.
QSize ScaledLimit(QSize design, double factor, int none)
{
    const auto one = [&](int v) { return v == none || v == 0 ? v : Scaled(v, factor); };
    return QSize(one(design.width()), one(design.height()));
}

void Place(QWidget& parent, int parentDesignWidth, double factor)
{
    const int width = parent.width();
    const int dx = std::max(0, int(std::lround((width - parentDesignWidth * factor) / 2)));
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        if (parent.layout()) {
            const QSize minimum = Design(w, DesignMinimumProperty, w->minimumSize());
            const QSize maximum = Design(w, DesignMaximumProperty, w->maximumSize());
            w->setMinimumSize(ScaledLimit(minimum, factor, 0));
            w->setMaximumSize(ScaledLimit(maximum, factor, QWIDGETSIZE_MAX));
            continue;
        }
        const QRect design = Design(w, DesignRectProperty, w->geometry());
        if (!w->property(OwnGeometryProperty).toBool()) {
            if (design.x() == 0 && design.width() == parentDesignWidth)
                w->setGeometry(0, Scaled(design.y(), factor), width,
                               Scaled(design.y() + design.height(), factor) - Scaled(design.y(), factor));
            else
                w->setGeometry(ScaledRect(design, factor, dx));
        }
        if (HoldsPlacedControls(w))
            Place(*w, design.width(), factor);
    }
}

}  // namespace

double LayoutFactor(QSize design, QSize size)
{
    if (design.isEmpty())
        return 1;
    return std::max(1.0, std::min(double(size.width()) / design.width(), double(size.height()) / design.height()));
}

QFont ScaledFont(const QFont& design, double factor)
{
    const int pixels = design.pixelSize() > 0 ? design.pixelSize() : QFontInfo(design).pixelSize();
    QFont font = design;
    font.setPixelSize(std::max(1, int(std::floor(pixels * factor + 1e-9))));
    return font;
}

void ScaleLayout(QWidget& window, QSize design, const QFont& font, double factor)
{
    window.setFont(ScaledFont(font, factor));
    Place(window, design.width(), factor);
}

void KeepOwnGeometry(QWidget* widget) { widget->setProperty(OwnGeometryProperty, true); }

}  // namespace vexlo

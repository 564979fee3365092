// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn from its record into an image of any size, such as a
// projector's screen or a display at twice the pixels, and drawn again only
// where the record changed since: a running experiment changes a thin ring
// of its front and the ends of its paths between two frames, so a frame
// costs little more than those.

#include "PictureRecord.h"
#include "RecordPainter.h"

#include <QImage>
#include <QRegion>

#include <vector>

namespace vexlo {

class RecordImage {
public:
    // Brings the image up to date with `record`, the picture fitted into
    // `size` device pixels with its proportions kept, centred, `surround`
    // around it. Returns the part of the image that changed (empty when
    // nothing did).
    QRect update(const PictureRecord& record, QSize size, QColor surround);
    // Draws it all again at the next update.
    void invalidate() { shown_.clear(), full_ = true; }
    // On a screen, as RecordPainter draws them there: the marks of points at
    // least `radius` device pixels in radius, the curves in pen styles.
    void setLeastMarkRadius(double radius)
    {
        if (radius != leastMark_)
            leastMark_ = radius, invalidate();
    }
    void setCurveStyle(std::function<Qt::PenStyle(Colour, const UserScale&)> style)
    {
        curveStyle_ = std::move(style);
        invalidate();
    }

    const QImage& image() const { return image_; }
    // Where the picture lies on the image, and its device pixels per pixel of the picture.
    QRectF pictureArea() const { return QRectF(origin_, QSizeF(pictureSize_) * factor_); }
    // Where a picture of `picture` pixels lies on an image of `image` pixels,
    // fitted into it with its proportions kept, centred.
    static QRectF FittedArea(QSize picture, QSize image);
    double factor() const { return factor_; }

    // How many frames were drawn whole and in part (for the tests).
    int wholeFrames() const { return wholeFrames_; }
    int partFrames() const { return partFrames_; }

private:
    static constexpr int Tile = 32;
    void markAll();
    void markRect(const QRectF& rect);
    void markRing(QPointF centre, double r1, double r2);
    void markSegment(QPointF a, QPointF b, double pen);
    void markItem(const RecordItem& item, const std::vector<UserScale>& scales, const RecordPainter& painter);
    QRegion markedRegion() const;
    // The steps of an update: a new image where the record, the size or the
    // surround changed, else whether there is anything to do; the tiles that
    // what changed since the last frame covers, or the whole image when it is
    // easier; and the drawing of those.
    bool startFrame(const PictureRecord& record, QSize size, QColor surround);
    void markChanges(const std::vector<RecordItem>& now, const PictureRecord& record, const RecordPainter& painter);
    QRect paintFrame(const std::vector<RecordItem>& now, const PictureRecord& record, RecordPainter& painter);

    QImage image_;
    std::uint64_t record_ = 0;  // the serial of the record shown
    QSize pictureSize_;
    double factor_ = 1;
    QPointF origin_;
    QColor surround_;
    // What the image shows, in order, with the drawings they belong to.
    std::vector<RecordItem> shown_;
    std::vector<UserScale> shownScales_;
    std::size_t shownRevision_ = 0;
    bool full_ = true;
    int columns_ = 0, rows_ = 0;
    std::vector<char> marked_;
    int wholeFrames_ = 0, partFrames_ = 0;
    double leastMark_ = 0;
    std::function<Qt::PenStyle(Colour, const UserScale&)> curveStyle_;
};

}  // namespace vexlo

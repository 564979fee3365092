#include "PictureFile.h"

#include "ImageSurface.h"
#include "RecordPainter.h"

#include "core/PictureFileName.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace vexlo {

namespace {

Written WritePicture(const QImage& image, const QString& path, const char* format, LinkRule links)
{
    return WriteWholeFile(path, links, [&](QIODevice& file) { return QImageWriter(&file, format).write(image); });
}

// A page just the size of the picture at one point a pixel, drawn from the
// picture's operations: lines and circles as paths, text as text.
bool WritePdf(const PictureRecord& record, QIODevice& file)
{
    bool drawn = false;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Vexlo4"));
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(record.size()), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (painter.begin(&pdf)) {
            // Flate rather than JPEG for pixels a record may hold.
            painter.setRenderHint(QPainter::LosslessImageRendering);
            RecordPainter(record, 1.0).paint(painter);
            drawn = painter.end();
        }
    }
    return drawn;
}

// The same drawing as an SVG image of the picture's size in pixels.
bool WriteSvg(const PictureRecord& record, QIODevice& file)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(record.size());
    svg.setViewBox(QRect(QPoint(0, 0), record.size()));
    svg.setTitle(QStringLiteral("Vexlo4"));
    svg.setResolution(96);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    RecordPainter(record, 1.0).paint(painter);
    return painter.end();
}

}  // namespace

Written WritePictureFile(ImageSurface& surface, const QString& path, LinkRule links)
{
    const QByteArray ending = QFileInfo(path).suffix().toLower().toLatin1();
    if (ending == "pdf")
        return WriteWholeFile(path, links, [&](QIODevice& file) { return WritePdf(surface.record(), file); });
    if (ending == "svg")
        return WriteWholeFile(path, links, [&](QIODevice& file) { return WriteSvg(surface.record(), file); });
    if (ending.isEmpty() || !QImageWriter::supportedImageFormats().contains(ending))
        return {QStringLiteral("no picture format ends in .%1").arg(QString::fromLatin1(ending))};
    return WritePicture(surface.image(), path, ending.constData(), links);
}

bool SavePictureNumbered(ImageSurface& surface, const QString& numberText)
{
    const std::optional<QString> name = NumberedPictureName(numberText);
    return name && WritePicture(surface.image(), *name, "BMP", LinkRule::Refuse);
}

}  // namespace vexlo

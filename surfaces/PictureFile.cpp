#include "PictureFile.h"

#include "ImageSurface.h"
#include "RecordPainter.h"

#include "core/PictureFileName.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace vexlo {

bool WritePicture(const QImage& image, const QString& path, const char* format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

namespace {

// A page just the size of the picture at one point a pixel, drawn from the
// picture's operations: lines and circles as paths, text as text.
bool WritePdf(const PictureRecord& record, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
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
    if (!drawn) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The same drawing as an SVG image of the picture's size in pixels.
bool WriteSvg(const PictureRecord& record, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool drawn = false;
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(record.size());
        svg.setViewBox(QRect(QPoint(0, 0), record.size()));
        svg.setTitle(QStringLiteral("Vexlo4"));
        svg.setResolution(96);
        QPainter painter;
        if (painter.begin(&svg)) {
            RecordPainter(record, 1.0).paint(painter);
            drawn = painter.end();
        }
    }
    if (!drawn) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

bool WritePictureFile(ImageSurface& surface, const QString& path)
{
    const QByteArray ending = QFileInfo(path).suffix().toLower().toLatin1();
    if (ending == "pdf")
        return WritePdf(surface.record(), path);
    if (ending == "svg")
        return WriteSvg(surface.record(), path);
    if (ending.isEmpty() || !QImageWriter::supportedImageFormats().contains(ending))
        return false;
    return WritePicture(surface.image(), path, ending.constData());
}

bool SavePictureNumbered(ImageSurface& surface, const QString& numberText)
{
    const std::optional<QString> name = NumberedPictureName(numberText);
    return name && WritePicture(surface.image(), *name, "BMP");
}

}  // namespace vexlo

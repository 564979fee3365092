#include "PictureFile.h"

#include "ImageSurface.h"

#include "core/PictureFileName.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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

// A page just the size of the image at one point a pixel: page sizes are
// whole points, so every pixel of the image falls on one point of the page.
bool WritePdf(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool drawn = false;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Vexlo4"));
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(image.size()), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (painter.begin(&pdf)) {
            // Flate rather than JPEG: one-pixel lines and text stay sharp.
            painter.setRenderHint(QPainter::LosslessImageRendering);
            painter.drawImage(QPoint(0, 0), image);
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

bool WritePictureFile(const QImage& image, const QString& path)
{
    const QByteArray ending = QFileInfo(path).suffix().toLower().toLatin1();
    if (ending == "pdf")
        return WritePdf(image, path);
    if (ending.isEmpty() || !QImageWriter::supportedImageFormats().contains(ending))
        return false;
    return WritePicture(image, path, ending.constData());
}

bool SavePictureNumbered(ImageSurface& surface, const QString& numberText)
{
    const std::optional<QString> name = NumberedPictureName(numberText);
    return name && WritePicture(surface.image(), *name, "BMP");
}

}  // namespace vexlo

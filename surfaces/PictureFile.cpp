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

constexpr int PdfDotsPerInch = 96;

// One page just the size of the image, the image on it pixel for pixel.
bool WritePdf(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool drawn = false;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Vexlo4"));
        pdf.setResolution(PdfDotsPerInch);
        const QSizeF points(image.width() * 72.0 / PdfDotsPerInch, image.height() * 72.0 / PdfDotsPerInch);
        pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (painter.begin(&pdf)) {
            // Flate rather than JPEG: one-pixel lines and text stay sharp.
            painter.setRenderHint(QPainter::LosslessImageRendering);
            painter.drawImage(QRectF(0, 0, pdf.width(), pdf.height()), image);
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

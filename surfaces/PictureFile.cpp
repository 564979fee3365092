#include "PictureFile.h"

#include "ImageSurface.h"

#include "core/PictureFileName.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

namespace vexlo {

namespace {

Written WritePicture(const QImage& image, const QString& path, const char* format, LinkRule links)
{
    return WriteWholeFile(path, links, [&](QIODevice& file) { return QImageWriter(&file, format).write(image); });
}

// A page just the size of the image at one point a pixel: page sizes are
// whole points, so every pixel of the image falls on one point of the page.
bool WritePdf(const QImage& image, QIODevice& file)
{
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
    return drawn;
}

}  // namespace

Written WritePictureFile(const QImage& image, const QString& path, LinkRule links)
{
    const QByteArray ending = QFileInfo(path).suffix().toLower().toLatin1();
    if (ending == "pdf")
        return WriteWholeFile(path, links, [&](QIODevice& file) { return WritePdf(image, file); });
    if (ending.isEmpty() || !QImageWriter::supportedImageFormats().contains(ending))
        return {QStringLiteral("no picture format ends in .%1").arg(QString::fromLatin1(ending))};
    return WritePicture(image, path, ending.constData(), links);
}

bool SavePictureNumbered(ImageSurface& surface, const QString& numberText)
{
    const std::optional<QString> name = NumberedPictureName(numberText);
    return name && WritePicture(surface.image(), *name, "BMP", LinkRule::Refuse);
}

}  // namespace vexlo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFile.h"

#include "ImageSurface.h"
#include "RecordPainter.h"

#include "core/PictureFileName.h"
#include "core/Texts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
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

// The root element's width and height in pixels. The generator writes them
// in millimetres, rounded to six digits, and a reader that turns them back
// into pixels rounds up: 783 pixels came back as 784.
QByteArray InPixels(QByteArray svg, QSize size)
{
    const qsizetype root = svg.indexOf("<svg");
    const qsizetype end = root < 0 ? -1 : svg.indexOf('>', root);
    if (end < 0)
        return svg;
    QString element = QString::fromUtf8(svg.mid(root, end - root));
    element.replace(QRegularExpression(QStringLiteral("(?<=\\s)width=\"[^\"]*\"")),
                    QStringLiteral("width=\"%1\"").arg(size.width()));
    element.replace(QRegularExpression(QStringLiteral("(?<=\\s)height=\"[^\"]*\"")),
                    QStringLiteral("height=\"%1\"").arg(size.height()));
    return svg.replace(root, end - root, element.toUtf8());
}

// The same drawing as an SVG image of the picture's size in pixels.
bool WriteSvg(const PictureRecord& record, QIODevice& file)
{
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&drawn);
    svg.setSize(record.size());
    svg.setViewBox(QRect(QPoint(0, 0), record.size()));
    svg.setTitle(QStringLiteral("Vexlo4"));
    svg.setResolution(96);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    RecordPainter(record, 1.0).paint(painter);
    if (!painter.end())
        return false;
    const QByteArray text = InPixels(drawn.data(), record.size());
    return file.write(text) == text.size();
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
        return {QStringLiteral("no picture format ends in .%1").arg(QString::fromLatin1(ending)),
                Tr("Messages", "Нет формата рисунка с окончанием .%1").arg(QString::fromLatin1(ending))};
    return WritePicture(surface.image(), path, ending.constData(), links);
}

Written SavePictureNumbered(ImageSurface& surface, const QString& numberText)
{
    const std::optional<QString> name = NumberedPictureName(numberText);
    if (!name)
        return {QStringLiteral("the number cannot stand in a file name"),
                Tr("Messages", "Номер не годится для имени файла: в нем «/», «\\», «..» или управляющий знак")};
    return WritePicture(surface.image(), *name, "BMP", LinkRule::Refuse);
}

}  // namespace vexlo

#include "PictureFile.h"

#include "ImageSurface.h"

#include "core/PictureFileName.h"

#include <QImageWriter>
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

bool SavePictureNumbered(ImageSurface& surface, const QString& numberText)
{
    const std::optional<QString> name = NumberedPictureName(numberText);
    return name && WritePicture(surface.image(), *name, "BMP");
}

}  // namespace vexlo

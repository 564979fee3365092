#pragma once
// Pictures written to files: the kept image of a surface, whole or not at all.

#include <QImage>
#include <QString>

namespace vexlo {

class ImageSurface;

// Writes `image` to `path` in `format` ("BMP", "PNG", ...) through a temporary
// file that replaces `path` only once it is complete, so a failed or
// interrupted save never leaves a truncated file in place of a good one.
// False when it could not be written.
bool WritePicture(const QImage& image, const QString& path, const char* format);

// Writes the surface's picture to `path` in the form its ending names:
// ".svg" and ".pdf" drawn from its operations (sharp at any size, text as
// text; the PDF a page of the picture's size at one point a pixel), else its
// kept image in an image format such as ".png" or ".bmp", pixel for pixel.
// False for an ending of no such form or when the file cannot be written;
// then nothing is written.
bool WritePictureFile(ImageSurface& surface, const QString& path);

// The surface's kept image as a Windows bitmap named after the number text
// (see NumberedPictureName), in the current directory. False when the name
// is refused or the file cannot be written; nothing is written then.
bool SavePictureNumbered(ImageSurface& surface, const QString& numberText);

}  // namespace vexlo

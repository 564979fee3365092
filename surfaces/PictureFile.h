// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures written to files: the kept image of a surface, whole or not at all.

#include "core/FileWrite.h"

#include <QImage>
#include <QString>

namespace vexlo {

class ImageSurface;

// Writes the surface's picture to `path` in the form its ending names:
// ".svg" and ".pdf" drawn from its operations (sharp at any size, text as
// text; the PDF a page of the picture's size at one point a pixel), else its
// kept image in an image format such as ".png" or ".bmp", pixel for pixel;
// whole or not at all by WriteWholeFile's rules. Refused for an ending of no
// such form; then, as when the file cannot be written, nothing is written.
Written WritePictureFile(ImageSurface& surface, const QString& path, LinkRule links);

// The surface's kept image as a Windows bitmap named after the number text
// (see NumberedPictureName), in the current directory. Refused when the name
// is, a link or anything but a regular file stands at it, or the file cannot
// be written; nothing is written then.
Written SavePictureNumbered(ImageSurface& surface, const QString& numberText);

}  // namespace vexlo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFileName.h"

namespace vexlo {

std::optional<QString> NumberedPictureName(const QString& numberText)
{
    if (numberText.contains(QLatin1Char('/')) || numberText.contains(QLatin1Char('\\')) ||
        numberText.contains(QLatin1String("..")))
        return std::nullopt;
    for (const QChar c : numberText)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    return QStringLiteral("Vexlo") + numberText + QStringLiteral(".bmp");
}

}  // namespace vexlo

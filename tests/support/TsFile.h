// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Qt Linguist file read as lupdate writes it: context → source →
// translation. lupdate writes a carriage return as <byte value="xd"/>.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace vexlo::test {

struct TsMessage {
    QString translation;
    bool finished = false;
};

using TsTexts = std::map<QString, std::map<QString, TsMessage>>;

inline QString TsTextUntilEnd(QXmlStreamReader& xml)
{
    QString text;
    const QString element = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == element)
            break;
    }
    return text;
}

inline TsTexts ReadTs(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    TsTexts out;
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = TsTextUntilEnd(xml);
        else if (xml.name() == QLatin1String("source"))
            source = TsTextUntilEnd(xml);
        else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = TsTextUntilEnd(xml);
            out[context][source] = {text, !unfinished && !text.isEmpty()};
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

}  // namespace vexlo::test

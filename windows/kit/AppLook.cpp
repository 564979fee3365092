// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppLook.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

namespace vexlo {

namespace {

// The program's font, in pixels: the one the layout was made for.
constexpr int LayoutFontPixels = 11;

// Fusion with the small indicators and spacings of the classic layout, whose
// places and sizes leave check boxes and option buttons little room.
class CompactStyle : public QProxyStyle {
public:
    CompactStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return scaled(13, widget);
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return scaled(3, widget);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    // As much larger as the widget's font, in a window shown larger than its
    // layout; the layout's own at the program's font.
    static int scaled(int pixels, const QWidget* widget)
    {
        if (!widget)
            return pixels;
        const int font = QFontInfo(widget->font()).pixelSize();
        return font > LayoutFontPixels ? pixels * font / LayoutFontPixels : pixels;
    }
};

}  // namespace

void SetUpAppLook(QApplication& app)
{
    app.setStyle(new CompactStyle);
    // Liberation Sans has the metrics the captions were laid out for, and Cyrillic.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(LayoutFontPixels);
    app.setFont(font);
}

QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

namespace {

QtMessageHandler QtDefaultHandler = nullptr;

// Qt's notes on the platform it runs on, which a user of the program, a
// scenario or a test can do nothing about: what the offscreen platform does
// not do (raise a window, pass on its size hints, ...), its missing runtime
// folder, whatever the platform's own categories only warn of (fonts looked
// up slowly on a loaded machine), and Qt's own debugging and information
// notes. A warning of anything else, and every critical or fatal message, is
// a fault and goes on; so does the program's own debugging.
bool PlatformNote(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QLatin1String category(context.category ? context.category : "");
    if (type == QtDebugMsg || type == QtInfoMsg)
        return category.startsWith(QLatin1String("qt."));
    if (type != QtWarningMsg)
        return false;
    return text.startsWith(QLatin1String("This plugin does not support ")) ||
           text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
           category.startsWith(QLatin1String("qt.qpa."));
}

void WithoutOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!PlatformNote(type, context, text))
        QtDefaultHandler(type, context, text);
}

}  // namespace

void QuietOffscreenNotes() { QtDefaultHandler = qInstallMessageHandler(WithoutOffscreenNotes); }

}  // namespace vexlo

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

void WithoutOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
        text == QLatin1String("This plugin does not support raise()"))
        return;
    QtDefaultHandler(type, context, text);
}

}  // namespace

void QuietOffscreenNotes() { QtDefaultHandler = qInstallMessageHandler(WithoutOffscreenNotes); }

}  // namespace vexlo

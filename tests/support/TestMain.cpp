// Tests run with Qt's offscreen platform: no display is needed and no window
// appears on a screen. Each test sets the locale it checks.

#include "windows/AppLook.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

QtMessageHandler QtDefaultHandler = nullptr;

// The offscreen platform's notes that it has no runtime folder and cannot
// raise a window say nothing about a test.
void QtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
        text == QLatin1String("This plugin does not support raise()"))
        return;
    QtDefaultHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QtDefaultHandler = qInstallMessageHandler(QtMessages);
    QApplication app(argc, argv);
    vexlo::SetUpAppLook(app);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

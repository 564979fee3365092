// Vexlo4: the Doppler effect between a moving source and a moving receiver.

#include "windows/AppLook.h"
#include "windows/Dialogs.h"
#include "windows/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vexlo::SetUpAppLook(app);

    vexlo::MessageBoxDialogs dialogs;
    vexlo::Program program(dialogs);
    program.start();
    return app.exec();
}

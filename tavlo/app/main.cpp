// TAVLO, the RSA signature tool: the application and its six windows.

#include "UMain.h"
#include "uApplication.h"

int main(int argc, char** argv) {
    kt::TApplication application(argc, argv);
    // The caption of the error box: the program's name, as the user knows it.
    application.Title = QStringLiteral("TAVLO");
    application.setApplicationName("TAVLO");
    const tavlo::TTavloWindows windows;
    tavlo::frmMain->show();
    return application.exec();
}

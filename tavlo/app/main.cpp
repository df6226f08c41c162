#include "UMain.h"
#include "uApplication.h"

int main(int argc, char** argv) {
    kt::TApplication application(argc, argv);
    application.setApplicationName("TAVLO");
    const tavlo::TTavloWindows windows;
    tavlo::frmMain->show();
    return application.exec();
}

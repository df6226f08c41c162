// Kalvor, the file encryptor: the application and its main window.

#include "uApplication.h"
#include "uMainForm.h"

int main(int argc, char** argv) {
    kt::TApplication application(argc, argv);
    application.Title = QStringLiteral("Kalvor");
    kt::TApplication::setApplicationName(QStringLiteral("Kalvor"));
    kt::TApplication::setApplicationVersion(QStringLiteral("1.0"));
    kalvor::TMainForm MainForm;
    MainForm.show();
    return kt::TApplication::exec();
}

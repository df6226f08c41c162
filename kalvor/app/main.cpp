// Kalvor, the file encryptor: the application and its main window, with the file named on the
// command line open.

#include "uApplication.h"
#include "uCommandLine.h"
#include "uMainForm.h"
#include "uTranslation.h"
#include "uVersion.h"

int main(int argc, char** argv) {
    const kt::ProgramText program{
        "Kalvor", "kalvor",
        kt::Tx("Kalvor",
               "Kalvor encrypts files with a block cipher for learning, shown in hex views."),
        kt::Language::English};
    if (const auto status = kt::ChooseProgramLanguage(argc, argv, program))
        return *status;
    if (const auto status = kt::AnswerHelpOrVersion(argc, argv, program))
        return *status;
    kt::TApplication application(argc, argv);
    kt::InstallLanguage(kt::CurrentLanguage());
    application.Title = QStringLiteral("Kalvor");
    kt::TApplication::setApplicationName(QStringLiteral("Kalvor"));
    kt::TApplication::setApplicationVersion(QString::fromUtf8(kt::Version));
    // Names the menu entry, whose icon a desktop then shows for the window.
    kt::TApplication::setDesktopFileName(QStringLiteral("kalvor"));
    const auto fileName = kt::FileToOpen(kt::TApplication::arguments(), program);
    kalvor::TMainForm MainForm;
    MainForm.show();
    if (fileName)
        kt::RunHandler([&] { MainForm.OpenFile(*fileName); });
    return kt::TApplication::exec();
}

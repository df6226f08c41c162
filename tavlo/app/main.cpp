// TAVLO, the RSA signature tool: the application and its six windows, with the document named on
// the command line open.

#include "UMain.h"
#include "uApplication.h"
#include "uCommandLine.h"
#include "uTranslation.h"
#include "uVersion.h"

int main(int argc, char** argv) {
    const kt::ProgramText program{
        "TAVLO", "tavlo",
        kt::Tx("TAVLO", "TAVLO menandatangani dokumen dengan RSA dan MD5 dan menguji dokumen "
                        "bertanda tangan (.dsf), untuk belajar."),
        kt::Language::Indonesian};
    if (const auto status = kt::ChooseProgramLanguage(argc, argv, program))
        return *status;
    if (const auto status = kt::AnswerHelpOrVersion(argc, argv, program))
        return *status;
    kt::TApplication application(argc, argv);
    kt::InstallLanguage(kt::CurrentLanguage());
    // The caption of the error box: the program's name, as the user knows it.
    application.Title = QStringLiteral("TAVLO");
    application.setApplicationName("TAVLO");
    application.setApplicationVersion(QString::fromUtf8(kt::Version));
    // Names the menu entry, whose icon a desktop then shows for the window.
    application.setDesktopFileName(QStringLiteral("tavlo"));
    const auto fileName = kt::FileToOpen(application.arguments(), program);
    const tavlo::TTavloWindows windows;
    tavlo::frmMain->show();
    if (fileName)
        kt::RunHandler([&] { tavlo::frmMain->OpenDocument(*fileName); });
    return application.exec();
}

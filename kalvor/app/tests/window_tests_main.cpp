// The window tests run inside the program's own application object, so an exception that escapes
// a handler is shown as in the program.

#include "uApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Test discovery runs the program without the test's environment: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kt::TApplication application(argc, argv);
    application.Title = QStringLiteral("Kalvor");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

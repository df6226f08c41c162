// The main of the window test programs. The tests run inside the programs' own application
// object, so an exception that escapes a handler is shown as in the program; a test that reads
// the error box's caption sets the program's Title as its main does.

#include "uApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Test discovery runs the program without the test's environment: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kt::TApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

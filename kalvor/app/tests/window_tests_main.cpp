// The window tests run inside the program's own application object, so an exception that escapes
// a handler is shown as in the program.

#include "uApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    kt::TApplication application(argc, argv);
    application.Title = QStringLiteral("Kalvor");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

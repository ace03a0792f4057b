#include "ui/platform/appearance.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Test discovery runs the binary outside CTest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacia(argc, argv);
    // Tests close the main window; that must not end anything but the test.
    QApplication::setQuitOnLastWindowClosed(false);
    NastavVzhladAplikacie(aplikacia);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

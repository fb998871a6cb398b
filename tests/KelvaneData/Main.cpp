/*
 * Runs the tests within a Qt core application whose log is captured, not printed.
 */
#include <QCoreApplication>

#include <gmock/gmock.h>

#include "Support/CapturedLog.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    const TestSupport::CapturedLog keepsTheConsoleQuiet;
    return RUN_ALL_TESTS();
}

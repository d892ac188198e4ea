// Start of every test program that needs Qt widgets or sockets: one QApplication for all its
// tests, offscreen unless told otherwise (test discovery runs the program without the test
// environment, so it must never reach for a display).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// Shared main of every test program: window tests run on the offscreen platform and sounds on the
// silent driver, whatever the machine has. Set here because test discovery runs the binary too.
#include "core/Globales.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

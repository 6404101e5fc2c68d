#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Log lines of expected failures would drown the test report; tests read them through LogCapture.
    tr::Log::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}

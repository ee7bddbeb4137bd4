#include "host/Launch.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchTest, TheMenusAreMenusAlsoAfterALevel) {
    // A level is left for a scene of its own, which then holds the title, the garages and the map.
    for (const std::string_view scene : {"Boot", "UIScene", "Clear"}) {
        EXPECT_TRUE(IsMenuScene(scene)) << scene;
    }
    for (const std::string_view scene : {"Chapter00", "Chapter25", "EndLessMode", ""}) {
        EXPECT_FALSE(IsMenuScene(scene)) << scene;
    }
}

}  // namespace

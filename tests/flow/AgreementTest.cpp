#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "flow/boot/UserAgreementPanel.h"
#include "host/Launch.h"
#include "tests/game_support/GameTest.h"
#include "world/weather/WeatherMgr.h"

namespace {

using AgreementTest = UnbootedGameTest;

/// The columns left of the agreement's card.
std::vector<Pixel> LeftStrip(const Bitmap& picture) {
    std::vector<Pixel> strip;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width / 8; ++x) {
            strip.push_back(picture.At(x, y));
        }
    }
    return strip;
}

// A new player who starts a rainy chapter on its own agrees first, over the waiting level. The agreement stands on a
// ground of its own, so round its card nothing of the level shows: taking the rain away changes no pixel there.
TEST_F(AgreementTest, OverALevelStartedOnItsOwnNothingOfTheLevelShowsRoundTheCard) {
    LaunchGame("Chapter05", HostManner::Silent);
    RunFrames(3);
    ASSERT_TRUE(UserAgreementPanel::bePanelActive());
    ASSERT_TRUE(WeatherMgr::Instance->isWeather);
    const Bitmap withRain = Graphics::TakePicture();
    WeatherMgr::Instance->HideAllWeather();
    RunFrames(1);
    const Bitmap withoutRain = Graphics::TakePicture();
    EXPECT_TRUE(LeftStrip(withRain) == LeftStrip(withoutRain));
}

}  // namespace

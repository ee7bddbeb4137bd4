/*
 * Checks how a zone picks its weather and what WeatherMgr then does with tiles, sound, ground and
 * props. The first part feeds SingleWeather::Choose scripted draws; the rest runs a level, in
 * which a zone makes its choice within the next frames and passes it to the manager, and hiding
 * the zone ends that weather again. The manager is one shared instance and the ground one shared
 * material, so Init is what brings tiles, sounds and snow back to nothing. Tests that call
 * SetWeather directly bypass the zone and its draw.
 */
#include <deque>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/reflect/Enums.h"
#include "engine/scene/World.h"
#include "player/tank/Player.h"
#include "tests/engine/audio/Hearing.h"
#include "tests/game_support/LevelTest.h"
#include "world/scenery/DynamicObject.h"
#include "world/weather/SingleWeather.h"

namespace {

using enum weatherType;

struct ChoiceCase {
    // Becomes the end of the test's name, so it has to be unique and may hold nothing but letters,
    // digits and underscores.
    const char* name;
    std::vector<weatherRateData> candidates;
    std::vector<float> draws;  // one for each candidate tried
    weatherType chosen;
};

class WeatherChoiceTest : public testing::TestWithParam<ChoiceCase> {};

// The first candidate wins on a draw below its rate. A later one wins on a fresh draw strictly
// between the rate of the one before it and the sum of both rates. If no candidate wins, the
// result is Null.
TEST_P(WeatherChoiceTest, EachCandidateHasItsOwnDrawAndWindow) {
    const ChoiceCase& c = GetParam();
    std::deque<float> draws(c.draws.begin(), c.draws.end());
    int drawn = 0;
    const weatherType chosen =
        SingleWeather::Choose(List<weatherRateData>(c.candidates.begin(), c.candidates.end()), [&] {
            ++drawn;
            // A case must list as many draws as Choose asks for, since front() on an empty deque
            // is undefined; the count below shows draws that were left over.
            const float r = draws.front();
            draws.pop_front();
            return r;
        });
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(drawn, static_cast<int>(c.draws.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Weather, WeatherChoiceTest,
    testing::Values(
        ChoiceCase{"FirstBelowItsRate", {{Rain, 0.5f}, {Snow, 0.5f}}, {0.3f}, Rain},
        ChoiceCase{"SecondInItsWindow", {{Rain, 0.5f}, {Snow, 0.5f}}, {0.7f, 0.7f}, Snow},
        ChoiceCase{"AFreshDrawBelowTheWindowMisses", {{Rain, 0.5f}, {Snow, 0.5f}}, {0.7f, 0.3f}, Null},
        ChoiceCase{"TheWindowIsOpen", {{Rain, 0.5f}, {Snow, 0.5f}}, {0.5f, 0.5f}, Null},
        // Its window runs from 0.6 to 1.2, and no draw passes 1.
        ChoiceCase{"AWindowPastOneIsCut", {{Leaf, 0.6f}, {Snow, 0.6f}}, {0.95f, 0.55f}, Null},
        ChoiceCase{"ThirdStartsAtTheSecondsRate", {{Leaf, 0.2f}, {Rain, 0.3f}, {Snow, 0.4f}}, {0.9f, 0.1f, 0.5f}, Snow},
        ChoiceCase{"NoCandidates", {}, {}, Null}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

class WeatherTest : public LevelTest {
protected:
    WeatherTest() { StartLevel(); }

    static WeatherMgr& Weather() { return *WeatherMgr::Instance; }
    static Material Ground() { return Material::Load("scenery"); }
    static float StartZ() { return World::Find("StartPoint")->Position().z; }

    // A zone whose one candidate has rate 1. Tests run a frame or more after this before they look
    // at the weather, as the choice is made while frames run.
    Ref<SingleWeather> PlaceZone(weatherType type, int num) {
        return Spawn(fmt::format(R"({{ "base": "world/weather", "with": {{ "data": [{{ "type": "{}", "rate": 1 }}],
                                       "num": {}, "from": 0 }} }})",
                                 NameOf(type), num))
            ->Get<SingleWeather>();
    }

    static Ref<AudioSource> SoundOf(std::string_view kind) { return Weather().Owner().Find(kind)->Get<AudioSource>(); }

    /// The peak of the mix once that zone's weather has swelled, over however many tiles it lays.
    float PeakOf(weatherType type, int num) {
        const Ref<SingleWeather> zone = PlaceZone(type, num);
        RunFrames(1);
        RunSeconds(Weather().soundFade + 0.1f);
        const float loudness = Mastering::Peak(Hear());
        // Destroying the zone and then calling Init puts the sound out at once, so that a second
        // call starts from silence and not from the tail of the first.
        zone->Owner().Destroy();
        RunFrames(1);
        Weather().Init();
        return loudness;
    }

    static List<Ref<Object>> Shown(std::string_view kind) {
        List<Ref<Object>> shown;
        for (const Ref<Object>& tile : Weather().weatherPool) {
            if (tile && tile->IsShown() && tile->Name().starts_with(kind)) {
                shown.Add(tile);
            }
        }
        return shown;
    }
};

TEST_F(WeatherTest, TilesAreLaidFromTheStartAndReusedByKind) {
    Weather().SetWeather(Rain, 3, {0, 0, 5});
    ASSERT_EQ(Weather().weatherPool.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Weather().weatherPool[i]->Position().z, StartZ() + 5 + 100 * i);
    }

    // Another kind hides what it walks past and makes its own.
    Weather().SetWeather(Snow, 2, kZero);
    EXPECT_EQ(Weather().weatherPool.Count(), 5);
    EXPECT_EQ(Shown("Rain").Count(), 0);
    EXPECT_EQ(Shown("Snow").Count(), 2);

    // The first kind again takes its first two tiles back and leaves the rest alone.
    Weather().SetWeather(Rain, 2, kZero);
    EXPECT_EQ(Weather().weatherPool.Count(), 5);
    EXPECT_EQ(Shown("Rain").Count(), 2);
    EXPECT_FLOAT_EQ(Weather().weatherPool[1]->Position().z, StartZ() + 100);
    // The walk through the pool ended at the second rain tile, before it came to the snow tiles at
    // 3 and 4.
    EXPECT_EQ(Shown("Snow").Count(), 2);
    EXPECT_EQ(Weather().curType, Rain);
}

TEST_F(WeatherTest, SnowSettlesAndMeltsAlongItsCurvesWhileRainStopsAtOnce) {
    const Ref<SingleWeather> snow = PlaceZone(Snow, 2);
    RunFrames(2);
    ASSERT_EQ(Weather().curType, Snow);
    RunSeconds(3);
    const float halfway = Ground().GetFloat("_MixNum");
    // Read against the manager's own clock and curve, so the check does not depend on the frame in
    // which the snow began.
    EXPECT_NEAR(halfway, Weather().snowComeCurve.Evaluate(Weather().snowTime), 1e-5);
    EXPECT_GT(halfway, 0.2f);
    RunSeconds(4);
    EXPECT_FLOAT_EQ(Ground().GetFloat("_MixNum"), 1);

    snow->Owner().Hide();
    // The tiles go at once, but the ground needs time: isExitSnow stays set while the snow melts
    // and is cleared when the mix is back at 0.
    EXPECT_TRUE(Weather().isExitSnow);
    EXPECT_EQ(Shown("Snow").Count(), 0);
    RunSeconds(1);
    EXPECT_GT(Ground().GetFloat("_MixNum"), 0);
    EXPECT_LT(Ground().GetFloat("_MixNum"), 1);
    RunSeconds(2.5f);
    EXPECT_FLOAT_EQ(Ground().GetFloat("_MixNum"), 0);
    EXPECT_FALSE(Weather().isExitSnow);

    const Ref<SingleWeather> rain = PlaceZone(Rain, 2);
    RunFrames(1);
    ASSERT_EQ(Shown("Rain").Count(), 2);
    rain->Owner().Hide();
    EXPECT_EQ(Shown("Rain").Count(), 0);
    EXPECT_FALSE(Weather().isExitSnow);
    EXPECT_EQ(Weather().curType, Null);
}

TEST_F(WeatherTest, RainAndSnowAreHeardOnceHoweverManyTilesTheyLay) {
    Audio::OpenLoopback();
    for (const weatherType type : {Rain, Snow}) {
        SCOPED_TRACE(NameOf(type));
        const float one = PeakOf(type, 1);
        EXPECT_GT(one, kUnheard);
        // Twelve tiles each with a sound of their own would add up far above the quarter allowed
        // here.
        EXPECT_NEAR(PeakOf(type, 12), one, one * 0.25f);
    }
    EXPECT_LT(Mastering::Peak(Hear()), kUnheard);
}

TEST_F(WeatherTest, AWeathersSoundSwellsAndDiesAwayWithItsZoneAndASwitchCrossesOver) {
    const Ref<Object> rain = PlaceZone(Rain, 3)->Owner();
    RunFrames(1);
    const Ref<AudioSource> rainSound = SoundOf("RainSound");
    ASSERT_TRUE(rainSound->IsPlaying());
    RunSeconds(Weather().soundFade / 2);
    EXPECT_GT(rainSound->volume, 0.2f);
    EXPECT_LT(rainSound->volume, 0.8f);
    RunSeconds(Weather().soundFade);
    EXPECT_FLOAT_EQ(rainSound->volume, 1);

    // Where the rain turns to snow, one dies away as the other swells.
    const Ref<Object> snow = Spawn(R"({ "base": "world/weather", "active": false,
                                        "with": { "data": [{ "type": "Snow", "rate": 1 }], "num": 2 } })");
    rain->Hide();
    snow->Show();
    RunSeconds(Weather().soundFade / 2);
    const Ref<AudioSource> snowSound = SoundOf("SnowSound");
    EXPECT_TRUE(rainSound->IsPlaying());
    EXPECT_LT(rainSound->volume, 0.8f);
    EXPECT_GT(snowSound->volume, 0.2f);
    RunSeconds(Weather().soundFade);
    EXPECT_FALSE(rainSound->IsPlaying());
    EXPECT_FLOAT_EQ(snowSound->volume, 1);

    // Snow again before it has died away picks it up where it was.
    snow->Hide();
    RunSeconds(Weather().soundFade / 2);
    const float dying = snowSound->volume;
    Weather().SetWeather(Snow, 1, kZero);
    RunFrames(2);
    EXPECT_TRUE(snowSound->IsPlaying());
    // Had the sound begun again from 0, two frames would hardly have lifted it past the level it
    // had died down to.
    EXPECT_GT(snowSound->volume, dying);

    // A new level is silent at once.
    Weather().HideAllWeather();
    Weather().Init();
    EXPECT_FALSE(snowSound->IsPlaying());
    // A further fade time shows that no earlier swell or fade is still running and brings the
    // sound back.
    RunSeconds(Weather().soundFade);
    EXPECT_FALSE(snowSound->IsPlaying());
    EXPECT_EQ(snowSound->volume, 0);
}

TEST_F(WeatherTest, ANewLevelStartsWithBareScenery) {
    Weather().SetWeather(Snow, 1, kZero);
    RunSeconds(8);
    ASSERT_GT(Ground().GetFloat("_MixNum"), 0);
    Ground().SetShader(Shader::Find("Toon"));
    Ground().SetFloat("_Num", 1);
    Weather().HideAllWeather();  // as the level ends, while the snow still lies

    Weather().Init();
    EXPECT_FALSE(Weather().isWeather);
    EXPECT_EQ(Weather().curType, Null);
    EXPECT_EQ(Weather().weatherPool.Count(), 0);
    EXPECT_EQ(Ground().GetShader(), Weather().snowTextureShader);
    EXPECT_EQ(Ground().GetFloat("_Num"), 0);
    EXPECT_EQ(Ground().GetFloat("_MixNum"), 0);
    // A melt begun by the hiding must not go on after Init, so the ground is looked at again a
    // second later.
    RunSeconds(1);
    EXPECT_FALSE(Weather().isExitSnow);
    EXPECT_EQ(Ground().GetFloat("_MixNum"), 0);
}

TEST_F(WeatherTest, LeavesBlowClearOfTheTankAndAreHiddenAfterTheirGust) {
    PlaceZone(Leaf, 1);
    LeafEffet& spot = Weather().leafEffectListData[0];
    spot.leafEffectInterval = 1;
    spot.leafEffectExitTime = 0.5f;
    RunSeconds(1.1f);
    const Ref<Object> gust = spot.leafEffectObj;
    ASSERT_TRUE(gust);
    EXPECT_TRUE(gust->IsShown());
    EXPECT_GE(std::abs(gust->Position().z - Player::self->Owner().Position().z), Weather().leafEfecetDeviation);
    EXPECT_NEAR(gust->Position().x, 0, 0.5);  // at the depth of the road

    RunSeconds(0.5f);
    EXPECT_FALSE(gust->IsShown());
    // The next gust waits the interval and the gust's own time, and uses the same object.
    RunSeconds(0.9f);
    // 2.5 s have passed: the first gust came at 1 s and lasted 0.5 s, and the next is due 1 s
    // after that. Counted from the start of the gust, the interval would have ended at 2 s.
    EXPECT_FALSE(gust->IsShown());
    RunSeconds(0.2f);
    EXPECT_TRUE(gust->IsShown());
    EXPECT_EQ(spot.leafEffectObj, gust);
}

TEST_F(WeatherTest, ANoWeatherCandidateIsAllowedAndShowsNone) {
    const Ref<SingleWeather> zone =
        Spawn(R"({ "base": "world/weather", "with": { "data": [{ "type": "Null", "rate": 1 }], "num": 1 } })")
            ->Get<SingleWeather>();
    RunFrames(2);
    // A zone that drew Null counts as done, unlike the zone without a tank in the next test, which
    // has not drawn at all.
    EXPECT_TRUE(zone->isCreated);
    EXPECT_FALSE(Weather().isWeather);
    EXPECT_TRUE(Weather().weatherPool.empty());
}

TEST_F(WeatherTest, NoWeatherIsDrawnOrRunsWithoutATank) {
    Player::self->Owner().Destroy();
    RunFrames(1);
    const Ref<SingleWeather> zone = PlaceZone(Snow, 1);
    RunSeconds(1);
    EXPECT_FALSE(zone->isCreated);
    EXPECT_FALSE(Weather().isWeather);

    // Even weather set by hand, past the zone, must not let its clock run without a tank.
    Weather().SetWeather(Snow, 1, kZero);
    RunSeconds(1);
    EXPECT_EQ(Weather().snowTime, 0);
}

TEST_F(WeatherTest, ASwitchSwapsZonesOnceForTheTank) {
    const Ref<Object> rain = PlaceZone(Rain, 1)->Owner();
    const Ref<Object> snow = Spawn(R"({ "base": "world/weather", "active": false,
                                        "with": { "data": [{ "type": "Snow", "rate": 1 }], "num": 1 } })");
    RunFrames(2);
    ASSERT_EQ(Weather().curType, Rain);
    const Vec3 at = Player::self->Owner().Position();
    const Ref<ShowWeather> gate =
        Spawn(fmt::format(R"({{ "base": "world/weather_switch", "at": [0, 0, {}] }})", at.z))->Get<ShowWeather>();
    // The gate stands where the tank is and acts within the next frames, so both zones must be set
    // before any frame runs.
    gate->hideWeather = rain;
    gate->showWeather = snow;
    RunFrames(3);
    EXPECT_TRUE(gate->isTrigger);
    EXPECT_FALSE(gate->Owner().IsShown());
    EXPECT_FALSE(rain->IsShown());
    EXPECT_EQ(Weather().curType, Snow);
    EXPECT_EQ(Shown("Rain").Count(), 0);
    EXPECT_EQ(Shown("Snow").Count(), 1);
}

TEST_F(WeatherTest, PropsPlayTheZonesWeatherAndOnlyAChangeReachesTheirAnimator) {
    const Ref<Object> road = Spawn(R"({ "children": [
        { "name": "Vanes", "children": [{ "base": "world/weather_vane" }] },
        { "name": "Zone", "base": "world/weather", "SingleWeather": { "dynamicObjectParent": "Vanes" },
          "with": { "data": [{ "type": "Rain", "rate": 1 }], "num": 1 } }
    ] })");
    const Ref<DynamicObject> vane = road->GetInChildren<DynamicObject>();
    const Ref<Object> zone = road->Find("Zone");
    RunFrames(2);
    ASSERT_EQ(vane->curType, Rain);
    EXPECT_EQ(vane->animator->GetInteger("StateI"), 2);

    // 7 is a marker written past the prop. SetState(Rain) while curType is already Rain must leave
    // it; a write would turn it back to 2.
    vane->animator->SetInteger("StateI", 7);
    vane->SetState(Rain);
    EXPECT_EQ(vane->animator->GetInteger("StateI"), 7);

    zone->Hide();
    EXPECT_EQ(vane->curType, Null);
    EXPECT_EQ(vane->animator->GetInteger("StateI"), 0);
}

}  // namespace

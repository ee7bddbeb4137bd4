/*
 * Gives each test a fresh engine over a scratch folder of its own. The registered statics are
 * recorded once before the first test and written back before each engine starts, so that no test
 * sees what another left behind. RestartEngine lays the scratch content over the real content, and
 * Spawn uses that to build objects from JSON. The destructor fails the test for faults that
 * TakeFaults has not fetched.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/core/Strings.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Templates.h"

namespace fs = std::filesystem;

namespace {

std::string MakeScratchFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string path = fs::temp_directory_path() / "treadwing-test-XXXXXX";
    return mkdtemp(path.data());
}

// The place refers to the live static itself, while the value is a JSON copy taken from it.
struct StaticValue {
    Place place;
    Json value;
};

/// Every static that a class registers, with the value that it had before the first test.
const std::vector<StaticValue>& StaticsAtStart() {
    // Filled by the first call only. Later calls must return the old values and not what the tests
    // have made of the statics.
    static const std::vector<StaticValue> statics = [] {
        std::vector<StaticValue> found;
        for (const ClassInfo* info : ClassInfo::All()) {
            for (const FieldInfo& field : info->OwnFields()) {
                if (field.isStatic) {
                    const Place place{field.address(nullptr), field.type};
                    found.push_back({place, place.ToJson()});
                }
            }
        }
        return found;
    }();
    return statics;
}

/// Takes the first values before any test runs, in whatever order the tests come.
class StaticsAtStartEnvironment : public testing::Environment {
    void SetUp() override { StaticsAtStart(); }
};

// Registered while the program's own statics are set up, before the tests run. GoogleTest owns the
// environment and deletes it.
testing::Environment* const kStaticsAtStart = testing::AddGlobalTestEnvironment(new StaticsAtStartEnvironment);

}  // namespace

EngineTest::EngineTest()
    : scratchFolder(MakeScratchFolder()),
      faultsTaken(Faults::Count()),
      logSubscription([this](LogLevel, std::string_view line) { logLines.emplace_back(line); }) {
    ResetStatics();
    RestartEngine();
}

void EngineTest::ResetStatics() {
    for (const auto& [place, value] : StaticsAtStart()) {
        place.Read(value);
    }
    ResetSettings();
    WallClock::FollowSystem();
    Screen::SetMode({});
    // Takes away a request that an earlier test may have left waiting.
    Screen::TakeRequest();
}

void EngineTest::ResetSettings() {
    Settings::services = Services::Device;
    Settings::touchInput = false;
    Settings::fullScreenMovies = false;
    Settings::online.reset();
    Settings::Apply(Json::MakeObject());
}

EngineTest::~EngineTest() {
    // The engine goes first, so that faults during its shutdown are counted and its files are done
    // with before the folder is removed.
    engine.reset();
    EXPECT_EQ(TakeFaults(), 0) << "the log names the faults";
    fs::remove_all(scratchFolder);
}

void EngineTest::RestartEngine() {
    EngineOptions options;
    options.contentFolders = Content::DefaultFolders();
    // The scratch folder comes first in the list, which lets its files hide shipped ones of the
    // same path.
    options.contentFolders.insert(options.contentFolders.begin(), scratchFolder + "/content");
    options.dataFolder = scratchFolder + "/data";
    // The old engine must be gone before the new one is built. The assignment alone would build
    // the new one while the old one still ran.
    engine.reset();
    engine = std::make_unique<Engine>(options);
}

void EngineTest::WriteContent(const std::string& path, const std::string& text) {
    const fs::path file = fs::path(scratchFolder) / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

Ref<Object> EngineTest::Spawn(const std::string& json, Ref<Object> parent) {
    // A new name for each call, so that a template already built under an earlier name is not used
    // again.
    const std::string name = fmt::format("spawned{}", ++spawnCount);
    WriteContent("templates/" + name + ".json", json);
    return Templates::Build(name, {}, parent);
}

std::string EngineTest::SpawnError(const std::string& json) {
    try {
        Spawn(json);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

void EngineTest::RunFrames(int count, float frameSeconds) {
    for (int frame = 0; frame < count; ++frame) {
        engine->RunFrame(frameSeconds);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds up to whole frames, but forgives a thousandth of a frame for rounding errors: 30.0001
    // gives 30 frames and 30.4 gives 31.
    RunFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f)));
}

int EngineTest::TakeFaults() {
    // With 5 faults counted and 3 already taken this gives 2, and the next call gives 0 unless
    // more have come.
    return Faults::Count() - std::exchange(faultsTaken, Faults::Count());
}

bool EngineTest::LogContains(std::string_view text) const {
    return std::ranges::any_of(logLines, [text](const std::string& line) { return Contains(line, text); });
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return testing::AllOf(testing::Field("x", &Vec3::x, testing::FloatNear(expected.x, tolerance)),
                          testing::Field("y", &Vec3::y, testing::FloatNear(expected.y, tolerance)),
                          testing::Field("z", &Vec3::z, testing::FloatNear(expected.z, tolerance)));
}

// GoogleTest finds PrintTo through the namespace of its argument, so this one has to be in glm.
void glm::PrintTo(const Vec3& vector, std::ostream* stream) {
    *stream << ToString(vector);
}

void PrintTo(const Json& json, std::ostream* stream) {
    *stream << json.Dump();
}

/*
 * Guards the stored story flags against a save made while no StoryDialogMgr has loaded them.
 */
#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "engine/platform/Store.h"
#include "engine/scene/World.h"
#include "flow/story/StoryDialogMgr.h"
#include "state/Data.h"
#include "tests/game_support/GameTest.h"

namespace {

class StoryFlagsTest : public UnbootedGameTest {};

TEST_F(StoryFlagsTest, FlagsThatWereNeverLoadedDoNotOverwriteTheStoredOnes) {
    Store::SetInt("beShowDialogFlag0", 1);
    // An inactive manager never sets its self, as the assertion after booting confirms, so the
    // save has no loaded flags to write.
    WriteContent("templates/boot/StoryDialogMgr.json",
                 Replace(*Content::ReadText("templates/boot/StoryDialogMgr.json"),
                         "\"StoryDialogMgr\":", "\"active\": false, \"StoryDialogMgr\":"));
    Boot();
    ASSERT_FALSE(StoryDialogMgr::self);
    Data::self->SetSaveData();
    EXPECT_EQ(Store::GetInt("beShowDialogFlag0"), 1);

    // A manager that appears later loads them, so that saving keeps them too.
    World::First<StoryDialogMgr>(Hidden::Include)->Owner().Show();
    RunFrames(1);
    // Clears the stored flag, so that a 1 after saving can only come from the manager's memory.
    Store::SetInt("beShowDialogFlag0", 0);
    Data::self->SetSaveData();
    EXPECT_EQ(Store::GetInt("beShowDialogFlag0"), 1);
}

}  // namespace

/*
 * Spawns RoleInUsePicture from JSON and checks that its image follows the role in use, and that
 * unfit content is refused on loading with a message that names the fault.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "tests/game_support/GameTest.h"

namespace {

using testing::HasSubstr;
using RoleInUsePictureTest = GameTest;

TEST_F(RoleInUsePictureTest, ShowsTheRolePortraitsPictureOfTheRoleInUse) {
    const Ref<Object> door = Spawn(R"({
        "base": "ui/icon", "with": { "icon": "roles/plane0" },
        "RoleInUsePicture": { "roleType": "T_Plane", "portraits": "@menus/role_portrait" }
    })");
    RunFrames(1);
    EXPECT_EQ(door->Get<Image>()->sprite.Name(),
              "roles/plane" + std::to_string(Data::self->RoleInUse(RoleType::T_Plane)));
    // The role changes while the object lives: the next frame must show plane 5 without a new
    // spawn.
    Data::self->curFollowCI = 5;
    RunFrames(1);
    EXPECT_EQ(door->Get<Image>()->sprite.Name(), "roles/plane5");
}

TEST_F(RoleInUsePictureTest, ContentWithoutAnImageOrWithoutEveryRolesPictureFailsWhereItIsLoaded) {
    EXPECT_THAT(SpawnError(R"({"RoleInUsePicture": {"portraits": "@menus/role_portrait"}})"),
                HasSubstr("needs an image"));
    // An image is present here, so loading gets as far as the count: one picture for six roles.
    EXPECT_THAT(SpawnError(R"({"base": "ui/icon", "with": { "icon": "roles/tank0" },
                              "RoleInUsePicture": {"pictures": ["roles/tank0"]}})"),
                HasSubstr("needs a picture for each of 6 roles"));
    EXPECT_THAT(SpawnError(R"({"base": "ui/icon", "with": { "icon": "roles/tank0" },
                              "RoleInUsePicture": {"portraits": "@ui/icon"}})"),
                HasSubstr("need a role portrait"));
}

}  // namespace

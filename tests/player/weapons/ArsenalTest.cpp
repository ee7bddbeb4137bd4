/*
 * Lists the weapon and skill templates by folder, so that a new one is tried without a change
 * here, and uses each on a row of monsters in both directions. A test passes in how to use one;
 * DamageToRow turns the player, sends the row, runs that use and adds up the loss, which must lie
 * within the test's bounds.
 */
#include "engine/content/Content.h"
#include "tests/player/weapons/WeaponTest.h"

using testing::IsEmpty;

namespace {

/// Tries every real gun and skill on real monsters, to the right and then, with the pool's used copies, to the left.
class ArsenalTest : public WeaponTest {
protected:
    // Far above the largest bound of 3000, so no monster dies and cuts the count short.
    static constexpr int kToughHp = 100000;

    /// `use` must take between `least` and `most` hit points from a row of three monsters, and leave nothing behind.
    void TryEach(const std::string& folder, int least, int most, const std::function<void(const std::string&)>& use) {
        const std::vector<std::string> names = Content::Names("templates/" + folder, ".json");
        // An empty folder would otherwise pass without trying anything.
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            for (const float way : {1.0f, -1.0f}) {
                SCOPED_TRACE(fmt::format("{} toward {}", name, way));
                const int dealt = DamageToRow(way, [&] { use(folder + "/" + name); });
                EXPECT_GE(dealt, least);
                EXPECT_LE(dealt, most);
                EXPECT_THAT(StillFlying(), IsEmpty());
                EXPECT_FALSE(Player::self->IsDisControl || Data::self->isNonShowHpTF);
            }
        }
    }

private:
    // A trap may take no hit points, so it counts as 300, which meets the least that any of the
    // tests asks for.
    static constexpr int kWorthOfATrap = 300;

    static bool IsTrapped(const Ref<Enemy>& monster) { return monster->inBubble; }

    int DamageToRow(float way, const std::function<void()>& attack) {
        Player::self->BeInvincible = true;
        Player::self->SetRotation(way > 0);
        RunSeconds(1.5f);
        List<Ref<Enemy>> row;
        for (const float distance : {15.0f, 19.0f, 23.0f}) {
            row.Add(SendTough(way * distance));
        }
        attack();
        // Looked at before the long wait, while a trap still holds. The first monster gets up to a
        // second more for a slow bubble to reach it.
        const bool hasTrapped = std::ranges::any_of(row, IsTrapped) || Within(1, [&] { return IsTrapped(row[0]); });
        RunSeconds(3);
        int dealt = hasTrapped ? kWorthOfATrap : 0;
        for (const Ref<Enemy>& monster : row) {
            dealt += kToughHp - monster->curHp;
            monster->Owner().Hide();
        }
        // Time for shots and effects to end before the caller looks for leftovers.
        RunSeconds(3);
        return dealt;
    }

    Ref<Enemy> SendTough(float ahead) {
        const Ref<Enemy> monster = Send("radish", ahead);
        monster->maxHp = kToughHp;
        monster->curHp = kToughHp;
        return monster;
    }
};

TEST_F(ArsenalTest, EveryGunDealsItsShareInTwoSeconds) {
    TryEach("weapons/guns", 240, 1100, [&](const std::string& gun) {
        Arm(gun);
        HoldFire(2);
    });
}

TEST_F(ArsenalTest, EveryTankSkillHurtsAndHidesItself) {
    TryEach("skills/tanks", 300, 3000, [&](const std::string& skill) {
        Teach(skill);
        ASSERT_TRUE(Player::self->SetControlSkill(0));
        RunSeconds(2.5f);
        EXPECT_FALSE(Player::self->MySkill[0].SkillTF->IsActive());
    });
}

TEST_F(ArsenalTest, EveryPlaneSkillHurts) {
    AddIdlePlane();
    TryEach("skills/planes", 300, 3000, [&](const std::string& skill) {
        // DamageToRow has already turned the player, so the heading follows the side the row
        // stands on.
        Shoot(skill, Player::self->Owner().Position(), {0, Player::self->isLookRight ? 0 : 180, 0});
    });
}

}  // namespace

/*
 * Checks the plane's gun, its bullets and its drone skill in the fly mode. The gun tests build a
 * FlyShoot by hand, with two test bullets written as templates by the fixture, and look at the
 * shots frame by frame. The skill tests use the real plane, which must have taken off, or put
 * drones and targets from the pool straight into the world. Pooled copies stay in the world while
 * hidden, so the checks filter by what is shown and clear the screen between rounds.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/pool/Pool.h"
#include "player/weapons/FlyShoot.h"
#include "player/weapons/FollowCFlySkill.h"
#include "state/GameDataSave.h"
#include "tests/flow/fly/FlyModeTest.h"

namespace {

constexpr float kTilt = 20;

/// The plane's weapons in the sky. The test bullets stand still, and are told apart by their tags.
class FlyWeaponsTest : public FlyModeTest {
protected:
    // The templates have to be written before a test asks Templates for them. They differ only in
    // their tag; the damage of 20 plus 4 a level is what the level test computes with.
    FlyWeaponsTest() {
        for (const char* kind : {"ShotA", "ShotB"}) {
            WriteContent(fmt::format("templates/TestFly/{}.json", kind),
                         fmt::format(R"({{ "base": "weapons/kit/projectile", "tag": "{}",
                                          "FlyShootBullet": {{ "damageBase": 20, "damageAddWithLevel": 4 }} }})",
                                     kind));
        }
    }

    /// A gun with two points and two kinds of bullet, which fires in every frame.
    static FlyShoot& Gun(bool isCanTitle) {
        const Ref<Object> gun = Object::Create("TestGun");
        gun->SetPosition({0, 400, 0});
        FlyShoot& shoot = *gun->Add<FlyShoot>();
        // The points are 10 apart and a bullet strays by 1 at most, so a height of 405 tells which
        // point it came from.
        for (const float y : {0.0f, 10.0f}) {
            const Ref<Object> point = Object::Create("Point");
            point->SetParent(gun);
            point->SetLocalPosition({0, y, 0});
            shoot.FirePoint.push_back(point);
        }
        for (const char* kind : {"TestFly/ShotA", "TestFly/ShotB"}) {
            shoot.Bullets.push_back({Templates::Get(kind), 0.5f, isCanTitle, kTilt, FlyShoot::TiltType::Normal});
        }
        // Radius 1 less a rim of 0.3 leaves 0.7: from that offset on a bullet counts as at the
        // rim.
        shoot.bulletCreatRadius = 1;
        shoot.bulletCreatTitleHeigh = 0.3f;
        // Far shorter than a frame, so the cooldown never holds back a volley.
        shoot.CurFireCD = 0.001f;
        return shoot;
    }

    /// The bullets of this frame, taken off the screen again.
    static List<Ref<Object>> TakeShots() {
        List<Ref<Object>> shots;
        for (const char* tag : {"ShotA", "ShotB"}) {
            for (const Ref<Object>& shot : World::FindAllWithTag(tag)) {
                if (shot->IsShown()) {
                    shots.push_back(shot);
                }
            }
        }
        return shots;
    }

    // Brings the angle from 0 to 360 into -180 to 180, so that an upward or downward tilt can be
    // compared by sign: 340 becomes -20.
    static float Pitch(const Object& shot) {
        float pitch = shot.EulerAngles().x;
        return pitch > 180 ? pitch - 360 : pitch;
    }

    /// Forty volleys: a bullet from each point, each of a kind of its own pick, tilted only at the square's rim.
    void CheckVolleys(bool isCanTitle) {
        Start();
        const FlyShoot& gun = Gun(isCanTitle);
        List<std::string> kinds;
        int tilted = 0;
        // Forty volleys of two give eighty shots, enough for both kinds and the rim to turn up
        // though the picks are random.
        for (int volley = 0; volley < 40; ++volley) {
            RunFrames(1);
            const List<Ref<Object>> shots = TakeShots();
            ASSERT_EQ(shots.size(), 2u);
            for (const Ref<Object>& shot : shots) {
                const float pointY =
                    shot->Position().y < 405 ? gun.FirePoint[0]->Position().y : gun.FirePoint[1]->Position().y;
                const float offset = shot->Position().y - pointY;
                const bool isAtRim = std::abs(offset) >= 0.7f;
                // With tilting on, an offset of 0.8 expects 20, -0.8 expects -20 and 0.5 expects
                // 0. With it off the answer is 0 throughout, and the offset has to stay within
                // 0.7.
                const float expected = isAtRim && isCanTitle ? (offset > 0 ? kTilt : -kTilt) : 0;
                EXPECT_NEAR(Pitch(*shot), expected, 0.01f) << "offset " << offset;
                EXPECT_LE(std::abs(offset), isCanTitle ? 1.0f : 0.7f);
                tilted += expected != 0 ? 1 : 0;
                if (!kinds.Contains(shot->Tag())) {
                    kinds.push_back(shot->Tag());
                }
                // Recycled before the next frame, or the next volley would be counted together
                // with this one.
                Pool::SetRecycleOrDestroy(*shot);
            }
        }
        EXPECT_EQ(kinds.size(), 2u) << "each bullet has a pick of its own";
        EXPECT_EQ(tilted > 0, isCanTitle);
    }
};

TEST_F(FlyWeaponsTest, EachVolleyFiresABulletOfItsOwnKindFromEachPointAndTiltsThoseAtTheRim) {
    CheckVolleys(true);
}

TEST_F(FlyWeaponsTest, BulletsThatMayNotTiltKeepInsideTheRim) {
    CheckVolleys(false);
}

TEST_F(FlyWeaponsTest, ABulletTakesItsDamageFromThePlanesLevelAndSpeedsUpFromItsFirstFrame) {
    Start();
    for (int i = 0; i < 4; ++i) {
        GameDataSave::AddLevel(RoleType::T_Plane, Data::self->curFollowCI);
    }
    // Read back instead of assumed, so the test holds whatever level the plane starts from.
    const int level = GameDataSave::GetLevel(RoleType::T_Plane, Data::self->curFollowCI);
    const Ref<Object> shot = Data::self->objectPool->SetSpawn(Templates::Get("TestFly/ShotA"), {0, 400, 0});
    shot->Show();
    FlyShootBullet& bullet = *shot->Get<FlyShootBullet>();
    EXPECT_EQ(bullet.attackDamage, 20 + 4 * level);

    BulletMovePath& path = bullet.movePath;
    path.moveSpeed = 10;
    path.moveAspeed = 5;
    // Comes after the two speeds are set, so that the path starts from them and not from the
    // template's values.
    path.SetInit();
    const float startZ = shot->Position().z;
    RunSeconds(1);
    EXPECT_NEAR(path.curMoveSpeed, 15, 0.2f);
    // In one second from speed 10 with 5 more a second: 10 * 1 + 5 * 1 / 2 = 12.5.
    EXPECT_NEAR(shot->Position().z - startZ, 12.5f, 0.3f) << "10 + 5 t, from the first frame on";
}

TEST_F(FlyWeaponsTest, TheSkillLaysItsDronesAcrossTheViewAndTheyEndThePlanesShieldWhenTheyRam) {
    Start();
    TakeOff();
    // The refused call comes first: it must create no drone and grant no shield, so what follows
    // is due to the second call alone.
    Data::self->beBtnDisable = true;
    Plane().SetFlySkill();
    RunFrames(1);
    EXPECT_TRUE(World::All<FlySkillObj>().empty()) << "refused while the buttons are off";
    EXPECT_FALSE(Plane().BeInvincible);
    Data::self->beBtnDisable = false;

    Plane().SetFlySkill();
    EXPECT_TRUE(Plane().BeInvincible);
    RunFrames(1);
    const List<Ref<FlySkillObj>> drones = World::All<FlySkillObj>();
    ASSERT_EQ(drones.size(), 3u);
    const FlyShootModel& mode = Mode();
    const FollowCFlySkill& skill = *Plane().flySkill;
    for (size_t i = 0; i < drones.size(); ++i) {
        // Drones and entries are matched by index, so the drones must be created in the order of
        // the skill's list. CreatPositionOfViewY is a share of the camera's height range, added to
        // its lower limit.
        const auto& entry = skill.addFlySkills[i];
        const Vec3 place = drones[i]->Owner().Position();
        EXPECT_NEAR(place.y, mode.cameraLimitY + mode.cameraYArea * entry.CreatPositionOfViewY, 0.01f);
        EXPECT_NEAR(drones[i]->curTrackDelayTime, entry.TrackDelayTime, 0.001f);
    }
    const FlySkillObj& first = *drones[0];
    // The drone first moves in, then shoots, and only then goes for a target. The two checks lie
    // about 0.3 s before and 0.2 s after that moment.
    RunSeconds(first.moveTime + first.ShootBulletAllTime - 0.3f);
    EXPECT_TRUE(Plane().BeInvincible);
    RunSeconds(0.5f);
    EXPECT_FALSE(Plane().BeInvincible) << "the first drone that goes for a target ends it";
}

TEST_F(FlyWeaponsTest, ADroneThatRamsABossScattersItsBangOverTheBodyAndElsewhereBangsWhereItIs) {
    Start();
    TakeOff();
    const Vec3 ahead = Plane().Owner().Position() + Vec3(0, 0, 40);
    const struct {
        const char* target;
        bool isScattered;
    } cases[] = {{"bosses/virus/Virus", true}, {"bosses/bossfly/BossFly", true}, {"TestFly/flier", false}};
    for (const auto& [name, isScattered] : cases) {
        SCOPED_TRACE(name);
        const Ref<Object> body = Data::self->objectPool->SetSpawn(Templates::Get(name), ahead);
        body->Show();
        RunFrames(1);
        Biont& target = *body->Get<Biont>();
        const Vec3 aim = target.GetShootTarPos();
        const float radius = target.GetCapsuleCollider()->radius;

        // Out of the way until it has its target; then at the body's edge, outside the middle half of its width.
        const Ref<Object> drone = Data::self->objectPool->SetSpawn(Templates::Get("fly/drone"), ahead + kUp * 300.0f);
        drone->Show();
        drone->Get<FlySkillObj>()->TrackerBiont = target;
        // At 0.9 of the radius the two outcomes can be told apart. For a radius of 2 the drone
        // starts 1.8 from the aim: a bang on the spot is further than 1 away, a scattered one at
        // most 1.
        drone->SetPosition(WithZ(aim, aim.z - 0.9f * radius));
        RunUntil([&] { return !drone->IsShown(); }, 1);

        // The pool keeps its copies of the explosion under one parent, used ones included, so the
        // hidden are removed before counting.
        List<Ref<Object>> bangs = Data::self->objectPool->Owner().Find("explosion")->Children();
        bangs.RemoveIf([](const Ref<Object>& bang) { return !bang->IsShown(); });
        ASSERT_EQ(bangs.size(), 1u);
        const Vec3 bang = bangs[0]->Position();
        EXPECT_EQ(std::abs(bang.z - aim.z) <= radius / 2, isScattered) << "the bang is at z " << bang.z;
        // Bang and body are cleared so that the next case finds just its own bang and hits just
        // its own target.
        bangs[0]->Hide();
        body->Hide();
    }
}

}  // namespace

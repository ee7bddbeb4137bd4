/*
 * Puts every form in kForms through its attacks, its skill, blows, death and random mixtures of
 * them, and checks that the tank always comes back to rest. SetUp places the tank, waits out the
 * drive-in and changes its form where needed, so a test body starts from the state that
 * ExpectAtEase describes. The tests share their state through Player::self and Data::self, and the
 * helpers read Player::self afresh because a change of form may put another Player there. The last
 * two tests use the plain fixture to look closely at two changes of form.
 */
#include "enemies/base/Enemy.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "framework/pool/Pool.h"
#include "framework/time/TimeScale.h"
#include "tests/player/tank/TankTest.h"

namespace {

// One id can stand for two forms of the same tank: 3 with isRobot false is AduoDigger, 3 with true
// is AduoRobot. SetUp asserts both flags against the placed tank, so a wrong row fails before its
// test body runs.
struct Form {
    const char* name;
    int id;
    bool isRobot;
    bool hasSpecialAttack;
};

// PrintToStringParamName builds the test names from this output, so a name must be unique and made
// of letters and digits only.
void PrintTo(const Form& form, std::ostream* out) {
    *out << form.name;
}

/// Puts one form of a real tank through all that it can do, against a real monster.
class TankRoster : public TankTest, public testing::WithParamInterface<Form> {
protected:
    // High enough for a monster to outlast an attack, so that any loss shows as a value below it.
    // It also serves as a blow that kills the tank and as more than enough anger.
    static constexpr int kToughHp = 100000;

    void SetUp() override {
        const Form& form = GetParam();
        Data::self->curPlayerI = form.id;
        Data::self->beGameRunning = true;
        Place(fmt::format(R"("base": "tanks/tank{}")", form.id));
        RunSeconds(3);
        ASSERT_FALSE(Player::self->isShowTank);
        if (form.isRobot) {
            Player::self->SetTransformRobot(true);
            RunSeconds(3);
        }
        ASSERT_EQ(Player::self->BeTransformRobot, form.isRobot);
        ASSERT_EQ(Player::self->IsHaveSpecialAttack, form.hasSpecialAttack);
        // A role can hold several Players, some of them hidden. All of them get limits that are
        // out of reach, so the limits hold whichever one becomes Player::self later.
        for (const Ref<Player>& each : role->GetAllInChildren<Player>(Hidden::Include)) {
            each->MaxTransformCD = kMaxInt;
            each->MaxSpecialPoseDelayTM = kMaxInt;
        }
        ExpectAtEase();
    }

    static void ExpectAtEase() {
        const Player& tank = *Player::self;
        EXPECT_EQ(tank.curStateType, State::Move);
        EXPECT_FALSE(tank.IsDisControl || tank.isInSkill || Data::self->beBtnDisable);
        // Catches a body that a drive-in, a throw or a skill has left away from its owner.
        EXPECT_LT(Distance(tank.MyTFBody->Position(), tank.Owner().Position()), 1);
    }

    static void ExpectNothingLeftOver() {
        const Player& tank = *Player::self;
        List<Ref<Object>> parts{tank.NormalAttackTF, tank.stunEffectTF, tank.MySpecialAttack.SpecialAttackTF,
                                tank.GoldSkillPre, tank.GoldSkillEnd};
        for (const Player::TSkill& skill : tank.MySkill) {
            parts.Add(skill.SkillTF);
        }
        for (const Ref<Object>& part : parts) {
            // A form may lack some of these parts, and a null one counts as switched off.
            EXPECT_FALSE(part && part->IsActive()) << part->Path();
        }
        // The scale is checked as well because a skill shrinks the bar to nothing without hiding
        // it.
        EXPECT_TRUE(tank.MyHPTF && tank.MyHPTF->IsShown() && tank.MyHPTF->LocalScale().x > 0);
        EXPECT_TRUE(tank.shadowTF->IsShown());
        EXPECT_FALSE(Data::self->isNonShowHpTF);
    }

    /// The transform button, unless it would only open the shop.
    static void ChangeForm() {
        // The dragon may change from either form, any other tank only from its car form; otherwise
        // the event does nothing.
        if (Player::self->IsCarForm() || Player::self->id == Player::kDragonId) {
            Player::self->TransfromDragonGod();
        }
    }

    /// The attack must hurt or trap a monster on either side of the tank, and then give the tank back.
    void ExpectToHitBothWays(const std::function<void()>& attack) {
        Player::self->BeInvincible = true;
        for (const float way : {1.0f, -1.0f}) {
            SCOPED_TRACE(way);
            Player::self->SetRotation(way > 0);
            RunSeconds(1.5f);
            // The monster stands 18 units away on the side the tank now faces: at Z() + 18 for way
            // 1, at Z() - 18 for way -1.
            const Ref<Enemy> monster = SendTough(way * 18);
            attack();
            bool wasHit = false;
            // The monster is watched every frame because it may have left a bubble again by the
            // end. The loop runs its full six seconds even after a hit, so that the attack is over
            // before ExpectAtEase.
            for (float time = 0; time < 6; time += kFrame) {
                RunFrames(1);
                wasHit = wasHit || monster->curHp < kToughHp || monster->inBubble;
            }
            EXPECT_TRUE(wasHit);
            monster->Owner().Hide();
            ExpectAtEase();
        }
    }

private:
    static Ref<Enemy> SendTough(float ahead) {
        const Vec3 place{0, 0, Z() + ahead};
        const Ref<Enemy> monster =
            Data::self->objectPool->SetSpawn(Templates::Get("monsters/radish"), place)->Get<Enemy>();
        monster->SpawnInit(false, IdleType::Idle0, 0, false, nullptr, 0);
        // Written after SpawnInit so that these values stand whatever it set.
        monster->maxHp = kToughHp;
        monster->curHp = kToughHp;
        return monster;
    }
};

TEST_P(TankRoster, HitsWithItsGunAndItsSpecialAttack) {
    StartFight(EnemyCreatType::Lock);
    ExpectToHitBothWays([&] {
        // This second of fire passes before the watching loop starts, but the hit still counts
        // because the loop compares hit points with their starting value.
        Player::self->SetControlAttack(true);
        RunSeconds(1);
        Player::self->SetControlAttack(false);
    });
    if (GetParam().hasSpecialAttack) {
        ExpectToHitBothWays([&] { Tap(Key::Space); });
    }
}

TEST_P(TankRoster, HitsWithItsSkillOnTheRoadAndInALockedFight) {
    const auto cast = [] { EXPECT_TRUE(Player::self->SetControlSkill(0)); };
    ExpectToHitBothWays(cast);
    StartFight(EnemyCreatType::Lock);
    ExpectToHitBothWays(cast);
}

TEST_P(TankRoster, RecoversFromEveryBlowAndFromDeath) {
    Player& tank = *Player::self;
    for (const HurtType type :
         {HurtType::Red, HurtType::HardHurt, HurtType::SpecialHurt, HurtType::Stun, HurtType::FlyAway}) {
        const int before = tank.curHp;
        Hit(type);
        EXPECT_LT(tank.curHp, before);
        RunSeconds(2);
        ExpectAtEase();
    }
    Hit(HurtType::Red, kToughHp);
    RunSeconds(0.5f);
    ASSERT_TRUE(tank.isDead);
    EXPECT_FALSE(tank.MyTFBody->IsShown());
    tank.SetRevive();
    RunSeconds(2);
    EXPECT_TRUE(tank.MyTFBody->IsShown());
    ExpectAtEase();
    const float start = Z();
    // Being at ease is not enough after a revival: the keys must really move the tank again.
    Hold(Key::D, 0.5f);
    EXPECT_GT(Z(), start + 5);
}

TEST_P(TankRoster, NoMuddleOfButtonsAndBlowsLeavesItStuck) {
    StartFight(EnemyCreatType::Lock);
    // The inner lambda copies the type, since it is kept in the list long after hitWith has
    // returned. A damage of 1 leaves killing to the "kill" event.
    const auto hitWith = [](HurtType type) { return [type] { Hit(type, 1, 0.5f); }; };
    const List<std::pair<std::string, std::function<void()>>> events{
        {"fire", [] { Player::self->SetControlAttack(!Player::self->isAttack); }},
        {"left", [&] { Tap(Key::A); }},
        {"right", [&] { Tap(Key::D); }},
        {"skill", [&] { Tap(Key::Digit1); }},
        {"special", [&] { Tap(Key::Space); }},
        {"car", [&] { Tap(Key::Digit9); }},
        {"anger", [] { Player::self->curAngry = kToughHp; }},
        {"transform", ChangeForm},
        {"stun", hitWith(HurtType::Stun)},
        {"hard", hitWith(HurtType::HardHurt)},
        {"spin", hitWith(HurtType::SpecialHurt)},
        {"throw", hitWith(HurtType::FlyAway)},
        {"kill", [] { Hit(HurtType::Red, kToughHp); }},
    };
    // Stops at the first failing round, whose trace then tells the sequence, such as "car: fire +0
    // stun +10". A +0 means that the next event comes before another frame has run.
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        std::string story = Player::self->BeTransformRobot ? "robot:" : "car:";
        Player::self->SetShieldBuff(0);
        for (int i = 0; i < 4; ++i) {
            const auto& [name, happen] = Random::Pick(events);
            const int frames = Random::Pick(List<int>{0, 1, 2, 10, 40});
            story += fmt::format(" {} +{}", name, frames);
            happen();
            RunFrames(frames);
        }
        SCOPED_TRACE(story);
        if (Player::self->isDead) {
            RunSeconds(0.2f);
            Player::self->SetRevive();
        }
        // The "fire" event toggles, so a round may end with the button held. Releasing it lets the
        // ten seconds bring the tank to rest.
        Player::self->SetControlAttack(false);
        RunSeconds(10);
        ASSERT_FALSE(TimeScale::GetCurIsPause());
        ExpectAtEase();
        ExpectNothingLeftOver();
    }
}

constexpr Form kForms[] = {
    {"Blueberry", 0, false, false},  {"Chestnut", 1, false, true},   {"Minty", 2, false, true},
    {"AduoDigger", 3, false, false}, {"AduoRobot", 3, true, true},   {"Dragon", 4, false, true},
    {"DragonMecha", 4, true, true},  {"SwiftRacer", 5, false, true}, {"SwiftMech", 5, true, true},
};

// Each of the four TEST_P bodies runs once for each of the nine forms, 36 tests in all.
INSTANTIATE_TEST_SUITE_P(Forms, TankRoster, testing::ValuesIn(kForms), testing::PrintToStringParamName());

TEST_F(TankTest, AduoGrowsHerLimbsOneByOneEveryTime) {
    Data::self->curPlayerI = 3;
    Player& digger = Arrive(R"("base": "tanks/tank3")");
    const Ref<Object> chassis = digger.MyTFBody->Find("Body/Chassis");
    const auto isGrown = [&](const char* limb) { return chassis->Find("Growth")->Find(limb)->LocalScale().y > 0.9f; };
    // The second pass shows that changing back has reset the limbs: a leg or gun left grown would
    // fail the check for the missing gun or the hidden growth.
    for (int time = 0; time < 2; ++time) {
        digger.SetTransformRobot(true);
        RunSeconds(0.8f);
        EXPECT_TRUE(isGrown("NewLegL"));
        EXPECT_FALSE(isGrown("NewGun"));
        RunSeconds(0.8f);
        EXPECT_TRUE(isGrown("NewGun"));
        RunSeconds(1);
        Tap(Key::Digit9);
        RunSeconds(1.5f);
        // Both forms of this tank are one Player, which is what keeps the digger reference valid
        // across the changes.
        ASSERT_EQ(Player::self, &digger);
        EXPECT_TRUE(chassis->Find("Tracks")->IsShown());
        EXPECT_FALSE(chassis->Find("Growth")->IsShown());
    }
}

TEST_F(TankTest, TheDragonChangesBackAndForthAndLeavesNoEffectOn) {
    Data::self->curPlayerI = 4;
    Arrive(R"("base": "tanks/tank4")");
    for (const bool isMecha : {true, false, true, false}) {
        ASSERT_TRUE(Player::self->TransfromDragonGod());
        RunSeconds(1.5f);
        Player& form = *Player::self;
        ASSERT_EQ(form.BeTransformRobot, isMecha);
        // The skill is cast in each form so that its effects have a chance to be left on after the
        // next four seconds.
        ASSERT_TRUE(form.SetControlSkill(0));
        RunSeconds(4);
        EXPECT_FALSE(form.MyTFBody->Find("Whirl")->IsShown());
        EXPECT_FALSE(form.MyTFBody->Find("Charge")->IsShown());
    }
}

}  // namespace

#include "hud/GamePanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "flow/boot/InitSet.h"
#include "flow/boot/PanelLoading.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/teach/PanelTeach.h"
#include "flow/teach/TeachMgr.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/time/TimeScale.h"
#include "framework/widgets/SpriteNumber.h"
#include "hud/LevelExit.h"
#include "hud/widgets/BossHp.h"
#include "hud/widgets/GameDoubleHit.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"
#include "world/camera/CameraMgr.h"

namespace {

constexpr int kWaveChapter = 5;

class GamePanelTest : public LevelTest {
protected:
    GamePanelTest() { StartLevel(kWaveChapter); }

    static GamePanel& Hud() { return *GamePanel::self; }
    static Ref<Object> Part(std::string_view path) { return Hud().Owner().Find(path); }

    void Press(Object& button) {
        ASSERT_TRUE(button.IsShown()) << button.Path();
        Input::InjectPress(UiProbe::ScreenRect(button)->Center());
        RunFrames(3);
    }

    void Tap(Object& button) {
        Press(button);
        Input::InjectRelease();
        RunSeconds(0.6f);
    }
};

TEST_F(GamePanelTest, TheMouseAndTheKeysWorkTogether) {
    const float start = Player::self->Owner().Position().z;
    Input::InjectKey(Key::D, true);
    Press(*Hud().attackBtn);
    RunSeconds(0.5f);
    EXPECT_TRUE(Player::self->isAttack);
    EXPECT_GT(Player::self->Owner().Position().z, start + 1);
    Input::InjectKey(Key::D, false);
    Input::InjectRelease();
    RunFrames(3);
    EXPECT_FALSE(Player::self->isAttack);
    EXPECT_FALSE(Player::self->isMove);

    Input::InjectKey(Key::J, true);
    RunFrames(3);
    EXPECT_TRUE(Player::self->isAttack);
    Input::InjectKey(Key::J, false);
}

TEST_F(GamePanelTest, ASkillCoolsDownUnderItsCoverAndWithoutAPlaneBothButtonsShareIt) {
    FollowC::self->Owner().Destroy();
    RunFrames(2);
    Tap(*Hud().playerSkillBtn[GamePanel::kPlaneSkill]);
    const float left = Hud().playerSkillIsInCD[0];
    EXPECT_GT(left, 0);
    EXPECT_EQ(Hud().followCSkillIsInCD[0], left);
    EXPECT_GT(Hud().playerSkillCDTmImage[GamePanel::kTankSkill]->FillAmount(), 0.5f);

    Tap(*Hud().playerSkillBtn[GamePanel::kTankSkill]);
    EXPECT_LT(Hud().playerSkillIsInCD[0], left);
    RunSeconds(left);
    EXPECT_TRUE(Hud().IsReady(GamePanel::kTankSkill));
    EXPECT_EQ(Hud().playerSkillCDTmImage[GamePanel::kPlaneSkill]->FillAmount(), 0);
}

TEST_F(GamePanelTest, PausingAndGivingUpKeepThePauseCountInBalance) {
    Tap(*Hud().pauseObj);
    Hud().FoucsStopGame();
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    Tap(*Part("PauseDialog/Card/Leave"));
    Tap(*Part("GiveUp/Card/Stay"));
    Tap(*Part("PauseDialog/Card/Continue"));
    EXPECT_FALSE(TimeScale::GetCurIsPause());

    UiMgr::self->PanelAction.Last()();
    RunSeconds(0.6f);
    Tap(*Part("PauseDialog/Card/Leave"));
    Tap(*Part("GiveUp/Card/Retreat"));
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    EXPECT_TRUE(Data::self->isGameOver);
    EXPECT_TRUE(UiMgr::self->panelLoading->Owner().IsShown());
}

// Leaving the window pauses the fight; coming back finds the pause dialog as hushed as the pause button leaves it,
// with only its buttons to be heard, and the music returns with play.
TEST_F(GamePanelTest, ThePauseDialogStaysHushedWhenTheWindowComesBack) {
    const SoundEffectMgr& sound = *SoundEffectMgr::self;
    for (const bool isByButton : {false, true}) {
        SCOPED_TRACE(isByButton ? "paused by its button" : "paused by the window");
        if (isByButton) {
            Tap(*Hud().pauseObj);
        }
        World::NotifyFocus(false);
        ASSERT_TRUE(Hud().stopPanel->IsShown());
        World::NotifyFocus(true);
        EXPECT_EQ(sound.bgAS->volume, 0);
        EXPECT_EQ(sound.speakAS->volume, 0);
        EXPECT_EQ(sound.effectAS->volume, 1);
        Tap(*Part("PauseDialog/Card/Continue"));
        EXPECT_EQ(sound.bgAS->volume, 1);
        EXPECT_EQ(sound.speakAS->volume, 1);
    }
}

// The confirmation is a smaller card: the pause dialog's title and buttons would show round it. The back key stays in
// the level from either, one step at a time, as their staying buttons do.
TEST_F(GamePanelTest, TheGiveUpQuestionHidesThePauseDialogAndTheBackKeyStepsBackToPlay) {
    const auto back = [this] {
        UiMgr::self->PanelAction.Last()();
        RunFrames(3);
    };
    const Ref<Object> pauseCard = Part("PauseDialog/Card");
    back();
    RunSeconds(0.6f);
    Tap(*Part("PauseDialog/Card/Leave"));
    EXPECT_TRUE(Part("GiveUp/Card")->IsShown());
    EXPECT_FALSE(pauseCard->IsShown());
    EXPECT_FALSE(Part("PauseDialog/Veil")->IsShown());

    back();
    EXPECT_FALSE(Part("GiveUp")->IsShown());
    EXPECT_TRUE(pauseCard->IsShown());
    EXPECT_TRUE(TimeScale::GetCurIsPause());

    Tap(*Part("PauseDialog/Card/Leave"));
    Tap(*Part("GiveUp/Card/Stay"));
    EXPECT_TRUE(pauseCard->IsShown());
    back();
    EXPECT_FALSE(Part("PauseDialog")->IsShown());
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    EXPECT_FALSE(Data::self->isGameOver);
}

// The heroes napping on the pause dialog are the tank and the plane in use, not the first ones the player had.
TEST_F(GamePanelTest, ThePauseDialogPicturesTheTankAndThePlaneInUse) {
    Data::self->curPlayerI = 4;
    Data::self->curFollowCI = 5;
    Hud().stopGame();
    RunFrames(1);
    EXPECT_EQ(Part("PauseDialog/Card/Tank")->Get<Image>()->sprite.Name(), "roles/tank4");
    EXPECT_EQ(Part("PauseDialog/Card/Plane")->Get<Image>()->sprite.Name(), "roles/plane5");
    // The portraits face right, and the plane naps on the tank's right: it is turned to face the tank.
    const Object& plane = *Part("PauseDialog/Card/Plane");
    EXPECT_GT(UiProbe::ScreenRect(plane)->min.x, UiProbe::ScreenRect(*Part("PauseDialog/Card/Tank"))->max.x);
    EXPECT_LT(plane.LocalScale().x, 0);
}

// The goal card that opens a chapter would show through the pause dialog's veil, its title over the dialog's: it stands
// hidden while the game is paused, and goes on where it was when play goes on.
TEST_F(GamePanelTest, TheGoalCardStandsHiddenWhileTheGameIsPaused) {
    const Ref<Object> goal = Part("Missions/Goal");
    Data::self->beBtnDisable = false;
    Hud().setStartTaskAni();
    RunSeconds(1);
    ASSERT_TRUE(goal->IsShown());
    EXPECT_GT(Canvas::DrawnAlpha(*goal), 0.9f);
    Hud().stopGame();
    ASSERT_TRUE(Hud().stopPanel->IsShown());
    RunSeconds(0.5f);
    EXPECT_TRUE(goal->IsShown());
    EXPECT_EQ(Canvas::DrawnAlpha(*goal), 0);
    Hud().continueGame();
    RunFrames(1);
    EXPECT_GT(Canvas::DrawnAlpha(*goal), 0.9f);
}

TEST_F(GamePanelTest, LeavingUnloadsTheLevelAndOpensTheMenuAfterItsOwnPanelHasClosed) {
    const int backActions = UiMgr::self->PanelAction.Count();
    bool isMenuOpen = false;
    Hud().Run(LevelExit::StartGoBackCapter(GamePanel::ClosePanel, [&] { isMenuOpen = !GamePanel::bePanelActive(); }));
    RunUntil([&] { return isMenuOpen; });
    EXPECT_EQ(Scenes::Current(), "Clear");
    EXPECT_FALSE(Data::self->beGameRunning);
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions - 1);
}

TEST_F(GamePanelTest, SteppingAsideLeavesTheLevelsBookkeepingAlone) {
    Data& data = *Data::self;
    data.curReviveNum = 2;
    data.tryLastPlayerI = 3;
    const int backActions = UiMgr::self->PanelAction.Count();
    Hud().SetAside(true);
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions - 1);
    Hud().SetAside(false);
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
    EXPECT_EQ(data.curReviveNum, 2);
    EXPECT_EQ(data.curPlayerI, 0);
    EXPECT_FALSE(data.beBtnDisable);

    Hud().SetAside(true);
    GamePanel::ClosePanel();
    EXPECT_EQ(data.curPlayerI, 3);
    EXPECT_FALSE(data.beGameRunning);
}

TEST_F(GamePanelTest, AnEndlessRunDoesNotWaitForTheSecondChaptersLesson) {
    for (const bool isEndless : {false, true}) {
        GamePanel::ClosePanel();
        Data::self->selectChapterI = 1;
        Data::self->endlessMode = isEndless;
        GamePanel::OpenPanel();
        EXPECT_EQ(Hud().playerSkillBtn[GamePanel::kTankSkill]->IsActive(), isEndless);
    }
}

TEST_F(GamePanelTest, TheComboDisplaysRecoverFromALevelLeftInTheirMiddle) {
    Hud().showHitAni(HitAniType::CZ, {});
    GamePanel::ClosePanel();
    GamePanel::OpenPanel();
    Hud().showHitAni(HitAniType::ZLH, {});
    EXPECT_TRUE(Hud().gameDoubleHit->hitAni->Owner().IsShown());
    RunUntil([] { return Part("Displays/Combo/Counter/Glow")->IsActive(); }, 1);
    RunUntil([] { return !Part("Displays/Combo/Counter/Glow")->IsActive(); }, 2);
}

TEST_F(GamePanelTest, TheBossBarStacksItsBars) {
    struct Case {
        int hp;
        std::string percent;
        int count;
        float top;
        float bottom;
    };
    const BossHp& bar = *Hud().bossHp;
    for (const Case& row : {Case{3000, "100%", 3, 0, 1}, {2500, "83%", 3, 0.5f, 1}, {250, "8%", 1, 0, 0.25f}}) {
        Hud().showBossHp(row.hp, 1000, 3000, ChapterBossEnum::Boss_玩具国王);
        EXPECT_EQ(bar.hpB->text, row.percent);
        EXPECT_EQ(bar.hpLanNums->nums, row.count);
        EXPECT_EQ(bar.hpTop->Owner().IsShown() ? bar.hpTop->FillAmount() : 0, row.top);
        EXPECT_EQ(bar.hpBottom->FillAmount(), row.bottom);
    }
    Hud().showBossHp(0, 1000, 3000, ChapterBossEnum::Boss_玩具国王);
    EXPECT_FALSE(bar.Owner().IsShown());
}

TEST_F(GamePanelTest, TheGoalBarCountsWavesDownToOne) {
    for (const auto& [wave, left] : {std::pair{0, 5}, {2, 4}, {9, 1}}) {
        ChapterMgr::self->CurResucedEnemyWaveNum = wave;
        RunFrames(1);
        EXPECT_EQ(Part("Displays/GoalBar/Waves/Count")->Get<SpriteNumber>()->nums, left);
    }
}

TEST_F(GamePanelTest, AChapterIsWonOnceAndCannotBePausedAfterwards) {
    Hud().showGameWin();
    EXPECT_TRUE(Part("Missions/Win")->IsShown());
    const float playTime = Data::self->passGameUseTime;
    Data::self->beBtnDisable = false;
    Hud().stopGame();
    EXPECT_FALSE(Hud().stopPanel->IsShown());
    RunUntil([] { return !Part("Missions/Win")->IsShown(); });
    Hud().showGameWin();
    EXPECT_FALSE(Part("Missions/Win")->IsShown());
    EXPECT_EQ(Data::self->passGameUseTime, playTime);
}

/// The goal bar of a chapter that counts up to a target, as "count / target".
class GoalCountTest : public LevelTest {
protected:
    /// The pixels that a drawn digit or letter of a part of the bar takes.
    static Rect Drawn(const Object& part) {
        const Rect box = *UiProbe::ScreenRect(part);
        Vec2 half = box.Size() * 0.5f;
        if (const Ref<Image> digit = part.Get<Image>()) {
            half.x = half.y * digit->sprite.Size().x / digit->sprite.Size().y;
        } else {
            half = part.Get<Text>()->Layout().size * 0.5f * box.Size().x / part.Get<RectTransform>()->Width();
        }
        return {box.Center() - half, box.Center() + half};
    }

    /// Counts up to each number and looks at the count as it pops: it keeps to the left of the "/".
    void ExpectThePopLeftOfTheSlash(const std::string& goal, std::initializer_list<int> counts, int& counter) {
        const Ref<Object> bar = GamePanel::self->Owner().Find("Displays/GoalBar/" + goal);
        ASSERT_TRUE(bar && bar->IsShown()) << goal;
        const Ref<Text> slash = bar->GetInChildren<Text>();
        ASSERT_EQ(slash->text, "/");
        const float slashStart = Drawn(slash->Owner()).min.x;
        for (const int count : counts) {
            counter = count;
            RunFrames(1);
            const Object& number = *bar->Find("Count");
            ASSERT_GT(number.LocalScale().x, 1.8f) << "it pops";
            for (const Ref<Image>& digit : number.GetAllInChildren<Image>()) {
                EXPECT_LT(Drawn(digit->Owner()).max.x, slashStart) << goal << " " << count;
            }
            RunSeconds(0.5f);
            EXPECT_EQ(number.LocalScale().x, 1);
        }
    }
};

TEST_F(GoalCountTest, TheRescuedAnimalsPopClearOfTheSlash) {
    StartLevel(1);
    ExpectThePopLeftOfTheSlash("Animals", {7, 12, 60}, ChapterMgr::self->CurResucedEnemyNum);
}

TEST_F(GoalCountTest, TheSmashedCagesPopClearOfTheSlash) {
    StartLevel(3);
    ExpectThePopLeftOfTheSlash("Cages", {1, 5}, ChapterMgr::self->CurSmashCageNum);
}

class FirstChapterHudTest : public LevelTest {
protected:
    FirstChapterHudTest() {
        StartLevel(0);
        InitSet::self->beCancleTeach = false;
    }

    /// Holds J a second, as the attack lesson told the player, then opens the tank skill's lesson over its button and
    /// lets half a second pass; J stays held until the test lets go.
    void OpenTheSkillLessonWithJHeld() {
        Input::InjectKey(Key::J, true);
        RunSeconds(1);
        GamePanel& hud = *GamePanel::self;
        ASSERT_TRUE(PanelTeach::OpenPanel(TeachEnum::Teach_Tank1_Skill, hud.playerSkillBtn[GamePanel::kTankSkill], 0));
        RunSeconds(0.5f);
    }
};

TEST_F(FirstChapterHudTest, TheWinClosesALessonOnTheControlsAndGivesItsButtonBack) {
    GamePanel& hud = *GamePanel::self;
    Object& skill = *hud.playerSkillBtn[GamePanel::kTankSkill];
    Ref<Object> home = skill.Parent();
    ASSERT_TRUE(PanelTeach::OpenPanel(TeachEnum::Teach_Tank1_Skill, skill, 0));
    ASSERT_NE(skill.Parent(), home);
    hud.showGameWin();
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(skill.Parent(), home);
    RunSeconds(1);
    EXPECT_FALSE(PanelTeach::bePanelActive());
}

TEST_F(FirstChapterHudTest, AnAttackKeyHeldThroughASkillLessonUsesTheSkill) {
    // The attack lesson told the player to hold J; he still holds it when the boss weakens.
    OpenTheSkillLessonWithJHeld();
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_GT(GamePanel::self->playerSkillIsInCD[0], 0);
    Input::InjectKey(Key::J, false);
}

TEST_F(FirstChapterHudTest, AKeyHeldThroughATimedLessonIsLeftToItsOwnTap) {
    // No shipped timed step teaches a button, but a row may make one so: then J is its tap, and a held J uses nothing.
    auto& row = const_cast<TeachControl&>(*TeachMgr::CheckTeach(TeachEnum::Teach_Tank1_Skill, 1));
    row.teachLimit = TeachLimit::Limit_Time;
    row.limitTime = 5;
    OpenTheSkillLessonWithJHeld();
    EXPECT_TRUE(PanelTeach::bePanelActive());
    EXPECT_EQ(GamePanel::self->playerSkillIsInCD[0], 0);
    Input::InjectKey(Key::J, false);
}

}  // namespace

// Held forward in a locked fight whose door the camera has stopped at, the tank drives up to the view's right edge,
// where the plane's skill stands at its height: it stops short of that button, which would else hide its front.
TEST_F(GamePanelTest, InALockedFightTheTankStopsShortOfTheButtonAtTheRightEdge) {
    Player& tank = *Player::self;
    const float start = tank.Owner().Position().z;
    Data::self->isAttackMode = true;
    ChapterMgr::self->CurEnemyCreatType = EnemyCreatType::Lock;
    CameraMgr::self->SetDoor(false, {0, 0, start - 30}, {0, 0, start + 60});
    Input::InjectKey(Key::D, true);
    RunSeconds(6);
    Input::InjectKey(Key::D, false);
    RunFrames(1);
    ASSERT_TRUE(CameraMgr::self->isLockScene);

    const Camera& camera = *CameraMgr::self->thisCamera;
    float front = -kInfinity;
    for (const Ref<Model>& model : tank.Owner().GetAllInChildren<Model>()) {
        for (const Vertex& vertex : model->ReadMesh().vertices) {
            front = std::max(front, camera.WorldToScreenPoint(model->Owner().TransformPoint(vertex.position)).x);
        }
    }
    const Ref<Object> button = Hud().playerSkillBtn[GamePanel::kPlaneSkill];
    ASSERT_TRUE(button->IsShown());
    const Rect covered = *UiProbe::ScreenRect(*button);
    EXPECT_LT(front, covered.min.x);
    EXPECT_GT(front, covered.min.x - Screen::Size().x / 20) << "it drives up to the button";
}

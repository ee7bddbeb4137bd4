/*
 * Presents the end of an endless run as a timed reveal of background, goals, distance, reward and
 * buttons. Opening prepares the hidden stages and the reward data, writes the log and then starts
 * the reveal as a routine. The distance counter climbs in a second routine beside it. Both exits
 * pass through one guarded helper that takes the menu to open next.
 */
#include "hud/results/PanelEndLessSettle.h"

#include "engine/reflect/Register.h"
#include "flow/endless/EndLessModeMgr.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/widgets/SpriteNumber.h"
#include "hud/GamePanel.h"
#include "hud/results/SettleReward.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "services/log/Logment.h"
#include "state/Data.h"

#include "menus/chapters/PanelLevelGoalEndLess.h"

REGISTER(PanelEndLessSettle, PayoutScreen, FIELDS(LabelDistanceTF, endLessDistance, distanceAniTM, distanceAniDelay),
         STATE(self), CALL_AS("OpenPanel", [] { PanelEndLessSettle::OpenPanel(); }));

namespace {

// How long each stage of the reveal has to itself
constexpr float kBackgroundSeconds = 0.4f;
constexpr float kGoalsSeconds = 0.3f;
constexpr float kDistanceSeconds = 1;
constexpr float kButtonsSeconds = 0.3f;

}  // namespace

void PanelEndLessSettle::OnOpened() {
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Settle_Success);
}

void PanelEndLessSettle::openPanel() {
    GamePanel::self->SetJoySticMove();
    Owner().Show();
    Data::self->UpdateGamePlayRoleHp();
    // Loads the reward data, so it must run before Coins() is read for the log.
    initPanelAni();
    Logment::GetInstance().SetDeathLog(true, settleReward->Coins(), 0);
    Run(showPanelAni());
}

void PanelEndLessSettle::initPanelAni() {
    HideStages();
    LabelDistanceTF->Hide();
    endLessDistance->setNumber(0);
    settleReward->GetRewardDataOnEndLess();
}

Routine PanelEndLessSettle::showPanelAni() {
    Data& data = *Data::self;
    panel_bgTF->Show();
    co_await data.GameDelayTime(kBackgroundSeconds);

    ShowGoals(true);
    co_await data.GameDelayTime(kGoalsSeconds);

    LabelDistanceTF->Show();
    // Started without co_await, so the reveal goes on after its fixed second even if the counter
    // is still climbing.
    Run(ShowMoveDistance());
    co_await data.GameDelayTime(kDistanceSeconds);

    // ShowReward returns the time that its own display needs, and the reveal waits that long.
    co_await data.GameDelayTime(ShowReward());

    btnNextTF->Show();
    co_await data.GameDelayTime(kButtonsSeconds);

    ShowOffer(data.EnterEndLessModelNum);
    ShowPushGift();
}

Routine PanelEndLessSettle::ShowMoveDistance() {
    const float total = EndLessModeMgr::Instance->moveDistance;
    // A distance of 300 in 20 steps adds 15 each time. A distance of 10 would add 0.5, which is
    // raised to 1, so it takes 10 steps.
    const float addDis = std::max(total / distanceAniTM, 1.0f);
    float distance = 0;
    // The body runs before the test, so a distance of 0 is still written once. The min keeps the
    // last step from passing the total.
    do {
        co_await Data::self->GameDelayTime(distanceAniDelay);
        distance = std::min(distance + addDis, total);
        endLessDistance->setNumber(distance);
        SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Score);
    } while (distance < total);
}

void PanelEndLessSettle::BtnNext() {
    LeaveFor([] {
        PanelSelectChapter::OpenPanel(false);
        PanelLevelGoalEndLess::OpenPanel();
    });
}

void PanelEndLessSettle::BtnHome() {
    LeaveFor(LevelExit::OpenTankScreen);
}

void PanelEndLessSettle::LeaveFor(LevelExit::Action openMenu) {
    if (canClick) {
        TakeFingerBack();
        Leave(std::move(openMenu));
    }
}

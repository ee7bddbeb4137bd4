/*
 * Opening starts two independent timers, one to hide the popup and one to show the burst. The
 * caller sets the prize separately through `SetRewardItem`.
 */
#include "shop/lucky/PanelLotteryGet.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/Data.h"
#include "state/tables/Constant.h"

REGISTER(PanelLotteryGet, StackedPanel, FIELDS(rewardItemIMG, rewardNumTX, rewardGetAni, rewardGetAniDelay),
         STATE(self), CALL_AS("OpenPanel", [] { PanelLotteryGet::OpenPanel(); }));

namespace {

constexpr float kShownSeconds = 2;

}  // namespace

void PanelLotteryGet::SetRewardItem(ItemEnum rewardI, int rewardN) {
    if (rewardItemIMG) {
        rewardItemIMG->sprite = Constant::self->getItemImg(static_cast<int>(rewardI));
    }
    if (rewardNumTX) {
        rewardNumTX->SetText(fmt::format("X{}", rewardN));
    }
}

void PanelLotteryGet::OnOpened() {
    Run(HideLater());
    // A burst left showing by an earlier opening would otherwise be visible before its delay is
    // over.
    rewardGetAni->Hide();
    Run(BurstLater());
}

Routine PanelLotteryGet::HideLater() {
    co_await Wait(kShownSeconds);
    Owner().Hide();
}

Routine PanelLotteryGet::BurstLater() {
    // The delay has to stay below `kShownSeconds` for the burst to be seen: 0.2 leaves it 1.8
    // seconds.
    co_await Wait(rewardGetAniDelay);
    rewardGetAni->Show();
}

Routine PanelLotteryGet::Wait(float seconds) {
    // A picture of the popup alone has no game state around it.
    if (Data::self) {
        co_await Data::self->GameDelayTime(seconds);
    } else {
        co_await Seconds(seconds);
    }
}

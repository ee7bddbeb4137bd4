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
    rewardGetAni->Hide();
    Run(BurstLater());
}

Routine PanelLotteryGet::HideLater() {
    co_await Data::self->GameDelayTime(kShownSeconds);
    Owner().Hide();
}

Routine PanelLotteryGet::BurstLater() {
    co_await Data::self->GameDelayTime(rewardGetAniDelay);
    rewardGetAni->Show();
}

/*
 * Fills in and shows the wave messages of chapters and endless runs. The two banners show whatever
 * number they are handed, while the reward tip works out from the save and the current wave
 * whether it has anything to say.
 */
#include "hud/missions/WaveBanners.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "flow/endless/EndLessModeMgr.h"
#include "framework/widgets/SpriteNumber.h"
#include "state/GameDataSave.h"

REGISTER(TaskTip, Banner, FIELDS(waveNear, waveImg, waveType, waveNums));
REGISTER(TaskEndLessWave, Banner, FIELDS(endLessWaveNum));
REGISTER(TipRewardRole, Component, FIELDS(tipRewardRoleAni, waveNum, roleIMG, rewardRoleIMG));

namespace {

/// A role that an endless run gives away.
struct RewardRole {
    RoleType type;
    int index;
    int wave;
};

// The order counts twice: the search takes the first role not yet owned, and its position picks
// the picture.
constexpr std::array kRewardRoles{RewardRole{RoleType::T_Plane, 1, 10}, RewardRole{RoleType::T_Tank, 3, 20}};
constexpr int kEarliestTip = 8;  // waves ahead

}  // namespace

void TaskTip::showTaskTip(int wavenums, int maxwave) {
    // The last wave has a picture of its own and no digits: with a maxwave of 5, wave 5 takes
    // waveType[1].
    const bool isLast = wavenums == maxwave;
    waveNear->Show();
    waveImg->sprite = waveType[isLast ? 1 : 0];
    waveNums->Owner().SetActive(!isLast);
    waveNums->setNumber(wavenums);
    Owner().Show();
}

void TaskEndLessWave::SetShowEndLessWave(int num) {
    endLessWaveNum->setNumber(num);
    Owner().Show();
}

void TipRewardRole::SetShowTipRewardRole() {
    const auto next = std::ranges::find_if(
        kRewardRoles, [](const RewardRole& role) { return !GameDataSave::BeHas(role.type, role.index); });
    if (next == kRewardRoles.end()) {
        return;
    }
    const int wavesLeft = next->wave - EndLessModeMgr::Instance->waveNum;
    // For a reward at wave 10, this lets waves 2, 4, 6 and 8 through, with 8, 6, 4 and 2 left.
    if (wavesLeft <= 0 || wavesLeft > kEarliestTip || wavesLeft % 2 != 0) {
        return;
    }
    Owner().Show();
    tipRewardRoleAni->Show();
    waveNum->setNumber(wavesLeft);
    roleIMG->sprite = rewardRoleIMG[next - kRewardRoles.begin()];
}

/*
 * Fills the plate in showSort and lets Update count the fight power on screen up or down to its
 * new value. CountTo fixes the target and the step, Update adds one step per frame, and Pulse runs
 * once a rising count has arrived. A further refresh during a count starts from the number then
 * shown.
 */
#include "menus/roles/SortCompent.h"

#include <array>
#include <cstdlib>

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/OptionalPart.h"
#include "framework/widgets/SpriteNumber.h"
#include "menus/roles/RolePortrait.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/tables/Constant.h"
#include "state/tables/RoleCostData.h"

REGISTER(SortCompent, Component,
         FIELDS(sortNameUI, roleLvTX, textColor, portrait, starLvImg, fightNum, fightUpAni, fightLineAni),
         STATE(lastfightnum, nextfightnum, showfightani), CALLS(showSort));

namespace {

constexpr int kCountFrames = 50;
constexpr float kLineSeconds = 0.5f;
constexpr float kPulseStageSeconds = 0.2f;
constexpr std::array kPulseScales = {1.2f, 1.0f, 1.1f, 1.0f};

// The crossover tank and plane go by a shared name until the player owns them; from then on the
// table's name is used.
std::string NameOf(RoleType roleType, int roleI) {
    const int crossover = roleType == RoleType::T_Tank ? Data::XunKaiSaiCheID : Data::XunKaiFeiJiID;
    if (roleI == crossover && !GameDataSave::BeHas(roleType, roleI)) {
        return "迅铠合体机甲";
    }
    return Data::self->PropertyOf(roleType, roleI).Name;
}

}  // namespace

void SortCompent::OnCreate() {
    SetActiveIfAny(fightUpAni, false);
}

void SortCompent::showSort(RoleType roleType, int roleI) {
    const RoleCostData& table = *RoleCostData::self;
    const int rank = table.PropertyOf(roleType, roleI).starLv;
    const int level = GameDataSave::GetLevel(roleType, roleI);
    // A gift leaves the name text as it was, though its outline and level still change.
    if (roleType != RoleType::Gift) {
        sortNameUI->SetText(NameOf(roleType, roleI));
    }
    sortNameUI->outlineColor = textColor[rank];
    roleLvTX->outlineColor = textColor[rank];
    roleLvTX->SetText(fmt::format("等级 {}/{}", level, table.MaxLevel));
    if (portrait) {
        portrait->Show(roleType, roleI);
    }
    if (starLvImg) {
        starLvImg->sprite = Constant::self->starLvImg[rank];
    }
    // A role that is for sale shows what it could become.
    CountTo(table.getRoleFight(roleType, roleI, GameDataSave::BeHas(roleType, roleI) ? level : table.MaxLevel));
    if (fightLineAni) {
        fightLineAni->Show();
        AfterEvenIfHidden(kLineSeconds, [this] { fightLineAni->Hide(); });
    }
}

void SortCompent::CountTo(int power) {
    nextfightnum = power;
    showfightani = lastfightnum < power;
    // From 0 to 1030 the step is 20. A change of less than 50 gives step 0, which Update takes as
    // arrived at once.
    disfightnum = (power - lastfightnum) / kCountFrames;
    SetActiveIfAny(fightUpAni, showfightani);
    // A pulse still running would keep changing the scale that is reset below.
    tweenfightani.Kill();
    if (fightNum) {
        fightNum->Owner().SetLocalScale(1);
    }
}

void SortCompent::Update() {
    if (lastfightnum == nextfightnum) {
        return;
    }
    lastfightnum += disfightnum;
    // Whole steps seldom land on the target, so a remainder smaller than a step ends the count: at
    // 1020 of 1030, 10 is less than 20.
    const bool hasArrived = disfightnum == 0 || std::abs(nextfightnum - lastfightnum) < std::abs(disfightnum);
    if (hasArrived) {
        lastfightnum = nextfightnum;
    }
    if (fightNum) {
        fightNum->setNumber(lastfightnum);
        if (hasArrived && showfightani) {
            Pulse(0);
        }
    }
}

// Each stage starts the next when it completes, and past the last scale the chain stops.
void SortCompent::Pulse(int stage) {
    if (stage < std::ssize(kPulseScales)) {
        tweenfightani = Tween::Scale(fightNum->Owner(), kPulseScales[stage], kPulseStageSeconds)
                            .SetRealTime()
                            .OnComplete(Guarded([this, stage] { Pulse(stage + 1); }));
    }
}

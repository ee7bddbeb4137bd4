/*
 * Keeps two figures of one role and turns either into the other through the animators' StateI.
 * curJiJiaState names the current figure, and ShowCurrentFigure hides the other.
 */
#include "menus/garage/models/DragonMecha.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"

REGISTER(DragonMecha, Component, FIELDS(baWangLongAni, jijiaAni, curJiJiaState));

Animator& DragonMecha::Figure(bool isDragon) const {
    return isDragon ? *baWangLongAni : *jijiaAni;
}

void DragonMecha::ShowCurrentFigure() {
    baWangLongAni->Owner().SetActive(curJiJiaState == LongShenState::非机甲);
    jijiaAni->Owner().SetActive(curJiJiaState == LongShenState::机甲);
}

void DragonMecha::SetState(Animator& animator, State state) {
    animator.SetInteger("StateI", static_cast<int>(state));
}

void DragonMecha::SwitchFigure() {
    const bool toDragon = curJiJiaState == LongShenState::机甲;
    for (const Ref<Animator>& figure : {baWangLongAni, jijiaAni}) {
        // Both figures must be visible, as each gets the same change to play.
        figure->Owner().Show();
        SetState(*figure, toDragon ? State::变成龙 : State::变成机甲);
    }
    // From 机甲, both are sent 变成龙 and the state becomes 非机甲.
    curJiJiaState = toDragon ? LongShenState::非机甲 : LongShenState::机甲;
}

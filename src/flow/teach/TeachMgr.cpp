/*
 * Picks the tutorial row that is due and keeps count of how often each step was shown. The counts
 * are static and mirror the store: GetTeachItemTimes must read them before one is changed, since
 * each change writes all of them back.
 */
#include "flow/teach/TeachMgr.h"

#include <ranges>

#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"

ENUM(TeachLimit, Click_Btn, Click_Scene, Limit_Time);
ENUM(TeachDialogEnum, Dialog_Null, Dialog_Nomal_Orvo, Dialog_Role1, Dialog_Role2, Dialog_Nomal_Bimo);
ENUM(TeachFingerDic, F_LeftDown, F_RightDown, F_LeftUp, F_RightUp);
RECORD(TeachControl, FIELDS(teachEnum, teachChaperI, teachMaxTime, teachLimit, teachWord, beTeachBtn, beTeachFinger,
                            beStopTime, limitTime, clickDelayTime, fingerDic, fingerPos, beFingerLight, dialogEnum,
                            dialogPos, bePlayAudio, audioClip_teach));
REGISTER(TeachMgr, Component, FIELDS(teachControl), STATE(self), CALLS(getTeachTimes, setTeachTimes));

namespace {

// The number is one above the step's value: Teach_Move, 1, is kept under teachTimes2.
std::string KeyOf(std::size_t step) {
    return fmt::format("teachTimes{}", step + 1);
}

auto RowsOf(TeachEnum step) {
    static const List<TeachControl> kNoRows;
    const List<TeachControl>& table = TeachMgr::self ? TeachMgr::self->teachControl : kNoRows;
    return table | std::views::filter([step](const TeachControl& row) { return row.teachEnum == step; });
}

// A Teach_YSQ row for chapter 3 also applies in chapter 5; other rows need their exact chapter or
// kAny.
bool AppliesIn(const TeachControl& row, int chapter) {
    return row.teachChaperI == chapter || row.teachChaperI == TeachControl::kAny ||
           (row.teachEnum == TeachEnum::Teach_YSQ && row.teachChaperI <= chapter);
}

// kFinished needs its own test, as -2 would never reach a limit such as 1.
bool IsUsedUp(const TeachControl& row) {
    const int count = TeachMgr::getTeachTimes(row.teachEnum);
    return count == TeachMgr::kFinished || (row.teachMaxTime != TeachControl::kAny && count >= row.teachMaxTime);
}

}  // namespace

void TeachMgr::OnLoaded(const Json& source) {
    for (const TeachControl& row : teachControl) {
        if (row.teachEnum == TeachEnum::Teach_Move && row.beStopTime) {
            source.Fail("Teach_Move ends by driving, so it must not stop time");
        }
        if (!row.beTeachBtn && !row.IsTimed()) {
            source.Fail(fmt::format("{} has neither a button nor a time limit to end it", NameOf(row.teachEnum)));
        }
    }
}

const TeachControl* TeachMgr::CheckTeach(TeachEnum step, int chapterI) {
    for (const TeachControl& row : RowsOf(step)) {
        if (AppliesIn(row, chapterI) && !IsUsedUp(row)) {
            return &row;
        }
    }
    return nullptr;
}

// The first row that is used up or has no limit decides, and limited rows with showings left are
// passed over. An unlimited row answers true only at kFinished.
bool TeachMgr::CheckTeachOver(TeachEnum step) {
    for (const TeachControl& row : RowsOf(step)) {
        if (IsUsedUp(row) || row.teachMaxTime == TeachControl::kAny) {
            return IsUsedUp(row);
        }
    }
    return false;
}

void TeachMgr::setTeachTimes(TeachEnum step, int timenum) {
    int& count = saveTeachItemTimes.at(static_cast<std::size_t>(step));
    // kFinished sticks: adding 1 to -2 would give -1, and the step could be shown again.
    count = timenum == kFinished || count == kFinished ? kFinished : count + timenum;
    SaveTeachItemTimes();
}

// For a step with two rows a showing adds 2, so a teachMaxTime of 2 is used up after one.
void TeachMgr::CountShowing(TeachEnum step) {
    setTeachTimes(step, static_cast<int>(std::ranges::distance(RowsOf(step))));
}

void TeachMgr::GetTeachItemTimes() {
    for (std::size_t step = 0; step < kStepCount; ++step) {
        saveTeachItemTimes[step] = Store::GetInt(KeyOf(step));
    }
}

void TeachMgr::SaveTeachItemTimes() {
    for (std::size_t step = 0; step < kStepCount; ++step) {
        Store::SetInt(KeyOf(step), saveTeachItemTimes[step]);
    }
}

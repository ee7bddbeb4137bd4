// Data: the lists of the level being played.

#include "enemies/base/Enemy.h"
#include "enemies/ground/MonsterFlag.h"
#include "engine/core/Log.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/EndLessModeMgr.h"
#include "state/Data.h"
#include "world/objects/IAttract.h"

namespace {

/// Walks a copy of each list, so that the action may make enemies leave them.
template <class Action>
void ForEachEnemy(const Data& data, Action action) {
    for (const auto* enemies : {&data.curGroundEnemyBionts, &data.curSkyEnemyBionts}) {
        for (const Ref<Biont>& enemy : enemies->Copy()) {
            // An entry may be empty by its turn, because its object is gone or an earlier action
            // destroyed it.
            if (enemy) {
                action(*enemy);
            }
        }
    }
}

List<Ref<Enemy>> LiveOfKind(const List<Ref<Biont>>& bionts, BiontType biontType) {
    List<Ref<Enemy>> found;
    for (const Ref<Biont>& biont : bionts) {
        const Ref<Enemy> enemy = biont.As<Enemy>();
        // The conversion gives nothing for an actor that isn't an Enemy, so such actors are
        // skipped along with the dead.
        if (enemy && !enemy->isDead && enemy->biontType == biontType) {
            found.Add(enemy);
        }
    }
    return found;
}

}  // namespace

void Data::SetEnemyTarget() {
    ForEachEnemy(*this, [](Biont& enemy) { enemy.SetAttackTarget(); });
}

void Data::setAllEnemyDead() {
    // Fliers, guide pigs and the other actors on the lists are no monsters, and live on.
    ForEachEnemy(*this, [](const Biont& actor) {
        if (const Ref<Enemy> enemy = actor.Owner().Get<Enemy>()) {
            enemy->SetReceiveAttack(kMaxInt, Vec3(), false, HurtType::NON, 0, false);
        }
    });
}

List<Ref<Enemy>> Data::GetEnemyByType(BiontType biontType) const {
    const List<Ref<Enemy>> onGround = LiveOfKind(curGroundEnemyBionts, biontType);
    // Dead ground enemies don't count, so fliers are returned once the last live one on the ground
    // has gone. The two groups are never mixed.
    return onGround.empty() ? LiveOfKind(curSkyEnemyBionts, biontType) : onGround;
}

void Data::setFlagMonster(int flagNum, Ref<MonsterFlag> enemy) {
    // The first captain under a number keeps it; a later one is only logged.
    const auto [entry, isNew] = d_FlagMonster.try_emplace(flagNum, enemy);
    if (!isNew) {
        Log::Info("can not store into dic----{}", entry->second ? entry->second->Describe() : "null");
    }
}

Ref<MonsterFlag> Data::getFlagMonster(int flagNum) const {
    const auto found = d_FlagMonster.find(flagNum);
    // Null can mean an unknown number or a captain that no longer exists.
    return found == d_FlagMonster.end() ? nullptr : found->second;
}

void Data::ClearFlagMonsterDir() {
    // The counter and the map are reset together. If old entries stayed while numbering restarted,
    // they would keep new captains out.
    curFlagNum = 0;
    d_FlagMonster.clear();
}

void Data::AddToAttract(Ref<IAttract> attract) {
    // Holding each object once means that a single removal is enough.
    if (!attracts.Contains(attract)) {
        attracts.Add(attract);
    }
}

void Data::RemoveFromAttract(Ref<IAttract> attract) {
    attracts.Remove(attract);
}

int Data::GetChapterLv() const {
    // In endless mode the selected chapter is ignored. Otherwise selectChapterI is used directly
    // as an index, so it must be valid, and the manager of the current mode must already exist.
    return endlessMode ? EndLessModeMgr::Instance->curEnemyLevel
                       : ChapterMgr::self->chaptersCtrl[selectChapterI].chapterLv;
}

// What an endless scene must hold for a run never to hang: each rule is a mistake of content that would.
#include <algorithm>
#include <array>

#include "enemies/zones/EnemyCreat.h"
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/render/effects/Text3D.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/endless/EndlessRoad.h"

namespace {

// Station and StationAni play or compare these states by name, so a renamed state would pass
// unnoticed in the code and has to be caught here.
constexpr std::array kStationStates{"Null", "Transform", "ComeIn", "Idle1", "Idle2", "Show", "Welcome"};

/// The fight zone whose end ends the wave: the manager is told by it with the object two levels above it.
bool HasFinalZoneTwoDown(const Object& wave) {
    // Only grandchildren count. A zone higher or deeper would hand SetMissionOver an object other
    // than the wave, and the wave itself would stay out of the pool.
    for (const Ref<Object>& child : wave.Children()) {
        for (const Ref<Object>& grandchild : child->Children()) {
            if (const Ref<EnemyCreat> zone = grandchild->Get<EnemyCreat>(); zone && zone->isEndAttackRoom) {
                return true;
            }
        }
    }
    return false;
}

void CheckRoad(const Json& source, const Object& road) {
    const Ref<SingleRoad> piece = road.Get<SingleRoad>();
    if (!piece || !piece->lastRoad || !piece->trigger) {
        source.Fail(fmt::format("road {} needs a SingleRoad with its lastRoad and trigger", road.Name()));
    }
    // LoadPrefab copies a template only while it is shown. A hidden one would be laid as a piece
    // itself, and Init would then hide it along with the other templates.
    if (!road.IsActive()) {
        source.Fail(fmt::format("road {} must be shown: the first pieces are copies of it", road.Name()));
    }
}

void CheckWave(const Json& source, const Object& wave) {
    if (wave.IsActive()) {
        source.Fail(fmt::format("wave {} must be hidden until it runs", wave.Name()));
    }
    if (!HasFinalZoneTwoDown(wave)) {
        source.Fail(fmt::format("wave {} needs a final fight zone two levels under it", wave.Name()));
    }
}

void CheckSign(const Json& source, const Object& sign) {
    const Ref<RoadSigns> board = sign.Get<RoadSigns>();
    if (!board || !board->num) {
        source.Fail("the sign needs RoadSigns with its text");
    }
}

void CheckStation(const Json& source, const Object& station) {
    const Ref<Animator> animator = station.GetInChildren<Animator>(Hidden::Include);
    // This is the same lookup as in Station::OnCreate, so it tests the animator that the truck
    // will use. The checks below use that animator without testing it again, so they rely on Fail
    // not returning.
    if (!station.Get<Station>() || !animator || &animator->Owner() == &station) {
        source.Fail("the station needs a Station and an animator on a child");
    }
    for (const char* state : kStationStates) {
        if (!animator->HasState(state)) {
            source.Fail(fmt::format("the station's animator lacks the state {}", state));
        }
    }
    if (!animator->GetBehaviour<StationAni>()) {
        source.Fail("the station's states need StationAni, or the tank is never let go");
    }
}

}  // namespace

void EndLessModeMgr::OnLoaded(const Json& source) {
    CheckLists(source);
    CheckTemplates(source);
}

void EndLessModeMgr::CheckLists(const Json& source) const {
    // Init lays roadLimit - 1 pieces. A limit of 1 lays none, so there is no trigger to ask for
    // more; a limit of 2 lays one, whose trigger brings the next.
    if (roadLimit < 2) {
        source.Fail("roadLimit must be at least 2, or the road never grows");
    }
    if (randomRoad.empty() || randomEnemy.empty()) {
        source.Fail("both random lists need names: the scripted ones run out");
    }
    // StartNextWave tests its index against showEnemyList alone and then reads enemyLevelList with
    // it. Spare levels are allowed.
    if (enemyLevelList.Count() < showEnemyList.Count()) {
        source.Fail("every scripted wave needs its enemy level");
    }
    // The spacing is the divisor of an fmod: with 0 the result is NaN, its test fails and no
    // regular sign would come.
    if (roadSignsInterval <= 0) {
        source.Fail("the signs need a spacing");
    }
    // ChooseStation wants the waves since the last station to equal a fresh draw, Max left out.
    // With 3 and 4 the draw is always 3. With 3 and 6 the draws at 3, 4 and 5 waves could all
    // miss, and from 6 on none could match.
    if (randomStationData.Exists() && randomStationData.waveNumMax != randomStationData.waveNumMin + 1) {
        source.Fail("random stations need waveNumMax = waveNumMin + 1, or they stop coming");
    }
}

void EndLessModeMgr::CheckTemplates(const Json& source) const {
    const auto check = [&](const std::string& name, void (*rule)(const Json&, const Object&)) {
        const auto found =
            std::ranges::find_if(prefabList, [&](const Ref<Object>& item) { return item->Name() == name; });
        // An unknown wave name would show nothing, so nothing would report the wave's end, which
        // UpdateWave waits for.
        if (name.empty() || found == prefabList.end()) {
            source.Fail(fmt::format("no template is named \"{}\"", name));
        }
        rule(source, **found);
    };
    // The random names are split afresh here, so the check does not depend on OnCreate having
    // filled randomRoadList.
    for (const List<std::string>& roads : {showRoadList, SplitAt(randomRoad)}) {
        for (const std::string& name : roads) {
            check(name, CheckRoad);
        }
    }
    for (const List<std::string>& waves : {showEnemyList, SplitAt(randomEnemy)}) {
        for (const std::string& name : waves) {
            check(name, CheckWave);
        }
    }
    check(kSignName, CheckSign);
    // A scene in which no station can come needs no station template.
    if (!stationList.empty() || randomStationData.Exists()) {
        check(kStationName, CheckStation);
    }
}

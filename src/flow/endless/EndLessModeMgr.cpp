/*
 * Drives an endless run from one frame loop: stations, waves, signs, then clouds. Init must run
 * once the scene is loaded, and SetPlayerComeIn must follow before a wave, station or sign can
 * come. Between waves the station step either brings a station or sets canCreatEnemy; the wave
 * step then waits for enough move distance, and SetMissionOver ends the wave. Waves and station
 * phases share the one move distance kept by the player, so it is restarted between them. Objects
 * come from ShowPoolItem and go back through HidePoolItem, except road pieces, which are reused in
 * place.
 */
#include "flow/endless/EndLessModeMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"
#include "flow/endless/EndlessRoad.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/GamePanel.h"
#include "hud/missions/TaskShow.h"
#include "hud/settle/PanelSupply.h"
#include "player/tank/Player.h"
#include "state/Data.h"

RECORD(DistanceClass, FIELDS(dis, isShow));
REGISTER(EndLessModeMgr, Component,
         FIELDS(roadLimit, door, showEnemyList, showRoadList, roadIntervalList, enemyLevelList, levelOrigion, levelStep,
                stationList, randomStationData, randomRoad, randomEnemy, randomEnemyDisMin, randomEnemyDisMax,
                roadSignsList, roadSignsInterval, roadSignsPos, stationAniCanMove, cloudData, prefabList,
                stationCreatAudio),
         STATE(Instance, waveNum, roadNum, loadedRoadList, curEnemyLevel, randomRoadList, randomEnemyList,
               mRandomEnemyList, isMissionOver, isStationCreat, isStationAni, isShowStationPanel, stationObj,
               lastShowStationWave, maxWaveNumInList, canCreatEnemy, isStationPlayAni, roadSignsObj, roadSignsObjList,
               lastSignPosZ, playerOrigionPosZ, playerComeInEnd, curPlayerDis, moveDistance));

namespace {

constexpr float kSignsAhead = 100;
constexpr int kRandomGapFrom = 20;
constexpr int kRandomGapTo = 29;

template <class T>
void TakeFirst(List<T>& list, const T& item) {
    const auto found = std::ranges::find(list, item);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

// Setting up

List<std::string> EndLessModeMgr::SplitAt(const std::string& names) {
    return names.empty() ? List<std::string>() : Split(names, ",");
}

void EndLessModeMgr::OnCreate() {
    Instance = this;
    Owner().SetPosition(kZero);
    randomRoadList = SplitAt(randomRoad);
    randomEnemyList = SplitAt(randomEnemy);
    mRandomEnemyList = randomEnemyList;
}

void EndLessModeMgr::OnDestroy() {
    // A newer manager may have taken Instance by now, and must keep it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void EndLessModeMgr::Init() {
    // One piece fewer than roadLimit is laid at the start: 3 for a limit of 4. The road templates
    // must still be shown here, so that LoadPrefab gives copies of them.
    for (int i = 0; i < roadLimit - 1; ++i) {
        OnLoadNextRoad();
    }
    for (const SupplyStationClass& station : stationList) {
        maxWaveNumInList = std::max(maxWaveNumInList, station.waveNum);
    }
    playerOrigionPosZ = 0;
    isMissionOver = true;
    // This has to come after the first pieces are laid: a piece that was the template itself would
    // vanish here.
    for (const Ref<Object>& prefab : prefabList) {
        prefab->Hide();
    }
    curPlayerDis = 0;
}

void EndLessModeMgr::SetPlayerComeIn() {
    // UpdateStation waits for this flag before it sets canCreatEnemy, so no wave starts while the
    // tank is still entering.
    playerComeInEnd = true;
    playerOrigionPosZ = Player::self->Owner().Position().z;
}

float EndLessModeMgr::MoveDis() {
    return Player::self->GetPlayerMoveDis();
}

void EndLessModeMgr::RestartMoveDis() {
    Player::self->StartEndlessModePosCalculation();
}

void EndLessModeMgr::Update() {
    if (Player::self && playerComeInEnd) {
        moveDistance = Player::self->Owner().Position().z - playerOrigionPosZ;
    }
    // Stations go before waves, so that a gap without a station lets UpdateWave start its wave in
    // the same frame.
    UpdateStation();
    UpdateWave();
    UpdateSigns();
    UpdateClouds();
}

// The road

void EndLessModeMgr::OnLoadNextRoad() {
    Ref<Object> piece;
    // With a roadLimit of 4, Init lays 3 pieces and two more calls bring 5. Every later call moves
    // the oldest piece to the far end, so the count stays at 5 and roadNum stops growing.
    if (loadedRoadList.Count() > roadLimit) {
        if (door) {
            const Vec3 at = door->Position();
            // The door goes to the second piece, which becomes the oldest once the first is taken
            // away.
            door->SetPosition({at.x, at.y, loadedRoadList[1]->Position().z});
        }
        piece = loadedRoadList[0];
        loadedRoadList.erase(loadedRoadList.begin());
    } else {
        const std::string name = showRoadList.HasIndex(roadNum) ? showRoadList[roadNum] : Random::Pick(randomRoadList);
        piece = ShowPoolItem(name).obj;
        ++roadNum;
    }
    if (!piece) {
        return;
    }
    if (!loadedRoadList.empty()) {
        if (const Ref<SingleRoad> newest = loadedRoadList.Last()->Get<SingleRoad>(); newest && newest->lastRoad) {
            piece->SetPosition(newest->lastRoad->Position());
        }
    }
    if (const Ref<SingleRoad> road = piece->Get<SingleRoad>(); road && road->trigger) {
        // A reused piece has been triggered before; without this it would never lay another piece.
        road->trigger->isTrigger = false;
    }
    loadedRoadList.Add(piece);
}

// Waves

void EndLessModeMgr::UpdateWave() {
    if (!isMissionOver || isStationCreat || !canCreatEnemy || !Player::self) {
        return;
    }
    if (MoveDis() >= static_cast<float>(NextWaveDistance())) {
        StartNextWave();
        isMissionOver = false;
        canCreatEnemy = false;
    }
}

int EndLessModeMgr::NextWaveDistance() const {
    // Past the list the gap is drawn again on each call, from 20 to 29. The wave starts on the
    // first draw that the tank has already covered: at 22.5 a 20, 21 or 22 starts it, and from 29
    // on it is certain.
    return roadIntervalList.HasIndex(waveNum) ? roadIntervalList[waveNum]
                                              : Random::Int(kRandomGapFrom, kRandomGapTo + 1);
}

std::string EndLessModeMgr::DrawRandomWave() {
    if (mRandomEnemyList.empty()) {
        mRandomEnemyList = randomEnemyList;
    }
    std::string name = Random::Pick(mRandomEnemyList);
    // One entry goes, not every equal name, so a name listed twice runs twice per cycle: "A,B,A"
    // gives A two times and B once before the refill.
    TakeFirst(mRandomEnemyList, name);
    return name;
}

void EndLessModeMgr::StartNextWave() {
    std::string name;
    if (showEnemyList.HasIndex(waveNum)) {
        name = showEnemyList[waveNum];
        curEnemyLevel = enemyLevelList[waveNum];
    } else {
        name = DrawRandomWave();
        // waveNum is not yet counted up: after 5 waves, with an origin of 1 and a step of 1, the
        // sixth gets level 6.
        curEnemyLevel = levelOrigion + waveNum * levelStep;
    }
    const EndlessPrefab wave = ShowPoolItem(name);
    ++waveNum;
    Data::self->beEndLessBoss = false;
    if (GamePanel::self) {
        GamePanel::self->taskShow->SetEndLessWaveStart(waveNum);
    }
    if (wave.obj) {
        wave.obj->SetPosition({0, 0, Player::self->Owner().Position().z});
    }
}

void EndLessModeMgr::SetMissionOver(Object& obj) {
    HidePoolItem(&obj);
    // The gap to the next wave, or to a station's creatMile, counts from the end of this wave.
    RestartMoveDis();
    isMissionOver = true;
}

// Signs

void EndLessModeMgr::UpdateSigns() {
    if (!Player::self || !playerComeInEnd) {
        return;
    }
    const float z = Player::self->Owner().Position().z;
    const float ahead = z - playerOrigionPosZ + kSignsAhead;
    if (PlaceScriptedSign(ahead)) {
        return;
    }
    const auto interval = static_cast<float>(roadSignsInterval);
    // Regular signs fall in the first unit of each interval. With an interval of 100 and the
    // origin at 0, a tank at 0.4 gives 100.4 and places the sign "100M" there; at 0.7 the last
    // sign is only 0.3 away, so the second test refuses another. Scripted signs count as the last
    // one too: one at 250 leaves out the regular 300.
    if (std::fmod(ahead, interval) < 1 && z + kSignsAhead - lastSignPosZ > interval) {
        PlaceSign(static_cast<int>(ahead), z + kSignsAhead);
    }
}

bool EndLessModeMgr::PlaceScriptedSign(float ahead) {
    const auto due = std::ranges::find_if(roadSignsList, [ahead](const DistanceClass& sign) {
        return ahead > static_cast<float>(sign.dis) && !sign.isShow;
    });
    if (due == roadSignsList.end()) {
        return false;
    }
    // The mark makes each scripted sign come once. One is placed per call, so others that are due
    // follow in later frames.
    due->isShow = true;
    PlaceSign(due->dis, playerOrigionPosZ + static_cast<float>(due->dis));
    return true;
}

void EndLessModeMgr::PlaceSign(int number, float z) {
    roadSignsObj = ShowPoolItem(kSignName).obj;
    // Kept even when no sign could be made, so that a failed regular sign is not tried again in
    // the next frame.
    lastSignPosZ = z;
    if (!roadSignsObj) {
        return;
    }
    roadSignsObj->SetPosition({roadSignsPos.x, roadSignsPos.y, z});
    if (const Ref<RoadSigns> sign = roadSignsObj->Get<RoadSigns>()) {
        sign->SetData(number);
    }
}

// Clouds

void EndLessModeMgr::UpdateClouds() {
    if (!Player::self) {
        return;
    }
    for (CloudMoveClass& cloud : cloudData) {
        cloud.Move(Tool::deltaTime);
    }
}

// The pool

EndlessPrefab EndLessModeMgr::ShowPoolItem(const std::string& name) {
    EndlessPrefab entry;
    const auto pooled = std::find_if(poolList.rbegin(), poolList.rend(),
                                     [&name](const EndlessPrefab& item) { return item.name == name; });
    if (pooled != poolList.rend()) {
        entry = *pooled;
        // A reverse iterator's base is the element after it, so stepping once first gives erase
        // the entry that was found. The entry was copied out above because this ends the iterator.
        poolList.erase(std::next(pooled).base());
    }
    if (!entry.obj) {
        entry.obj = LoadPrefab(name);
        if (!entry.obj) {
            return entry;
        }
        entry.name = name;
        // HidePoolItem takes the pool key from the object's name, so a copy must carry the name of
        // its template.
        entry.obj->SetName(name);
        entry.obj->SetParent(&Owner());
    }
    entry.obj->Show();
    activeList.Add(entry);
    if (name == kSignName) {
        roadSignsObjList.Add(entry.obj);
    }
    return entry;
}

Ref<Object> EndLessModeMgr::LoadPrefab(const std::string& name) const {
    const auto found = std::ranges::find_if(
        prefabList, [&name](const Ref<Object>& prefab) { return prefab && prefab->Name() == name; });
    if (found == prefabList.end()) {
        Log::Error("name is not add to list: {}", name);
        return nullptr;
    }
    const Ref<Object>& prefab = *found;
    // A hidden template is handed out itself, and one that is in use is copied: three signs shown
    // at once are the template and two copies. ShowPoolItem searches the pool first, so a template
    // waiting there is not given out twice.
    return prefab->IsActive() ? prefab->Copy(&Owner()) : prefab;
}

void EndLessModeMgr::HidePoolItem(const Ref<Object>& obj) {
    if (!obj) {
        return;
    }
    const EndlessPrefab entry{obj, obj->Name()};
    const auto shown = std::ranges::find(activeList, obj, &EndlessPrefab::obj);
    if (shown != activeList.end()) {
        activeList.erase(shown);
    }
    if (entry.name == kSignName) {
        TakeFirst(roadSignsObjList, obj);
    }
    poolList.Add(entry);
    obj->SetParent(&Owner());
    obj->Hide();
}

void EndLessModeMgr::HidePoolItem(Ref<Object> obj, float delay) {
    Run(HideLater(std::move(obj), delay));
}

Routine EndLessModeMgr::HideLater(Ref<Object> obj, float delay) {
    // The routine holds its own reference by value, since the caller's may be gone when the wait
    // ends.
    co_await Seconds(delay);
    HidePoolItem(obj);
}

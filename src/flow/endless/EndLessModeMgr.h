#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "flow/endless/SupplyStation.h"
#include "world/scenery/Cloud.h"

/// A shown or pooled object of the endless road, with its pool key: the name of the template that it came from.
struct EndlessPrefab {
    Ref<Object> obj;
    std::string name;
};

/// A distance sign that stands at a fixed point of the run.
struct DistanceClass {
    int dis = 0;  // run distance, in world units
    bool isShow = false;
};

/// Runs the endless mode: lays the road ahead of the tank, starts one wave after another, places distance signs,
/// drifts the clouds and brings the supply stations in between waves. Everything it shows comes from its own pool.
class EndLessModeMgr : public Component {
public:
    static constexpr auto kSignName = "RoadSigns";
    static constexpr auto kStationName = "station";

    /// The manager of the endless scene that is loaded; none elsewhere.
    static inline Ref<EndLessModeMgr> Instance;

    int waveNum = 0;  // waves started so far
    int roadNum = 0;  // pieces taken from the pool so far
    int roadLimit = 4;
    Ref<Object> door;
    List<Ref<Object>> loadedRoadList;  // oldest first

    List<std::string> showEnemyList;
    List<std::string> showRoadList;
    List<int> roadIntervalList;
    List<int> enemyLevelList;
    int levelOrigion = 1;
    int levelStep = 1;
    int curEnemyLevel = 0;
    std::string randomRoad;
    std::string randomEnemy;
    int randomEnemyDisMin = 0;
    int randomEnemyDisMax = 0;
    List<std::string> randomRoadList;
    List<std::string> randomEnemyList;
    List<std::string> mRandomEnemyList;  // random waves not yet run in this cycle
    bool isMissionOver = true;

    // Supply stations
    List<SupplyStationClass> stationList;
    SupplyRandomStationClass randomStationData;
    bool isStationCreat = false;
    bool isStationAni = false;
    bool isShowStationPanel = false;
    Ref<Object> stationObj;
    std::optional<SupplyStationClass> curStationData;
    int lastShowStationWave = 0;
    int maxWaveNumInList = 0;
    int nextStationWave = 0;
    bool canCreatEnemy = false;
    bool isStationPlayAni = false;
    float stationAniCanMove = 10;
    AudioClip stationCreatAudio;

    // Distance signs
    Ref<Object> roadSignsObj;
    List<Ref<Object>> roadSignsObjList;
    List<DistanceClass> roadSignsList;
    int roadSignsInterval = 100;
    float lastSignPosZ = 0;
    Vec2 roadSignsPos{0, 0};

    float playerOrigionPosZ = 0;
    bool playerComeInEnd = false;
    List<CloudMoveClass> cloudData;
    List<Ref<Object>> prefabList;
    float curPlayerDis = 0;  // the z from which the move distance is counted

    List<EndlessPrefab> poolList;
    List<EndlessPrefab> activeList;

    /// Names separated by ",", as they stand.
    static List<std::string> SplitAt(const std::string& names);

    float moveDistance = 0;  // of the whole run, from where the tank's entry ended

    void Init();
    void SetPlayerComeIn();
    void OnLoadNextRoad();
    void SetMissionOver(Object& obj);

    EndlessPrefab ShowPoolItem(const std::string& name);
    void HidePoolItem(const Ref<Object>& obj);
    void HidePoolItem(Ref<Object> obj, float delay);
    Ref<Object> LoadPrefab(const std::string& name) const;

    void SetIsStationAni(bool value);
    bool GetIsStationAni() const { return isStationPlayAni; }
    void FixStationPos(const SupplyStationClass& data);

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void CheckLists(const Json& source) const;
    void CheckTemplates(const Json& source) const;

    void UpdateStation();
    bool ChooseStation();
    void AdvanceStation();
    bool IsSignInView() const;

    void UpdateWave();
    int NextWaveDistance() const;
    void StartNextWave();
    std::string DrawRandomWave();

    void UpdateSigns();
    bool PlaceScriptedSign(float ahead);
    void PlaceSign(int number, float z);

    void UpdateClouds();
    Routine HideLater(Ref<Object> obj, float delay);

    /// The move distance, since the last wave, station phase or start.
    static float MoveDis();
    static void RestartMoveDis();
};

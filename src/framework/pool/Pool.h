#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/scene/Component.h"

class MoveWithPlatform;

/// Marks a pooled copy, and gives it back its first scale whenever it is hidden.
class PoolSign : public Component {
public:
    Ref<Object> spawnParentTF;  // the copy's container

    void Init(Object& container);

private:
    void OnDisable() override;

    Vec3 localScale{1};
};

/// Keeps copies of templates and hands them out again. A copy is free while it is not shown.
/// Templates are told apart by name alone.
class Pool : public Component {
public:
    /// One template and the copies made of it.
    struct Target {
        Ref<Object> Obj;
        Ref<Object> spawnParentTF;
        List<Ref<Object>> spawnObjs;
        int curI = 0;  // where the next search for a free copy starts

        Ref<Object> SetFindHideObj(Keep keep);
        Ref<Object> SetAddObj(Keep keep);
        Ref<Object> SetFixMissObj(int index, Keep keep);
    };

    bool isDontDestroyOnLoad = false;
    Ref<MoveWithPlatform> move;

    /// Places a free copy, under `parentTF` if there is one. A pool of UI elements takes the placement as local to that
    /// parent. A copy that is not shown still counts as free.
    Ref<Object> SetSpawn(Ref<Object> obj, Vec3 position, Quat rotation = kNoRotation, Ref<Object> parentTF = nullptr,
                         bool isAutoShow = true);

    /// Hides a pooled copy in its container, and destroys any other object.
    static void SetRecycleOrDestroy(Object& obj);

    /// Puts a pooled copy back under its container without hiding it.
    static void SetReturn(Object& obj);

    void SetHideAll();

private:
    void OnCreate() override;
    void Start() override;

    Target& TargetFor(Object& obj);

    std::deque<Target> targets;  // a deque, since making one copy may spawn from a new template
    std::unordered_map<std::string, int> targetDic;
    Keep keep = Keep::World;
};

#include "framework/pool/Pool.h"

#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"
#include "world/mechanisms/MoveWithPlatform.h"

REGISTER(PoolSign, Component, STATE(spawnParentTF));
REGISTER(Pool, Component, FIELDS(isDontDestroyOnLoad), CALLS(SetHideAll));

void PoolSign::Init(Object& container) {
    spawnParentTF = container;
    localScale = Owner().LocalScale();
}

void PoolSign::OnDisable() {
    Owner().SetLocalScale(localScale);
}

/// Hands the copies out in rotation, so that a burst of spawns does not look at the busy ones again.
Ref<Object> Pool::Target::SetFindHideObj(Keep keep) {
    const int count = spawnObjs.Count();
    const int startI = std::min(curI, count);
    for (int step = 0; step < count; ++step) {
        const int i = (startI + step) % count;
        if (!spawnObjs[i] || !spawnObjs[i]->IsShown()) {
            curI = i + 1;
            return spawnObjs[i] ? spawnObjs[i] : SetFixMissObj(i, keep);
        }
    }
    curI = 0;
    return SetAddObj(keep);
}

Ref<Object> Pool::Target::SetAddObj(Keep keep) {
    spawnObjs.Add(nullptr);
    return SetFixMissObj(spawnObjs.Count() - 1, keep);
}

Ref<Object> Pool::Target::SetFixMissObj(int index, Keep keep) {
    const Ref<Object> copy = Obj->Copy();
    copy->Add<PoolSign>()->Init(*spawnParentTF);
    copy->SetName(copy->Name() + std::to_string(index));
    copy->SetParent(spawnParentTF, keep);
    copy->Hide();
    spawnObjs[index] = copy;
    return copy;
}

void Pool::OnCreate() {
    keep = Has<RectTransform>() ? Keep::Local : Keep::World;
    move = Get<MoveWithPlatform>();
}

void Pool::Start() {
    if (isDontDestroyOnLoad) {
        Owner().KeepAcrossScenes();
    }
}

Pool::Target& Pool::TargetFor(Object& obj) {
    const auto [entry, isNew] = targetDic.try_emplace(obj.Name(), static_cast<int>(targets.size()));
    Target& target = isNew ? targets.emplace_back() : targets[entry->second];
    // A known template is missing too if it was an object of a scene that is gone.
    if (!target.Obj) {
        target.Obj = obj;
    }
    if (isNew) {
        target.spawnParentTF = Object::Create(obj.Name());
        if (keep == Keep::Local) {
            target.spawnParentTF->Add<RectTransform>();
        }
        target.spawnParentTF->SetParent(Owner(), keep);
        target.SetAddObj(keep);
    }
    return target;
}

Ref<Object> Pool::SetSpawn(Ref<Object> obj, Vec3 position, Quat rotation, Ref<Object> parentTF, bool isAutoShow) {
    Target& target = TargetFor(*obj);
    const Ref<Object> copy = target.SetFindHideObj(keep);
    // A copy can be free only because its parent is hidden; moving it must not show it before it is placed.
    copy->Hide();
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->SetParent(parentTF ? parentTF : target.spawnParentTF, keep);
    copy->SetActive(isAutoShow);
    return copy;
}

void Pool::SetRecycleOrDestroy(Object& obj) {
    if (!obj.Has<PoolSign>()) {
        obj.Destroy();
        return;
    }
    SetReturn(obj);
    obj.Hide();
}

void Pool::SetReturn(Object& obj) {
    if (const Ref<PoolSign> sign = obj.Get<PoolSign>()) {
        obj.SetParent(sign->spawnParentTF);
    }
}

void Pool::SetHideAll() {
    // Hiding a copy may spawn others.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (const Ref<Object>& copy : targets[i].spawnObjs.Copy()) {
            if (copy && copy->IsShown()) {
                copy->Hide();
            }
        }
        targets[i].spawnObjs.RemoveIf([](const Ref<Object>& copy) { return !copy; });
    }
}

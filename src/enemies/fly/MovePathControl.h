#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "world/paths/AddMovePath.h"

class ObjectBase;
class PathController;
class PathPointItem;
class VirusBuff;
struct ChangeAnimaType;
struct MovePathInformation;

/// Takes a flier along a chain of pooled sky paths, one after another, and off them after the plane when a point
/// says so. The flier disappears at the end of its last path.
class MovePathControl : public Component {
public:
    List<AddMovePath> movePath;
    float moveSpeed = 0;  // drift along z while the current path runs
    Ref<Object> myTF;
    Ref<ObjectBase> myObjBase;
    int movePathI = 0;
    Ref<PathController> curPathCon;
    std::shared_ptr<MovePathInformation> movePathCon;  // the homing in force
    Vec3 lastPathPos;                                  // zero until the path has been seen
    bool beTargetDead = false;                         // it moves no more
    Ref<VirusBuff> virusBuff;

    void SetInit(const List<AddMovePath>& paths);
    void SetStop(bool stop);
    void SetPathEnd();

    /// Ends the path for good.
    void SetTargetDead();
    void SetTracker(const MovePathInformation& info);
    void SetEndTracker() { movePathCon.reset(); }
    void CheckChangeAnimaPoint(const ChangeAnimaType& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetPathControl();
    void OnPathEnd();
    void OnPointReached(PathPointItem& point);
    void FollowPath();
};

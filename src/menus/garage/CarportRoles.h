#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "state/RoleType.h"

class UICamera;
class UiRole;

/// A carport: it holds a model of every tank or of every plane, shows one, and slides out of the view and back.
class CarportRoles : public Component {
public:
    RoleType roleType = RoleType::T_Tank;
    List<Ref<Object>> uiRoles;    // by role index: the holder that is shown and turned
    List<Ref<Object>> rolesItem;  // the mount in each holder
    Ref<UICamera> cameraTF;
    float MoveOutTime = 0.25f;  // seconds for any slide

    List<Ref<Object>> roles;  // the models
    Vec3 initPos;
    int roleI = 0;

    /// Shows that role, turned towards the camera.
    void ShowChangeRoles(int index);

    /// Shows that holder as it stands, without making it the current role.
    void ShowTanks(int index);
    void hideRoles();

    void moveLeftOutRoles() { SlideTo(Edge(Side::Left)); }
    void moveRightOutRoles() { SlideTo(Edge(Side::Right)); }

    /// The model makes its entrance on arriving.
    void moveLeftInRoles() { SlideIn(Side::Left); }
    void moveRightInRoles() { SlideIn(Side::Right); }

    /// Ends any slide and stands at home: for a screen that closes in the middle of a role change.
    void ReturnHome();

    void ShowSpecialAni();

    /// Spins the shown holder without end.
    Tween SetRoleRotationRound();

private:
    enum class Side { Left, Right };

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;

    UiRole& ShownModel() const;
    void InitDragonAni() const;
    Vec3 Edge(Side side) const;
    Tween SlideTo(Vec3 position);
    void SlideIn(Side side);

    float distance = 0;  // from home to the camera
    Tween slide;
};

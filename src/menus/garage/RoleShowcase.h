#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

/// Shows one role's model on a panel, at first the role in use. A model is made when it is first shown, and kept.
class RoleShowcase : public Component {
public:
    void ShowRole(int roleI);

protected:
    explicit RoleShowcase(RoleType roleType) : roleType(roleType) {}

    /// Copies a role's template to its place in the showcase.
    virtual Ref<Object> MakeModel(const Object& source, int roleI) const = 0;

    List<Ref<Object>> models;  // by role index

private:
    void OnCreate() override;
    void DrawOverPanel(const Object& model) const;

    RoleType roleType;
};

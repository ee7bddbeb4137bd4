#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

class VideoPlayManager;

/// The stage of the role offers: one model of each role, of which it shows the offered one.
class RoleShowPanel : public Component {
public:
    List<Ref<Object>> tanksTF;  // by role index
    List<Ref<Object>> planesTF;
    Ref<Object> renderLight;
    Ref<VideoPlayManager> videoPlayer;  // the preview of the racing car
    Ref<Object> videoPlayer_ios;

    void ShowRolePanel(RoleType roleType, int roleI);
    void HideTransform();

private:
    void OnEnable() override;
    void OnDisable() override;

    void DrawOverPanel(const Object& model) const;
};

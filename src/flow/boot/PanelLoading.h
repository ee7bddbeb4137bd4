#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class Image;
class Text;

/// The screen that covers every scene change.
class PanelLoading : public Component {
public:
    static inline Ref<PanelLoading> Self;

    Ref<Image> progressImg;
    Ref<Text> progressNum;
    Ref<Object> particle_load;  // rides on the bar's tip, from where content puts it
    Ref<Object> particle_end;   // to here

    void openPanel();
    void exitPanel();

    /// Loads a scene behind the bar, and closes the screen when that is full. Given `setUp`, which makes what the
    /// scene first shows (its roles, its HUD), the screen runs it once the bar is full and closes a frame later, so
    /// that what it shows is built under the screen and not in the first frame after it. Run it on something that stays
    /// shown.
    Routine StartLoadScene(std::string sceneStr, std::function<void()> setUp = {});
    Routine LoadScene(std::string sceneStr, std::function<void()> setUp = {}) {
        return StartLoadScene(std::move(sceneStr), std::move(setUp));
    }

private:
    void OnCreate() override;
    void OnEnable() override { ShowProgress(0); }
    void Update() override;

    void ShowProgress(float share);

    // Local, so that they hold when the window changes its size.
    Vec3 initPoint;
    Vec3 disPoint;
};

// The tutorial's finger, while a screen has borrowed it.

#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiProbe.h"
#include "flow/teach/PanelTeach.h"

/// Fades the finger out while something lies over the button that it points at, such as a popup and its dim, so that
/// a new player is never shown a finger on a button that a press cannot reach. It comes back when the way is clear. A
/// finger that stands beside no button, such as one that shows a drag, has nothing to be covered.
class FingerCover : public Component {
    void OnCreate() override { fade = Owner().GetOrAdd<CanvasGroup>(); }

    void LateUpdate() override { fade->alpha = IsCovered() ? 0 : 1; }

    bool IsCovered() const {
        const Ref<Object> target = Owner().Parent();
        if (!target || IsInOverlay(*target) || !Pointers::PressTarget(target)) {
            return false;
        }
        const std::optional<Rect> area = UiProbe::ScreenRect(*target);
        return area && !UiProbe::Reaches(area->Center(), *target);
    }

    /// The overlay lifts its buttons above everything, and its finger with them.
    static bool IsInOverlay(const Object& target) {
        return PanelTeach::self && target.IsInside(PanelTeach::self->Owner());
    }

    Ref<CanvasGroup> fade;
};

REGISTER(FingerCover, Component);

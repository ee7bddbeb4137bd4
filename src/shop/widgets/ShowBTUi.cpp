#include "engine/reflect/Register.h"
#include "framework/ui/OptionalPart.h"

/// Names the objects of a screen's two alternative button layouts.
class ShowBTUi : public Component {
public:
    List<Ref<Object>> YG_UITF;
    List<Ref<Object>> KS_UITF;

    void HideTransform() {
        for (const auto* layout : {&YG_UITF, &KS_UITF}) {
            for (const Ref<Object>& part : *layout) {
                SetActiveIfAny(part, false);
            }
        }
    }
};

REGISTER(ShowBTUi, Component, FIELDS(YG_UITF, KS_UITF), CALLS(HideTransform));

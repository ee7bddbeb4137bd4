#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

/// Shows one of several forms, when a clip's event says which.
class DeformationAnima : public Component {
public:
    List<Ref<Object>> formAniObjs;

    void SetDeformationAnima(int index) {
        if (!formAniObjs.HasIndex(index)) {
            return;
        }
        for (const Ref<Object>& form : formAniObjs) {
            form->Hide();
        }
        formAniObjs[index]->Show();
    }
};

REGISTER(DeformationAnima, Component, FIELDS(formAniObjs), CALLS(SetDeformationAnima));

/*
 * Checks the dots once at load, so that setPointIndex can switch their two children without checks
 * of its own.
 */
#include "framework/widgets/SelectPoint.h"

#include "engine/reflect/Register.h"

REGISTER(SelectPoint, Component, FIELDS(pointsTF), CALLS(setPointIndex));

void SelectPoint::OnLoaded(const Json& source) {
    if (pointsTF.empty()) {
        pointsTF = Owner().Children();
    }
    for (const Ref<Object>& dot : pointsTF) {
        if (!dot || dot->ChildCount() < 2) {
            source.Fail("each dot needs two children: its normal look and its selected one");
        }
    }
}

void SelectPoint::setPointIndex(int index) {
    // With three dots, index 1 gives dots 0 and 2 the normal look.
    for (int i = 0; i < pointsTF.Count(); ++i) {
        pointsTF[i]->Child(0)->SetActive(i != index);
        pointsTF[i]->Child(1)->SetActive(i == index);
    }
}

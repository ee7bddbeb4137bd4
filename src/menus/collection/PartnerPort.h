#pragma once

#include "engine/scene/Component.h"

/// The scene in which the partners live. It has a model of each, and shows those that are owned.
class PartnerPort : public Component {
public:
    static inline Ref<PartnerPort> self;

    Ref<Object> partnerParents;

    static void SetPartnerScene(bool isOpen) { self->Owner().SetActive(isOpen); }

    /// Shows the models of all that are owned.
    void ShowPartner();

private:
    void OnCreate() override;
    void OnEnable() override { ShowPartner(); }

    List<int> partnerIDList;
    List<Ref<Object>> partnerObjList;  // in the same order
};

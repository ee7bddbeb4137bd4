/*
 * Copies a model for each partner ID at creation, then shows the owned ones whenever the component
 * is enabled. One loop fills both lists, so index i means the same partner in each.
 */
#include "menus/collection/PartnerPort.h"

#include "engine/reflect/Register.h"
#include "engine/scene/Templates.h"
#include "menus/collection/Partner.h"
#include "state/collection/MyDataSup.h"

REGISTER(PartnerPort, Component, FIELDS(partnerParents), STATE(self));

void PartnerPort::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
    Owner().Hide();
    partnerIDList = MyDataSup::GetPartnerIDList();
    for (const int id : partnerIDList) {
        const Ref<Object> model = Templates::Get("UIPrefabs/" + MyDataSup::GetPartnerMod(id)).Copy(partnerParents);
        model->Get<Partner>()->InitPartnerData(id);
        partnerObjList.Add(model);
    }
}

// Nothing is hidden here, so a repeated call just adds the partners gained since.
void PartnerPort::ShowPartner() {
    for (int i = 0; i < partnerIDList.Count(); ++i) {
        if (MyDataSup::IsGetThisPartenr(partnerIDList[i])) {
            partnerObjList[i]->Show();
        }
    }
}

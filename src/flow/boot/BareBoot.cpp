/*
 * Places the lasting objects and the pools from templates, then records the pools in Data.
 * Data::self and UiMgr::self have to be set before HandInPools, which uses both unchecked.
 */
#include "flow/boot/BareBoot.h"

#include "engine/scene/Templates.h"
#include "framework/pool/Pool.h"
#include "framework/ui/UiMgr.h"
#include "state/Data.h"

void HandInPools(Object& uiPool, Object& objectPool, Object& pathPool) {
    Data::self->uiPool = uiPool.Get<Pool>();
    Data::self->objectPool = objectPool.Get<Pool>();
    Data::self->pathPool = pathPool.Get<Pool>();
    uiPool.SetParent(UiMgr::self->uiCanvas, Keep::Local);
    // First among the siblings, so that the panels draw over what the pool holds.
    uiPool.SetAsFirstSibling();
}

void PlaceKeptObjects() {
    const auto place = [](std::string_view name) { return Templates::Build(name, Json()); };
    place("boot/Kept");
    const Ref<Object> uiPool = place("pools/UiPool");
    const Ref<Object> objectPool = place("pools/ObjectPool");
    HandInPools(*uiPool, *objectPool, *place("pools/PathPool"));
}

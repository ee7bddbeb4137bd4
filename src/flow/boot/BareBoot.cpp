#include "flow/boot/BareBoot.h"

#include "engine/scene/Templates.h"
#include "framework/pool/Pool.h"
#include "state/Data.h"

void PlaceKeptObjects() {
    const auto place = [](std::string_view name) { return Templates::Build(name, Json()); };
    place("boot/Kept");
    Data::self->objectPool = place("pools/ObjectPool")->Get<Pool>();
    Data::self->uiPool = place("pools/UiPool")->Get<Pool>();
    Data::self->pathPool = place("pools/PathPool")->Get<Pool>();
}

/*
 * Places plane models under planePar; RoleShowcase decides when one is made or shown.
 */
#include "menus/garage/ShowPlanes.h"

#include "engine/reflect/Register.h"
#include "state/Data.h"

REGISTER(ShowPlanes, RoleShowcase, FIELDS(planePar), CALLS(showPlanes));

namespace {

const Vec3 kCrossoverPlace{0, -2.2f, -2};

}  // namespace

Ref<Object> ShowPlanes::MakeModel(const Object& source, int roleI) const {
    const Ref<Object> model = source.Copy(planePar);
    // Replaces whatever local position the template had.
    model->SetLocalPosition(roleI == Data::XunKaiFeiJiID ? kCrossoverPlace : kZero);
    return model;
}

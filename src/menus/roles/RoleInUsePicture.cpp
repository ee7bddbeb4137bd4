#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "state/Data.h"

/// Gives the image on its object the picture of the tank or the plane in use, whenever it is shown.
class RoleInUsePicture : public Component {
public:
    RoleType roleType = RoleType::T_Tank;
    List<Sprite> pictures;  // by role index

private:
    void OnLoaded(const Json& source) override {
        if (pictures.Count() != Data::RoleCount(roleType)) {
            source.Fail(fmt::format("needs a picture for each of {} roles", Data::RoleCount(roleType)));
        }
    }

    void OnEnable() override { Get<Image>()->sprite = pictures[Data::self->RoleInUse(roleType)]; }
};

REGISTER(RoleInUsePicture, Component, FIELDS(roleType, pictures));

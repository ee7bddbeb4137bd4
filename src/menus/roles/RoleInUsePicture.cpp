#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "state/Data.h"

/// Gives the image on its object the picture of the tank or the plane in use, and follows a new choice while shown, as
/// a role bought on a goal screen over the map becomes the one in use.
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

    void OnEnable() override { Show(); }

    void Update() override {
        if (shown != Data::self->RoleInUse(roleType)) {
            Show();
        }
    }

    void Show() {
        shown = Data::self->RoleInUse(roleType);
        Get<Image>()->sprite = pictures[shown];
    }

    int shown = -1;
};

REGISTER(RoleInUsePicture, Component, FIELDS(roleType, pictures));

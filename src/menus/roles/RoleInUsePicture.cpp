#include "engine/reflect/Register.h"
#include "engine/scene/TemplateRef.h"
#include "engine/ui/Image.h"
#include "menus/roles/RolePortrait.h"
#include "state/Data.h"

/// Gives the image on its object the picture of the tank or the plane in use, and follows a new choice while shown, as
/// a role bought on a goal screen over the map becomes the one in use. The pictures are its own, or those of the role
/// portrait that `portraits` names.
class RoleInUsePicture : public Component {
public:
    RoleType roleType = RoleType::T_Tank;
    List<Sprite> pictures;  // by role index
    TemplateRef portraits;

private:
    void OnLoaded(const Json& source) override {
        if (!Has<Image>()) {
            source.Fail("needs an image on its object");
        }
        if (portraits) {
            pictures = PicturesOf(*portraits, source);
        }
        if (pictures.Count() != Data::RoleCount(roleType)) {
            source.Fail(fmt::format("needs a picture for each of {} roles", Data::RoleCount(roleType)));
        }
    }

    List<Sprite> PicturesOf(const Object& portrait, const Json& source) const {
        const Ref<RolePortrait> pictured = portrait.Get<RolePortrait>();
        if (!pictured) {
            source.Fail("its portraits need a role portrait");
        }
        return roleType == RoleType::T_Tank ? pictured->tanks : pictured->planes;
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

REGISTER(RoleInUsePicture, Component, FIELDS(roleType, pictures, portraits));

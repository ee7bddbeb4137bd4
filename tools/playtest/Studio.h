#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"

class Camera;
class Playtest;

/// Where a picture is taken from. At a yaw of 0 a model looks into the camera; the game sees it from 90.
struct ViewAngle {
    float yaw = 70;
    float pitch = 14;
    float zoom = 1;
};

/// Shows one template by itself in the scene "Studio", and takes framed pictures of it.
class Studio {
public:
    /// A panel is put on the studio's canvas. Anything else keeps only the components that show or animate it.
    Studio(Playtest& game, const std::string& templateName);

    Object& Subject() const { return *subject; }

    /// Makes the pictures wide enough for the subject as it stands now, besides all earlier poses.
    void FitPose();
    Bitmap TakePicture(const ViewAngle& angle);

private:
    Ref<Object> subject;
    Ref<Camera> camera;
    std::vector<Vec3> points;
};

#pragma once

#include "enemies/fly/MovePathInformation.h"
#include "enemies/fly/ObjectBase.h"
#include "engine/scene/Component.h"

enum class StopTimeType { Stop_None, Stop_Time, Stop_AniTime };

/// What happens when a mover reaches this way-point of a sky path.
class PathPointItem : public Component {
public:
    StopTimeType stopTimeT = StopTimeType::Stop_None;
    float StopTime = 0;  // seconds of a timed stop; -1 stops the mover for good

    bool BeChangeSpeed = false;
    float Speed = 0;

    bool BeASpeed = false;
    float ASpeed = 0;
    float ASpeedTime = 0;  // -1 accelerates for good

    bool BeChangeAni = false;
    ChangeAnimaType changeAnimaType;
    bool BeSpecialDialogAni = false;
    bool BeTracker = false;
    MovePathInformation pathTracker;

    /// Whether the mover's owner must hear of this point.
    bool IsForTheOwner() const { return BeChangeAni || BeTracker || BeSpecialDialogAni; }
};

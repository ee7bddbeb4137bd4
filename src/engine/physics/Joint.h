#pragma once

#include "engine/physics/Enrolled.h"

class Rigidbody;

/// Ties the body on its object to another, as the two stand at the next step. It holds only while both run.
///
/// Under too great a load the joint is destroyed, and the components of its object get OnJointBreak.
class Joint : public Enrolled<Joint> {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor;  // local
    float breakForce = kInfinity;
    float breakTorque = kInfinity;

    /// The body on its object; null unless that and the connected one both run.
    Rigidbody* HeldBody() const;

    virtual bool LetsTurn() const = 0;
};

/// Lets the bodies turn freely about the anchor.
class BallJoint : public Joint {
public:
    bool LetsTurn() const override { return true; }
};

/// Makes the bodies move as one.
class FixedJoint : public Joint {
public:
    bool LetsTurn() const override { return false; }
};

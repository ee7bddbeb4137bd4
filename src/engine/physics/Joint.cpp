/*
 * Registers the joint kinds and finds the body that a joint holds, if it holds one.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"

REGISTER(Joint, Component, FIELDS(connectedBody, anchor, breakForce, breakTorque));
REGISTER(BallJoint, Joint);
REGISTER(FixedJoint, Joint);

Rigidbody* Joint::HeldBody() const {
    const Ref<Rigidbody> body = Get<Rigidbody>();
    // A joint whose two ends are the same body holds nothing.
    const bool holds =
        body && connectedBody && body != connectedBody && body->IsRunning() && connectedBody->IsRunning();
    return holds ? body.Pointer() : nullptr;
}

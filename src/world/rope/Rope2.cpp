/*
 * Builds a rope as a row of small bodies tied by ball joints between PointA and PointB, which can
 * then be cut by a swipe or wound in and out at PointA. BuildRope fills joints, and the other
 * methods work on that list by index, counted from PointA. OnCreate builds first, winds next and
 * then records where the joints lie on the screen; a cut later picks its joint from that record.
 * FixedUpdate redraws the line, reads the keys and then tests for a cut. Winding, the keys and
 * RopeReel share movingLink, the index of the joint that moves next.
 */
#include "world/rope/Rope2.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/base/WDebug.h"

ENUM(Rope2::RopeMeshType, Prefab, LineRender, NoSkin);
ENUM(Rope2::ColliderType, Capsule, Sphere, Cube, None);
ENUM(Rope2::LongAxis, X, Y, Z);
RECORD(Rope2::ChainLink, FIELDS(linkPrefab, alternateChain, longestAxis, linkScale, rotation, makeAllWeak,
                                weakLinkIndex, weakLinkBreakingForce));
RECORD(Rope2::AttachPoint, FIELDS(attachedObject, jointIndex));
RECORD(Rope2::JointPhysicsSettings, FIELDS(JointsUseGravity, JointMass, JointDrag, JointAngularDrag));
REGISTER(Rope2, Component,
         FIELDS(PointA, PointB, isPointARestrained, isPointBRestrained, ropeDetail, ropeWidth, material, colliderType,
                boxColliderSize, altColliderSize, ropeMeshType, attachedObjects, ropeControlEnabled, ropeControlPull,
                ropeControlPush, windRopeAtStart, ropeRaiseLowerSpeed, collectionRadius, chainLinkSettings,
                jointPhysicsSettings, CJoint_breakForce, CJoint_breakTorque, cutEffect),
         STATE(ropeObject, joints, jointCount, jointSeperation, movingLink, distanceMoved, heading, curPosition,
               pointAPosition, pointBPosition, jointsPosition),
         CALLS(BuildRope, WindUpRope, CutRope, Destroy, RebuildRope));
REGISTER(JointBreaker, Component, STATE(script));

namespace {

// Passed to AddRigidbody, where only the two ends can come out kinematic.
enum Part { kPointA = 0, kJoint = 1, kPointB = 2 };

constexpr float kCentreOfMassShift = 0.1f;
constexpr float kCapsuleStretch = 1.25f;  // each capsule overlaps its neighbours
// Squared like the gap it is compared with, so points less than 0.00001 pixels apart count as one.
constexpr float kSameSpot = 1e-10f;       // squared pixels
constexpr const char* kNoLinkPrefab =
    "You need to assign a prefab in the \"Chain Link Settings\" "
    "dropdown: Changing to LineRenderer mesh style...";

/// The key of a key code: digits and letters, as on the keyboard.
std::optional<Key> KeyOfCode(int code) {
    // Relies on Key listing the digits in a row: code 49, '1', becomes Digit0 + 1.
    if (code >= '0' && code <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - '0');
    }
    if (code >= 'a' && code <= 'z') {
        return static_cast<Key>(static_cast<int>(Key::A) + code - 'a');
    }
    // Capital letters end here too, and IsHeld then reports the key as not held.
    return std::nullopt;
}

bool IsHeld(int code) {
    const std::optional<Key> key = KeyOfCode(code);
    return key && Input::KeyHeld(*key);
}

Vec3 Flat(Vec2 pixels) {
    return {pixels.x, pixels.y, 0};
}

}  // namespace

// Building

void Rope2::OnCreate() {
    // Without both ends joints stays empty, and the two calls below then do nothing.
    if (PointA && PointB) {
        BuildRope();
    }
    if (windRopeAtStart && ropeControlEnabled) {
        // There is one joint more than there are segments, so this winds all but the last: with 5
        // segments, joints 0 to 4 go in and movingLink becomes 5.
        WindUpRope(ropeDetail);
    }
    GetJointsPosition();
}

void Rope2::GetJointsPosition() {
    for (int i = 0; i < jointCount; ++i) {
        const Vec3 point = ScreenPoint(joints[i]->Position());
        // GetCutIndex needs entry i here to belong to joints[i], which holds as long as the list
        // is empty when the loop begins.
        jointsPosition.Add(point);
        WDebug::WLog("各个线段点:", point);
    }
}

Vec3 Rope2::ScreenPoint(Vec3 world) const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(world) : kZero;
}

void Rope2::BuildRope() {
    // Both ends need a body before the joints are tied to them below. An end that brings its own
    // body keeps that body's settings, whatever the restrained flags say.
    if (!PointA->Has<Rigidbody>()) {
        AddRigidbody(*PointA, kPointA);
    }
    if (!PointB->Has<Rigidbody>()) {
        AddRigidbody(*PointB, kPointB);
    }
    if (ropeMeshType == RopeMeshType::Prefab && !chainLinkSettings.linkPrefab) {
        Log::Warning(kNoLinkPrefab);
        // Changes the field itself, so UpdateLine, ShowLink and later rebuilds also treat the rope
        // as a line.
        ropeMeshType = RopeMeshType::LineRender;
    }
    // A joint sits at both ends of every segment: 5 segments give joints 0 to 5, with 0 on PointA
    // and 5 on PointB.
    jointCount = ropeDetail + 1;
    if (ropeMeshType == RopeMeshType::LineRender) {
        line = PointA->GetOrAdd<LineRenderer>();
        line->points = List<Vec3>(jointCount);
        line->startWidth = line->endWidth = 2 * ropeWidth;
        line->materials = material ? List<Material>{material} : List<Material>{};
    }
    const Vec3 from = PointA->Position();
    const Vec3 to = PointB->Position();
    // ropeDetail must be at least 1, since it divides here. Ends 10 apart with 5 segments give a
    // separation of 2 and a heading 2 long.
    jointSeperation = Distance(from, to) / static_cast<float>(ropeDetail);
    heading = (to - from) / static_cast<float>(ropeDetail);

    ropeObject = Object::Create(Owner().Name() + "s_Rope", Owner());
    ropeObject->SetPosition(from);
    for (int i = 0; i < jointCount; ++i) {
        const Ref<Object> joint = Object::Create(fmt::format("Joint_{}", i), ropeObject);
        joint->SetPosition(from + heading * static_cast<float>(i));
        AddRigidbody(*joint, kJoint);
        // The last joint lies on PointB with no segment after it, so it gets neither link nor
        // collider.
        if (i < jointCount - 1) {
            if (ropeMeshType == RopeMeshType::Prefab) {
                AddLink(*joint, i);
            }
            AddCollider(*joint, i);
        }
        // Must follow AddLink and AddCollider: both place their parts along z from an unturned
        // joint, and this turn swings them onto the line to PointB.
        joint->SetRotation(LookRotation(to - joint->Position()));
        joints.Add(joint);
    }
    for (int i = 0; i < jointCount; ++i) {
        // Each joint holds on to the one before it, so when the tie at i breaks, joint i and those
        // after it part from PointA's side. FirstLoose depends on this direction.
        AddJoint(*joints[i], i)->connectedBody = i == 0 ? PointA->Get<Rigidbody>() : joints[i - 1]->Get<Rigidbody>();
    }
    // The closing tie sits on PointB itself. Its index of -1 keeps the weak-link settings away
    // from it.
    AddJoint(*PointB, -1)->connectedBody = joints[jointCount - 1]->Get<Rigidbody>();
    AttachObjects();
}

// A wound joint has left the container for `PointA`, so each goes by itself. They leave the physics at once, since the
// objects go only at the end of the frame.
void Rope2::Destroy() {
    for (const Ref<Object>& joint : joints) {
        if (joint) {
            joint->Hide();
            joint->Destroy();
        }
    }
    // BuildRope only appends, so old entries would shift every index of a rebuilt rope.
    joints.clear();
    if (ropeObject) {
        ropeObject->Hide();
        ropeObject->Destroy();
        ropeObject = nullptr;
    }
    jointCount = 0;
    movingLink = 0;
}

// Does not wind the new rope: it starts fully paid out, with movingLink at 0, even when
// windRopeAtStart is set.
void Rope2::RebuildRope() {
    Destroy();
    if (PointA && PointB) {
        BuildRope();
    }
}

void Rope2::AddRigidbody(Object& joint, int partId) {
    const Ref<Rigidbody> body = joint.Add<Rigidbody>();
    // kJoint fits neither test and gives a body that moves freely; AttachObjects relies on that
    // for the objects it hangs on the rope.
    body->isKinematic = partId == kPointA ? isPointARestrained : partId == kPointB && isPointBRestrained;
    body->mass = jointPhysicsSettings.JointMass;
    body->centerOfMassShift += Vec3(0, 0, kCentreOfMassShift);
    body->angularDrag = jointPhysicsSettings.JointAngularDrag;
    body->drag = jointPhysicsSettings.JointDrag;
    body->useGravity = jointPhysicsSettings.JointsUseGravity;
}

void Rope2::AddLink(Object& joint, int linkRef) {
    WDebug::WLog("添加Link");
    const ChainLink& settings = chainLinkSettings;
    // The joint is not yet turned, so half a separation along world z is the middle of its
    // segment.
    const Ref<Object> link =
        settings.linkPrefab->Copy(joint.Position() + Vec3(0, 0, jointSeperation * 0.5f), kNoRotation);
    link->SetLocalScale(settings.linkScale);
    Vec3 angles = link->EulerAngles();
    // LongAxis lists X, Y, Z in the order of the vector's components, so its value serves as the
    // index.
    angles[static_cast<int>(settings.longestAxis)] += 90;
    if (linkRef % 2 == 0 && settings.alternateChain) {
        angles += settings.rotation;
    }
    link->SetEulerAngles(angles);
    // ShowLink looks for the link as the joint's first child, so nothing else may be put below the
    // joint earlier.
    link->SetParent(joint, Keep::World);
}

void Rope2::AddCollider(Object& joint, int indRef) {
    const Vec3 middle(0, 0, jointSeperation * 0.5f);
    switch (colliderType) {
        case ColliderType::Cube: {
            const Ref<BoxCollider> box = joint.Add<BoxCollider>();
            box->size = indRef % 2 == 1 ? boxColliderSize : altColliderSize;
            box->center = middle;
            break;
        }
        case ColliderType::Sphere:
            // Centred on the joint itself, unlike the box and the capsule, which sit at the middle
            // of the segment.
            joint.Add<SphereCollider>()->radius = ropeWidth;
            break;
        case ColliderType::Capsule: {
            const Ref<CapsuleCollider> capsule = joint.Add<CapsuleCollider>();
            capsule->radius = ropeWidth;
            // With a separation of 2 the capsule is 2.5 long, so it reaches 0.25 past each end of
            // its segment.
            capsule->height = jointSeperation * kCapsuleStretch;
            capsule->direction = CapsuleCollider::Direction::Z;
            capsule->center = middle;
            break;
        }
        case ColliderType::None:
            break;
    }
}

Ref<BallJoint> Rope2::AddJoint(Object& joint, int jointIndex) {
    const Ref<BallJoint> ball = joint.Add<BallJoint>();
    ball->breakForce = CJoint_breakForce;
    ball->breakTorque = CJoint_breakTorque;
    const ChainLink& settings = chainLinkSettings;
    if (jointIndex == -1 || settings.weakLinkBreakingForce == kInfinity) {
        return ball;
    }
    const auto makeWeak = [&] {
        // Replaces only the breaking force; CJoint_breakTorque still applies to a weak link.
        ball->breakForce = settings.weakLinkBreakingForce;
        joint.Add<JointBreaker>()->SetParentControl(this);
    };
    if (settings.makeAllWeak) {
        makeWeak();
    } else {
        for (const int weak : settings.weakLinkIndex) {
            if (weak == jointIndex) {
                makeWeak();
            }
        }
    }
    return ball;
}

void Rope2::AttachObjects() {
    for (const AttachPoint& attached : attachedObjects) {
        // An entry without an object, or with an index past the rope's end, is skipped; a rope of
        // 5 segments takes 0 to 5.
        if (!attached.attachedObject || !joints.HasIndex(attached.jointIndex)) {
            continue;
        }
        if (!attached.attachedObject->Has<Rigidbody>()) {
            AddRigidbody(*attached.attachedObject, kJoint);
        }
        attached.attachedObject->Add<FixedJoint>()->connectedBody = joints[attached.jointIndex]->Get<Rigidbody>();
    }
}

// Each step

void Rope2::FixedUpdate() {
    UpdateLine();
    if (ropeControlEnabled) {
        GetRopeActivity();
    }
    CutRope();
}

void Rope2::UpdateLine() {
    if (ropeMeshType != RopeMeshType::LineRender || !line) {
        return;
    }
    // The lists can differ in length: after Destroy there are no joints, while the line keeps its
    // points.
    for (int i = 0; i < joints.Count() && i < line->points.Count(); ++i) {
        line->points[i] = joints[i]->Position();
    }
}

// A rope whose ends were never set has no joints to wind.
void Rope2::GetRopeActivity() {
    if (joints.empty()) {
        return;
    }
    // Pull and push are tested apart, so with both keys held both run in the same step.
    if (ropeControlPull != 0 && IsHeld(ropeControlPull)) {
        PullRope(ropeRaiseLowerSpeed);
    }
    if (ropeControlPush != 0 && IsHeld(ropeControlPush)) {
        PushRope(ropeRaiseLowerSpeed);
    }
}

// Cutting

void Rope2::CutRope() {
    const Ref<Camera> camera = Camera::Main();
    if (Input::MousePressed()) {
        curPosition = Flat(Input::MousePosition());
        // The ray serves the log alone; a swipe may start where it hits nothing.
        if (camera && Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()))) {
            WDebug::WLog("鼠标点击位置:", curPosition, "点击位置的世界坐标:", camera->ScreenToWorldPoint(curPosition));
            if (PointA) {
                WDebug::WLog("线段点A坐标:", PointA->Position(),
                             "线段点A坐标转换屏幕坐标:", ScreenPoint(PointA->Position()));
            }
        }
        pointAPosition = curPosition;
    }
    if (Input::MouseHeld() && cutEffect) {
        // Where the pointer is over nothing solid, the effect is still shown but stays at its last
        // place.
        if (const auto hit =
                camera ? Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition())) : std::nullopt) {
            cutEffect->SetPosition(hit->point);
        }
        cutEffect->Show();
    }
    if (!Input::MouseReleased()) {
        return;
    }
    // Only the points of press and release make the cut; the path between them is not kept.
    curPosition = pointBPosition = Flat(Input::MousePosition());
    if (cutEffect) {
        cutEffect->Hide();
    }
    if (!PointA || !PointB || jointsPosition.empty()) {
        return;
    }
    // ScreenPoint puts the depth in z, which is dropped because the crossing is sought in the
    // plane of the screen. The rope counts as the straight line between its ends, however it sags.
    const Vec3 ropeStart = WithZ(ScreenPoint(PointA->Position()), 0);
    const Vec3 ropeEnd = WithZ(ScreenPoint(PointB->Position()), 0);
    const std::optional<Vec3> crossing = GetIntersection(pointAPosition, pointBPosition, ropeStart, ropeEnd);
    WDebug::WLog("线段AB:", pointAPosition, pointBPosition);
    WDebug::WLog("线段CD:", ropeStart, ropeEnd);
    WDebug::WLog("交点坐标", crossing.value_or(kZero));
    if (crossing) {
        SwitchOff(GetCutIndex(*crossing));
    }
}

// The joint's body, collider, joints and link all go with its object; the pieces on either side keep theirs.
void Rope2::SwitchOff(int index) {
    // The entry stays in joints, so the other indices hold and FirstLoose can find the cut by its
    // hidden object.
    joints[index]->Hide();
}

std::optional<Vec3> Rope2::GetIntersection(Vec3 S1, Vec3 E1, Vec3 S2, Vec3 E2) {
    const auto squaredGap = [](Vec3 a, Vec3 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); };
    // A click without a drag gives a single point, which has no direction to cross anything with.
    if (squaredGap(S1, E1) < kSameSpot || squaredGap(S2, E2) < kSameSpot) {
        WDebug::WLog("点与线段无法相交");
        return std::nullopt;
    }
    const bool isFirstVertical = S1.x == E1.x;
    const bool isSecondVertical = S2.x == E2.x;
    if (isFirstVertical && isSecondVertical) {
        return std::nullopt;
    }
    // A vertical line has no slope, and dividing would be by zero. The 0 is only a filler: the
    // branches below use the other line's slope.
    const float k1 = isFirstVertical ? 0 : (E1.y - S1.y) / (E1.x - S1.x);
    const float k2 = isSecondVertical ? 0 : (E2.y - S2.y) / (E2.x - S2.x);
    // The vertical line fixes x and the other gives y: a first line from (0, 0) to (8, 4) meets x
    // = 4 at y = 2.
    if (isSecondVertical) {
        return Vec3(S2.x, S1.y + (S2.x - S1.x) * k1, 0);
    }
    if (isFirstVertical) {
        return Vec3(S1.x, S2.y + (S1.x - S2.x) * k2, 0);
    }
    // Parallel lines have no single crossing, even when they coincide, and the division below
    // would be by zero.
    if (k1 == k2) {
        return std::nullopt;
    }
    // Found by setting both lines' y equal. From (0, 0) to (10, 10) and from (0, 10) to (10, 0)
    // the slopes are 1 and -1, so x = 10 / 2 = 5 and y = 5.
    const float x = (S2.y - S1.y + k1 * S1.x - k2 * S2.x) / (k1 - k2);
    return Vec3(x, S1.y + k1 * (x - S1.x), 0);
}

int Rope2::GetCutIndex(Vec3 Intersection) const {
    int nearest = 0;
    float nearestGap = kInfinity;
    for (int i = 0; i < jointCount && i < jointsPosition.Count(); ++i) {
        const float gap = Distance(WithZ(Intersection, 0), jointsPosition[i]);
        // On a tie the joint nearer PointA in the list wins, as happens among wound joints
        // recorded at the same spot.
        if (gap < nearestGap) {
            nearest = i;
            nearestGap = gap;
        }
    }
    return nearest;
}

// Winding

void Rope2::WindUpRope(int linksToWind) {
    // The last joint always stays out: of 6 joints at most 5 are wound, even when 9 are asked for.
    // The inner max keeps the upper bound from falling to -1 on an empty rope, since clamp needs
    // its bounds in order.
    const int count = std::clamp(linksToWind, 0, std::max(joints.Count() - 1, 0));
    for (int i = 0; i < count; ++i) {
        Object& joint = *joints[i];
        joint.SetPosition(PointA->Position());
        // A wound joint must neither swing nor collide: it becomes kinematic and a trigger, and as
        // a child of PointA it travels along.
        joint.Get<Rigidbody>()->isKinematic = true;
        ShowLink(joint, false);
        SetTrigger(joint, true);
        joint.SetParent(PointA, Keep::World);
    }
    if (count > 0) {
        // Joints below this index are wound, and this one is next to move.
        movingLink = count;
    }
}

void Rope2::PullRope(float speed) {
    if (movingLink == 0) {
        joints[0]->SetPosition(PointA->Position());
    }
    // Keeps the last joint out, and so leaves movingLink + 1 a valid index further down.
    if (movingLink >= joints.Count() - 1) {
        return;
    }
    Object& joint = *joints[movingLink];
    joint.Get<Rigidbody>()->isKinematic = true;
    const Vec3 towardsJoint = Normalized(joint.Position() - PointA->Position());
    // The speed is in units a second: 2.5 over a step of 0.02 seconds moves the joint 0.05.
    joint.SetPosition(joint.Position() + PointA->TransformDirection(-towardsJoint * speed * Time::FixedStep()));
    distanceMoved = Distance(joint.Position(), PointA->Position());
    if (distanceMoved <= collectionRadius) {
        SetTrigger(joint, true);
        ShowLink(joint, false);
        joint.SetParent(PointA, Keep::World);
        ++movingLink;
        // The next joint is to be drawn in from the following call on, so it already moves with
        // PointA.
        joints[movingLink]->SetParent(PointA, Keep::World);
    }
}

void Rope2::PushRope(float speed) {
    // At 0 nothing is wound, so there is nothing to pay out.
    if (movingLink <= 0) {
        return;
    }
    Object& joint = *joints[movingLink];
    joint.Get<Rigidbody>()->isKinematic = true;
    joint.SetPosition(joint.Position() + PointA->TransformDirection({0, -speed * Time::FixedStep(), 0}));
    distanceMoved = Distance(joint.Position(), PointA->Position());
    // Once a full segment is out, the joint collides again, returns to the physics and goes back
    // to the rope's container.
    if (distanceMoved >= jointSeperation) {
        SetTrigger(joint, false);
        joint.Get<Rigidbody>()->isKinematic = false;
        joint.SetParent(ropeObject, Keep::World);
        --movingLink;
        // The joint before it comes out next, so its link appears as it starts to move.
        ShowLink(*joints[movingLink], true);
    }
}

void Rope2::ShowLink(Object& joint, bool isShown) {
    // Only Prefab ropes have links, and even there the last joint has none.
    if (ropeMeshType == RopeMeshType::Prefab && joint.ChildCount() > 0) {
        joint.Child(0)->SetActive(isShown);
    }
}

void Rope2::SetTrigger(Object& joint, bool isTrigger) {
    // The last joint has no collider, nor has any joint when the type is None.
    if (const Ref<Collider> collider = joint.Get<Collider>()) {
        collider->isTrigger = isTrigger;
    }
}

void JointBreaker::OnJointBreak(float force) {
    // Only reports the break; RopeReel notices it by itself, through the missing BallJoint.
    Log::Info("A joint has just been broken!, force: {}", force);
}

REGISTER(RopeBarrier, Component, FIELDS(load, dropHeight));

void RopeBarrier::Update() {
    // A load that is gone counts as dropped, so a barrier without one does not stand.
    if (!load || load->Position().y < dropHeight) {
        Owner().Hide();
    }
}

REGISTER(RopeReel, Component, FIELDS(rope, speed, delay), STATE(waited));

std::optional<int> RopeReel::FirstLoose(const Rope2& rope) {
    for (int i = 0; i < rope.joints.Count(); ++i) {
        const Ref<Object>& joint = rope.joints[i];
        // A cut hides the joint, while a break leaves it shown without its BallJoint, so both are
        // tested.
        if (!joint->IsShown() || !joint->Has<BallJoint>()) {
            return i;
        }
    }
    return std::nullopt;
}

void RopeReel::FixedUpdate() {
    if (!rope || rope->joints.empty()) {
        return;
    }
    const std::optional<int> loose = FirstLoose(*rope);
    if (!loose) {
        // A whole rope resets the wait, so the next cut gets the full delay again.
        waited = 0;
        return;
    }
    waited += Time::FixedStep();
    // Stops short of the loose joint: with a cut at 3, joints 0 to 2 are wound and movingLink
    // rests at 3. With a cut at 0 nothing is pulled.
    if (waited >= delay && rope->movingLink < *loose) {
        rope->PullRope(speed);
    }
}

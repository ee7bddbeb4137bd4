#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class LineRenderer;
class Rigidbody;
class BallJoint;

/// A rope or chain of jointed bodies between two objects, which a swipe across it cuts in two.
class Rope2 : public Component {
public:
    enum class RopeMeshType { Prefab, LineRender, NoSkin };
    enum class ColliderType { Capsule, Sphere, Cube, None };
    enum class LongAxis { X, Y, Z };

    /// A model on each segment, and the links that give way under a load.
    struct ChainLink {
        Ref<Object> linkPrefab;
        bool alternateChain = true;  // every even link is turned further by `rotation`
        LongAxis longestAxis = LongAxis::X;
        Vec3 linkScale{1};
        Vec3 rotation;
        bool makeAllWeak = false;
        List<int> weakLinkIndex;
        float weakLinkBreakingForce = kInfinity;  // infinity: none gives way
    };

    /// An object held fast to one of the joints.
    struct AttachPoint {
        Ref<Object> attachedObject;
        int jointIndex = 0;
    };

    struct JointPhysicsSettings {
        bool JointsUseGravity = true;
        float JointMass = 0.1f;
        float JointDrag = 0.25f;
        float JointAngularDrag = 0.05f;
    };

    // Set by content

    Ref<Object> PointA;
    Ref<Object> PointB;
    bool isPointARestrained = true;  // a body the rope adds there is kinematic
    bool isPointBRestrained = true;
    int ropeDetail = 5;      // segments
    float ropeWidth = 0.5f;  // the colliders' radius; the line is twice as wide
    Material material;
    ColliderType colliderType = ColliderType::Capsule;
    Vec3 boxColliderSize{1};  // odd joints, with Cube colliders
    Vec3 altColliderSize{1};  // even joints
    RopeMeshType ropeMeshType = RopeMeshType::LineRender;
    List<AttachPoint> attachedObjects;
    bool ropeControlEnabled = false;
    int ropeControlPull = 49;  // a key code: '1' winds in, '2' pays out; 0 for none
    int ropeControlPush = 50;
    bool windRopeAtStart = true;
    float ropeRaiseLowerSpeed = 2.5f;
    float collectionRadius = 0.25f;
    ChainLink chainLinkSettings;
    JointPhysicsSettings jointPhysicsSettings;
    float CJoint_breakForce = kInfinity;
    float CJoint_breakTorque = kInfinity;
    Ref<Object> cutEffect;  // follows the pointer while it is held

    // How it stands

    Ref<Object> ropeObject;
    List<Ref<Object>> joints;  // from PointA
    int jointCount = 0;
    float jointSeperation = 0;
    Ref<LineRenderer> line;
    int movingLink = 0;
    float distanceMoved = 0;
    Vec3 heading;
    Vec3 curPosition;
    Vec3 pointAPosition;  // the last swipe, in pixels
    Vec3 pointBPosition;
    List<Vec3> jointsPosition;  // each joint on the screen as the rope was made, with its depth as z

    void BuildRope();
    void WindUpRope(int linksToWind);
    void GetJointsPosition();
    void GetRopeActivity();
    void CutRope();
    void PullRope(float speed);
    void PushRope(float speed);

    /// Takes the joints and their links away, those wound into `PointA` too, and leaves no rope to wind.
    void Destroy();

    /// A whole rope again, between where its ends stand now.
    void RebuildRope();
    int GetJointCount() const { return ropeDetail; }
    List<Ref<Object>> GetJoints() const { return joints; }

    /// Where two lines on the screen cross, however far beyond their ends; none for parallel or degenerate ones.
    static std::optional<Vec3> GetIntersection(Vec3 lineFirstStar, Vec3 lineFirstEnd, Vec3 lineSecondStar,
                                               Vec3 lineSecondEnd);

    /// The joint whose recorded screen point lies nearest.
    int GetCutIndex(Vec3 Intersection) const;

private:
    friend Registration<Rope2>;

    void OnCreate() override;
    void FixedUpdate() override;

    void AddRigidbody(Object& joint, int partId);
    void AddLink(Object& joint, int linkRef);
    void AddCollider(Object& joint, int indRef);
    Ref<BallJoint> AddJoint(Object& joint, int jointIndex);
    void AttachObjects();
    void UpdateLine();
    void SwitchOff(int index);
    void ShowLink(Object& joint, bool isShown);
    void SetTrigger(Object& joint, bool isTrigger);
    Vec3 ScreenPoint(Vec3 world) const;
};

/// Tells of a rope's link that has given way.
class JointBreaker : public Component {
public:
    Ref<Rope2> script;

    void SetParentControl(Ref<Rope2> rope) { script = rope; }

private:
    void OnJointBreak(float force) override;
};

/// A wall for the tank alone that stands while a load hangs on a rope, and falls away once the load has dropped.
/// Bodies on joints tumble, and the tank shoves them aside, so they cannot bar the road themselves.
class RopeBarrier : public Component {
public:
    Ref<Object> load;
    float dropHeight = 0;  // world height below which the load counts as dropped

private:
    void Update() override;
};

/// Winds in what is left hanging from the top of its rope once the rope is cut or a link has given way: up to the first
/// joint that is switched off or has come loose, so that what has fallen stays down.
class RopeReel : public Component {
public:
    Ref<Rope2> rope;
    float speed = 6;     // world units a second
    float delay = 0.6f;  // game seconds from the cut

    /// The first joint that no longer hangs from the one above it; none while the rope is whole.
    static std::optional<int> FirstLoose(const Rope2& rope);

private:
    friend Registration<RopeReel>;

    void FixedUpdate() override;

    float waited = 0;
};

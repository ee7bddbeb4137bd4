/*
 * Turns a track's target on one part into something that can be read, driven and put back.
 * AnimatedValue::Of chooses by property and, for fields, by type: numbers get a gliding value,
 * which tracks add to or multiply, and the rest a stepping value, which takes one key whole. Admit
 * has to come before ReadRest or RememberRest, because a track can change what rest means and
 * checking keys can overwrite the place where rest is kept. After that a value passes from rest
 * through Apply and Blend to Write. Targets are held by references that turn null when the target
 * is destroyed, and are tested before use.
 */
#include "engine/animation/AnimatedValue.h"

#include <cstring>

#include "engine/animation/LayoutPosition.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Codec.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace {

/// A flat part is as wide as one of this height, and not endlessly so.
constexpr float kFlattestSquash = 0.25f;

/// A position or a scale. Axes that no track keys stay the game's.
class AxesValue : public GlidingValue {
public:
    // Axes gather over all admitted tracks: an "x" and a "z" track together give (1, 0, 1), which
    // leaves y to the game.
    void Admit(const AnimationTrack& track) override { keyedAxes = glm::max(keyedAxes, Vec3(track.axes)); }

protected:
    // Takes the present value afresh at each write, not the rest value, so that what the game does
    // to an unkeyed axis in the meantime survives.
    Vec3 Merge(Vec3 present, Vec4 value) const {
        return glm::mix(present, Vec3(value), glm::greaterThan(keyedAxes, kZero));
    }

private:
    Vec3 keyedAxes;
};

class PositionValue final : public AxesValue {
public:
    explicit PositionValue(Object& part) : position(part) {}

    Vec4 ReadRest() override { return position ? Vec4(position.Get(), 0) : Vec4(0); }

    void Write(Vec4 value) override {
        if (position) {
            position.Set(Merge(position.Get(), value));
        }
    }

private:
    LayoutPosition position;
};

class ScaleValue final : public AxesValue {
public:
    explicit ScaleValue(Object& part) : part(part) {}

    Vec4 ReadRest() override { return Vec4(part ? part->LocalScale() : kOne, 1); }

    // Scales multiply where other values add, so several tracks on one part combine as factors.
    // Only an absolute track that is no squash takes the adding path of the base class.
    Vec4 Apply(Vec4 value, Vec4 rest, const AnimationTrack& track, const TrackTime& time,
               int partIndex) const override {
        if (track.isAbsolute && !track.isSquash) {
            return GlidingValue::Apply(value, rest, track, time, partIndex);
        }
        // With a rest of 1, a key of 1.5 gives an offset of 0.5 and so a factor of 1.5. Axes
        // outside the channel have an offset of 0 and keep a factor of 1.
        Vec4 factor = Vec4(1) + track.Offset(time, Vec4(1), partIndex);
        if (track.isSquash) {
            // Keeps the volume: at a height of 0.25 both widths are 2, and 2 * 0.25 * 2 is 1. The
            // lower bound also keeps zero and negative heights out of the root, so a width never
            // exceeds 2.
            factor.x = factor.z = 1 / std::sqrt(std::max(factor.y, kFlattestSquash));
        }
        return value * factor;
    }

    void Write(Vec4 value) override {
        if (part) {
            part->SetLocalScale(Merge(part->LocalScale(), value));
        }
    }

private:
    Ref<Object> part;
};

/// Angles on top of the rest rotation or, if a track gives absolute ones, the local angles themselves.
class RotationValue final : public GlidingValue {
public:
    explicit RotationValue(Object& part) : part(part) {}

    // One absolute track makes the whole value absolute, for the relative tracks beside it too.
    void Admit(const AnimationTrack& track) override { isAbsolute |= track.isAbsolute; }

    // Sets the base that Write multiplies by, so it must run before the first write and after the
    // last Admit. Relative tracks start from zero angles on top of the rest rotation; absolute
    // ones start from the rest angles themselves, with no base beneath them.
    Vec4 ReadRest() override {
        const Quat rest = part ? part->LocalRotation() : kNoRotation;
        base = isAbsolute ? kNoRotation : rest;
        return isAbsolute ? Turns(Vec4(0), Vec4(EulerAngles(rest), 0)) : Vec4(0);
    }

    /// The short way round, so that a somersault does not unwind.
    Vec4 Blend(Vec4 from, Vec4 to, float share) const override { return to + Turns(to, from) * (1 - share); }

    void Write(Vec4 value) override {
        if (part) {
            part->SetLocalRotation(base * Euler(Vec3(value)));
        }
    }

private:
    // The signed shortest turn on each axis. For a Blend from 350 to 10 degrees it gives -20, so
    // halfway is 10 - 20 * 0.5 = 0 and not 180. From 720 to 0 it gives 0, and nothing turns back.
    static Vec4 Turns(Vec4 from, Vec4 to) {
        return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z), 0};
    }

    Ref<Object> part;
    Quat base;
    bool isAbsolute = false;
};

/// A field that is a row of floats.
template <class T>
class NumberField final : public GlidingValue {
public:
    NumberField(Component& component, T& field) : component(component), field(field) {}

    // Reads each key as the field's real type and drops the result: the track took its numbers
    // without knowing the type, so a mismatch has to show up here.
    void Admit(const AnimationTrack& track) override {
        for (const AnimationTrack::Key& key : track.Keys()) {
            ReadValue<T>(key.source);
        }
    }

    Vec4 ReadRest() override {
        Vec4 value;
        if (component) {
            // Copies only the bytes of T, so T must consist of floats alone and be no larger than
            // a Vec4. A float uses x, a Vec2 uses x and y.
            std::memcpy(static_cast<void*>(&value), &field, sizeof(T));
        }
        return value;
    }

    void Write(Vec4 value) override {
        if (component) {
            std::memcpy(static_cast<void*>(&field), &value, sizeof(T));
        }
    }

private:
    Ref<Component> component;
    // Points into the component, so it may be touched only after the reference above has proved to
    // be alive.
    T& field;
};

/// A named colour or number of a renderer's own material.
class MaterialValue final : public GlidingValue {
public:
    MaterialValue(Renderer& renderer, std::string name) : renderer(renderer), name(std::move(name)) {}

    // A key may be a plain number or whatever reads as a colour. The parsed colour is dropped,
    // since the track holds the numbers already.
    void Admit(const AnimationTrack& track) override {
        for (const AnimationTrack::Key& key : track.Keys()) {
            if (!key.source.IsNumber()) {
                Color::FromJson(key.source);
            }
        }
    }

    Vec4 ReadRest() override { return renderer ? renderer->OwnMaterial().GetVector(name) : Vec4(0); }

    void Write(Vec4 value) override {
        if (renderer) {
            renderer->OwnMaterial().SetVector(name, value);
        }
    }

private:
    Ref<Renderer> renderer;
    std::string name;
};

// Motion is an offset added to numbers, and a stepping value has nothing to add it to.
void RejectMotion(const AnimationTrack& track) {
    if (track.HasMotion()) {
        track.source.Fail("this value steps from key to key: it cannot wave, hop, spin or shake");
    }
}

/// The active flag of an object, or the enabled flag of a component.
template <class Target, bool (Target::*get)() const, void (Target::*set)(bool)>
class FlagValue final : public SteppingValue {
public:
    explicit FlagValue(Target& target) : target(target) {}

    void Admit(const AnimationTrack& track) override {
        RejectMotion(track);
        for (const AnimationTrack::Key& key : track.Keys()) {
            key.source.AsBool();
        }
    }

    // A target that is already destroyed counts as false, which is harmless because Write then
    // skips it as well.
    void RememberRest() override { rest = target && std::invoke(get, *target); }
    void ReturnToRest() override { Write(rest); }

    void Write(const Json& value) override {
        if (target) {
            std::invoke(set, *target, value.AsBool());
        }
    }

private:
    Ref<Target> target;
    bool rest = false;
};

// Follows a dotted path: the first name is the class, which the caller has matched already, so the
// walk starts at the second and goes down one nested member for each further name.
Place FindField(Component& component, const AnimationTrack& track) {
    const List<std::string> names = Split(track.field, ".");
    std::optional<Place> place = component.Class().Field(InstanceOf(component), names[1]);
    // A name that is not found empties the place and ends the loop, so a miss at any depth reaches
    // the one error below.
    for (int index = 2; place && index < names.Count(); ++index) {
        place = place->Member(names[index]);
    }
    if (!place) {
        track.source.Fail(fmt::format("unknown field \"{}\"", track.field));
    }
    // Relies on Fail not returning, since the place is empty in that case.
    return *place;
}

/// A field of any type. Its rest value waits in a spare component of the same class, which is never put into play.
class OtherField final : public SteppingValue {
public:
    OtherField(Component& component, const AnimationTrack& track)
        : component(component),
          spare(component.Class().Create<Component>()),
          field(FindField(component, track)),
          spareField(FindField(*spare, track)) {}

    // Tries the keys on the spare, so a bad one is reported without disturbing the live component.
    // This leaves the last key in the spare field, which is why RememberRest must come afterwards.
    void Admit(const AnimationTrack& track) override {
        RejectMotion(track);
        for (const AnimationTrack::Key& key : track.Keys()) {
            spareField.Read(key.source, &component->Owner());
        }
    }

    void RememberRest() override { CopyValue(field, spareField); }
    void ReturnToRest() override { CopyValue(spareField, field); }

    void Write(const Json& value) override {
        if (component) {
            field.Read(value, &component->Owner());
        }
    }

private:
    // Both places come from the same path in the same class, so the type of one serves for both.
    // The guard covers either direction, since one of the two addresses lies in the component.
    void CopyValue(Place from, Place to) const {
        if (component) {
            from.type->Copy(to.address, from.address, {});
        }
    }

    Ref<Component> component;
    std::unique_ptr<Component> spare;
    // Declared after the spare because members are initialised in this order, and the spare field
    // is looked up inside the spare.
    Place field;
    Place spareField;
};

// Climbs the base classes of each component, so the name of a base class finds a derived
// component. The first match in the order of the components wins.
Component& FindComponent(Object& part, std::string_view className, const Json& where) {
    for (const auto& component : part.Components()) {
        for (const ClassInfo* type = &component->Class(); type; type = type->Base()) {
            if (type->Name() == className) {
                return *component;
            }
        }
    }
    where.Fail(fmt::format("\"{}\" has no {}", part.Path(), className));
}

template <class... Types>
std::unique_ptr<GlidingValue> NumberFieldOf(Component& component, Place place) {
    std::unique_ptr<GlidingValue> value;
    // As gives null for a type that does not match, so the pack is tried one by one. If none fits,
    // the result stays null and the caller falls back to a stepping value.
    const auto tryType = [&]<class T>(T* field) {
        if (field) {
            value = std::make_unique<NumberField<T>>(component, *field);
        }
    };
    (tryType(place.As<Types>()), ...);
    return value;
}

AnimatedValue FieldOf(Object& part, const AnimationTrack& track) {
    using Enabled = FlagValue<Component, &Component::IsEnabled, &Component::SetEnabled>;
    const List<std::string> names = Split(track.field, ".");
    // Comes before the component lookup because "Material" here is no component. The underscore
    // stays part of the name handed to the material.
    if (names[0] == "Material" && names[1].starts_with('_')) {
        // The cast holds because the lookup matched a class named Renderer somewhere in the
        // component's chain of bases.
        auto& renderer = static_cast<Renderer&>(FindComponent(part, "Renderer", track.source));
        return {.gliding = std::make_unique<MaterialValue>(renderer, names[1])};
    }
    Component& component = FindComponent(part, names[0], track.source);
    // Goes through SetEnabled instead of writing a field, so it is caught before the field lookup.
    if (names[1] == "enabled") {
        return {.stepping = std::make_unique<Enabled>(component)};
    }
    if (auto numbers = NumberFieldOf<float, Vec2, Vec3, Vec4, Color>(component, FindField(component, track))) {
        return {.gliding = std::move(numbers)};
    }
    return {.stepping = std::make_unique<OtherField>(component, track)};
}

}  // namespace

// An absolute track yields its distance from rest: with a rest of 2 and a key of 5 it adds 3 to
// reach 5. A relative one measures from 0 and adds the full 5, which makes 7.
Vec4 GlidingValue::Apply(Vec4 value, Vec4 rest, const AnimationTrack& track, const TrackTime& time,
                         int partIndex) const {
    return value + track.Offset(time, track.isAbsolute ? rest : Vec4(0), partIndex);
}

AnimatedValue AnimatedValue::Of(Object& part, const AnimationTrack& track) {
    switch (track.property) {
        case AnimatedProperty::Position:
            return {.gliding = std::make_unique<PositionValue>(part)};
        case AnimatedProperty::Rotation:
            return {.gliding = std::make_unique<RotationValue>(part)};
        case AnimatedProperty::Scale:
            return {.gliding = std::make_unique<ScaleValue>(part)};
        case AnimatedProperty::Active:
            return {.stepping = std::make_unique<FlagValue<Object, &Object::IsActive, &Object::SetActive>>(part)};
        case AnimatedProperty::Field:
            break;
    }
    return FieldOf(part, track);
}

/*
 * Writes a clip's tracks and the tracks that always run to the parts of one object. Binding gives
 * each animated property of a part one slot, shared by all clips, so that one clip can blend into
 * another. Show starts from rest values, applies the clip, blends, adds the constant layer and
 * writes; Release puts everything back to rest.
 */
#include "engine/animation/AnimatorPose.h"

#include "engine/animation/PartFinder.h"
#include "engine/scene/Object.h"

AnimatorPose::AnimatorPose(const AnimatorGraph& graph, const Object& root, PartFinder& finder) {
    SlotMap slots;
    for (const AnimationClip& clip : graph.clips) {
        clips.push_back(Bind(clip.tracks, root, finder, slots));
    }
    always = Bind(graph.always, root, finder, slots);
}

// The part index counts the parts that one track reaches, from 0, so that the track can treat them
// differently.
AnimatorPose::Layer AnimatorPose::Bind(const std::vector<AnimationTrack>& tracks, const Object& root,
                                       PartFinder& finder, SlotMap& slots) {
    Layer layer;
    for (const AnimationTrack& track : tracks) {
        int partIndex = 0;
        for (Object* part : finder.Find(track.parts, track.source)) {
            if (track.property == AnimatedProperty::Active && root.IsInside(*part)) {
                track.source.Fail("an animator cannot key whether it is shown itself");
            }
            layer.push_back({&track, SlotFor(*part, track, slots), partIndex++});
        }
    }
    return layer;
}

// Slots are added only during construction. Later that would move them, while the held list keeps
// pointers to them.
AnimatorPose::SlotIndex AnimatorPose::SlotFor(Object& part, const AnimationTrack& track, SlotMap& slots) {
    const auto [entry, isNew] = slots.try_emplace({&part, track.property, track.field});
    SlotIndex& slot = entry->second;
    if (isNew) {
        AnimatedValue value = AnimatedValue::Of(part, track);
        if (value.gliding) {
            slot = {true, static_cast<int>(glidingSlots.size())};
            glidingSlots.push_back({std::move(value.gliding)});
        } else {
            slot = {false, static_cast<int>(steppingSlots.size())};
            steppingSlots.push_back({std::move(value.stepping)});
        }
    }
    if (slot.isGliding) {
        glidingSlots[slot.index].target->Admit(track);
    } else {
        steppingSlots[slot.index].target->Admit(track);
    }
    return slot;
}

void AnimatorPose::BeginBlend() {
    for (GlidingSlot* slot : held) {
        // Starts from the value without the constant layer, which Show applies again on top.
        slot->blendFrom = slot->stateValue;
    }
}

void AnimatorPose::Show(int clip, const TrackTime& clipTime, const TrackTime& alwaysTime, float blend) {
    const bool isBlending = blend < 1;
    ClearToRest();
    Apply(clips[clip], clipTime);
    // Covers slots that the new clip does not drive, too: their value is at rest, so they glide
    // back to it.
    for (GlidingSlot* slot : held) {
        if (isBlending) {
            slot->value = slot->target->Blend(slot->blendFrom, slot->value, blend);
        }
        slot->stateValue = slot->value;
    }
    Apply(always, alwaysTime);
    Write(isBlending);
}

void AnimatorPose::Release() {
    ClearToRest();
    Write(false);
}

void AnimatorPose::ClearToRest() {
    for (GlidingSlot* slot : held) {
        slot->value = slot->rest;
        slot->isDriven = false;
    }
    for (SteppingSlot& slot : steppingSlots) {
        slot.wanted = nullptr;
    }
}

void AnimatorPose::Apply(const Layer& layer, const TrackTime& time) {
    for (const BoundTrack& bound : layer) {
        if (bound.slot.isGliding) {
            GlidingSlot& slot = glidingSlots[bound.slot.index];
            Hold(slot);
            // Tracks on the same slot build on one another's value, whereas for stepping slots the
            // last track with a key wins.
            slot.value = slot.target->Apply(slot.value, slot.rest, *bound.track, time, bound.partIndex);
        } else if (const AnimationTrack::Key* key = bound.track->LatestKey(time, bound.partIndex)) {
            steppingSlots[bound.slot.index].wanted = key;
        }
    }
}

void AnimatorPose::Hold(GlidingSlot& slot) {
    slot.isDriven = true;
    if (!slot.isHeld) {
        slot.isHeld = true;
        // The rest is read only when a slot is first held, before the animation has written to it.
        slot.rest = slot.value = slot.stateValue = slot.blendFrom = slot.target->ReadRest();
        held.push_back(&slot);
    }
}

void AnimatorPose::Write(bool isBlending) {
    for (GlidingSlot* slot : held) {
        slot->target->Write(slot->value);
        // A slot that nothing drives has just been written its rest value and is let go, unless a
        // blend is still leading it there.
        slot->isHeld = slot->isDriven || isBlending;
    }
    std::erase_if(held, [](const GlidingSlot* slot) { return !slot->isHeld; });

    // These come last and note each change first, because showing a part runs game code, which may release the pose.
    for (SteppingSlot& slot : steppingSlots) {
        const AnimationTrack::Key* previous = std::exchange(slot.written, slot.wanted);
        // The same key is not written again, so changes made by others in between stay.
        if (previous == slot.wanted) {
            continue;
        }
        // Only the step from no key to a key sees the part's own value.
        if (!previous) {
            slot.target->RememberRest();
        }
        if (slot.wanted) {
            slot.target->Write(slot.wanted->source);
        } else {
            slot.target->ReturnToRest();
        }
    }
}

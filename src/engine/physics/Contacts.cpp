/*
 * Gathers the touching pairs of running colliders, sorts them by key and compares them with the
 * sorted pairs of the update before, which yields the enter, stay and exit notices. The sweep is
 * finished before the first callback runs, and pairs hold references and tickets, so that a pair
 * whose collider was stopped by an earlier callback can be recognised and skipped.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

namespace {

/// Solid colliders are kept apart, so they count as touching across this gap.
constexpr float kSolidGap = 0.05f;

/// Triggers must really overlap, so that one lying flush with a surface does not flicker with rounding.
constexpr float kTriggerGap = -0.001f;

bool StillRuns(const Ref<Collider>& collider, Ticket ticket) {
    return collider && collider->CurrentTicket() == ticket;
}

}  // namespace

void Contacts::Update() {
    std::swap(touching, touchedBefore);
    Sweep();
    std::ranges::sort(touching, {}, &Contact::Key);

    auto old = touchedBefore.begin();
    for (const Contact& contact : touching) {
        // Both lists are sorted, so one pass matches them. With 1-2 and 1-4 before and 1-2 and 1-3
        // now, 1-2 stays, 1-3 enters, and 1-4 exits in the loop below.
        while (old != touchedBefore.end() && old->Key() < contact.Key()) {
            Report(*old++, Change::Exit);
        }
        const bool isOld = old != touchedBefore.end() && old->Key() == contact.Key();
        Report(contact, isOld ? Change::Stay : Change::Enter);
        if (isOld) {
            ++old;
        }
    }
    while (old != touchedBefore.end()) {
        Report(*old++, Change::Exit);
    }
}

void Contacts::Sweep() {
    entries.clear();
    for (Collider* collider : Collider::Running()) {
        const Bounds& bounds = collider->WorldBounds();
        // A NaN has no place in an order and would upset the sort below.
        if (!std::isnan(bounds.min.z)) {
            entries.push_back({bounds, collider->Layer(), collider, collider->Body().Pointer()});
        }
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.bounds.min.z; });

    touching.clear();
    for (auto a = entries.begin(); a != entries.end(); ++a) {
        const LayerMask ignored = rules.ignores[a->layer];
        // Entries are ordered by where they begin, so the first one that begins past the end of
        // this one rules out those behind it too.
        for (auto b = a + 1; b != entries.end() && b->bounds.min.z <= a->bounds.max.z + kSolidGap; ++b) {
            // Equal bodies: two colliders of one body, or two without any.
            if (a->body != b->body && !ignored.Contains(b->layer) && AreWithin(a->bounds, b->bounds, kSolidGap)) {
                // The lower ticket goes first whatever the sweep order, so that a pair keeps its
                // key from one update to the next.
                const auto [first, second] =
                    std::ranges::minmax(a->collider, b->collider, {}, &Collider::CurrentTicket);
                AddIfTouching(*first, *second);
            }
        }
    }
}

void Contacts::AddIfTouching(Collider& first, Collider& second) {
    const bool isTrigger = first.isTrigger || second.isTrigger;
    const Gap gap = first.WorldVolume().GapTo(second.WorldVolume());
    if (gap.distance < (isTrigger ? kTriggerGap : kSolidGap)) {
        touching.push_back({first.CurrentTicket(), second.CurrentTicket(), isTrigger, first, second, gap.normal});
    }
}

void Contacts::Report(const Contact& contact, Change change) {
    // This holds for exits too: a pair that ends because one of its colliders stopped gives no
    // notice.
    if (!StillRuns(contact.first, contact.firstTicket) || !StillRuns(contact.second, contact.secondTicket)) {
        return;
    }
    // The second hears of it even if the first has just hidden itself, as a spent shot does.
    Tell(*contact.first, {*contact.second, contact.normal}, contact.isTrigger, change);
    Tell(*contact.second, {*contact.first, -contact.normal}, contact.isTrigger, change);
}

void Contacts::Tell(const Collider& receiver, const Collision& collision, bool isTrigger, Change change) {
    const Object& object = receiver.Owner();
    if (isTrigger) {
        constexpr std::array kCallbacks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                        &Component::OnTriggerExit};
        // The array must keep the order of Change, whose value is the index. Solid pairs have no
        // such callback for Exit, so theirs passes in silence.
        NotifyComponents(object, kCallbacks[static_cast<int>(change)], collision.other);
    } else if (change == Change::Enter) {
        NotifyComponents(object, &Component::OnCollisionEnter, collision);
    } else if (change == Change::Stay) {
        NotifyComponents(object, &Component::OnCollisionStay, collision);
    }
}

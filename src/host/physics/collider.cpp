/*
 * Finds which colliders overlap and tells their entities when a contact begins or ends.
 * `ReportContacts` compares the new list of contacts with the one kept from its last call; a pair
 * found in both is not reported. A contact needs at least one collider with `isBody` set.
 */
#include "host/physics/collider.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/core/run_state.h"
#include "host/scene/scene.h"

namespace marivole {
namespace {

struct Contact {
    Ref<Collider> body;
    Ref<Collider> other;

    bool operator==(const Contact& o) const {
        return body.handle() == o.body.handle() && other.handle() == o.other.handle();
    }
};

Roster<Collider> colliders;
std::vector<Contact> contacts;

const RunState::Resetter kReset([] {
    colliders = {};
    contacts.clear();
});

std::vector<Contact> FindContacts() {
    const std::vector<Collider*> all = colliders.Running();
    std::vector<Bounds> bounds;
    bounds.reserve(all.size());
    for (const Collider* collider : all) bounds.push_back(collider->bounds());

    std::vector<Contact> found;
    for (size_t body = 0; body < all.size(); ++body) {
        if (!all[body]->isBody) continue;
        for (size_t other = 0; other < all.size(); ++other) {
            // Colliders of one entity do not touch each other, which also rules out a collider
            // meeting itself.
            if (!bounds[body].Overlaps(bounds[other]) || &all[other]->entity() == &all[body]->entity()) continue;
            // Two bodies would be found once from each side. With bodies 0 and 2, the pair is kept
            // at body 0 and skipped at body 2; if 0 is no body, body 2 reports it.
            const bool seenFromTheOtherSide = all[other]->isBody && other < body;
            if (!seenFromTheOtherSide) found.push_back({all[body], all[other]});
        }
    }
    return found;
}

void Tell(Collider* receiver, Collider* other, void (Component::*hook)(Collider&)) {
    if (!receiver || !other) return;
    for (Component* component : receiver->entity().GetAll<Component>()) {
        // Asked again before each call, since a hook may destroy either side.
        if (!component->destroyed() && !other->destroyed()) (component->*hook)(*other);
    }
}

void ReportThoseMissing(const std::vector<Contact>& candidates, const std::vector<Contact>& known,
                        void (Component::*hook)(Collider&)) {
    for (const Contact& contact : candidates) {
        if (std::ranges::find(known, contact) != known.end()) continue;
        Tell(contact.other, contact.body, hook);
        Tell(contact.body, contact.other, hook);
    }
}

}  // namespace

void Collider::OnCreate() {
    colliders.Add(*this);
}

void Collider::ReportContacts() {
    // The new list is in place before any hook runs. Ends are reported before begins, so an entity
    // hears that it left one collider before it hears of the next.
    const std::vector<Contact> previous = std::exchange(contacts, FindContacts());
    ReportThoseMissing(previous, contacts, &Component::OnContactEnd);
    ReportThoseMissing(contacts, previous, &Component::OnContactBegin);
}

}  // namespace marivole

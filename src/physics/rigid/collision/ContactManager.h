// ContactManager: makes and destroys contacts as broad-phase pairs begin and end, and updates them.
#pragma once

#include "physics/rigid/collision/PairCallback.h"

namespace wendle::FixPhy {

class Contact;
class World;

/// The broad phase's pair callback: one contact per pair of fixtures that may collide.
class ContactManager final : public PairCallback {
public:
    explicit ContactManager(World* world) : _world(world) {}

    void* PairAdded(Fixture* proxyUserData1, Fixture* proxyUserData2) override;
    void PairRemoved(Fixture* proxyUserData1, Fixture* proxyUserData2, void* pairUserData) override;
    /// Unlinks and frees a contact, ending it with the listener when it was touching.
    void Destroy(Contact* c);
    /// Updates every contact with an awake body.
    void Collide();

    /// The user data of a pair that must not collide.
    [[nodiscard]] void* NullContact() { return &_nullContact; }

private:
    World* _world;         ///< owner
    int _nullContact = 0;  ///< its address marks pairs without a contact
};

}  // namespace wendle::FixPhy

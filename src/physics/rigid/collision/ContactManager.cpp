// ContactManager: contacts for new pairs, their destruction and the update of all contacts.
#include "physics/rigid/collision/ContactManager.h"

#include "physics/rigid/Body.h"
#include "physics/rigid/collision/Contact.h"
#include "physics/rigid/collision/ContactListener.h"
#include "physics/rigid/Fixture.h"
#include "physics/rigid/World.h"

namespace wendle::FixPhy {

// Turns broad-phase pairs into contacts and keeps each contact in three doubly linked lists: the
// world's own and, through its two edge nodes, one for each body. PairAdded filters a pair and
// links the new contact at the head of all three. What it returns comes back as pairUserData in
// PairRemoved, which passes real contacts on to Destroy. Destroy undoes the three links and the
// count, and Collide walks the world's list to update the contacts in place.
void* ContactManager::PairAdded(Fixture* proxyUserData1, Fixture* proxyUserData2) {
    Fixture* fixtureA = proxyUserData1;
    Fixture* fixtureB = proxyUserData2;
    Body* bodyA = fixtureA->GetBody();
    Body* bodyB = fixtureB->GetBody();
    if (bodyA == bodyB || (bodyA->IsStatic() && bodyB->IsStatic()) || bodyA->IsConnected(bodyB) ||
        !_world->GetContactFilter()->ShouldCollide(fixtureA, fixtureB)) {
        return NullContact();
    }
    Contact* c = Contact::Create(fixtureA, fixtureB);
    if (c == nullptr) {
        return NullContact();
    }
    // The contact may have swapped the fixtures.
    bodyA = c->GetFixtureA()->GetBody();
    bodyB = c->GetFixtureB()->GetBody();

    c->_prev = nullptr;
    c->_next = _world->_contactList;
    if (_world->_contactList != nullptr) {
        _world->_contactList->_prev = c;
    }
    _world->_contactList = c;

    // Each node joins the list of the body behind the fixture on its own side. Destroy finds the
    // bodies the same way, so a node put in the other body's list would leave that list with a
    // stale head.
    c->_nodeA.Prev = nullptr;
    c->_nodeA.Next = bodyA->_contactList;
    if (bodyA->_contactList != nullptr) {
        bodyA->_contactList->Prev = &c->_nodeA;
    }
    bodyA->_contactList = &c->_nodeA;

    c->_nodeB.Prev = nullptr;
    c->_nodeB.Next = bodyB->_contactList;
    if (bodyB->_contactList != nullptr) {
        bodyB->_contactList->Prev = &c->_nodeB;
    }
    bodyB->_contactList = &c->_nodeB;

    ++_world->_contactCount;
    return c;
}

void ContactManager::PairRemoved(Fixture*, Fixture*, void* pairUserData) {
    // The marker is the address of an int, not of a Contact, so it has to be caught before the
    // cast.
    if (pairUserData == nullptr || pairUserData == NullContact()) {
        return;
    }
    Destroy(static_cast<Contact*>(pairUserData));
}

void ContactManager::Destroy(Contact* c) {
    // The listener hears of the end first, while the contact is still linked and its fixtures can
    // be read.
    if (c->IsTouching() && _world->_contactListener != nullptr) {
        _world->_contactListener->EndContact(c);
    }
    if (c->_prev != nullptr) {
        c->_prev->_next = c->_next;
    }
    if (c->_next != nullptr) {
        c->_next->_prev = c->_prev;
    }
    if (c == _world->_contactList) {
        _world->_contactList = c->_next;
    }
    // The bodies and both nodes are reached through c, so all unlinking comes before
    // Contact::Destroy.
    Body* bodyA = c->GetFixtureA()->GetBody();
    Body* bodyB = c->GetFixtureB()->GetBody();
    const auto unlink = [](ContactEdge& node, Body* body) {
        if (node.Prev != nullptr) {
            node.Prev->Next = node.Next;
        }
        if (node.Next != nullptr) {
            node.Next->Prev = node.Prev;
        }
        if (&node == body->_contactList) {
            body->_contactList = node.Next;
        }
    };
    unlink(c->_nodeA, bodyA);
    unlink(c->_nodeB, bodyB);
    Contact::Destroy(c);
    --_world->_contactCount;
}

void ContactManager::Collide() {
    for (Contact* c = _world->_contactList; c != nullptr; c = c->GetNext()) {
        const Body* bodyA = c->GetFixtureA()->GetBody();
        const Body* bodyB = c->GetFixtureB()->GetBody();
        // One awake body is enough for an update.
        if (bodyA->IsSleeping() && bodyB->IsSleeping()) {
            continue;
        }
        c->Update(_world->_contactListener);
    }
}

}  // namespace wendle::FixPhy

// World: creation and destruction of bodies, joints and controllers, the step, islands,
// continuous collision, queries and the debug view.
#include "physics/rigid/World.h"

#include <algorithm>
#include <vector>

#include "physics/rigid/Body.h"
#include "physics/rigid/BodyDef.h"
#include "physics/rigid/BoundaryListener.h"
#include "physics/rigid/collision/CircleShape.h"
#include "physics/rigid/collision/Contact.h"
#include "physics/rigid/collision/ContactListener.h"
#include "physics/rigid/collision/EdgeShape.h"
#include "physics/rigid/collision/PolygonShape.h"
#include "physics/rigid/controllers/Controller.h"
#include "physics/rigid/DebugDraw.h"
#include "physics/rigid/DestructionListener.h"
#include "physics/rigid/Fixture.h"
#include "physics/rigid/Island.h"
#include "physics/rigid/joints/Joint.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;

namespace {
// Times one contact may be the earliest impact of a step. A contact whose bodies, moved to its
// time of impact, do not touch can give the same time again and again; past this it waits for
// the next step.
constexpr int32_t MaxToiEventsPerContact = 8;
}  // namespace

// Keeps bodies, joints and controllers in linked lists that grow at the head, and moves the bodies
// forward in time. Step locks the world and has the contact manager refresh the contacts; Solve
// then gathers bodies joined by touching contacts or joints into islands and solves these, and
// SolveTOI handles the earliest impacts one by one with what is left of the step. Both passes
// share the island flags on bodies, contacts and joints, so both clear them first. Queries take
// their candidates from the broad phase, and the ray casts then test these against the fixtures.
World::World(const AABB& worldAABB, const Vector2d& gravity, bool doSleep)
    : _contactManager(this), _gravity(gravity), _allowSleep(doSleep) {
    _contactFilter = &_defaultFilter;
    _broadPhase = std::make_unique<BroadPhase>(worldAABB, &_contactManager);
    // The ground body goes through CreateBody like the rest, so it is counted: a new world has a
    // body count of 1, and this body sits at the tail of the list.
    _groundBody = CreateBody(BodyDef{});
}

// The loops end because destroying the head moves the list on to the next entry. That needs an
// unlocked world: under the lock DestroyJoint and DestroyBody return without unlinking.
// Controllers and joints go before the bodies they refer to.
World::~World() {
    while (_controllerList != nullptr) {
        RemoveController(_controllerList);
    }
    while (_jointList != nullptr) {
        DestroyJoint(_jointList);
    }
    // Without listeners: the world is going away, nobody is told.
    _destructionListener = nullptr;
    _contactListener = nullptr;
    while (_bodyList != nullptr) {
        DestroyBody(_bodyList);
    }
}

Body* World::CreateBody(const BodyDef& def) {
    if (_lock) {
        return nullptr;
    }
    // The world owns the body until DestroyBody deletes it. With A at the head, creating B leaves
    // B->_next = A and A->_prev = B.
    auto* b = new Body(def, this);
    b->_prev = nullptr;
    b->_next = _bodyList;
    if (_bodyList != nullptr) {
        _bodyList->_prev = b;
    }
    _bodyList = b;
    ++_bodyCount;
    return b;
}

void World::DestroyBody(Body* b) {
    if (_lock || b == nullptr) {
        return;
    }
    JointEdge* jn = b->_jointList;
    while (jn != nullptr) {
        Joint* joint = jn->Joint;
        // The edge is a member of the joint and goes away with it, so the walk steps on before
        // DestroyJoint runs.
        jn = jn->Next;
        if (_destructionListener != nullptr) {
            // The listener hears of the joint while it is still whole and linked; the same holds
            // for the fixtures below, which live until the body is deleted.
            _destructionListener->SayGoodbye(joint);
        }
        DestroyJoint(joint);
    }
    // The loop relies on RemoveBody taking the head edge off the body's controller list; without
    // that it would not end.
    while (b->_controllerList != nullptr) {
        b->_controllerList->controller->RemoveBody(b);
    }
    for (Fixture* f = b->_fixtureList; f != nullptr; f = f->GetNext()) {
        if (_destructionListener != nullptr) {
            _destructionListener->SayGoodbye(f);
        }
    }
    if (b->_prev != nullptr) {
        b->_prev->_next = b->_next;
    }
    if (b->_next != nullptr) {
        b->_next->_prev = b->_prev;
    }
    if (b == _bodyList) {
        _bodyList = b->_next;
    }
    // The ground body may be destroyed like another; clearing the pointer keeps GetGroundBody from
    // returning a deleted body.
    if (b == _groundBody) {
        _groundBody = nullptr;
    }
    --_bodyCount;
    delete b;  // its fixtures take their proxies and with them their contacts
}

Joint* World::CreateJoint(const JointDef& def) {
    if (_lock) {
        return nullptr;
    }
    Joint* j = Joint::Create(def);
    // A refused definition leaves before the list and the count are touched, so there is nothing
    // to undo.
    if (j == nullptr) {
        return nullptr;
    }
    j->_prev = nullptr;
    j->_next = _jointList;
    if (_jointList != nullptr) {
        _jointList->_prev = j;
    }
    _jointList = j;
    ++_jointCount;

    // A joint carries two edges, one for the list of each body. Each edge names the body at the
    // far end, which lets the island search cross from one body to the other.
    const auto link = [j](JointEdge& node, Body* body, Body* other) {
        node.Joint = j;
        node.Other = other;
        node.Prev = nullptr;
        node.Next = body->_jointList;
        if (body->_jointList != nullptr) {
            body->_jointList->Prev = &node;
        }
        body->_jointList = &node;
    };
    link(j->_node1, j->_body1, j->_body2);
    link(j->_node2, j->_body2, j->_body1);

    // Bodies that may no longer collide lose their contact at once.
    if (!def.CollideConnected) {
        // A contact between the two bodies has a fixture on both sides, so refiltering one body is
        // enough, and the one with fewer fixtures is cheaper: with 2 and 5 fixtures, 2 proxies are
        // redone instead of 5. On a tie the second body is taken.
        Body* b = j->_body1->_fixtureCount < j->_body2->_fixtureCount ? j->_body1 : j->_body2;
        for (Fixture* f = b->_fixtureList; f != nullptr; f = f->GetNext()) {
            Refilter(f);
        }
    }
    return j;
}

void World::DestroyJoint(Joint* j) {
    if (_lock || j == nullptr) {
        return;
    }
    // The flag and both body pointers are copied out because j is gone after Joint::Destroy, while
    // the refiltering below still needs them.
    const bool collideConnected = j->_collideConnected;
    if (j->_prev != nullptr) {
        j->_prev->_next = j->_next;
    }
    if (j->_next != nullptr) {
        j->_next->_prev = j->_prev;
    }
    if (j == _jointList) {
        _jointList = j->_next;
    }
    Body* body1 = j->_body1;
    Body* body2 = j->_body2;
    // A sleeping body does not start an island in Solve, so without the wake-up a body that the
    // joint held up could stay where it is after the joint is gone.
    body1->WakeUp();
    body2->WakeUp();
    const auto unlink = [](JointEdge& node, Body* body) {
        if (node.Prev != nullptr) {
            node.Prev->Next = node.Next;
        }
        if (node.Next != nullptr) {
            node.Next->Prev = node.Prev;
        }
        // The list head has no Prev to patch, so the body's own pointer has to move on to the next
        // edge.
        if (&node == body->_jointList) {
            body->_jointList = node.Next;
        }
    };
    unlink(j->_node1, body1);
    unlink(j->_node2, body2);
    Joint::Destroy(j);
    --_jointCount;
    // The bodies may collide again.
    if (!collideConnected) {
        Body* b = body1->_fixtureCount < body2->_fixtureCount ? body1 : body2;
        for (Fixture* f = b->_fixtureList; f != nullptr; f = f->GetNext()) {
            Refilter(f);
        }
    }
}

Controller* World::AddController(std::unique_ptr<Controller> controller) {
    // The raw pointer now belongs to the world, and RemoveController deletes it. The argument must
    // not be null, as it is written to at once.
    Controller* c = controller.release();
    c->_world = this;
    c->_prev = nullptr;
    c->_next = _controllerList;
    if (_controllerList != nullptr) {
        _controllerList->_prev = c;
    }
    _controllerList = c;
    ++_controllerCount;
    return c;
}

void World::RemoveController(Controller* controller) {
    if (controller == nullptr) {
        return;
    }
    if (controller->_prev != nullptr) {
        controller->_prev->_next = controller->_next;
    }
    if (controller->_next != nullptr) {
        controller->_next->_prev = controller->_prev;
    }
    if (controller == _controllerList) {
        _controllerList = controller->_next;
    }
    --_controllerCount;
    // Dispose runs after the controller has left the list but before the delete, while its members
    // can still be used.
    controller->Dispose();
    delete controller;
}

void World::Refilter(Fixture* fixture) {
    if (fixture == nullptr || _lock) {
        return;
    }
    fixture->RefilterProxy(*_broadPhase, fixture->GetBody()->GetXForm());
    // Committing here applies the changed pairs at once instead of leaving them until the next
    // step commits.
    _broadPhase->Commit();
}

void World::Step(int64_t dt, int32_t velocityIterations, int32_t positionIteration) {
    _lock = true;
    TimeStep step;
    step.Dt = dt;
    // dt is a raw fixed-point number, so 1 is the smallest positive step. Zero or a negative dt
    // gives an inverse of 0 and skips both solve passes below, though contacts are still
    // refreshed.
    step.Inv_Dt = dt >= 1 ? FM::FixInv(dt) : 0;
    // This relates the new step to the last one: after a step of 0.02 (inverse 50), a step of 0.01
    // gives 0.5. On the first step, or after an empty one, _inv_dt0 is 0 and so is the ratio.
    step.DtRatio = FM::FixMul(_inv_dt0, dt);
    step.VelocityIterations = velocityIterations;
    step.PositionIterations = positionIteration;
    step.WarmStarting = _warmStarting;

    // Contacts are refreshed before the solve because the island search reads their touching
    // state.
    _contactManager.Collide();
    if (dt >= 1) {
        Solve(step);
        if (_continuousPhysics) {
            SolveTOI(step);
        }
    }
    _inv_dt0 = step.Inv_Dt;
    _lock = false;
}

void World::Solve(const TimeStep& step) {
    // Controllers run before the islands are built, so what they do to the bodies counts in this
    // same step.
    for (Controller* c = _controllerList; c != nullptr; c = c->_next) {
        c->Step(step);
    }

    // The world's own counts are enough room: within one island the flags let a body, contact or
    // joint in once, so even a single island holding everything fits.
    Island island(_bodyCount, _contactCount, _jointCount, _contactListener);
    for (Body* b = _bodyList; b != nullptr; b = b->_next) {
        b->_flags &= ~static_cast<uint32_t>(Body::Island);
    }
    for (Contact* c = _contactList; c != nullptr; c = c->_next) {
        c->_flags &= ~static_cast<uint32_t>(Contact::Island);
    }
    for (Joint* j = _jointList; j != nullptr; j = j->_next) {
        j->_islandFlag = false;
    }

    std::vector<Body*> stack;
    stack.reserve(static_cast<size_t>(_bodyCount));
    for (Body* seed = _bodyList; seed != nullptr; seed = seed->_next) {
        // A seed must be dynamic, awake, not frozen and not yet in an island. Sleeping bodies are
        // left alone unless an awake neighbour reaches them.
        if (!seed->IsDynamic() || (seed->_flags & (Body::Frozen | Body::Island | Body::Sleep)) != 0) {
            continue;
        }
        island.Clear();
        stack.clear();
        stack.push_back(seed);
        // The flag is set on pushing, not on popping. If A touches both B and C, and B touches C,
        // then C would otherwise be pushed twice and join the island twice.
        seed->_flags |= Body::Island;
        while (!stack.empty()) {
            Body* b = stack.back();
            stack.pop_back();
            island.Add(b);
            // A sleeping body reached through a touching contact or a joint wakes here and is
            // solved with its neighbours.
            b->_flags &= ~static_cast<uint32_t>(Body::Sleep);
            if (b->IsStatic()) {
                continue;  // static bodies join but do not carry the island further
            }
            for (ContactEdge* cn = b->_contactList; cn != nullptr; cn = cn->Next) {
                Contact* c = cn->Contact;
                // A contact hangs in the edge lists of both its bodies, so the walk meets it from
                // either side; its island flag keeps it from being added twice.
                if ((c->_flags & (Contact::Island | Contact::NonSolid)) != 0 || !c->IsTouching()) {
                    continue;
                }
                island.Add(c);
                c->_flags |= Contact::Island;
                Body* other = cn->Other;
                if ((other->_flags & Body::Island) == 0) {
                    stack.push_back(other);
                    other->_flags |= Body::Island;
                }
            }
            for (JointEdge* jn = b->_jointList; jn != nullptr; jn = jn->Next) {
                if (jn->Joint->_islandFlag) {
                    continue;
                }
                island.Add(jn->Joint);
                jn->Joint->_islandFlag = true;
                Body* other = jn->Other;
                if ((other->_flags & Body::Island) == 0) {
                    stack.push_back(other);
                    other->_flags |= Body::Island;
                }
            }
        }
        island.Solve(step, _gravity, _allowSleep);
        for (Body* b : island.Bodies()) {
            // Static bodies give their flag back so that they can join further islands: two
            // separate piles on one floor both need the floor. Dynamic bodies keep theirs, which
            // stops the outer loop from seeding them again.
            if (b->IsStatic()) {
                b->_flags &= ~static_cast<uint32_t>(Body::Island);
            }
        }
    }

    for (Body* b = _bodyList; b != nullptr; b = b->_next) {
        if (!b->IsDynamic() || (b->_flags & (Body::Sleep | Body::Frozen)) != 0) {
            continue;
        }
        // Fixtures follow their bodies after all islands are solved, and the commit below then
        // settles the pairs in one go. The listener is called under the lock, so it cannot destroy
        // the body from there.
        if (!b->SynchronizeFixtures() && _boundaryListener != nullptr) {
            _boundaryListener->Violation(b);
        }
    }
    _broadPhase->Commit();
}

void World::SolveTOI(const TimeStep& step) {
    // Contact and joint room is capped by the settings here, not by the world's counts, which is
    // why the search below asks for room before adding.
    Island island(_bodyCount, Settings::MaxTOIContactsPerIsland, Settings::MaxTOIJointsPerIsland, _contactListener);
    std::vector<Body*> stack;
    stack.reserve(static_cast<size_t>(_bodyCount));
    for (Body* b = _bodyList; b != nullptr; b = b->_next) {
        b->_flags &= ~static_cast<uint32_t>(Body::Island);
        // T0 is a fraction of the current step, so what the last step left there has to go before
        // sweeps are compared.
        b->_sweep.T0 = 0;
    }
    for (Contact* c = _contactList; c != nullptr; c = c->_next) {
        c->_flags &= ~static_cast<uint32_t>(Contact::Toi | Contact::Island);
        c->toiEvents_ = 0;
    }
    for (Joint* j = _jointList; j != nullptr; j = j->_next) {
        j->_islandFlag = false;
    }

    // Puts a body at time t and drops the rest of its motion by pulling the sweep's end back to
    // its start. With C0.x = 0, C.x = 10 and T0 = 0, t = 0.25 leaves both at 2.5. If t is not
    // later than T0, Advance does nothing and the body stands at its T0 pose.
    const auto moveToTime = [](Body* b, int64_t t) {
        b->_sweep.Advance(t);
        b->_sweep.C = b->_sweep.C0;
        b->_sweep.A = b->_sweep.A0;
        b->SynchronizeTransform();
    };

    for (;;) {
        // The contact with the earliest time of impact.
        Contact* minContact = nullptr;
        int64_t minTOI = FM::One;
        for (Contact* c = _contactList; c != nullptr; c = c->_next) {
            if ((c->_flags & (Contact::NonSolid | Contact::Slow)) != 0 || c->toiEvents_ >= MaxToiEventsPerContact) {
                continue;
            }
            int64_t toi = FM::One;
            // A time worked out in an earlier round is reused while the flag stands. Code that
            // changes a sweep has to clear the flag on the body's contacts, or an outdated time
            // may win.
            if ((c->_flags & Contact::Toi) != 0) {
                toi = c->_toi;
            } else {
                Body* b1 = c->GetFixtureA()->GetBody();
                Body* b2 = c->GetFixtureB()->GetBody();
                // Two bodies that are both static or asleep do not approach each other, so no time
                // is computed for them.
                if ((b1->IsStatic() || b1->IsSleeping()) && (b2->IsStatic() || b2->IsSleeping())) {
                    continue;
                }
                int64_t t0 = b1->_sweep.T0;
                // ComputeTOI needs both sweeps to begin at the same time, so the one that lags is
                // advanced to the later T0.
                if (b1->_sweep.T0 < b2->_sweep.T0) {
                    t0 = b2->_sweep.T0;
                    b1->_sweep.Advance(t0);
                } else if (b2->_sweep.T0 < b1->_sweep.T0) {
                    t0 = b1->_sweep.T0;
                    b2->_sweep.Advance(t0);
                }
                toi = c->ComputeTOI(b1->_sweep, b2->_sweep);
                if (toi >= 1 && toi <= FM::One - 1) {
                    // The result is a fraction of what remains after t0 and is turned into a
                    // fraction of the whole step: t0 = 0.5 and toi = 0.5 give 0.5 * 0.5 + 0.5 =
                    // 0.75. Results of 0 and One are left as they are, and neither can be chosen
                    // below.
                    toi = FM::Min(FM::FixMul(FM::One - toi, t0) + toi, FM::One);
                }
                c->_toi = toi;
                c->_flags |= Contact::Toi;
            }
            if (toi > Settings::Epsilon && toi < minTOI) {
                minContact = c;
                minTOI = toi;
            }
        }
        // The loop ends when no impact is left or the earliest one lies so near the end of the
        // step that hardly any time would remain to solve.
        if (minContact == nullptr || minTOI > FM::One - 100 * Settings::Epsilon) {
            break;
        }

        // The event is counted before the touch test, so contacts that turn out not to touch also
        // use up their limit and the loop comes to an end.
        ++minContact->toiEvents_;
        Body* b1 = minContact->GetFixtureA()->GetBody();
        Body* b2 = minContact->GetFixtureB()->GetBody();
        moveToTime(b1, minTOI);
        moveToTime(b2, minTOI);
        minContact->Update(_contactListener);
        // The sweeps have just changed, so the stored time no longer fits them; the next round
        // computes it again if this contact is still eligible.
        minContact->_flags &= ~static_cast<uint32_t>(Contact::Toi);
        if (!minContact->IsTouching()) {
            continue;
        }

        // The search does not spread from a static body, so it starts from the dynamic one of the
        // pair.
        Body* seed = b1->IsDynamic() ? b1 : b2;
        island.Clear();
        stack.clear();
        stack.push_back(seed);
        seed->_flags |= Body::Island;
        while (!stack.empty()) {
            Body* b = stack.back();
            stack.pop_back();
            island.Add(b);
            b->_flags &= ~static_cast<uint32_t>(Body::Sleep);
            if (b->IsStatic()) {
                continue;
            }
            for (ContactEdge* cn = b->_contactList; cn != nullptr; cn = cn->Next) {
                // When the island is full the remaining contacts of this body are left out, and
                // what has been gathered so far is solved.
                if (!island.HasRoomForContact()) {
                    break;
                }
                Contact* c = cn->Contact;
                if ((c->_flags & (Contact::Island | Contact::Slow | Contact::NonSolid)) != 0 || !c->IsTouching()) {
                    continue;
                }
                island.Add(c);
                c->_flags |= Contact::Island;
                Body* other = cn->Other;
                if ((other->_flags & Body::Island) != 0) {
                    continue;
                }
                if (other->IsDynamic()) {
                    // A body drawn into the island is brought to the time of impact as well, so
                    // that its dynamic members all start the sub-step from the same moment.
                    moveToTime(other, minTOI);
                    other->WakeUp();
                }
                stack.push_back(other);
                other->_flags |= Body::Island;
            }
            for (JointEdge* jn = b->_jointList; jn != nullptr; jn = jn->Next) {
                if (!island.HasRoomForJoint()) {
                    break;
                }
                if (jn->Joint->_islandFlag) {
                    continue;
                }
                island.Add(jn->Joint);
                jn->Joint->_islandFlag = true;
                Body* other = jn->Other;
                if ((other->_flags & Body::Island) != 0) {
                    continue;
                }
                if (other->IsDynamic()) {
                    moveToTime(other, minTOI);
                    other->WakeUp();
                }
                stack.push_back(other);
                other->_flags |= Body::Island;
            }
        }

        TimeStep subStep;
        // The sub-step covers what is left after the impact: minTOI = 0.75 with a step of 0.02
        // gives 0.25 * 0.02 = 0.005. Zero DtRatio and no warm starting keep the impulses of the
        // full step out of it.
        subStep.Dt = FM::FixMul(FM::One - minTOI, step.Dt);
        subStep.Inv_Dt = subStep.Dt >= 1 ? FM::FixInv(subStep.Dt) : 0;
        subStep.DtRatio = 0;
        subStep.VelocityIterations = step.VelocityIterations;
        subStep.PositionIterations = step.PositionIterations;
        subStep.WarmStarting = false;
        island.SolveTOI(subStep);

        for (Body* b : island.Bodies()) {
            // Unlike in Solve, dynamic bodies also give up their flag, because a body may take
            // part in several impacts within one step.
            b->_flags &= ~static_cast<uint32_t>(Body::Island);
            if (!b->IsDynamic() || (b->_flags & (Body::Sleep | Body::Frozen)) != 0) {
                continue;
            }
            if (!b->SynchronizeFixtures() && _boundaryListener != nullptr) {
                _boundaryListener->Violation(b);
            }
            // This body has moved, so the stored times of all its contacts are dropped, including
            // contacts that were not part of the island.
            for (ContactEdge* cn = b->_contactList; cn != nullptr; cn = cn->Next) {
                cn->Contact->_flags &= ~static_cast<uint32_t>(Contact::Toi);
            }
        }
        for (Contact* c : island.Contacts()) {
            c->_flags &= ~static_cast<uint32_t>(Contact::Toi | Contact::Island);
        }
        for (Joint* j : island.Joints()) {
            j->_islandFlag = false;
        }
        // The commit belongs inside the loop: pairs changed by the moved proxies must be settled
        // before the next round looks for the earliest impact.
        _broadPhase->Commit();
    }
}

int32_t World::Query(const AABB& aabb, Fixture** fixtures, int32_t maxCount) {
    if (fixtures == nullptr || maxCount <= 0) {
        return 0;
    }
    return _broadPhase->Query(aabb, fixtures, maxCount);
}

int32_t World::Raycast(const Segment& segment, Fixture** fixtures, int32_t maxCount, bool solidShapes,
                       const std::any& userData) {
    if (fixtures == nullptr || maxCount <= 0) {
        return 0;
    }
    _raycastSegment = segment;
    _raycastUserData = userData;
    _raycastSolidShape = solidShapes;
    // The buffer and the query share the MaxProxies limit. maxCount limits accepted hits, not
    // candidates: with maxCount = 1, a candidate refused by the filter or missed by the segment
    // does not use up the place.
    std::vector<Fixture*> candidates(static_cast<size_t>(Settings::MaxProxies));
    const int32_t found = _broadPhase->QuerySegment(segment, candidates.data(), Settings::MaxProxies, nullptr);
    int32_t count = 0;
    for (int32_t i = 0; i < found && count < maxCount; ++i) {
        Fixture* f = candidates[static_cast<size_t>(i)];
        if (!_contactFilter->RayCollide(userData, f)) {
            continue;
        }
        int64_t lambda = 0;
        Vector2d normal;
        // The point test runs only with solidShapes and after the segment test has failed; it
        // accepts a fixture that contains the segment's start.
        if (f->TestSegment(lambda, normal, segment, FM::One) || (solidShapes && f->TestPoint(segment.P1))) {
            fixtures[count++] = f;
        }
    }
    return count;
}

Fixture* World::RaycastOne(const Segment& segment, int64_t& lambda, Vector2d& normal, bool solidShapes,
                           const std::any& userData) {
    std::vector<Fixture*> candidates(static_cast<size_t>(Settings::MaxProxies));
    const int32_t found = _broadPhase->QuerySegment(segment, candidates.data(), Settings::MaxProxies, nullptr);
    Fixture* best = nullptr;
    // Starting just above One lets a hit at the very end of the segment, with lambda = One, still
    // count.
    int64_t bestLambda = FM::One + 1;
    for (int32_t i = 0; i < found; ++i) {
        Fixture* f = candidates[static_cast<size_t>(i)];
        if (!_contactFilter->RayCollide(userData, f)) {
            continue;
        }
        int64_t hitLambda = 0;
        Vector2d hitNormal;
        if (f->TestSegment(hitLambda, hitNormal, segment, FM::One)) {
            // The strict comparison keeps the earlier candidate on a tie: hits at 0.6, 0.3 and 0.3
            // leave the second one as best.
            if (hitLambda < bestLambda) {
                best = f;
                bestLambda = hitLambda;
                _raycastNormal = hitNormal;
            }
        } else if (solidShapes && f->TestPoint(segment.P1) && bestLambda > 0) {
            best = f;
            bestLambda = 0;
            _raycastNormal = Vector2d::Zero;
        }
    }
    // On a miss, lambda and normal keep the caller's values, so the returned pointer must be
    // checked before they are read.
    if (best != nullptr) {
        lambda = bestLambda;
        normal = _raycastNormal;
    }
    return best;
}

// Relies on _debugDraw being set, which DrawDebugData checks first. Shape points are local to the
// body and pass through xf to reach the world.
void World::DrawFixture(const Fixture& fixture, const XForm2d& xf, bool awake) {
    const DebugColor color = awake ? DebugColor{0.9F, 0.9F, 0.9F} : DebugColor{0.5F, 0.5F, 0.9F};
    const Shape* shape = fixture.GetShape();
    if (shape->GetType() == ShapeType::CircleShape) {
        const auto* circle = static_cast<const CircleShape*>(shape);
        // The first column of the rotation goes along as an axis, since the turning of a plain
        // circle could not be seen.
        _debugDraw->DrawSolidCircle(xf.FixMul(circle->GetLocalPosition()), circle->GetRadius(), xf.R.Col1(), color);
        return;
    }
    if (shape->GetType() == ShapeType::EdgeShape) {
        const auto* edge = static_cast<const EdgeShape*>(shape);
        _debugDraw->DrawSegment(xf.FixMul(edge->GetVertex1()), xf.FixMul(edge->GetVertex2()), color);
        return;
    }
    // Whatever is neither circle nor edge is cast to a polygon, so a new shape type needs its own
    // branch above this line.
    const auto* polygon = static_cast<const PolygonShape*>(shape);
    std::vector<Vector2d> vertices(static_cast<size_t>(polygon->VertexCount()));
    for (int32_t i = 0; i < polygon->VertexCount(); ++i) {
        vertices[static_cast<size_t>(i)] = xf.FixMul(polygon->GetVertices()[i]);
    }
    _debugDraw->DrawSolidPolygon(vertices.data(), polygon->VertexCount(), color);
}

// Draws a chain from the first body to its anchor, across to the other anchor and on to the second
// body; a gap between the anchors shows as the middle segment.
void World::DrawJoint(const Joint& joint) {
    const DebugColor color{0.5F, 0.8F, 0.8F};
    _debugDraw->DrawSegment(joint.GetBody1()->GetPosition(), joint.GetAnchor1(), color);
    _debugDraw->DrawSegment(joint.GetAnchor1(), joint.GetAnchor2(), color);
    _debugDraw->DrawSegment(joint.GetBody2()->GetPosition(), joint.GetAnchor2(), color);
}

void World::DrawDebugData() {
    if (_debugDraw == nullptr) {
        return;
    }
    const uint32_t flags = _debugDraw->Flags();
    if ((flags & DebugDraw::ShapeBit) != 0) {
        for (Body* b = _bodyList; b != nullptr; b = b->_next) {
            for (const Fixture* f = b->_fixtureList; f != nullptr; f = f->GetNext()) {
                DrawFixture(*f, b->GetXForm(), !b->IsSleeping());
            }
        }
    }
    if ((flags & DebugDraw::JointBit) != 0) {
        for (const Joint* j = _jointList; j != nullptr; j = j->_next) {
            DrawJoint(*j);
        }
    }
    if ((flags & DebugDraw::ControllerBit) != 0) {
        for (Controller* c = _controllerList; c != nullptr; c = c->_next) {
            c->Draw(_debugDraw);
        }
    }
    if ((flags & DebugDraw::AabbBit) != 0) {
        const DebugColor color{0.9F, 0.3F, 0.9F};
        for (Body* b = _bodyList; b != nullptr; b = b->_next) {
            for (const Fixture* f = b->_fixtureList; f != nullptr; f = f->GetNext()) {
                AABB box;
                // The box is computed afresh from the shape and the body's present transform, not
                // read from the broad phase.
                f->GetShape()->ComputeAABB(box, b->GetXForm());
                // The corners go round the outline, so that joining neighbours draws the box and
                // not its diagonals: (0,0) to (2,1) gives (0,0), (2,0), (2,1), (0,1).
                const Vector2d vs[4] = {box.LowerBound,
                                        {box.UpperBound.x, box.LowerBound.y},
                                        box.UpperBound,
                                        {box.LowerBound.x, box.UpperBound.y}};
                _debugDraw->DrawPolygon(vs, 4, color);
            }
        }
    }
    if ((flags & DebugDraw::CenterOfMassBit) != 0) {
        for (Body* b = _bodyList; b != nullptr; b = b->_next) {
            // xf is a copy, so moving its origin to the centre of mass changes the drawn axes and
            // not the body.
            XForm2d xf = b->GetXForm();
            xf.Position = b->GetWorldCenter();
            _debugDraw->DrawXForm(xf);
        }
    }
}

}  // namespace wendle::FixPhy

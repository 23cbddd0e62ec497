// World: the golden drop trace, sleeping and waking, contact and boundary listeners, the lock,
// queries, the debug view, heaps of bodies on one point, bodies beyond the 64-bit range, contacts
// that only push, and the determinism digest.
#include <any>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "physics/rigid/BoundaryListener.h"
#include "physics/rigid/collision/Contact.h"
#include "physics/rigid/collision/ContactListener.h"
#include "physics/rigid/DebugDraw.h"
#include "physics/rigid/Fixture.h"
#include "physics/rigid/RigidScene.h"

namespace wendle::FixPhy::test {
namespace {

// Builds small worlds with the RigidScene helpers, steps them with a fixed kDt and compares the
// outcome with exact raw integers, bounds or counts. Listeners and a debug drawer defined here
// record what the world calls back, and the tests read their counters afterwards. Several
// expectations are recorded results, so a change to the solver's arithmetic, the order of its
// passes or the pass counts given to Step can break them even when the motion still looks right.
struct TracePoint {
    int64_t y;
    int64_t vy;
};

// Recorded once from this scene: a ball of radius 0.5 dropped from y = 2 onto a ground whose
// top is y = 0, stepped 60 times by 1/60 s with 10 velocity and 10 position passes.
constexpr TracePoint kDropTrace[60] = {
    {1997223, -166660},  {1991668, -333320},  {1983336, -499980},  {1972226, -666640},  {1958339, -833300},
    {1941674, -999960},  {1922232, -1166620}, {1900012, -1333280}, {1875014, -1499940}, {1847239, -1666600},
    {1816686, -1833260}, {1783356, -1999920}, {1747248, -2166580}, {1708363, -2333240}, {1666700, -2499900},
    {1622260, -2666560}, {1575042, -2833220}, {1525046, -2999880}, {1472273, -3166540}, {1416722, -3333200},
    {1358394, -3499860}, {1297288, -3666520}, {1233405, -3833180}, {1166744, -3999840}, {1097306, -4166500},
    {1025090, -4333160}, {950096, -4499820},  {872325, -4666480},  {791776, -4833140},  {708450, -4999800},
    {622346, -5166460},  {533465, -5333120},  {504842, -1},        {504872, -1},        {504896, -1},
    {504915, -1},        {504931, -1},        {504943, -1},        {504953, -1},        {504961, -1},
    {504967, -1},        {504972, -1},        {504975, -1},        {504978, -1},        {504981, -1},
    {504983, -1},        {504985, -1},        {504987, -1},        {504988, -1},        {504989, -1},
    {504990, -1},        {504991, -1},        {504991, -1},        {504991, -1},        {504991, -1},
    {504991, -1},        {504991, -1},        {504991, -1},        {504991, -1},        {504991, -1},
};

// The trace shows velocity being updated before position: the first step brings vy to -166,660,
// and that new speed times 16,666 / 1,000,000 moves the ball 2,777 down, from 2,000,000 to
// 1,997,223.
TEST(WorldTest, DroppedBallFollowsTheGoldenTrace) {
    auto world = MakeWorld();
    // Centred at y = -1 with half height 1, the ground has its top at y = 0.
    AddStaticBox(*world, 0, -kOne, 10 * kOne, kOne);
    Body* ball = AddCircle(*world, 0, 2 * kOne, kOne / 2);
    for (int i = 0; i < 60; ++i) {
        world->Step(kDt, 10, 10);
        // ASSERT stops at the first differing step; the later ones would differ only as a
        // consequence.
        ASSERT_EQ(ball->GetPosition().y, kDropTrace[i].y) << "step " << i + 1;
        ASSERT_EQ(ball->GetLinearVelocity().y, kDropTrace[i].vy) << "step " << i + 1;
        EXPECT_EQ(ball->GetPosition().x, 0);
    }
    // Free fall gains FixMul(-10, Dt) = -166,660 raw per step; the rest lies on the ground
    // within the skins and the slop.
    EXPECT_EQ(kDropTrace[9].vy, 10 * FixedMath::FixMul(-10 * kOne, kDt));
    // With the skin of 10,000 and twice the slop of 5,000, the ball's centre must rest between
    // 500,000 and 510,000; the trace ends at 504,991.
    EXPECT_GE(ball->GetPosition().y, kOne / 2 + Settings::PolygonRadius - 2 * Settings::LinearSlop);
    EXPECT_LE(ball->GetPosition().y, kOne / 2 + Settings::PolygonRadius);
}

TEST(WorldTest, RestingBoxSleepsAfterTimeToSleepAndForceWakesIt) {
    auto world = MakeWorld();
    AddStaticBox(*world, 0, -kOne, 10 * kOne, kOne);
    // The box starts with its underside 0.015 above the ground, so it has almost no fall to settle
    // from.
    Body* box = AddBox(*world, 0, kOne / 2 + 15'000, kOne / 2, kOne / 2);
    int sleptAt = -1;
    // The loop ends at the first step that finds the box asleep; 200 steps bound the wait, and -1
    // remains if it never sleeps.
    for (int i = 1; i <= 200 && sleptAt < 0; ++i) {
        world->Step(kDt, 10, 10);
        if (box->IsSleeping()) {
            sleptAt = i;
        }
    }
    // Sleeping needs TimeToSleep of rest: at least 30 steps of 1/60 s.
    ASSERT_GE(sleptAt, 30);
    EXPECT_GE(box->GetSleepTime(), Settings::TimeToSleep);
    EXPECT_EQ(box->GetLinearVelocity(), Vector2d::Zero);
    const Vector2d restingAt = box->GetPosition();
    world->Step(kDt, 10, 10);
    EXPECT_EQ(box->GetPosition(), restingAt);  // asleep: not moved

    // A 1 × 1 box of density 1 has mass 1, so 50 upward beats gravity's 10 and the next step must
    // lift it. The waking is checked before that step, because ApplyForce itself must clear the
    // sleep state and time.
    box->ApplyForce(Vector2d(0, 50 * kOne), box->GetWorldCenter());
    EXPECT_FALSE(box->IsSleeping());
    EXPECT_EQ(box->GetSleepTime(), 0);
    world->Step(kDt, 10, 10);
    EXPECT_GT(box->GetPosition().y, restingAt.y);
}

TEST(WorldTest, NoSleepingWhenTheWorldForbidsIt) {
    auto world = MakeWorld(false);
    AddStaticBox(*world, 0, -kOne, 10 * kOne, kOne);
    Body* box = AddBox(*world, 0, kOne / 2 + 15'000, kOne / 2, kOne / 2);
    // 120 steps are about 2 s, four times TimeToSleep, so a box that could sleep would have had
    // the time.
    for (int i = 0; i < 120; ++i) {
        world->Step(kDt, 10, 10);
    }
    EXPECT_FALSE(box->IsSleeping());
}

// Counts the contact callbacks and, if world is set, tries to create a body from inside
// BeginContact, while the step is running. With world left null it only counts.
class CountingListener final : public ContactListener {
public:
    void BeginContact(Contact*) override {
        ++begins;
        if (world != nullptr) {
            createdInCallback = world->CreateBody(BodyDef{});
            // A refused creation and one never tried both leave createdInCallback null, so this
            // flag tells them apart.
            triedCreate = true;
        }
    }
    void EndContact(Contact*) override { ++ends; }
    void PreSolve(Contact*, const Manifold&) override { ++preSolves; }
    void PostSolve(Contact*, const ContactImpulse& impulse) override {
        ++postSolves;
        // Only the first manifold point is read, which is enough for two circles, as they touch in
        // a single point.
        maxNormalImpulse = FixedMath::Max(maxNormalImpulse, impulse.normalImpulses[0]);
    }
    int begins = 0;
    int ends = 0;
    int preSolves = 0;
    int postSolves = 0;
    int64_t maxNormalImpulse = 0;
    World* world = nullptr;
    Body* createdInCallback = nullptr;
    bool triedCreate = false;
};

TEST(WorldTest, MeetingBodiesBeginAndEndOnceAndTheWorldIsLockedMeanwhile) {
    auto world = MakeWorld(true, Vector2d::Zero);
    CountingListener listener;
    listener.world = world.get();
    world->SetContactListener(&listener);
    // AddCircle sets no restitution, so the test builds its own balls.
    const auto addBall = [&](int64_t x, int64_t vx) {
        BodyDef def;
        def.Position = Vector2d(x, 0);
        def.LinearVelocity = Vector2d(vx, 0);
        Body* b = world->CreateBody(def);
        CircleDef circle;
        circle.Radius = kOne / 2;
        circle.Density = kOne;
        circle.Restitution = kOne;  // they bounce apart
        b->CreateFixture(circle);
        // The mass is computed from the fixtures, so this has to follow CreateFixture.
        b->SetMassFromShapes();
        b->SetLinearVelocity(Vector2d(vx, 0));
        return b;
    };
    // The surfaces start 3 apart and close at 4 per second, so they meet after about 0.75 s, or 45
    // steps. The 120 steps leave time for the bounce and for the contact to end.
    Body* left = addBall(-2 * kOne, 2 * kOne);
    Body* right = addBall(2 * kOne, -2 * kOne);
    // Taken before stepping, so that a body added by the callback would show as a difference.
    const int bodies = world->GetBodyCount();
    for (int i = 0; i < 120; ++i) {
        world->Step(kDt, 10, 10);
    }
    EXPECT_EQ(listener.begins, 1);
    EXPECT_EQ(listener.ends, 1);
    EXPECT_GT(listener.preSolves, 0);
    EXPECT_GT(listener.postSolves, 0);
    EXPECT_GT(listener.maxNormalImpulse, 0);
    EXPECT_LT(left->GetLinearVelocity().x, 0);  // bounced back
    EXPECT_GT(right->GetLinearVelocity().x, 0);
    // CreateBody during the step's callback gave none and added nothing.
    EXPECT_TRUE(listener.triedCreate);
    EXPECT_EQ(listener.createdInCallback, nullptr);
    EXPECT_EQ(world->GetBodyCount(), bodies);
    EXPECT_FALSE(world->IsLocked());
    // The same call that gave null during the step works once Step has returned, so the lock does
    // not outlast it.
    EXPECT_NE(world->CreateBody(BodyDef{}), nullptr);
}

class RecordingBoundary final : public BoundaryListener {
public:
    // Every call is kept, repeats included, so a body reported on each later step would show in
    // the vector's size.
    void Violation(Body* body) override { violations.push_back(body); }
    std::vector<Body*> violations;
};

TEST(WorldTest, LeavingTheWorldBoxFreezesTheBody) {
    auto world = MakeWorld(true, Vector2d::Zero);
    RecordingBoundary boundary;
    world->SetBoundaryListener(&boundary);
    // The runner's edge starts at x = 95.5 and gains a third of a unit per step, so it reaches the
    // border at 100 after about 14 steps. The rest of the 60 check that the frozen body is not
    // reported again.
    Body* runner = AddCircle(*world, 95 * kOne, 0, kOne / 2);
    runner->SetLinearVelocity(Vector2d(20 * kOne, 0));
    Body* stayer = AddCircle(*world, 0, 0, kOne / 2);
    for (int i = 0; i < 60; ++i) {
        world->Step(kDt, 10, 10);
    }
    ASSERT_EQ(boundary.violations.size(), 1U);
    EXPECT_EQ(boundary.violations[0], runner);
    EXPECT_TRUE(runner->IsFrozen());
    EXPECT_EQ(runner->GetLinearVelocity(), Vector2d::Zero);
    // Unstopped, it would have reached about x = 115.
    EXPECT_LT(runner->GetPosition().x, 100 * kOne);
    EXPECT_FALSE(stayer->IsFrozen());
}

TEST(WorldTest, GroundBodyCountsAndBadDefinitions) {
    auto world = MakeWorld();
    ASSERT_NE(world->GetGroundBody(), nullptr);
    EXPECT_TRUE(world->GetGroundBody()->IsStatic());
    // The world makes its ground body itself, so a world with nothing added already counts 1.
    EXPECT_EQ(world->GetBodyCount(), 1);
    Body* body = world->CreateBody(BodyDef{});
    CircleDef noRadius;
    noRadius.Radius = 0;
    EXPECT_EQ(body->CreateFixture(noRadius), nullptr);
    PolygonDef twoVertices;
    // A polygon needs at least three vertices to enclose an area; the fixture is refused with
    // null.
    twoVertices.VertexCount = 2;
    EXPECT_EQ(body->CreateFixture(twoVertices), nullptr);
    // Zero mass and zero inertia: inverses of 0, a static body.
    body->SetMassFromShapes();
    // The body has no fixtures because both definitions were refused, so its mass is 0; the
    // inverse is set to 0 instead of dividing by it.
    EXPECT_EQ(body->GetInverseMass(), 0);
    EXPECT_EQ(body->GetInverseInertia(), 0);
    EXPECT_TRUE(body->IsStatic());
    world->DestroyBody(body);
    EXPECT_EQ(world->GetBodyCount(), 1);
}

TEST(WorldTest, SetXFormPlacesBodyAndSweepAndFreezesOutsideTheBox) {
    auto world = MakeWorld(true, Vector2d::Zero);
    Body* box = AddBox(*world, 0, 0, kOne / 2, kOne / 2);
    ASSERT_TRUE(box->SetXForm(Vector2d(5 * kOne, 2 * kOne), FixedMath::PiOver2));
    EXPECT_EQ(box->GetPosition(), Vector2d(5 * kOne, 2 * kOne));
    EXPECT_EQ(box->GetAngle(), FixedMath::PiOver2);
    // The sweep's start has to jump along with the body, or the next step would sweep it from its
    // old place.
    EXPECT_EQ(box->GetSweep().C0, box->GetWorldCenter());
    EXPECT_EQ(box->GetSweep().A0, FixedMath::PiOver2);
    Fixture* found[2] = {};
    // No Step runs before this query, so SetXForm itself must have moved the proxy.
    ASSERT_EQ(world->Query(AABB{Vector2d(4 * kOne, kOne), Vector2d(6 * kOne, 3 * kOne)}, found, 2), 1);
    EXPECT_EQ(found[0]->GetBody(), box);
    EXPECT_EQ(world->Query(AABB{Vector2d(-kOne, -kOne), Vector2d(kOne, kOne)}, found, 2), 0);
    // x = 200 lies outside the world's ±100, so the placement reports false and the body is
    // frozen.
    EXPECT_FALSE(box->SetXForm(Vector2d(200 * kOne, 0), 0));
    EXPECT_TRUE(box->IsFrozen());
}

TEST(WorldTest, QueriesFindFixturesThroughTheBroadPhase) {
    auto world = MakeWorld(true, Vector2d::Zero);
    Body* near = AddBox(*world, 2 * kOne, 0, kOne / 2, kOne / 2);
    Body* far = AddCircle(*world, 6 * kOne, 0, kOne / 2);
    world->Step(kDt, 10, 10);
    Fixture* found[8] = {};
    // The near box spans x from 1.5 to 2.5, inside the queried 1 to 3; the circle starts at 5.5.
    ASSERT_EQ(world->Query(AABB{Vector2d(kOne, -kOne), Vector2d(3 * kOne, kOne)}, found, 8), 1);
    EXPECT_EQ(found[0]->GetBody(), near);
    EXPECT_EQ(world->GetProxyCount(), 2);

    const Segment ray{Vector2d(0, 0), Vector2d(10 * kOne, 0)};
    // Both shapes lie on the ray, and the results come in the order it meets them.
    ASSERT_EQ(world->Raycast(ray, found, 8, false, std::any{}), 2);
    EXPECT_EQ(found[0]->GetBody(), near);
    EXPECT_EQ(found[1]->GetBody(), far);
    int64_t lambda = 0;
    Vector2d normal;
    Fixture* first = world->RaycastOne(ray, lambda, normal, false, std::any{});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetBody(), near);
    // lambda is the fraction of the segment covered: 1.5 of its 10 units is 0.15, or 150,000 raw.
    // The normal points back against the ray.
    EXPECT_EQ(lambda, 150'000);  // the box face at x = 1.5
    EXPECT_EQ(normal, Vector2d(-kOne, 0));
    EXPECT_EQ(world->RaycastOne(Segment{Vector2d(0, 5 * kOne), Vector2d(10 * kOne, 5 * kOne)}, lambda, normal, false,
                                std::any{}),
              nullptr);
}

// Tallies the draw calls by kind. Solid polygons add up their vertices rather than their calls,
// and nothing is reset between draws, so the counts run on over several DrawDebugData calls.
class RecordingDraw final : public DebugDraw {
public:
    void DrawPolygon(const Vector2d*, int32_t, const DebugColor&) override { ++polygons; }
    void DrawSolidPolygon(const Vector2d*, int32_t count, const DebugColor&) override { solidVertices += count; }
    void DrawCircle(const Vector2d&, int64_t, const DebugColor&) override {}
    void DrawSolidCircle(const Vector2d&, int64_t radius, const Vector2d&, const DebugColor&) override {
        radii.push_back(radius);
    }
    void DrawSegment(const Vector2d&, const Vector2d&, const DebugColor&) override { ++segments; }
    void DrawXForm(const XForm2d&) override { ++xforms; }
    int polygons = 0;
    int solidVertices = 0;
    std::vector<int64_t> radii;
    int segments = 0;
    int xforms = 0;
};

TEST(WorldTest, DebugDrawFollowsItsFlags) {
    auto world = MakeWorld();
    AddBox(*world, 0, 0, kOne / 2, kOne / 2);
    AddCircle(*world, 3 * kOne, 0, 250'000);
    RecordingDraw draw;
    world->SetDebugDraw(&draw);
    world->DrawDebugData();
    EXPECT_EQ(draw.solidVertices, 0);  // no flags, nothing drawn
    draw.SetFlags(DebugDraw::ShapeBit);
    draw.AppendFlags(DebugDraw::AabbBit | DebugDraw::CenterOfMassBit);
    world->DrawDebugData();
    // One box gives four vertices. The total holds only because the first draw, without flags,
    // added none.
    EXPECT_EQ(draw.solidVertices, 4);
    EXPECT_EQ(draw.radii, std::vector<int64_t>{250'000});
    // One outline for each of the two fixtures; the world's own ground body has no fixture and so
    // adds none.
    EXPECT_EQ(draw.polygons, 2);
    // Mass centres are drawn per body, so the ground body counts too, which makes three.
    EXPECT_EQ(draw.xforms, world->GetBodyCount());
    draw.ClearFlags(DebugDraw::AabbBit);
    EXPECT_EQ(draw.Flags(), DebugDraw::ShapeBit | DebugDraw::CenterOfMassBit);
}

TEST(WorldTest, BodiesHeapedOnOnePointStepWithinTheirBuffers) {
    // Every body made on (0, 0) before the first step overlaps every other one; each
    // SetMassFromShapes makes its proxy anew. From 362 bodies on, their pairs are more than the
    // pair table holds, and the overlaps past it wait until pairs end. The contact counts are
    // pinned, so every compiler and level must reach them.
    struct Case {
        int bodies;
        std::vector<int32_t> contacts;  // after each step
    };
    // 400 bodies would make 400 × 399 / 2 = 79,800 pairs, so their first count stops at 65,535.
    // The later counts come from the solver pushing the heap apart and are recorded values.
    const Case cases[] = {
        {280, {39060, 39060, 24814, 14402, 12093}},  // all 280 × 279 / 2 pairs
        {400, {65535, 65535, 32809, 24194, 19610}},
        {2000, {65535, 65535, 32809, 38594, 51615}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bodies) + " bodies");
        auto world = MakeWorld();
        for (int i = 0; i < c.bodies; ++i) {
            AddCircle(*world, 0, 0, kOne / 2);
        }
        // Remaking a proxy ends and begins its pairs again; a pair buffered twice would push the
        // buffer's count past the number of pairs.
        EXPECT_LE(world->GetBroadPhase().GetBufferedPairCount(), world->GetPairCount());
        std::vector<int32_t> contacts;
        for (int i = 0; i < 5; ++i) {
            world->Step(kDt, 8, 3);
            contacts.push_back(world->GetContactCount());
            // Step has to leave the pair buffer empty, or changes would pile up from one step to
            // the next.
            ASSERT_EQ(world->GetBroadPhase().GetBufferedPairCount(), 0);
            ASSERT_LE(world->GetPairCount(), Settings::MaxPairs - 1);
        }
        EXPECT_EQ(contacts, c.contacts);
    }
}

TEST(WorldTest, ABodyBeyondTheWorldGetsNoProxyAndIsFrozenAtItsFirstStep) {
    // Boxes of these bodies' circles sum past the 64-bit range; they wrap into crossed boxes,
    // which the broad phase refuses like any box outside the world.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // For x = kMax - 10 the upper bound adds a radius of 500,000 and wraps to a large negative
    // number, below the lower bound. The last place, x = 200, wraps nothing and is simply outside.
    const Vector2d places[] = {
        {kMax - 10, 0}, {kMin + 10, 0}, {0, kMax - 10}, {0, kMin + 10}, {kMax, kMax}, {200 * kOne, 0},
    };
    for (const Vector2d& p : places) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        auto world = MakeWorld(true, Vector2d::Zero);
        RecordingBoundary boundary;
        world->SetBoundaryListener(&boundary);
        AddCircle(*world, 0, 0, kOne / 2);
        // The fixture is still made and attached; only its proxy is missing, which is why the list
        // is checked for null before the id.
        Body* far = AddCircle(*world, p.x, p.y, kOne / 2);
        ASSERT_NE(far->GetFixtureList(), nullptr);
        EXPECT_EQ(far->GetFixtureList()->GetProxyId(), BroadPhase::Invalid);
        EXPECT_EQ(world->GetProxyCount(), 1);
        world->Step(kDt, 8, 3);
        // Comparing whole vectors checks both that the far body was reported once and that the
        // ball at the origin was not.
        EXPECT_EQ(boundary.violations, std::vector<Body*>{far});
        EXPECT_TRUE(far->IsFrozen());
        EXPECT_EQ(world->GetContactCount(), 0);
    }
}

TEST(WorldTest, AContactPushesAndNeverPulls) {
    // No contact of a settling stack ever reports a negative normal impulse, and a box thrown up
    // from the ground is held back by nothing but gravity.
    auto world = MakeWorld();
    AddStaticBox(*world, 0, -kOne, 10 * kOne, kOne);
    for (int i = 0; i < 4; ++i) {
        // Each box is 1 high and the centres are 1.1 apart, so gaps of 0.1 make the stack drop and
        // settle instead of starting at rest.
        AddBox(*world, 0, kOne / 2 + 15'000 + i * 1'100'000, kOne / 2, kOne / 2);
    }
    struct Negative final : ContactListener {
        void PostSolve(Contact*, const ContactImpulse& impulse) override {
            for (const int64_t n : impulse.normalImpulses) {
                negatives += n < 0 ? 1 : 0;
            }
            ++solved;
        }
        int negatives = 0;
        int solved = 0;
    } negative;
    world->SetContactListener(&negative);
    for (int i = 0; i < 120; ++i) {
        world->Step(kDt, 8, 3);
    }
    // Without this, a listener that was never called would pass the check for negatives too.
    EXPECT_GT(negative.solved, 100);
    EXPECT_EQ(negative.negatives, 0);

    auto lone = MakeWorld();
    AddStaticBox(*lone, 0, -kOne, 10 * kOne, kOne);
    Body* thrown = AddBox(*lone, 0, kOne / 2 + 15'000, kOne / 2, kOne / 2);
    for (int i = 0; i < 20; ++i) {
        lone->Step(kDt, 8, 3);
    }
    // The throw proves something only if a touching contact exists beforehand, since that contact
    // is what could hold the box back.
    ASSERT_EQ(lone->GetContactCount(), 1);
    ASSERT_TRUE(lone->GetContactList()->IsTouching());
    // After one step the speed must be 2,000,000 - 166,660 = 1,833,340 raw; a contact that pulled
    // would leave less.
    thrown->SetLinearVelocity(Vector2d(0, 2 * kOne));
    lone->Step(kDt, 8, 3);
    // Only gravity took its share: FixMul(-10, Dt) = -166,660.
    EXPECT_EQ(thrown->GetLinearVelocity().y, 2 * kOne + FixedMath::FixMul(-10 * kOne, kDt));
}

// Ten boxes and ten balls heaped on a ground and stepped 300 times.
uint64_t TwentyBodyDigest() {
    auto world = MakeWorld();
    AddStaticBox(*world, 0, -kOne, 20 * kOne, kOne);
    for (int i = 0; i < 10; ++i) {
        // i % 5 picks the column and i / 5 the row, while i * 37,000 staggers the heights. Box 7
        // lies in column 2, row 1, at x = 0.2 and y = 1 + 1.2 + 0.259 = 2.459, turned by 0.7
        // radians.
        AddBox(*world, (i % 5) * 1'100'000 - 2 * kOne, kOne + (i / 5) * 1'200'000 + i * 37'000, 400'000, 300'000,
               i * 100'000);
        // The balls start at y = 4 and above, shifted 0.3 sideways, so they fall onto the tilted
        // boxes. Changing any of these numbers changes the digest.
        AddCircle(*world, (i % 5) * 1'000'000 - 2 * kOne + 300'000, 4 * kOne + (i / 5) * 1'100'000, 350'000);
    }
    for (int i = 0; i < 300; ++i) {
        world->Step(kDt, 10, 10);
    }
    return Digest(*world);
}

TEST(WorldTest, TwentyBodyDigestIsTheSameOnEveryRun) {
    // Two runs in one process reveal state carried over from one world to the next; the recorded
    // number below reveals differences between builds, which both runs would share.
    const uint64_t first = TwentyBodyDigest();
    EXPECT_EQ(TwentyBodyDigest(), first);
    // Recorded once; GCC, Clang and the sanitizer build must all reach it.
    EXPECT_EQ(first, 5'228'314'824'229'086'493ULL);
}

}  // namespace
}  // namespace wendle::FixPhy::test

// ContactFilter and DestructionListener: which fixtures collide, and what a body takes along.
#include <any>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "physics/rigid/collision/ContactFilter.h"
#include "physics/rigid/DestructionListener.h"
#include "physics/rigid/Fixture.h"
#include "physics/rigid/joints/DistanceJoint.h"
#include "physics/rigid/RigidScene.h"

namespace wendle::FixPhy::test {
namespace {

// Checks which fixtures may collide, first by asking ContactFilter directly and then by stepping a
// world in which a ball's mask is empty. The last test destroys a jointed body and checks that the
// listener hears of its joint and fixture and that the world's counts drop to match.
TEST(ContactFilterTest, GroupsFirstThenCategoriesAndMasks) {
    struct Case {
        const char* name;
        FilterData a;
        FilterData b;
        bool collide;
    };
    // Each side's category must be in the other's mask: 0x2 and 0x4 accept each other in the
    // fourth case, but in the last 0x2 & 0x1 is 0, and one refusal is enough.
    const Case cases[] = {
        {"defaults", {}, {}, true},
        {"same positive group despite masks", {0x1, 0x0, 3}, {0x1, 0x0, 3}, true},
        {"same negative group", {0x1, 0xFFFF, -2}, {0x1, 0xFFFF, -2}, false},
        {"different groups fall back to masks", {0x2, 0x4, 1}, {0x4, 0x2, 2}, true},
        {"one mask misses", {0x2, 0x4, 0}, {0x4, 0x1, 0}, false},
    };
    auto world = MakeWorld();
    Body* body = world->CreateBody(BodyDef{});
    CircleDef def;
    Fixture* fa = body->CreateFixture(def);
    Fixture* fb = body->CreateFixture(def);
    ContactFilter filter;
    for (const Case& c : cases) {
        fa->SetFilterData(c.a);
        fb->SetFilterData(c.b);
        EXPECT_EQ(filter.ShouldCollide(fa, fb), c.collide) << c.name;
        // Swapping the fixtures must not change the answer.
        EXPECT_EQ(filter.ShouldCollide(fb, fa), c.collide) << c.name;
    }
    fa->SetFilterData({0x2, 0x4, 0});
    fb->SetFilterData({0x4, 0x1, 0});
    EXPECT_TRUE(filter.RayCollide(std::any{}, fb));
    // The ray's user data holds a fixture, whose filter is then applied as in the last case above;
    // empty user data lets the ray hit.
    EXPECT_FALSE(filter.RayCollide(std::any{fa}, fb));
}

TEST(ContactFilterTest, FilteredFixturesMakeNoContact) {
    auto world = MakeWorld();
    AddStaticBox(*world, 0, -kOne, 10 * kOne, kOne);
    Body* ball = AddCircle(*world, 0, kOne / 2, kOne / 2);
    // This is a copy, so the changed mask has to be set back on the fixture.
    FilterData nothing = ball->GetFixtureList()->GetFilterData();
    nothing.MaskBits = 0;  // collides with nothing
    ball->GetFixtureList()->SetFilterData(nothing);
    world->Refilter(ball->GetFixtureList());
    for (int i = 0; i < 60; ++i) {
        world->Step(kDt, 10, 10);
    }
    EXPECT_EQ(world->GetContactCount(), 0);
    // Guards against a zero contact count from a ball that never moved down into the ground.
    EXPECT_LT(ball->GetPosition().y, -kOne);  // fell through the ground
}

class RecordingDestruction final : public DestructionListener {
public:
    void SayGoodbye(Joint* joint) override { joints.push_back(joint); }
    void SayGoodbye(Fixture* fixture) override { fixtures.push_back(fixture); }
    std::vector<Joint*> joints;
    std::vector<Fixture*> fixtures;
};

TEST(ContactFilterTest, DestroyingABodySaysGoodbyeToItsJointsAndFixtures) {
    auto world = MakeWorld();
    RecordingDestruction listener;
    world->SetDestructionListener(&listener);
    Body* body = AddBox(*world, 0, 0, kOne / 2, kOne / 2);
    DistanceJointDef rod;
    rod.Initialize(world->GetGroundBody(), body, Vector2d(0, 3 * kOne), Vector2d::Zero);
    Joint* joint = world->CreateJoint(rod);
    Fixture* fixture = body->GetFixtureList();
    // Taken before the body goes, since its single fixture should account for exactly one proxy.
    const int32_t proxies = world->GetProxyCount();
    world->DestroyBody(body);
    // After DestroyBody the saved pointers are only compared, never followed.
    EXPECT_EQ(listener.joints, std::vector<Joint*>{joint});
    EXPECT_EQ(listener.fixtures, std::vector<Fixture*>{fixture});
    EXPECT_EQ(world->GetJointCount(), 0);
    EXPECT_EQ(world->GetProxyCount(), proxies - 1);
    // The joint also hung on the ground body, which outlives it and must not keep a link to it.
    EXPECT_EQ(world->GetGroundBody()->GetJointList(), nullptr);
}

}  // namespace
}  // namespace wendle::FixPhy::test

// Trigger contacts at the fixed step: enter once to both sides (older collider's object first), stay,
// exit, which pairs count, the same calls in the same order on every run, and handlers that destroy
// or disable colliders while the step sends.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

constexpr double kStep = 0.02;  // one frame is one fixed step

/// Writes every trigger call of its object into a shared transcript, as "object enter other".
class TriggerLog final : public Component, public ITriggerHandler2D {
public:
    std::vector<std::string>* out = nullptr;
    std::function<void(BoxCollider2D&)> onEnter;  ///< run after the enter is written

    void OnTriggerEnter2D(BoxCollider2D& other) override {
        Write("enter", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay2D(BoxCollider2D& other) override { Write("stay", other); }
    void OnTriggerExit2D(BoxCollider2D& other) override { Write("exit", other); }

private:
    void Write(const char* what, const BoxCollider2D& other) {
        out->push_back(GameObject().name() + " " + what + " " + other.GameObject().name());
    }
};

class Physics2DTriggerTest : public ::testing::Test {
protected:
    /// A 1 × 1 box at `at`, a trigger or not, with a body or not.
    BoxCollider2D* MakeBox(const std::string& name, Vector2 at, bool trigger, bool body) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->isTrigger = trigger;
        if (body) {
            auto* b = o->AddComponent<Rigidbody2D>();
            b->gravityScale = 0;
        }
        o->AddComponent<TriggerLog>()->out = &calls_;
        return box;
    }
    void Step(int n = 1) { h_.RunFrames(n, kStep); }

    test::EngineHarness h_;
    std::vector<std::string> calls_;
};

TEST_F(Physics2DTriggerTest, BoxesOverlapByTheirTurnedScaledAndOffsetRectangles) {
    struct Case {
        const char* what;
        Vector2 at;  ///< of the second box; the first is 1 × 1 at the origin
        float turn;  ///< degrees about z, of the second box (and of the first where `bothTurned`)
        Vector2 offset;
        float scale;
        bool bothTurned;
        bool overlap;
    };
    const std::vector<Case> cases = {
        {"side by side with a gap", {1.1F, 0}, 0, {}, 1, false, false},
        {"edges touching", {1, 0}, 0, {}, 1, false, true},
        {"turned, its corner reaches in", {1.1F, 0}, 45, {}, 1, false, true},
        {"turned, its corner stays out", {1.3F, 0}, 45, {}, 1, false, false},
        {"the offset scales with the object", {3, 0}, 0, {-1, 0}, 2, false, true},
        {"the offset turns with the object", {2, 0}, 90, {0, 2}, 1, false, true},
        {"unturned, the same offset misses", {2, 0}, 0, {0, 2}, 1, false, false},
        {"two diamonds whose bounds meet but not their sides", {1, 1}, 45, {}, 1, true, false},
        {"two diamonds side to side", {0.6F, 0.6F}, 45, {}, 1, true, true},
    };
    BoxCollider2D* a = MakeBox("a", {0, 0}, true, false);
    BoxCollider2D* b = MakeBox("b", {0, 0}, true, false);
    for (const Case& c : cases) {
        a->transform().SetEulerAngles({0, 0, c.bothTurned ? c.turn : 0});
        b->transform().SetPosition({c.at.x, c.at.y, 0});
        b->transform().SetEulerAngles({0, 0, c.turn});
        b->transform().SetLocalScale({c.scale, c.scale, 1});
        b->offset = c.offset;
        EXPECT_EQ(a->Overlaps(*b), c.overlap) << c.what;
        EXPECT_EQ(b->Overlaps(*a), c.overlap) << c.what;
    }
}

TEST_F(Physics2DTriggerTest, ABodyMovingThroughATriggerEntersStaysAndLeavesOnceOnBothSides) {
    Physics2D::SetGravity({0, 0});
    MakeBox("enemy", {0, 2}, true, false);
    BoxCollider2D* bullet = MakeBox("bullet", {0, 0}, false, true);
    bullet->GetComponent<Rigidbody2D>()->velocity = {0, 25};  // 0.5 a step
    Step();                                                   // y 0.5: the boxes (1 high, 2 apart) do not meet yet
    EXPECT_TRUE(calls_.empty());
    Step();  // y 1: the edges touch
    EXPECT_EQ(calls_, (std::vector<std::string>{"enemy enter bullet", "bullet enter enemy"}));
    calls_.clear();
    Step(3);  // y 1.5 .. 2.5
    EXPECT_EQ(calls_, (std::vector<std::string>{"enemy stay bullet", "bullet stay enemy", "enemy stay bullet",
                                                "bullet stay enemy", "enemy stay bullet", "bullet stay enemy"}));
    calls_.clear();
    Step(2);  // y 3: touching again; y 3.5: gone
    EXPECT_EQ(calls_, (std::vector<std::string>{"enemy stay bullet", "bullet stay enemy", "enemy exit bullet",
                                                "bullet exit enemy"}));
    calls_.clear();
    Step(3);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(Physics2DTriggerTest, OnlyPairsWithATriggerAndABodyOfTheirOwnMeet) {
    struct Case {
        const char* what;
        bool aTrigger, aBody, bTrigger, bBody;
        bool meet;
    };
    const std::vector<Case> cases = {
        {"a trigger and a body", true, false, false, true, true},
        {"both triggers, one body", true, true, true, false, true},
        {"both with bodies", true, true, false, true, true},
        {"no trigger", false, true, false, true, false},
        {"no body", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls_.clear();
        BoxCollider2D* a = MakeBox("a", {0, 0}, c.aTrigger, c.aBody);
        BoxCollider2D* b = MakeBox("b", {0.5F, 0.5F}, c.bTrigger, c.bBody);
        Step();
        EXPECT_EQ(calls_.size(), c.meet ? 2U : 0U);
        DestroyImmediate(&a->GameObject());
        DestroyImmediate(&b->GameObject());
    }
}

TEST_F(Physics2DTriggerTest, CollidersOfOneBodyDoNotMeetButAChildsColliderMeetsOthersForItsParentsBody) {
    BoxCollider2D* parent = MakeBox("parent", {0, 0}, true, true);
    BoxCollider2D* child = MakeBox("child", {0, 0}, true, false);
    child->GameObject().SetParent(&parent->GameObject());
    Step();
    EXPECT_TRUE(calls_.empty());  // the child's box belongs to the parent's body
    MakeBox("other", {0.5F, 0}, true, false);
    Step();
    EXPECT_EQ(calls_, (std::vector<std::string>{"parent enter other", "other enter parent", "child enter other",
                                                "other enter child"}));
}

TEST_F(Physics2DTriggerTest, TheSameSceneGivesTheSameCallsInTheOrderItsCollidersWereEnabled) {
    const auto run = [this] {
        calls_.clear();
        Physics2D::SetGravity({0, 5});
        // A column of gates and a row of bullets rising through them; one gate enabled late.
        for (int i = 0; i < 4; ++i) {
            MakeBox("gate" + std::to_string(i), {static_cast<float>(i) * 0.6F, 1.5F}, true, false);
        }
        BoxCollider2D* late = MakeBox("late", {0.9F, 1.5F}, true, false);
        late->SetEnabled(false);
        for (int i = 0; i < 3; ++i) {
            BoxCollider2D* b = MakeBox("bullet" + std::to_string(i), {static_cast<float>(i) * 0.7F, 0}, false, true);
            b->GetComponent<Rigidbody2D>()->gravityScale = 1.0F + static_cast<float>(i);
        }
        late->SetEnabled(true);
        Step(40);
        return calls_;
    };
    const std::vector<std::string> first = run();
    h_.Restart();
    const std::vector<std::string> second = run();
    EXPECT_EQ(first, second);
    ASSERT_GE(first.size(), 4U);
    // Each pair's two calls come together, the older collider's object told first: the gates were
    // enabled before the bullets, and "late" after them (gates and "late" have no body: no pair).
    size_t lateCalls = 0;
    for (size_t i = 0; i + 1 < first.size(); i += 2) {
        const std::string& older = first[i];
        const std::string& newer = first[i + 1];
        if (older.rfind("gate", 0) == 0) {
            EXPECT_EQ(newer.rfind("bullet", 0), 0U) << newer;
        } else {
            ++lateCalls;
            EXPECT_EQ(older.rfind("bullet", 0), 0U) << older;
            EXPECT_EQ(older.substr(older.size() - 5), " late") << older;
            EXPECT_EQ(newer.rfind("late", 0), 0U) << newer;
        }
    }
    EXPECT_GT(lateCalls, 0U);
}

TEST_F(Physics2DTriggerTest, AHandlerDestroyingAnObjectMidStepStopsItsCallsAndItsPartnersGetNoExit) {
    Physics2D::SetGravity({0, 0});
    BoxCollider2D* a = MakeBox("a", {0, 0}, true, true);
    MakeBox("b", {0.5F, 0}, true, false);
    BoxCollider2D* c = MakeBox("c", {-0.5F, 0}, true, false);
    // a meets b, then c: a's enter with b destroys c at once, so the later pair sends nothing.
    SceneObject* cObject = &c->GameObject();
    a->GetComponent<TriggerLog>()->onEnter = [cObject](BoxCollider2D& other) {
        if (other.GameObject().name() == "b") {
            DestroyImmediate(cObject);
        }
    };
    Step();
    EXPECT_EQ(calls_, (std::vector<std::string>{"a enter b", "b enter a"}));
    calls_.clear();
    // b's own handler destroys a: a keeps nothing, b gets no exit for it.
    SceneObject* aObject = &a->GameObject();
    a->GetComponent<TriggerLog>()->onEnter = nullptr;
    BoxCollider2D* d = MakeBox("d", {0, 0.5F}, true, false);
    d->GetComponent<TriggerLog>()->onEnter = [aObject](BoxCollider2D&) { DestroyImmediate(aObject); };
    Step();
    EXPECT_EQ(calls_, (std::vector<std::string>{"a stay b", "b stay a", "a enter d", "d enter a"}));
    calls_.clear();
    Step(2);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(Physics2DTriggerTest, AnObjectHiddenMidStepGetsNoMoreCallsAndEveryContactItEnteredExitsNextStep) {
    Physics2D::SetGravity({0, 0});
    BoxCollider2D* a = MakeBox("a", {0, 0}, true, true);
    MakeBox("b", {0.5F, 0}, true, false);
    MakeBox("c", {-0.5F, 0}, true, false);
    Step();
    calls_.clear();
    // During a's stay with b, a hides itself (as a bullet going back to its pool does).
    struct Hider final : public Component, public ITriggerHandler2D {
        void OnTriggerStay2D(BoxCollider2D&) override { GameObject().SetActive(false); }
    };
    a->GameObject().AddComponent<Hider>();
    Step();
    // a's log comes before its hider, then b is not told, nor is the pair with c.
    EXPECT_EQ(calls_, (std::vector<std::string>{"a stay b"}));
    calls_.clear();
    Step();
    EXPECT_EQ(calls_, (std::vector<std::string>{"b exit a", "c exit a"}));  // both had entered
    calls_.clear();
    a->GameObject().SetActive(true);
    Step();
    EXPECT_EQ(calls_, (std::vector<std::string>{"b enter a", "a enter b", "c enter a", "a enter c"}));
}

}  // namespace
}  // namespace eng

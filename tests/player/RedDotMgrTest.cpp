// The badge store: the cap, the ancestor events, the unlocked-subtree totals, click times and server notices.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/LoginFanOut.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/ports/FakeFunctionTree.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Tree = FakeFunctionTree;

using Tap = EventTap<CEvent::RedDotRefresh, CEvent::RedDotNetRefresh>;

class RedDotMgrTest : public ::testing::Test {
protected:
    // The tree is installed before the store is first used. The fixture keeps its own pointer to
    // it, so a test can change the nodes or the version later and the store meets the change at
    // its next question.
    RedDotMgrTest() {
        FunctionMgrPort::Install(tree);
        mgr = RedDotMgr::Instance();
    }
    // Declared before the harness, so the zone is set first and restored last. The day badge
    // compares local days, and its cases hold only in a known zone.
    eng::test::ScopedTimeZone zone{"UTC"};
    eng::test::EngineHarness h;
    std::shared_ptr<Tree> tree = std::make_shared<Tree>();
    RedDotMgr* mgr = nullptr;
};

// Turns the refresh notices into plain pairs in their order of arrival, so a whole walk can be
// compared in one go. The tap's net notices are left out.
std::vector<std::pair<int32_t, std::string>> Refreshes(const Tap& tap) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const auto& e : tap.Of<CEvent::RedDotRefresh>()) {
        out.emplace_back(e.funcID, e.redDotKey);
    }
    return out;
}

TEST_F(RedDotMgrTest, WritesAreCappedAtOneHundredAndKeepNegatives) {
    // The cap works on the top only: 250 is stored as 100, while -3 stays -3. All cases write the
    // same key, so they also show that a write replaces the count and does not add to it.
    const struct {
        int32_t written;
        int32_t read;
    } cases[] = {{250, 100}, {100, 100}, {99, 99}, {-3, -3}, {0, 0}};
    for (const auto& c : cases) {
        mgr->UpdateRedDotInfo(5, "k", c.written);
        EXPECT_EQ(mgr->GetCountFromType(5, "k"), c.read) << c.written;
    }
    // A key never written and a function never written both read as 0, not as an error.
    EXPECT_EQ(mgr->GetCountFromType(5, "other"), 0);
    EXPECT_EQ(mgr->GetCountFromType(6, "k"), 0);
}

TEST_F(RedDotMgrTest, AWriteAnnouncesTheFunctionThenEachAncestor) {
    // A node reads as its id, then its parent and whether it is unlocked; the parent 0 ends the
    // chain. Here 10 lies under 20, and 20 under 30.
    tree->nodes = {{30, {0, true}}, {20, {30, true}}, {10, {20, true}}};
    Tap tap;
    mgr->UpdateRedDotInfo(10, "K", 1);
    using P = std::pair<int32_t, std::string>;
    // The written function is announced with its key, the ancestors from the nearest upwards with
    // an empty key, since it is their total that changed and no key of their own.
    EXPECT_EQ(Refreshes(tap), (std::vector<P>{{10, "K"}, {20, ""}, {30, ""}}));
    EXPECT_EQ(mgr->GetCountFromType(20, "base"), 0);  // the parents' counts stay
}

TEST_F(RedDotMgrTest, TotalsSumAllKeysAndTheUnlockedChildren) {
    tree->nodes = {{1, {0, true}}, {2, {1, true}}, {3, {1, true}}, {4, {1, false}}};
    mgr->SetCountFromType(1, 1);
    mgr->UpdateRedDotInfo(2, "a", 2);
    mgr->UpdateRedDotInfo(3, "base", 1);
    mgr->UpdateRedDotInfo(3, "net", 2);
    mgr->SetCountFromType(4, 4);
    // The empty key asks for the total: 1 of its own, 2 from function 2 and 1 + 2 from function 3
    // make 6. Function 4 is locked, so its 4 is left out.
    EXPECT_EQ(mgr->GetCountFromType(1, ""), 6);
    EXPECT_EQ(mgr->GetCountFromType(1, "base"), 1);
    // A function without data adds nothing below it.
    mgr->UpdateRedDotInfo(99, "x", 3);
    EXPECT_EQ(mgr->GetCountFromType(99, ""), 3);
    // Rewrites, a capped write, negatives and clears move the totals by what each key holds now.
    struct Write {
        int32_t func;
        const char* key;
        int32_t count;
        int32_t total;  // of function 1 afterwards
    };
    // The total starts at 6. "net" going from 2 to 5 gives 9; "a" going from 2 to the capped 100
    // gives 107; -3 gives 104; the locked function 4 changes nothing; "a" back at 0 gives 4; the
    // function's own count at 0 gives 3.
    for (const Write& w : {Write{3, "net", 5, 9}, Write{2, "a", 250, 107}, Write{2, "b", -3, 104},
                           Write{4, "base", 0, 104}, Write{2, "a", 0, 4}, Write{1, "base", 0, 3}}) {
        mgr->UpdateRedDotInfo(w.func, w.key, w.count);
        EXPECT_EQ(mgr->GetCountFromType(1, ""), w.total) << w.func << " " << w.key << " " << w.count;
    }
    mgr->ClearRedDotInfo(3);
    // Clearing function 3 takes away its 1 + 5, so 3 becomes -3. That is the "b" of function 2,
    // still stored; a total is not raised to zero.
    EXPECT_EQ(mgr->GetCountFromType(1, ""), -3);
    EXPECT_EQ(mgr->GetCountFromType(3, ""), 0);
}

TEST_F(RedDotMgrTest, AddCountAddsTheWholeTotalUnderTheKey) {
    tree->nodes = {{7, {0, true}}};
    mgr->SetCountFromType(7, 2);
    mgr->UpdateRedDotInfo(7, "net", 1);
    // What is added to is the total over all keys, not the count of the key named: 2 + 1 is 3,
    // plus 1 is 4, and that goes under "base", which held 2.
    mgr->AddCountFromType(7, 1, "base");
    EXPECT_EQ(mgr->GetCountFromType(7, "base"), 4);
}

TEST_F(RedDotMgrTest, ACyclicTreeEndsBothWalks) {
    // Each function is the other's parent, so neither the walk up for the notices nor the walk
    // down for the total meets an end of its own.
    tree->nodes = {{1, {2, true}}, {2, {1, true}}};
    mgr->SetCountFromType(1, 1);
    mgr->SetCountFromType(2, 2);
    Tap tap;
    mgr->UpdateRedDotInfo(1, "k", 1);
    using P = std::pair<int32_t, std::string>;
    // The walk up stops on coming back to the function it started from, so 1 is announced once.
    EXPECT_EQ(Refreshes(tap), (std::vector<P>{{1, "k"}, {2, ""}}));
    // Function 1 holds 1 under "base" and 1 under "k", and its child adds 2. The child's own child
    // is function 1 again, which must not be counted a second time.
    EXPECT_EQ(mgr->GetCountFromType(1, ""), 4);
}

TEST_F(RedDotMgrTest, AWriteFromARefreshHandlerLeavesTheOuterWalkWhole) {
    tree->nodes = {{30, {0, true}}, {20, {30, true}}, {10, {20, true}}, {11, {20, true}}};
    Tap tap;  // subscribed first, so it sees each notice before the handler below writes
    CEventOwner owner;
    // The handler runs inside the outer write and writes itself, so this flag keeps it to a single
    // nested write.
    bool wrote = false;
    CEventManager::RegEventHandler<CEvent::RedDotRefresh>(
        &owner, [&](const EventSender&, const CEvent::RedDotRefresh& e) {
            if (e.funcID == 10 && !wrote) {
                wrote = true;
                mgr->UpdateRedDotInfo(11, "z", 1);  // a sibling's badge, written mid-walk
            }
        });
    eng::test::LogCapture log;
    mgr->UpdateRedDotInfo(10, "K", 1);
    // The handler refers to locals of this test, so it is taken off the bus before they go.
    CEventManager::UnregEventHandler(&owner);
    using P = std::pair<int32_t, std::string>;
    // The nested walk for 11 runs to its end, through 20 and 30, before the outer one goes on. The
    // outer walk then still announces 20 and 30 itself, so both appear twice.
    EXPECT_EQ(Refreshes(tap), (std::vector<P>{{10, "K"}, {11, "z"}, {20, ""}, {30, ""}, {20, ""}, {30, ""}}));
    // Two walks under way pass the same ancestors. If they shared their record of visited
    // functions, the outer one would take 20 for a cycle and log an error.
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u) << "no loop";
}

TEST_F(RedDotMgrTest, ABadgeHearsEveryNoticeOfItsFunctionWhoeverSendsIt) {
    tree->nodes = {{30, {0, true}}, {20, {30, true}}, {10, {20, true}}};
    using P = std::pair<int32_t, std::string>;
    std::vector<P> atParent;
    std::vector<P> atLeaf;
    eng::Subscription parent = mgr->ListenFunc(
        20, [&](const EventSender&, const CEvent::RedDotRefresh& e) { atParent.emplace_back(e.funcID, e.redDotKey); });
    eng::Subscription leaf = mgr->ListenFunc(
        10, [&](const EventSender&, const CEvent::RedDotRefresh& e) { atLeaf.emplace_back(e.funcID, e.redDotKey); });
    // With no bus listener the store must still bring the ancestor notice to the badge of 20.
    mgr->UpdateRedDotInfo(10, "K", 1);  // nobody else listens on the bus
    Tap tap;
    mgr->UpdateRedDotInfo(20, "base", 2);
    // Fired straight on the bus, so it reaches the badges of 20 too, but the store adds no notice
    // for the ancestor 30.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::RedDotRefresh(20, "x"));  // a notice not from the store
    EXPECT_EQ(atLeaf, (std::vector<P>{{10, "K"}}));
    EXPECT_EQ(atParent, (std::vector<P>{{20, ""}, {20, "base"}, {20, "x"}})) << "each once";
    // The tap was made after the first write, so its list starts with the second. The notice for
    // 30 comes from that write alone.
    EXPECT_EQ(Refreshes(tap), (std::vector<P>{{20, "base"}, {30, ""}, {20, "x"}})) << "the bus still hears the store";
    leaf.Reset();
    mgr->UpdateRedDotInfo(10, "K", 2);
    EXPECT_EQ(atLeaf.size(), 1u) << "a dropped handle hears nothing";
}

TEST_F(RedDotMgrTest, BadgesMayComeAndGoWhileANoticeIsHandedOut) {
    tree->nodes = {{7, {0, true}}};
    std::vector<std::string> heard;
    // Declared ahead of the handlers because the first handler reaches all of them by reference,
    // the third even before it has been filled.
    eng::Subscription first;
    eng::Subscription second;
    eng::Subscription third;
    first = mgr->ListenFunc(7, [&](const EventSender&, const CEvent::RedDotRefresh&) {
        heard.emplace_back("first");
        first.Reset();   // itself, while running
        second.Reset();  // one not yet called
        third =
            mgr->ListenFunc(7, [&](const EventSender&, const CEvent::RedDotRefresh&) { heard.emplace_back("third"); });
    });
    second =
        mgr->ListenFunc(7, [&](const EventSender&, const CEvent::RedDotRefresh&) { heard.emplace_back("second"); });
    mgr->SetCountFromType(7, 1);
    // The second was dropped before its turn and so is not called, although it was listening when
    // the notice began. The third was added at the end of the list and is still reached by the
    // same notice.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"})) << "one added meanwhile hears the rest";
    mgr->SetCountFromType(7, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_FALSE(first.Active());
    EXPECT_TRUE(third.Active());
}

TEST_F(RedDotMgrTest, AKnownParentChainCountsUntilTheTreeTellsOfAChange) {
    tree->nodes = {{30, {0, true}}, {20, {30, true}}, {10, {20, true}}, {40, {0, true}}};
    tree->version = 1;
    Tap tap;
    mgr->UpdateRedDotInfo(10, "K", 1);
    // The store may keep the parent chain as long as the version stands still, so the second write
    // must still go to 20 and 30. A tree that changes its nodes without a new version is not
    // noticed.
    tree->nodes[10].first = 40;  // moved, but the tree still says version 1
    mgr->UpdateRedDotInfo(10, "K", 2);
    // The new version makes the store ask again: the third write finds 40 above 10 and leaves 20
    // and 30 alone.
    tree->version = 2;
    mgr->UpdateRedDotInfo(10, "K", 3);
    using P = std::pair<int32_t, std::string>;
    EXPECT_EQ(Refreshes(tap),
              (std::vector<P>{{10, "K"}, {20, ""}, {30, ""}, {10, "K"}, {20, ""}, {30, ""}, {10, "K"}, {40, ""}}));
    // Another tree is asked afresh, whatever version it tells.
    auto other = std::make_shared<Tree>();
    other->nodes = {{10, {50, true}}, {50, {0, true}}};
    // The same version as the tree before, but another parent for 10. What is kept must therefore
    // be tied to the tree as well as to its version, or the notice would go to 40 instead of 50.
    other->version = 2;
    FunctionMgrPort::Install(other);
    Tap after;
    mgr->UpdateRedDotInfo(10, "K", 4);
    EXPECT_EQ(Refreshes(after), (std::vector<P>{{10, "K"}, {50, ""}}));
}

// Chains of every depth a write's walk handles differently (the kept nearest ancestors, a deeper chain, a chain
// deeper than the walk's own room), each written twice so the second walk goes over the kept chain.
TEST_F(RedDotMgrTest, AKeptChainOfAnyDepthAnnouncesEveryAncestorInOrder) {
    using P = std::pair<int32_t, std::string>;
    for (int32_t depth : {0, 1, 2, 3, 5, 16, 17, 24}) {
        SCOPED_TRACE(depth);
        // Every depth gets ids of its own, the parents being leaf * 100 + level: for depth 2 the
        // leaf 1002 has 100201 and then 100202 above it. So no count or chain of one round can
        // show up in another.
        const int32_t leaf = 1000 + depth;
        tree->nodes.clear();
        // A new version for each round, since the nodes have been replaced and what was kept for
        // the old ones must not be used.
        tree->version = 100 + depth;
        std::vector<P> once = {{leaf, "k"}};
        int32_t at = leaf;
        for (int32_t level = 1; level <= depth; ++level) {
            const int32_t parent = leaf * 100 + level;
            tree->nodes[at] = {parent, true};
            once.emplace_back(parent, "");
            at = parent;
        }
        // The last function reached becomes the top. At depth 0 that is the leaf itself, and only
        // its own notice is expected.
        tree->nodes[at] = {0, true};
        Tap tap;
        mgr->UpdateRedDotInfo(leaf, "k", 1);
        mgr->UpdateRedDotInfo(leaf, "k", 2);
        std::vector<P> twice = once;
        twice.insert(twice.end(), once.begin(), once.end());
        EXPECT_EQ(Refreshes(tap), twice);
        // The second write replaced the first, so the total is 2 and not 3. With every function
        // unlocked, it is carried down to the leaf through each level.
        EXPECT_EQ(mgr->GetCountFromType(at, ""), 2) << "the top of the chain totals the leaf";
    }
}

TEST_F(RedDotMgrTest, AKeptChainOfACyclicTreeEndsAndIsLoggedOnce) {
    // The cycle lies above the written function: 1 leads to 2, 2 to 3 and 3 back to 2. Looking
    // only for a return to the start would never end this walk.
    tree->nodes = {{1, {2, true}}, {2, {3, true}}, {3, {2, true}}};
    tree->version = 7;
    eng::test::LogCapture log;
    Tap tap;
    mgr->UpdateRedDotInfo(1, "k", 1);
    mgr->UpdateRedDotInfo(1, "k", 2);
    using P = std::pair<int32_t, std::string>;
    EXPECT_EQ(Refreshes(tap), (std::vector<P>{{1, "k"}, {2, ""}, {3, ""}, {1, "k"}, {2, ""}, {3, ""}}));
    // The second write goes over the kept chain, which already ends before the repeat, so it has
    // no cycle to report again.
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
}

// Functions whose notices share one quick-reject slot of the badge hub (ids equal modulo 1024, a negative one too):
// every way a slot's badges come and go must leave each notice reaching exactly the badges of its own function.
TEST_F(RedDotMgrTest, ANoticeReachesExactlyTheBadgesOfItsFunctionHoweverBadgesComeAndGo) {
    // One action of a case. The steps run in order on the same store, and only a write checks
    // anything: the exact list of badges that heard it.
    struct Step {
        enum Kind { Listen, ListenDroppingItself, Drop, Write } kind;
        std::string badge;               // Listen*, Drop
        int32_t func;                    // Listen*, Write
        std::vector<std::string> heard;  // Write: the badges that hear it, in order
    };
    using S = Step;
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The ids differ by multiples of 1024 so that they fall into one slot: 1029 is 5 + 1024, 2053
    // is 5 + 2 * 1024 and -1019 is 5 - 1024. The `%` of C++ keeps the sign of a negative number,
    // so such an id needs care when it is turned into a slot.
    const std::vector<Case> cases = {
        {"two functions of one slot",
         {{S::Listen, "a", 5, {}}, {S::Listen, "b", 1029, {}}, {S::Write, "", 1029, {"b"}}, {S::Write, "", 5, {"a"}}}},
        {"one of two dropped",
         {{S::Listen, "a", 5, {}},
          {S::Listen, "b", 1029, {}},
          {S::Drop, "b", 0, {}},
          {S::Write, "", 5, {"a"}},
          {S::Write, "", 1029, {}}}},
        {"the last dropped, then another of the slot",
         {{S::Listen, "a", 5, {}},
          {S::Drop, "a", 0, {}},
          {S::Write, "", 5, {}},
          {S::Listen, "c", 2053, {}},
          {S::Write, "", 2053, {"c"}},
          {S::Write, "", 5, {}}}},
        {"dropped while hearing, the other of the slot stays",
         {{S::ListenDroppingItself, "a", 5, {}},
          {S::Listen, "b", 1029, {}},
          {S::Write, "", 5, {"a"}},
          {S::Write, "", 5, {}},
          {S::Write, "", 1029, {"b"}}}},
        {"dropped while hearing, the same function again",
         {{S::ListenDroppingItself, "a", 5, {}},
          {S::Write, "", 5, {"a"}},
          {S::Listen, "a2", 5, {}},
          {S::Write, "", 5, {"a2"}}}},
        {"a negative function", {{S::Listen, "n", -1019, {}}, {S::Write, "", 5, {}}, {S::Write, "", -1019, {"n"}}}},
        {"two badges of one function, one dropped",
         {{S::Listen, "a", 5, {}},
          {S::Listen, "b", 5, {}},
          {S::Write, "", 5, {"a", "b"}},
          {S::Drop, "a", 0, {}},
          {S::Write, "", 5, {"b"}}}},
        {"the oldest of three dropped, the others keep their order and a new one comes last",
         {{S::Listen, "a", 5, {}},
          {S::Listen, "b", 5, {}},
          {S::Listen, "c", 5, {}},
          {S::Drop, "a", 0, {}},
          {S::Write, "", 5, {"b", "c"}},
          {S::Listen, "d", 5, {}},
          {S::Write, "", 5, {"b", "c", "d"}},
          {S::Drop, "c", 0, {}},
          {S::Write, "", 5, {"b", "d"}}}},
        {"the oldest dropped while hearing, with others after it",
         {{S::ListenDroppingItself, "a", 5, {}},
          {S::Listen, "b", 5, {}},
          {S::Listen, "c", 5, {}},
          {S::Write, "", 5, {"a", "b", "c"}},
          {S::Write, "", 5, {"b", "c"}},
          {S::Listen, "d", 5, {}},
          {S::Write, "", 5, {"b", "c", "d"}}}},
        {"every badge dropped, then two more",
         {{S::Listen, "a", 5, {}},
          {S::Listen, "b", 5, {}},
          {S::Drop, "a", 0, {}},
          {S::Drop, "b", 0, {}},
          {S::Write, "", 5, {}},
          {S::Listen, "c", 5, {}},
          {S::Listen, "e", 5, {}},
          {S::Write, "", 5, {"c", "e"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the badges of one case are dropped at its end and cannot
        // hear the writes of the next.
        std::map<std::string, eng::Subscription> subs;
        std::vector<std::string> heard;
        // Raised with each write, so no write within a case repeats the count before it.
        int32_t count = 0;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case S::Listen:
                case S::ListenDroppingItself: {
                    // These two are captured by value because they end with this block, long
                    // before a write calls the handler. `subs` and `heard` last for the whole case
                    // and are taken by reference.
                    const bool dropSelf = step.kind == S::ListenDroppingItself;
                    const std::string badge = step.badge;
                    subs[badge] = mgr->ListenFunc(
                        step.func, [&, badge, dropSelf](const EventSender&, const CEvent::RedDotRefresh&) {
                            heard.push_back(badge);
                            if (dropSelf) {
                                // Drops the handle from inside its own call. The map entry stays,
                                // only without a live subscription behind it.
                                subs[badge].Reset();
                            }
                        });
                    break;
                }
                case S::Drop:
                    subs[step.badge].Reset();
                    break;
                case S::Write:
                    // Cleared before each write, so the list holds the badges of this notice
                    // alone, and an expected empty list really means that nobody heard it.
                    heard.clear();
                    mgr->UpdateRedDotInfo(step.func, "k", ++count);
                    EXPECT_EQ(heard, step.heard) << "write to " << step.func;
                    break;
            }
        }
    }
}

// Whether a function is known to the tree is kept while the tree tells the same version, and learnt afresh on every
// change that may alter it: a new version, another tree, the store's reset, or a tree that tells no version at all.
TEST_F(RedDotMgrTest, WhatIsKnownOfAFunctionFollowsTheTreesVersion) {
    // Both counts are written while the tree knows neither function. Counts do not depend on the
    // tree; only adding up the children does.
    mgr->UpdateRedDotInfo(7, "base", 1);
    mgr->UpdateRedDotInfo(8, "base", 2);
    const auto total = [&] { return mgr->GetCountFromType(7, ""); };  // with child 8 only once 7 is known
    // Each step works on what the steps before it left behind, so their order matters.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool known;
        int32_t total;
    };
    std::shared_ptr<Tree> other;
    const std::vector<Step> steps = {
        {"no version, unknown", [] {}, false, 1},
        {"no version, added: at once",
         [&] {
             // Once 7 is known, its total takes in the child: 1 + 2 = 3.
             tree->nodes = {{7, {0, true}}, {8, {7, true}}};
         },
         true, 3},
        {"no version, removed: at once",
         [&] {
             // Function 8 still names 7 as its parent, but 7 itself has no data any more, so the
             // total is its own count of 1.
             tree->nodes = {{8, {7, true}}};
         },
         false, 1},
        {"version 1, unknown", [&] { tree->version = 1; }, false, 1},
        {"version 1 kept, added",
         [&] {
             // The answer "unknown" has been kept for version 1, so the added function does not
             // show until the version moves.
             tree->nodes[7] = {0, true};
         },
         false, 1},
        {"version 2", [&] { tree->version = 2; }, true, 3},
        {"version 2 kept, removed", [&] { tree->nodes.erase(7); }, true, 3},
        {"version 3", [&] { tree->version = 3; }, false, 1},
        {"the store reset, counts written again",
         [&] {
             // The version stays at 3, under which 7 was learnt as unknown. The reset has to
             // forget that answer too, not only the counts; these are written again because the
             // reset empties them.
             tree->nodes[7] = {0, true};
             mgr->InitConfig();
             mgr->UpdateRedDotInfo(7, "base", 1);
             mgr->UpdateRedDotInfo(8, "base", 2);
         },
         true, 3},
        {"another tree of the same version",
         [&] {
             // This tree knows only 8 and tells the same version 3, so keeping the old answer on
             // the version alone would give 3 instead of 1.
             other = std::make_shared<Tree>();
             other->nodes = {{8, {7, true}}};
             other->version = 3;
             FunctionMgrPort::Install(other);
         },
         false, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Looked up in every step, because the last one installs another tree.
        FunctionMgrPort& functions = *FunctionMgrPort::Current();
        EXPECT_EQ(mgr->IsKnownFunc(functions, 7), step.known);
        EXPECT_EQ(total(), step.total);
    }
}

// The store keeps the function and the key it met last, and the children it learnt of each function: every write,
// reset and change of the tree must show through them at once.
TEST_F(RedDotMgrTest, KeptLookUpsNeverShowAStaleCount) {
    tree->nodes = {{5, {0, true}}, {6, {5, true}}};
    tree->version = 1;
    struct Read {
        int32_t func;
        const char* key;
        int32_t count;
    };
    // A change and the reads that must be right straight after it. The steps build on one another,
    // and the reads move between keys and functions so that the look-up kept last is often not the
    // one asked for.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<Read> reads;
    };
    // Up to the reset, the totals of 5 are 1 + 2 = 3, then 7 + 2 = 9, then 12 with the 3 of its
    // child 6.
    const std::vector<Step> steps = {
        {"a first count", [&] { mgr->UpdateRedDotInfo(5, "a", 1); }, {{5, "a", 1}, {5, "b", 0}, {6, "a", 0}}},
        {"another key of the function",
         [&] { mgr->UpdateRedDotInfo(5, "b", 2); },
         {{5, "b", 2}, {5, "a", 1}, {5, "", 3}}},
        {"the same key again", [&] { mgr->UpdateRedDotInfo(5, "a", 7); }, {{5, "a", 7}, {5, "", 9}}},
        {"another function", [&] { mgr->UpdateRedDotInfo(6, "a", 3); }, {{6, "a", 3}, {5, "a", 7}, {5, "", 12}}},
        {"the store reset", [&] { mgr->InitConfig(); }, {{5, "a", 0}, {6, "a", 0}, {5, "", 0}, {6, "", 0}}},
        {"written again after the reset",
         [&] { mgr->UpdateRedDotInfo(5, "a", 4); },
         {{5, "a", 4}, {5, "b", 0}, {5, "", 4}}},
        {"the child locked: counted at once, the tree's version alike",
         [&] {
             // Locking takes the child's 5 out of the parent's total, which leaves 4, though the
             // version is still 1: the lock state is read each time and not kept. The child's own
             // total is not touched by its lock.
             mgr->UpdateRedDotInfo(6, "a", 5);
             tree->nodes[6].second = false;
         },
         {{5, "", 4}, {6, "", 5}}},
        {"the child moved away, unlocked, under the same version: the kept tree holds, the unlock counts",
         [&] {
             // Two changes under one version with different effects: the kept list still has 6
             // below 5, while the unlock is seen at once, so the total is 4 + 5 = 9.
             tree->nodes[6] = {0, true};
         },
         {{5, "", 9}}},
        {"a new version", [&] { tree->version = 2; }, {{5, "", 4}, {6, "", 5}}},
        {"moved back, new version",
         [&] {
             tree->nodes[6] = {5, true};
             tree->version = 3;
         },
         {{5, "", 9}}},
        {"a tree without versions is asked every time",
         [&] {
             // With no version there is nothing to tie a kept list to, so the removed child is
             // missed at once. Its count stays in the store and still reads 5.
             tree->version.reset();
             tree->nodes.erase(6);
         },
         {{5, "", 4}, {6, "", 5}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        for (const Read& read : step.reads) {
            EXPECT_EQ(mgr->GetCountFromType(read.func, read.key), read.count) << read.func << " '" << read.key << "'";
        }
    }
    // After the reset only the keys written since are cleared, each with its notice.
    Tap tap;
    // Before the reset function 5 also had a key "b". A notice for it here would mean that the
    // reset had only zeroed the old keys and not dropped them.
    mgr->ClearRedDotInfo(5);
    using P = std::pair<int32_t, std::string>;
    EXPECT_EQ(Refreshes(tap), (std::vector<P>{{5, "a"}}));
}

TEST_F(RedDotMgrTest, AnAncestorsBadgeHearsThroughTheKeptChainUntilTheTreeChanges) {
    tree->nodes = {{30, {0, true}}, {20, {30, true}}, {10, {20, true}}, {40, {0, true}}};
    tree->version = 1;
    using P = std::pair<int32_t, std::string>;
    // Declared before the subscriptions, so it outlives the handlers that write into it.
    std::map<int32_t, std::vector<P>> heard;
    std::vector<eng::Subscription> subs;
    for (int32_t func : {10, 20, 30, 40}) {
        subs.push_back(mgr->ListenFunc(func, [&heard, func](const EventSender&, const CEvent::RedDotRefresh& e) {
            heard[func].emplace_back(e.funcID, e.redDotKey);
        }));
    }
    mgr->UpdateRedDotInfo(10, "K", 1);
    // The parent and the version change together. The next write must reach the badge of 40, and
    // those of 20 and 30 must hear nothing more.
    tree->nodes[10].first = 40;
    tree->version = 2;
    mgr->UpdateRedDotInfo(10, "K", 2);
    EXPECT_EQ(heard[10], (std::vector<P>{{10, "K"}, {10, "K"}}));
    EXPECT_EQ(heard[20], (std::vector<P>{{20, ""}}));
    EXPECT_EQ(heard[30], (std::vector<P>{{30, ""}}));
    EXPECT_EQ(heard[40], (std::vector<P>{{40, ""}}));
}

// A write whose ancestors show no badge, with nobody else listening, sends them nothing; what it learnt of that must
// give way to a badge shown later, a listener on the bus and a change of the tree.
TEST_F(RedDotMgrTest, AncestorsFoundQuietHearAgainOnceAnybodyListens) {
    tree->nodes = {{30, {0, true}}, {20, {30, true}}, {10, {20, true}}, {40, {0, true}}};
    tree->version = 1;
    using P = std::pair<int32_t, std::string>;
    std::map<int32_t, std::vector<P>> heard;
    auto listen = [&](int32_t func) {
        return mgr->ListenFunc(func, [&heard, func](const EventSender&, const CEvent::RedDotRefresh& e) {
            heard[func].emplace_back(e.funcID, e.redDotKey);
        });
    };
    // The written function has a badge of its own, so each write has somebody to tell while the
    // chain above it is silent.
    eng::Subscription own = listen(10);
    mgr->UpdateRedDotInfo(10, "K", 1);
    mgr->UpdateRedDotInfo(10, "K", 2);  // the ancestors are known quiet now
    eng::Subscription parent = listen(20);
    mgr->UpdateRedDotInfo(10, "K", 3);
    EXPECT_EQ(heard[20], (std::vector<P>{{20, ""}})) << "a badge shown after the walk was skipped";
    // With the badge gone, the next two writes let the store find the ancestors quiet again before
    // the bus listener appears.
    parent.Reset();
    mgr->UpdateRedDotInfo(10, "K", 4);
    mgr->UpdateRedDotInfo(10, "K", 5);
    {
        // The block ends the tap's life, so the writes after it again have no bus listener.
        Tap tap;
        mgr->UpdateRedDotInfo(10, "K", 6);
        EXPECT_EQ(Refreshes(tap), (std::vector<P>{{10, "K"}, {20, ""}, {30, ""}})) << "a listener on the bus";
    }
    eng::Subscription other = listen(40);
    mgr->UpdateRedDotInfo(10, "K", 7);  // quiet again: 40 is no ancestor
    tree->nodes[10].first = 40;
    tree->version = 2;
    mgr->UpdateRedDotInfo(10, "K", 8);
    EXPECT_EQ(heard[40], (std::vector<P>{{40, ""}})) << "the tree changed";
    // The badge of 20 was shown for the third write only, and its list holds just that one.
    EXPECT_EQ(heard[20], (std::vector<P>{{20, ""}}));
    // Skipping the ancestors must not cost the written function any of its own notices: eight
    // writes, eight heard.
    EXPECT_EQ(heard[10].size(), 8u);
}

TEST_F(RedDotMgrTest, ClearWritesZeroToEveryKeyWithItsEvents) {
    mgr->ClearRedDotInfo(3);  // no entry: nothing
    mgr->UpdateRedDotInfo(3, "a", 2);
    mgr->UpdateRedDotInfo(3, "b", 5);
    Tap tap;
    mgr->ClearRedDotInfo(3);
    // One notice for each key. The tree is empty in this test, so no ancestors are added to the
    // two.
    EXPECT_EQ(tap.Count<CEvent::RedDotRefresh>(), 2u);
    EXPECT_EQ(mgr->GetCountFromType(3, ""), 0);
}

TEST_F(RedDotMgrTest, TheDayBadgeShowsUnlessClickedEarlierThatLocalDay) {
    constexpr int64_t kNoon = 1'700'049'600;  // 2023-11-15 12:00 UTC
    // The click one hour before noon is on the same day. The one 13 hours before noon is at 23:00
    // the day before: less than 24 hours ago, yet the badge shows, because calendar days are
    // compared and not the time gone by.
    const struct {
        const char* name;
        int64_t clickAt;  // 0: never clicked
        int32_t expect;
    } cases[] = {
        {"same day", kNoon - 3600, 0},
        {"day before", kNoon - 13 * 3600, 1},
        {"never", 0, 1},
    };
    int32_t func = 40;
    for (const auto& c : cases) {
        // A fresh function for each case, since a click time is stored by function and would
        // otherwise carry over into the "never" case.
        ++func;
        if (c.clickAt > 0) {
            // A click is stamped with the server time, so the clock is put back for the click and
            // moved on to noon afterwards.
            Utility::SetServerTime(c.clickAt);
            mgr->ClickRedDot(func);
            EXPECT_EQ(mgr->GetLastTimeFromType(func), Utility::GetServerTime()) << c.name;
        }
        Utility::SetServerTime(kNoon);
        mgr->SetDayRedDot(func);
        EXPECT_EQ(mgr->GetCountFromType(func, "base"), c.expect) << c.name;
    }
}

TEST_F(RedDotMgrTest, AnUnreadableClickTimeReadsAsNever) {
    // Click times are stored as text under the prefix followed by the function's id. Text that is
    // no number must read as 0, the same as a function never clicked.
    eng::LocalSettings::Get().SetString(RedDotMgr::TimeStr() + "8", "soon");
    EXPECT_EQ(mgr->GetLastTimeFromType(8), 0);
    EXPECT_EQ(RedDotMgr::TimeStr(), "red_dot_time_0_");
}

TEST_F(RedDotMgrTest, ServerNoticesThroughThePortStoreNetAndAnnounceEach) {
    RedDotMgr::InstallPort();
    auto notice = std::make_shared<NtfRedDot>();
    notice->type = 12;
    Tap tap;
    // The null entry is skipped without a notice. The same notice sent twice leaves "net" at 1, as
    // it sets the count and does not raise it, but each of the two is announced.
    RedDotPort::Current()->UpdateNetRedDot({notice, nullptr, notice});
    EXPECT_EQ(mgr->GetCountFromType(12, "net"), 1);
    EXPECT_EQ(tap.Count<CEvent::RedDotNetRefresh>(), 2u);
    RedDotPort::Current()->UpdateRedDotInfo(12, "base", 3);
    EXPECT_EQ(mgr->GetCountFromType(12, ""), 4);
}

TEST_F(RedDotMgrTest, LogoutAndInitConfigEmptyTheStoreSilently) {
    mgr->SetCountFromType(2, 3);
    Tap tap;
    // The store empties itself on this event. It sends no refresh, so a badge on display is not
    // told of the change.
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_EQ(mgr->GetCountFromType(2, ""), 0);
    mgr->SetCountFromType(2, 3);
    mgr->InitConfig();
    EXPECT_EQ(mgr->GetCountFromType(2, ""), 0);
    EXPECT_EQ(tap.Count<CEvent::RedDotRefresh>(), 1u);  // only the write between
    mgr->UpdateRedDotInfo(2, "net", 2);                 // a total after the reset holds only what was written since
    EXPECT_EQ(mgr->GetCountFromType(2, ""), 2);
}

TEST_F(RedDotMgrTest, TheLoginStepFollowsTheFunctionTableForAsLongAsTheHandleLives) {
    // The assertion ends the test here if the step is missing, since the next line reads through
    // the returned value.
    ASSERT_TRUE(LoginFanOut::IndexOf("RedDotMgr.InitByLogin"));
    // The step has to come directly after the one that loads the functions, as the store asks the
    // function tree for parents and locks.
    EXPECT_EQ(*LoginFanOut::IndexOf("RedDotMgr.InitByLogin"), *LoginFanOut::IndexOf("FunctionMgr.InitByLogin") + 1);
    LoginFanOut steps;
    {
        // The hook lives as long as this handle: leaving the block drops it, and the step is
        // without a hook again.
        eng::Subscription handle = mgr->PlugInto(steps);
        EXPECT_TRUE(steps.HasHook("RedDotMgr.InitByLogin"));
    }
    EXPECT_FALSE(steps.HasHook("RedDotMgr.InitByLogin"));
}

}  // namespace
}  // namespace wendle::test

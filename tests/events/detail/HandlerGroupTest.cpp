// Handler groups and records: slot order, growth, key reuse, tokens, and changes made during a dispatch.
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/EventTestSupport.h"

namespace wendle::test {
namespace {

using IHandler = CEventManager::IHandler;

// Drives a bus through registrations, removals and firings, then checks which slots are taken and
// which handlers ran. Registering through Bus() returns a token that carries the slot's key, while
// registering through a CEventOwner ties the handler to that owner, whose address later serves to
// remove it. Record handlers add their name to the shared calls list, so its order is the order of
// delivery. A firing walks the slots upwards, so the key a registration gets decides when it runs.
// Tests that loop over cases destroy the bus before each case, because the expected keys count
// from a new group.
class HandlerGroupTest : public BusTest {};

// A new group has ten slots and hands out keys 0 to 9 in rising order. Growth adds five slots,
// which are handed out from the top down: the 11th registration gets 14, the 12th gets 13 and the
// 15th gets 10. The 16th finds all fifteen taken, so the group grows to 20 and gives out 19.
TEST_F(HandlerGroupTest, RegistrationsTakeSlotsInPoolOrderAndGrowByFive) {
    struct Case {
        int registrations;  // made on a new group without removals
        int32_t lastKey;    // key of the last one
        int32_t slots;      // slot count afterwards
    };
    const Case cases[] = {{1, 0, 10},   {10, 9, 10},  {11, 14, 15}, {12, 13, 15},
                          {15, 10, 15}, {16, 19, 20}, {20, 15, 20}, {21, 24, 25}};
    for (const Case& c : cases) {
        CEventManager::DestroyInstance();
        std::vector<std::unique_ptr<IHandler>> tokens;
        for (int i = 0; i < c.registrations; ++i) {
            tokens.push_back(Bus().RegEventHandler<Ping>(nullptr));
        }
        EXPECT_EQ(tokens.back()->Key(), c.lastKey) << c.registrations << " registrations";
        EXPECT_EQ(Group<Ping>().SlotCount(), c.slots) << c.registrations << " registrations";
        // The key pool has to grow in step with the slots, since a key is the index of the slot it
        // stands for.
        EXPECT_EQ(Group<Ping>().IndexPool().Count(), c.slots);
    }
    // The whole sequence of the first fifteen, as one list.
    CEventManager::DestroyInstance();
    std::vector<int32_t> keys;
    std::vector<std::unique_ptr<IHandler>> tokens;
    for (int i = 0; i < 15; ++i) {
        tokens.push_back(Bus().RegEventHandler<Ping>(nullptr));
        keys.push_back(tokens.back()->Key());
    }
    EXPECT_EQ(keys, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 13, 12, 11, 10}));
}

// O1 to O10 take slots 0 to 9, O11 takes 14 and O12 takes 13, so the walk up the slots meets O12
// before O11.
TEST_F(HandlerGroupTest, TwelveOwnersAreCalledInSlotOrderNotRegistrationOrder) {
    std::array<CEventOwner, 12> owners;
    for (size_t i = 0; i < owners.size(); ++i) {
        CEventManager::RegEventHandler<Ping>(&owners[i], Record<Ping>("O" + std::to_string(i + 1)));
    }
    CEventManager::FireEvent(nullptr, Ping(1));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9", "O10", "O12", "O11"}));
    EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 3) << "keys 10, 11 and 12 stay free";

    // Emptying the top slots leaves the lower ones reachable.
    calls.clear();
    CEventManager::UnregEventHandler(&owners[10]);  // slot 14
    CEventManager::FireEvent(nullptr, Ping(2));
    CEventManager::UnregEventHandler(&owners[11]);  // slot 13
    CEventManager::UnregEventHandler(&owners[0]);   // slot 0
    CEventManager::FireEvent(nullptr, Ping(3));
    // The list holds two firings, as calls is not cleared between them: Ping(2) without O11, then
    // Ping(3) without O1, O11 and O12.
    EXPECT_EQ(calls, (std::vector<std::string>{"O1",  "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9", "O10",
                                               "O12", "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9", "O10"}));
    EXPECT_EQ(Group<Ping>().SlotCount(), 15) << "a group never shrinks";
}

TEST_F(HandlerGroupTest, RemovedSlotsAreReusedMostRecentlyFreedFirst) {
    std::vector<std::unique_ptr<IHandler>> tokens;
    for (int i = 0; i < 10; ++i) {
        tokens.push_back(Bus().RegEventHandler<Ping>(nullptr));
    }
    // Key 3 is freed before key 7, so 7 is the first to be handed out again.
    Bus().UnregEventHandler(EventTypeOf<Ping>(), tokens[3].get());
    Bus().UnregEventHandler(EventTypeOf<Ping>(), tokens[7].get());
    auto first = Bus().RegEventHandler<Ping>(nullptr);
    auto second = Bus().RegEventHandler<Ping>(nullptr);
    EXPECT_EQ(first->Key(), 7);
    EXPECT_EQ(second->Key(), 3);
    EXPECT_EQ(Group<Ping>().SlotCount(), 10) << "reuse needs no growth";

    // Through owners: O2 leaves, O4 takes its slot and is called between O1 and O3.
    std::array<CEventOwner, 4> o;
    // Pong has a group of its own, so its keys start at 0 whatever the Ping group holds.
    for (int i = 0; i < 3; ++i) {
        CEventManager::RegEventHandler<Pong>(&o[i], Record<Pong>("O" + std::to_string(i + 1)));
    }
    CEventManager::UnregEventHandler(&o[1]);
    CEventManager::RegEventHandler<Pong>(&o[3], Record<Pong>("O4"));
    CEventManager::FireEvent(nullptr, Pong());
    EXPECT_EQ(calls, (std::vector<std::string>{"O1", "O4", "O3"}));
}

TEST_F(HandlerGroupTest, TokenIsADistinctCopyOfTheStoredRecord) {
    (void)Bus().RegEventHandler<Ping>(nullptr);
    // The registration before this one took key 0, so the key of 1 expected below cannot be
    // mistaken for a default value.
    auto token = Bus().RegEventHandler<Ping>([](const EventSender&, Ping) {});
    const IHandler* stored = Group<Ping>().Slot(token->Key());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(token->Key(), 1);
    EXPECT_EQ(stored->Key(), token->Key());
    // Key and subscription agree but the addresses differ: the caller owns its token, and the
    // group keeps a separate record.
    EXPECT_NE(stored, token.get());
    EXPECT_EQ(token->EventType(), EventTypeOf<Ping>());
    EXPECT_EQ(Group<Ping>().Type(), EventTypeOf<Ping>());
    EXPECT_EQ(stored->Subscription(), token->Subscription());
    EXPECT_NE(EventTypeOf<Ping>(), EventTypeOf<Pong>());
}

// Call takes payloads of different types, so whether the payload fits the record is decided when
// the call is made, and a mismatch throws before the callable is reached.
TEST_F(HandlerGroupTest, ARecordCalledWithAPayloadOfAnotherTypeRefusesIt) {
    std::vector<int> got;
    auto token = Bus().RegEventHandler<Ping>([&](const EventSender&, Ping p) { got.push_back(p.value); });
    const IHandler* stored = Group<Ping>().Slot(token->Key());
    ASSERT_NE(stored, nullptr);
    // Both the caller's token and the group's record are tried. Each refuses two foreign payloads
    // and then takes Ping(3), hence the two 3s expected below.
    for (const IHandler* h : {static_cast<const IHandler*>(token.get()), stored}) {
        EXPECT_THROW(h->Call(nullptr, Pong(7)), EventBusError);
        EXPECT_THROW(h->Call(nullptr, Carrier(7, nullptr)), EventBusError);
        h->Call(nullptr, Ping(3));
    }
    EXPECT_EQ(got, (std::vector<int>{3, 3})) << "only the payloads of its own type arrive";
    auto empty = Bus().RegEventHandler<Ping>(nullptr);
    EXPECT_THROW(empty->Call(nullptr, Pong()), EventBusError) << "an empty record checks the type too";
    EXPECT_NO_THROW(empty->Call(nullptr, Ping()));
}

TEST_F(HandlerGroupTest, StaleForeignAndNullTokensFreeNothing) {
    int newerCalls = 0;
    auto old = Bus().RegEventHandler<Ping>(nullptr);
    Bus().UnregEventHandler(EventTypeOf<Ping>(), old.get());
    EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 10);
    // If a key went back to the pool twice, two later registrations could be given the same slot.
    Bus().UnregEventHandler(EventTypeOf<Ping>(), old.get());  // again: its key is already free
    EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 10) << "a key is never freed twice";

    auto newer = Bus().RegEventHandler<Ping>([&](const EventSender&, Ping) { ++newerCalls; });
    ASSERT_EQ(newer->Key(), old->Key()) << "the freed key was handed out again";
    // Both tokens carry the same key here, so a key match alone does not prove that a token
    // belongs to the record in the slot. Removing by key only would silence newer.
    Bus().UnregEventHandler(EventTypeOf<Ping>(), old.get());    // stale: the slot now holds `newer`
    Bus().UnregEventHandler(EventTypeOf<Pong>(), newer.get());  // wrong group
    Bus().UnregEventHandler(EventTypeOf<Ping>(), nullptr);
    CEventManager::FireEvent(nullptr, Ping());
    EXPECT_EQ(newerCalls, 1);
    // Ten slots less the one that newer still holds.
    EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 9);
}

// A null callable is still a registration: it occupies slot 0, the firing passes over it, and the
// slot becomes free when its owner is unregistered. The one key still taken at the end belongs to
// loud in slot 1.
TEST_F(HandlerGroupTest, EmptyCallableHoldsItsSlotAndReceivesNothing) {
    CEventOwner silent, loud;
    CEventManager::RegEventHandler<Ping>(&silent, nullptr);
    CEventManager::RegEventHandler<Ping>(&loud, Record<Ping>("loud"));
    EXPECT_NE(Group<Ping>().Slot(0), nullptr);
    CEventManager::FireEvent(nullptr, Ping());
    EXPECT_EQ(calls, (std::vector<std::string>{"loud"}));
    CEventManager::UnregEventHandler(&silent);
    EXPECT_EQ(Group<Ping>().Slot(0), nullptr);
    EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 9);
}

// A dispatch looks at a slot when it gets there, not at a list made beforehand. A handler
// registered meanwhile therefore runs in the same firing if its slot lies above the current one,
// and otherwise waits for the next firing.
TEST_F(HandlerGroupTest, RegistrationDuringDispatchRunsOnlyWhenItLandsHigher) {
    struct Case {
        const char* name;
        int before;         // owners registered before the firing (slots 0 ..)
        int removedBefore;  // slot of an owner removed before the firing, or -1
        int registrar;      // slot of the handler that registers a new owner
        bool newOneCalled;  // whether the new owner runs in the same firing
    };
    // With three owners the newcomer gets slot 3, above the registrar in slot 1. With slot 0 freed
    // it gets slot 0, which the walk has already passed. With ten owners the group is full, so it
    // grows and the newcomer gets slot 14. In the last case the registrar sits in slot 9, the last
    // slot when the firing began, so a walk that kept the old slot count would end there and miss
    // the newcomer.
    const Case cases[] = {
        {"free slot above", 3, -1, 1, true},
        {"reused slot below", 3, 0, 1, false},
        {"group grows", 10, -1, 0, true},
        {"last slot grows the group", 10, -1, 9, true},
    };
    for (const Case& c : cases) {
        CEventManager::DestroyInstance();
        calls.clear();
        // Owners are held by pointer so that their addresses stay the same while the vector grows;
        // registration and removal both name an owner by its address.
        std::vector<std::unique_ptr<CEventOwner>> owners;
        CEventOwner newcomer;
        for (int i = 0; i < c.before; ++i) {
            owners.push_back(std::make_unique<CEventOwner>());
            std::string name = "O" + std::to_string(i);
            if (i == c.registrar) {
                // The name is captured by value because it is a local of this loop pass, while
                // newcomer is captured by reference because it outlives both firings.
                CEventManager::RegEventHandler<Ping>(
                    owners.back().get(), [this, name, &newcomer](const EventSender&, Ping) {
                        calls.push_back(name);
                        CEventManager::RegEventHandler<Ping>(&newcomer, Record<Ping>("new"));
                    });
            } else {
                CEventManager::RegEventHandler<Ping>(owners.back().get(), Record<Ping>(name));
            }
        }
        if (c.removedBefore >= 0) {
            CEventManager::UnregEventHandler(owners[static_cast<size_t>(c.removedBefore)].get());
        }
        CEventManager::FireEvent(nullptr, Ping());
        const bool called = std::find(calls.begin(), calls.end(), "new") != calls.end();
        EXPECT_EQ(called, c.newOneCalled) << c.name;
        calls.clear();
        // The registrar registers the same newcomer again during this firing, so the count of 1
        // also shows that repeating a registration for one owner and event does not add a second
        // call.
        CEventManager::FireEvent(nullptr, Ping());
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "new"), 1) << c.name << ": registered once, called next time";
    }
}

// O1 removes one owner on each side of itself. Slot 0 has run by then, so O0 stays in the list;
// slot 3 is empty when the walk gets there, so O3 does not appear.
TEST_F(HandlerGroupTest, RemovalDuringDispatchSkipsLaterSlotsOnly) {
    std::array<CEventOwner, 4> o;
    CEventManager::RegEventHandler<Ping>(&o[0], Record<Ping>("O0"));
    CEventManager::RegEventHandler<Ping>(&o[1], [&](const EventSender&, Ping) {
        calls.push_back("O1");
        CEventManager::UnregEventHandler(&o[0]);  // already called: no effect now
        CEventManager::UnregEventHandler(&o[3]);  // not yet called: skipped
    });
    CEventManager::RegEventHandler<Ping>(&o[2], Record<Ping>("O2"));
    CEventManager::RegEventHandler<Ping>(&o[3], Record<Ping>("O3"));
    CEventManager::FireEvent(nullptr, Ping());
    EXPECT_EQ(calls, (std::vector<std::string>{"O0", "O1", "O2"}));
}

TEST_F(HandlerGroupTest, HandlerThatUnregistersItselfKeepsItsCallableAliveAndLaterOwnersRun) {
    CEventOwner self, later;
    auto state = std::make_shared<std::vector<int>>();
    // The weak pointer watches the captured vector without keeping it alive, so it expires when
    // the last copy of the callable is gone.
    std::weak_ptr<std::vector<int>> watch = state;
    // The state is captured by value and so lives inside the callable. If unregistering destroyed
    // the record at once, the running lambda would lose its captures before the push_back.
    CEventManager::RegEventHandler<Ping>(&self, [&self, state](const EventSender&, Ping e) {
        CEventManager::UnregEventHandler(&self);  // drops both copies of this record
        state->push_back(e.value);                // the capture must still be alive here
    });
    state.reset();  // the registration holds the only reference now
    CEventManager::RegEventHandler<Ping>(&later, Record<Ping>("later"));
    CEventManager::FireEvent(nullptr, Ping(7));
    EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
    EXPECT_TRUE(watch.expired()) << "released once the dispatch is over";
    EXPECT_EQ(CEventManager::RegisteredCount(&self), 0u);
    EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 9);
}

// Ping(1) runs outer, which fires Ping(0); in there outer does nothing and remover unregisters it.
// Control then returns into the first call of outer, so its record has to outlast the end of the
// inner firing. After that, remover runs for Ping(1), which is why remover 0 comes before remover
// 1.
TEST_F(HandlerGroupTest, RecordRemovedInANestedFiringLivesUntilTheOutermostEnds) {
    CEventOwner outer, remover;
    auto state = std::make_shared<std::vector<int>>();
    std::weak_ptr<std::vector<int>> watch = state;
    bool aliveAfterInner = false;
    CEventManager::RegEventHandler<Ping>(&outer, [state, &watch, &aliveAfterInner](const EventSender&, Ping e) {
        if (e.value > 0) {
            CEventManager::FireEvent(nullptr, Ping(e.value - 1));  // removes this record, then ends
            // Sampled between the two ends: the inner firing is over, but this handler is still on
            // the stack.
            aliveAfterInner = !watch.expired();
            state->push_back(e.value);  // still running: the capture must be alive
        }
    });
    CEventManager::RegEventHandler<Ping>(&remover, [this, &outer](const EventSender&, Ping e) {
        calls.push_back("remover " + std::to_string(e.value));
        if (e.value == 0) {
            CEventManager::UnregEventHandler(&outer);
        }
    });
    state.reset();  // the registration holds the only reference now
    CEventManager::FireEvent(nullptr, Ping(1));
    EXPECT_TRUE(aliveAfterInner) << "the inner firing's end freed a record the outer one was running";
    EXPECT_TRUE(watch.expired()) << "released once the outermost dispatch is over";
    EXPECT_EQ(calls, (std::vector<std::string>{"remover 0", "remover 1"}));
    EXPECT_EQ(CEventManager::RegisteredCount(&outer), 0u);
}

TEST_F(HandlerGroupTest, HandlerThatThrowsStopsTheDispatchAndReachesTheFirer) {
    std::array<CEventOwner, 3> o;
    bool fail = true;
    CEventManager::RegEventHandler<Ping>(&o[0], Record<Ping>("A"));
    CEventManager::RegEventHandler<Ping>(&o[1], [&](const EventSender&, Ping) {
        calls.push_back("B");
        if (fail) {
            CEventManager::UnregEventHandler(&o[1]);  // removed while running, then fails
            throw std::runtime_error("handler failed");
        }
    });
    CEventManager::RegEventHandler<Ping>(&o[2], Record<Ping>("C"));
    // The exception passes through FireEvent to its caller, so C in slot 2 is not called. The
    // removal that B made before throwing still counts.
    EXPECT_THROW(CEventManager::FireEvent(nullptr, Ping()), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

    calls.clear();
    fail = false;
    CEventManager::RegEventHandler<Ping>(&o[1], Record<Ping>("B2"));  // takes slot 1 back
    // The failed dispatch must leave the group usable: A and C kept their slots, and B2 in the
    // reused slot 1 runs between them.
    CEventManager::FireEvent(nullptr, Ping());
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B2", "C"}));
    EXPECT_EQ(CEventManager::RegisteredCount(&o[0]), 1u);
    EXPECT_EQ(CEventManager::RegisteredCount(&o[2]), 1u);
}

// Firing is synchronous and depth first. Ping(1) gives ping-A, both pongs, and then the whole of
// Ping(0) with its own pongs and ping-B; the ping-B of the outer firing comes last.
TEST_F(HandlerGroupTest, NestedFiringIsDeliveredBeforeTheOuterDispatchGoesOn) {
    std::array<CEventOwner, 4> o;
    CEventManager::RegEventHandler<Ping>(&o[0], [&](const EventSender&, Ping e) {
        calls.push_back("ping-A");
        CEventManager::FireEvent(nullptr, Pong());
        // The falling value ends the recursion: Ping(1) fires Ping(0), which fires no further
        // Ping.
        if (e.value > 0) {
            CEventManager::FireEvent(nullptr, Ping(e.value - 1));  // the same group, re-entered
        }
    });
    CEventManager::RegEventHandler<Ping>(&o[1], Record<Ping>("ping-B"));
    CEventManager::RegEventHandler<Pong>(&o[2], Record<Pong>("pong-1"));
    CEventManager::RegEventHandler<Pong>(&o[3], Record<Pong>("pong-2"));
    CEventManager::FireEvent(nullptr, Ping(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"ping-A", "pong-1", "pong-2", "ping-A", "pong-1", "pong-2", "ping-B",
                                               "ping-B"}));
}

TEST_F(HandlerGroupTest, FiringReachesExactlyTheOccupiedSlotsWhateverTheirLayout) {
    struct Case {
        const char* name;
        int registered;                  // owners O0 .. registered in turn
        std::vector<int> removed;        // owners removed again before the firings
        std::vector<std::string> calls;  // one firing, in slot order
    };
    // With eleven owners the first ten fill slots 0 to 9 and O10 lands in 14, while 10 to 13 stay
    // unused. In the last case the walk has to cross thirteen free slots, 1 to 13, to get from O0
    // to O10.
    const Case cases[] = {
        {"nothing left", 1, {0}, {}},
        {"slot 0 only", 1, {}, {"O0"}},
        {"slot 0 free, higher slots taken", 3, {0}, {"O1", "O2"}},
        {"gaps between taken slots", 5, {1, 3}, {"O0", "O2", "O4"}},
        {"grown group emptied", 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
        // The eleventh owner takes the top slot the growth added: everything below it is free.
        {"only a grown slot left", 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {"O10"}},
        {"grown group, lowest and top slot left", 11, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"O0", "O10"}},
    };
    for (const Case& c : cases) {
        CEventManager::DestroyInstance();
        std::vector<std::unique_ptr<CEventOwner>> owners;
        for (int i = 0; i < c.registered; ++i) {
            owners.push_back(std::make_unique<CEventOwner>());
            CEventManager::RegEventHandler<Ping>(owners.back().get(), Record<Ping>("O" + std::to_string(i)));
        }
        for (int i : c.removed) {
            CEventManager::UnregEventHandler(owners[static_cast<size_t>(i)].get());
        }
        // Twice: the first firing leaves the group as it found it for the next one.
        for (int firing = 0; firing < 2; ++firing) {
            calls.clear();
            CEventManager::FireEvent(nullptr, Ping());
            EXPECT_EQ(calls, c.calls) << c.name << ", firing " << firing;
        }
    }
}

// Removing the last handler keeps the group and its ten slots, so FindGroup still returns it, and
// a firing finds nothing but free slots.
TEST_F(HandlerGroupTest, EmptiedGroupStaysAndDispatchesToNobody) {
    CEventOwner o;
    CEventManager::RegEventHandler<Ping>(&o, Record<Ping>("o"));
    CEventManager::UnregEventHandler(&o);
    ASSERT_NE(Bus().FindGroup<Ping>(), nullptr);
    EXPECT_EQ(Group<Ping>().SlotCount(), 10);
    CEventManager::FireEvent(nullptr, Ping());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace wendle::test

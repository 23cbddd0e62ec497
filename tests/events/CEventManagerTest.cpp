// The bus seen by its callers: owners, duplicates, removal by owner, exact-type delivery, copies, reset.
#include <array>
#include <memory>

#include "EventTestSupport.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Checks the event bus through its static calls: owners register handlers by payload type, a
// firing runs those of that type in slot order, and removal goes by owner. Most checks read the
// shared call log, to which handlers add their names, or count the free slots of a type's group.
// The bus is made by the first registration and is global, as is the owner registry, so loops that
// run several cases reset or clear what the case before left. The later tests change the bus
// during a firing, where the order of effects matters most.
class CEventManagerTest : public BusTest {};

TEST_F(CEventManagerTest, FiringWithoutABusCreatesNoneAndRegistrationCreatesIt) {
    ASSERT_FALSE(CEventManager::HasInstance());
    // With no bus there can be no handlers, so the firing simply does nothing.
    CEventManager::FireEvent(nullptr, Ping(1));
    EXPECT_FALSE(CEventManager::HasInstance()) << "firing never creates the bus";

    CEventOwner owner;
    CEventManager::RegEventHandler<Ping>(&owner, Record<Ping>("first"));
    ASSERT_TRUE(CEventManager::HasInstance());
    ASSERT_NE(Bus().FindGroup<Ping>(), nullptr);
    // A new group starts with ten slots; the free-slot counts in the later tests are measured
    // against this number.
    EXPECT_EQ(Group<Ping>().SlotCount(), 10);
    EXPECT_NE(Group<Ping>().Slot(0), nullptr) << "the first handler takes slot 0";
    EXPECT_EQ(Bus().FindGroup<Pong>(), nullptr) << "only subscribed types have a group";
}

/// A derived bus class, as the object manager is: an instance with a handler table of its own.
class OwnTable final : public CEventManager {};

// Both creation orders are tried, because which instance is the bus must not depend on which was
// constructed first.
TEST_F(CEventManagerTest, AnInstanceBesideTheBusKeepsItsOwnTableOutOfEveryFiring) {
    for (bool busFirst : {true, false}) {
        SCOPED_TRACE(busFirst ? "bus made first" : "own table made first");
        eng::ResetGlobalState();
        calls.clear();
        CEventOwner owner;
        if (busFirst) {
            CEventManager::RegEventHandler<Ping>(&owner, Record<Ping>("bus"));
        }
        {
            OwnTable table;
            EXPECT_FALSE(table.IsBus());
            // This form takes no owner. It returns a token that the caller keeps, and the token's
            // key is the slot the handler sits in.
            std::unique_ptr<CEventManager::IHandler> token = table.RegEventHandler<Ping>(Record<Ping>("own"));
            ASSERT_NE(table.FindGroup<Ping>(), nullptr);
            EXPECT_NE(table.FindGroup<Ping>()->Slot(token->Key()), nullptr);
            if (!busFirst) {
                CEventManager::RegEventHandler<Ping>(&owner, Record<Ping>("bus"));
            }
            EXPECT_TRUE(Bus().IsBus());
            EXPECT_NE(Bus().FindGroup<Ping>(), table.FindGroup<Ping>());
            CEventManager::FireEvent(nullptr, Ping());
            EXPECT_EQ(calls, std::vector<std::string>{"bus"}) << "a firing reaches the bus only";
            table.Logout();
            EXPECT_EQ(CEventManager::RegisteredCount(&owner), 1u) << "the table's logout leaves the bus's owners";
            // The token is still held after the logout, and handing it back at that point must be
            // accepted.
            table.UnregEventHandler(EventTypeOf<Ping>(), token.get());
        }
        CEventManager::FireEvent(nullptr, Ping());
        // The log is not cleared in between, so the two entries are one from the firing beside the
        // table and one from the firing after it was destroyed.
        EXPECT_EQ(calls, (std::vector<std::string>{"bus", "bus"})) << "the bus outlives the table's end";
        // The owner gives up its subscription before its scope ends, so its destructor finds
        // nothing left to remove.
        CEventManager::UnregEventHandler(&owner);
    }
}

// The first registration wins even when it has no callable: it still takes the slot and blocks the
// second, so nothing runs until the owner unregisters.
TEST_F(CEventManagerTest, SecondRegistrationOfAnOwnerForOneTypeIsIgnored) {
    struct Case {
        const char* name;
        bool firstIsEmpty;  // the first registration had no callable
    };
    for (const Case c : {Case{"two handlers", false}, Case{"empty handler first", true}}) {
        // A fresh bus gives each case a full pool of ten slots, so a count of 9 means exactly one
        // registration was filed.
        CEventManager::DestroyInstance();
        calls.clear();
        CEventOwner owner;
        CEventManager::RegEventHandler<Ping>(&owner, c.firstIsEmpty ? nullptr : Record<Ping>("first"));
        CEventManager::RegEventHandler<Ping>(&owner, Record<Ping>("second"));
        EXPECT_EQ(CEventManager::RegisteredCount(&owner), 1u) << c.name;
        EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 9) << c.name << ": one slot taken";
        CEventManager::FireEvent(nullptr, Ping());
        // Firing twice shows that the handler stays registered after it has run; a second handler
        // let in by mistake would give four entries.
        CEventManager::FireEvent(nullptr, Ping());
        const std::vector<std::string> expected =
            c.firstIsEmpty ? std::vector<std::string>{} : std::vector<std::string>{"first", "first"};
        EXPECT_EQ(calls, expected) << c.name;

        // After unregistering, the same owner can subscribe to that type again.
        calls.clear();
        CEventManager::UnregEventHandler(&owner);
        CEventManager::RegEventHandler<Ping>(&owner, Record<Ping>("again"));
        CEventManager::FireEvent(nullptr, Ping());
        EXPECT_EQ(calls, std::vector<std::string>{"again"}) << c.name;
    }
}

TEST_F(CEventManagerTest, OneUnregisterDropsEveryTypeOfTheOwnerOnly) {
    CEventOwner owner, other;
    CEventManager::RegEventHandler<Ping>(&owner, Record<Ping>("ping"));
    CEventManager::RegEventHandler<Pong>(&owner, Record<Pong>("pong"));
    CEventManager::RegEventHandler<Carrier>(&owner, Record<Carrier>("carrier"));
    CEventManager::RegEventHandler<Ping>(&other, Record<Ping>("other"));
    EXPECT_EQ(CEventManager::RegisteredCount(&owner), 3u);

    CEventManager::UnregEventHandler(&owner);
    EXPECT_EQ(CEventManager::RegisteredCount(&owner), 0u);
    CEventManager::FireEvent(nullptr, Ping());
    CEventManager::FireEvent(nullptr, Pong());
    CEventManager::FireEvent(nullptr, Carrier(0, nullptr));
    EXPECT_EQ(calls, std::vector<std::string>{"other"});
    // The group outlives its last handler with all ten slots free again; only the subscription is
    // gone.
    EXPECT_EQ(Group<Pong>().IndexPool().CanAllocCount(), 10);
    EXPECT_EQ(Group<Carrier>().IndexPool().CanAllocCount(), 10);

    // Unregistering again, or an owner that never registered, changes nothing.
    CEventOwner stranger;
    CEventManager::UnregEventHandler(&owner);
    CEventManager::UnregEventHandler(&stranger);
    // Nine, not ten: the other owner still holds its slot, and the repeated removals freed nothing
    // a second time.
    EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 9);
    EXPECT_EQ(CEventManager::RegisteredCount(&other), 1u);
}

TEST_F(CEventManagerTest, PayloadReachesOnlyHandlersOfItsExactType) {
    CEventOwner owner;
    // One owner holds both subscriptions, so the payload's type alone decides which of its
    // handlers runs.
    CEventManager::RegEventHandler<Ping>(
        &owner, [&](const EventSender&, Ping e) { calls.push_back("ping " + std::to_string(e.value)); });
    CEventManager::RegEventHandler<Pong>(
        &owner, [&](const EventSender&, Pong e) { calls.push_back("pong " + std::to_string(e.value)); });
    CEventManager::FireEvent(nullptr, Pong(5));
    CEventManager::FireEvent(nullptr, Ping(6));
    EXPECT_EQ(calls, (std::vector<std::string>{"pong 5", "ping 6"}));
}

TEST_F(CEventManagerTest, PlainFieldChangesStayInTheHandlersCopyCarriedObjectsAreShared) {
    std::array<CEventOwner, 2> o;
    std::vector<std::pair<int, size_t>> seen;  // (plain, list size) per handler
    // The payload arrives by value, so setting plain to 99 is lost with the copy, while every
    // copy's list pointer leads to the same vector. The first handler sees (5, 0) and appends one
    // element; the second sees (5, 1) and appends another, which leaves the firer's list with two.
    auto handler = [&](const EventSender&, Carrier e) {
        seen.emplace_back(e.plain, e.list->size());
        e.plain = 99;
        e.list->push_back(1);
    };
    CEventManager::RegEventHandler<Carrier>(&o[0], handler);
    CEventManager::RegEventHandler<Carrier>(&o[1], handler);
    const Carrier fired(5, std::make_shared<std::vector<int>>());
    CEventManager::FireEvent(nullptr, fired);
    EXPECT_EQ(seen, (std::vector<std::pair<int, size_t>>{{5, 0}, {5, 1}}));
    EXPECT_EQ(fired.plain, 5) << "the firer's payload is unchanged";
    EXPECT_EQ(fired.list->size(), 2u) << "the carried list is the firer's own";
}

// A polymorphic sender, to see that it arrives as its most derived class.
struct SenderBase {
    // A virtual function is what lets run-time type information find the derived class through a
    // base pointer.
    virtual ~SenderBase() = default;
};
struct SenderDerived final : SenderBase {};

TEST_F(CEventManagerTest, SenderIsHandedToEveryHandlerUnchanged) {
    CEventOwner owner;
    // The senders are stored and examined after the firings; the objects they refer to are locals
    // that live to the end of the test.
    std::vector<EventSender> got;
    CEventManager::RegEventHandler<Ping>(&owner, [&](const EventSender& s, Ping) { got.push_back(s); });

    SenderDerived derived;
    const SenderBase* asBase = &derived;
    int plain = 0;
    CEventManager::FireEvent(asBase, Ping());
    CEventManager::FireEvent(&plain, Ping());
    CEventManager::FireEvent(nullptr, Ping());
    ASSERT_EQ(got.size(), 3u);

    // The type test ignores constness, but As does not: a sender fired through a pointer to const
    // is given back only as const.
    EXPECT_TRUE(got[0].Is<SenderDerived>());
    EXPECT_EQ(got[0].As<SenderDerived>(), nullptr) << "fired as const: not handed out mutable";
    EXPECT_EQ(got[0].As<const SenderDerived>(), &derived);
    // Equality goes by the object referred to; the left side was fired as a const base pointer,
    // the right side is made from a mutable derived one.
    EXPECT_TRUE(got[0] == EventSender(&derived));
    EXPECT_EQ(got[1].As<int>(), &plain);
    // The type has to match exactly; an int is not handed out as a long.
    EXPECT_EQ(got[1].As<long>(), nullptr);
    EXPECT_FALSE(got[2].HasValue());
}

TEST_F(CEventManagerTest, NullOwnerIsRefusedWithoutFilingAnything) {
    EXPECT_THROW(CEventManager::RegEventHandler<Ping>(nullptr, Record<Ping>("x")), EventBusError);
    EXPECT_THROW(CEventManager::UnregEventHandler(nullptr), EventBusError);
    EXPECT_TRUE(CEventManager::HasInstance()) << "the bus was obtained before the owner was examined";
    // The refusal comes before a group is made for the type, so the throwing call leaves an empty
    // bus behind.
    EXPECT_EQ(Bus().FindGroup<Ping>(), nullptr);
}

// An owner that derives from the owner base, as dialogs and managers do.
class Panel : public CEventOwner {
public:
    explicit Panel(std::vector<std::string>& log) : log_(log) {}
    void OnEnable() {
        // The handler captures this, so it must be off the bus before the panel's members are gone
        // or can no longer be used.
        CEventManager::RegEventHandler<Ping>(this, [this](const EventSender&, Ping) { log_.push_back("panel"); });
    }
    void OnDisable() { CEventManager::UnregEventHandler(this); }

private:
    // A reference, so a copied panel writes to the same log, and the log must outlive every panel.
    std::vector<std::string>& log_;
};

TEST_F(CEventManagerTest, OwnersAreKeyedByIdentityAndCopiesAreNewOwners) {
    Panel a(calls), b(calls);
    EXPECT_NE(a.OwnerId(), b.OwnerId());
    a.OnEnable();
    b.OnEnable();
    CEventManager::FireEvent(nullptr, Ping());
    EXPECT_EQ(calls, (std::vector<std::string>{"panel", "panel"})) << "two live owners never merge";

    // The copy shares the log but gets an owner id of its own and none of the original's
    // subscriptions. Otherwise, disabling one panel would also silence the other.
    Panel copy(a);
    EXPECT_NE(copy.OwnerId(), a.OwnerId());
    EXPECT_EQ(CEventManager::RegisteredCount(&copy), 0u);
    // The assignment goes through the base because the reference member leaves Panel without a
    // copy assignment of its own.
    CEventOwner& asOwner = copy;
    asOwner = b;  // assignment keeps the copy's own identity
    EXPECT_NE(copy.OwnerId(), b.OwnerId());

    calls.clear();
    a.OnDisable();
    CEventManager::FireEvent(nullptr, Ping());
    EXPECT_EQ(calls, std::vector<std::string>{"panel"}) << "only b is left";
}

TEST_F(CEventManagerTest, OwnerThatDiesWithSubscriptionsHasThemRemovedAndReported) {
    struct Case {
        const char* name;
        bool report;      // report switch
        bool unregFirst;  // the owner unregistered itself before dying
        bool warned;      // a warning is expected
    };
    const Case cases[] = {{"reported", true, false, true},
                          {"switch off", false, false, false},
                          {"unregistered in time", true, true, false}};
    for (const Case& c : cases) {
        CEventOwner::SetReportLeftHandlers(c.report);
        // The capture is opened outside the panel's scope, so it is still listening when the
        // panel's destructor gives its warning.
        eng::test::LogCapture log;
        calls.clear();
        {
            Panel panel(calls);
            panel.OnEnable();
            // A registration without a callable counts as a subscription too, which makes two with
            // the Ping one; the warning expected below reports both.
            CEventManager::RegEventHandler<Pong>(&panel, nullptr);
            if (c.unregFirst) {
                panel.OnDisable();
            }
        }
        EXPECT_EQ(log.Contains("2 subscription(s) still registered"), c.warned) << c.name;
        EXPECT_EQ(log.Contains("Ping"), c.warned) << c.name;
        // The slot is freed in all three cases: the switch silences the warning, not the removal.
        EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 10) << c.name << ": the slot was freed";
        CEventManager::FireEvent(nullptr, Ping());
        EXPECT_TRUE(calls.empty()) << c.name << ": a dead owner's handler never runs";
    }
}

TEST_F(CEventManagerTest, LogoutRemovesEverythingAndGroupsHandKeysBackMostRecentlyFreedFirst) {
    std::array<CEventOwner, 4> o;  // made in this order, so removed in this order by the reset
    CEventManager::RegEventHandler<Ping>(&o[0], Record<Ping>("A"));
    CEventManager::RegEventHandler<Ping>(&o[1], Record<Ping>("B"));
    CEventManager::RegEventHandler<Ping>(&o[2], Record<Ping>("C"));
    CEventManager::RegEventHandler<Pong>(&o[0], Record<Pong>("A-pong"));
    Bus().Logout();
    CEventManager::FireEvent(nullptr, Ping());
    CEventManager::FireEvent(nullptr, Pong());
    EXPECT_TRUE(calls.empty());
    // The logout clears the owners' records along with the slots; a stale record would make the
    // registrations below look like duplicates and be ignored.
    EXPECT_EQ(CEventManager::RegisteredCount(&o[0]), 0u);
    ASSERT_NE(Bus().FindGroup<Ping>(), nullptr) << "groups survive the reset";
    EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 10);

    // Keys 0, 1, 2 were freed in that order: they go out 2, 1, 0, then 3.
    CEventManager::RegEventHandler<Ping>(&o[0], Record<Ping>("D"));
    CEventManager::RegEventHandler<Ping>(&o[1], Record<Ping>("E"));
    CEventManager::RegEventHandler<Ping>(&o[2], Record<Ping>("F"));
    CEventManager::RegEventHandler<Ping>(&o[3], Record<Ping>("G"));
    CEventManager::FireEvent(nullptr, Ping());
    // Firing follows slot order, not registration order. D took key 2, E key 1, F key 0 and G key
    // 3, so slots 0 to 3 run F, E, D, G.
    EXPECT_EQ(calls, (std::vector<std::string>{"F", "E", "D", "G"}));
}

// B sits in the slot after A and has not run yet when A clears the bus, so the firing under way
// must see the removal and skip it. The later Pong firing finds no handler either.
TEST_F(CEventManagerTest, LogoutFromInsideAHandlerStopsTheRestOfThatFiring) {
    std::array<CEventOwner, 3> o;
    CEventManager::RegEventHandler<Ping>(&o[0], [&](const EventSender&, Ping) {
        calls.push_back("A");
        Bus().Logout();
    });
    CEventManager::RegEventHandler<Ping>(&o[1], Record<Ping>("B"));
    CEventManager::RegEventHandler<Pong>(&o[2], Record<Pong>("pong"));
    CEventManager::FireEvent(nullptr, Ping());
    CEventManager::FireEvent(nullptr, Pong());
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}

TEST_F(CEventManagerTest, DestroyingTheBusResetsAndANewRegistrationMakesAFreshOne) {
    CEventOwner early, late;
    CEventManager::RegEventHandler<Ping>(&early, Record<Ping>("early"));
    CEventManager::DestroyInstance();
    EXPECT_FALSE(CEventManager::HasInstance());
    EXPECT_EQ(CEventManager::RegisteredCount(&early), 0u) << "Uninitialize empties the owner registry";

    // The same owner may register for the same type again only because destroying the bus also
    // emptied its record.
    CEventManager::RegEventHandler<Ping>(&early, Record<Ping>("early again"));
    CEventManager::RegEventHandler<Ping>(&late, Record<Ping>("late"));
    CEventManager::FireEvent(nullptr, Ping());
    EXPECT_EQ(calls, (std::vector<std::string>{"early again", "late"}));
    // Ten slots less the two registrations just made; nothing is carried over from the destroyed
    // bus.
    EXPECT_EQ(Group<Ping>().IndexPool().CanAllocCount(), 8) << "the new bus starts with a new group";
}

TEST_F(CEventManagerTest, AHandlerMayDestroyTheBusWhileItDispatches) {
    // The bus is uninitialised at once (no owner's handler runs again) and freed when the
    // dispatch returns; a fresh bus may be made and used from inside the same handler.
    struct Case {
        const char* name;
        bool remakeInside;  // the handler makes a new bus and fires on it
        bool nested;        // the destroying fire is nested inside another fire
    };
    for (const Case c : {Case{"destroy", false, false}, Case{"destroy and make a new bus", true, false},
                         Case{"destroy from a nested fire", false, true}}) {
        eng::ResetGlobalState();
        calls.clear();
        // Declared outside the handlers so that the owners outlive both the first bus and any bus
        // made inside the dispatch.
        std::array<CEventOwner, 4> o;
        // Takes part only in the nested case, where its Pong firing puts the destruction two
        // dispatches deep.
        CEventManager::RegEventHandler<Ping>(&o[0], [&](const EventSender&, Ping) {
            calls.push_back("ping");
            CEventManager::FireEvent(nullptr, Pong());
        });
        CEventManager::RegEventHandler<Pong>(&o[1], [&](const EventSender&, Pong) {
            calls.push_back("pong: destroy");
            // The closure that makes this call belongs to the bus being destroyed and goes on
            // reading its captures afterwards, which is why the memory must stay until the
            // dispatch returns.
            CEventManager::DestroyInstance();
            EXPECT_FALSE(CEventManager::HasInstance()) << c.name;
            EXPECT_EQ(CEventManager::RegisteredCount(&o[2]), 0u) << c.name << ": uninitialised at once";
            if (c.remakeInside) {
                // Only this handler is on the new bus, so the inner Pong firing adds "new bus" and
                // does not enter the destroying handler again.
                CEventManager::RegEventHandler<Pong>(&o[3], Record<Pong>("new bus"));
                CEventManager::FireEvent(nullptr, Pong());
            }
        });
        // This owner has a handler placed after the running one in both groups, so neither the
        // inner nor the outer firing may go on to its next slot. In the nested case the log ends
        // as "ping", "pong: destroy".
        CEventManager::RegEventHandler<Pong>(&o[2], Record<Pong>("pong after"));
        CEventManager::RegEventHandler<Ping>(&o[2], Record<Ping>("ping after"));
        if (c.nested) {
            CEventManager::FireEvent(nullptr, Ping());
        } else {
            CEventManager::FireEvent(nullptr, Pong());
        }
        std::vector<std::string> want;
        if (c.nested) {
            want.push_back("ping");
        }
        want.push_back("pong: destroy");
        if (c.remakeInside) {
            want.push_back("new bus");
        }
        EXPECT_EQ(calls, want) << c.name;
        // An instance is left only if the handler made one; the end of the old dispatch must free
        // the old bus and leave the new one alone.
        EXPECT_EQ(CEventManager::HasInstance(), c.remakeInside) << c.name;
        // The bus still works afterwards.
        calls.clear();
        // In the remake case this owner already holds a Pong subscription, which does not block
        // one for Ping. In the other two cases this call makes the bus anew.
        CEventManager::RegEventHandler<Ping>(&o[3], Record<Ping>("later"));
        CEventManager::FireEvent(nullptr, Ping());
        EXPECT_EQ(calls, std::vector<std::string>{"later"}) << c.name;
    }
}

}  // namespace
}  // namespace wendle::test

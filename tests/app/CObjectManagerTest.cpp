// Managed objects: singles and named objects, ids, disposal, the run-time forms and the helpers.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CObject.h"
#include "app/CObjectManager.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Checks how the object manager makes, finds and forgets its objects, and what the helpers on an
// object do through that manager. Widget and Gadget write their Initialize and Dispose(bool) calls
// into this shared list, so the tests can compare both the number and the order of those calls.
// Singles and named objects draw ids from one counter, which many checks read to tell a new object
// from a reused or refused one. The later tests cover creation through the type registry, objects
// without a manager, and the manager's own event table.
std::vector<std::string> g_events;  // Initialize and Dispose(bool) calls, in order

class Widget : public CObject {
public:
    using CObject::Dispose;
    // Id and name are already set when Initialize runs, since both are read here and the expected
    // text contains them.
    void Initialize() override { g_events.push_back("init " + std::to_string(obj_id) + " " + obj_name); }

protected:
    void Dispose(bool disposed) override {
        (void)disposed;
        g_events.push_back("dispose " + std::to_string(obj_id) + " " + obj_name);
    }
};
// Adds nothing to Widget on purpose: it differs by exact class alone, which is what the lookups
// are keyed on.
class Gadget final : public Widget {};
struct Ping final : IEvent {};

class Plain {  // registered, but no managed object
public:
    virtual ~Plain() = default;
};

class CObjectManagerTest : public ::testing::Test {
protected:
    // The event list is global and outlives a test, so it is emptied before each one. Otherwise
    // entries from an earlier test would break the exact comparisons.
    CObjectManagerTest() { g_events.clear(); }
    eng::test::EngineHarness h;
    CObjectManager mgr;
};

TEST_F(CObjectManagerTest, ASingleIsMadeOnceAndEveryExactClassHasItsOwn) {
    std::shared_ptr<Widget> first = mgr.CreateSingleT<Widget>();
    std::shared_ptr<Widget> again = mgr.CreateSingleT<Widget>();
    EXPECT_EQ(first, again);
    // The counter holds the next id to hand out: after one object with id 0 it stands at 1.
    EXPECT_EQ(mgr.id_gen, 1) << "the second request uses no id";
    EXPECT_EQ(mgr.GetSingleT<Gadget>(), nullptr) << "a base class's single is not its subclass's";
    std::shared_ptr<Gadget> gadget = mgr.CreateSingleT<Gadget>();
    EXPECT_NE(static_cast<Widget*>(gadget.get()), first.get());
    EXPECT_EQ(mgr.GetSingleT<Widget>(), first);
    EXPECT_EQ(mgr.GetSingleT<Gadget>(), gadget);
    EXPECT_EQ(first->obj_id, 0);
    EXPECT_EQ(gadget->obj_id, 1);
    EXPECT_EQ(first->obj_mgr, &mgr);
    EXPECT_TRUE(first->obj_name.empty());
    // Two events for three creation requests: the repeated request for Widget's single gave back
    // the first object without running Initialize again.
    EXPECT_EQ(g_events, (std::vector<std::string>{"init 0 ", "init 1 "})) << "Initialize runs once, registered";
}

TEST_F(CObjectManagerTest, NamedCreationsShareTheIdSequenceAndARefusalForATakenNameUsesAnId) {
    struct Step {
        const char* what;
        bool single;       // make Widget's single instead of a named object
        const char* name;  // the named object's name
        bool made;         // an object comes back
        int idGenAfter;
    };
    // The steps build on one another, so their order matters. The taken name "a" gives no object
    // but moves the counter from 2 to 3, so the single that follows gets id 3. Once that single
    // exists, "c" is turned away before an id is drawn and the counter stays at 4.
    const Step steps[] = {
        {"first name", false, "a", true, 1},
        {"second name", false, "b", true, 2},
        {"taken name", false, "a", false, 3},
        {"the class's single", true, "", true, 4},
        {"a name once the class has a single", false, "c", false, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        std::shared_ptr<Widget> obj = s.single ? mgr.CreateSingleT<Widget>() : mgr.CreateObjectT<Widget>(s.name);
        EXPECT_EQ(obj != nullptr, s.made);
        EXPECT_EQ(mgr.id_gen, s.idGenAfter);
        if (obj) {
            // Holds for the steps that made an object, because the counter was raised by one just
            // after its id was taken: a counter of 4 means id 3.
            EXPECT_EQ(obj->obj_id, s.idGenAfter - 1);
            EXPECT_EQ(obj->obj_name, s.name);
        }
    }
    EXPECT_EQ(mgr.FindObjectT<Widget>("a")->obj_id, 0);
    EXPECT_EQ(mgr.FindObjectT<Widget>("b")->obj_id, 1);
    EXPECT_EQ(mgr.FindObjectT<Widget>("c"), nullptr);
    EXPECT_EQ(mgr.FindObjectT<Gadget>("a"), nullptr) << "groups are per exact class";
}

TEST_F(CObjectManagerTest, DisposalRunsOnceAndForgetsOnlyTheObjectDisposed) {
    std::shared_ptr<Widget> named = mgr.CreateObjectT<Widget>("early");
    std::shared_ptr<Widget> single = mgr.CreateSingleT<Widget>();
    named->Dispose();
    // The second call must add no event, so the list below has one dispose entry for this object.
    named->Dispose();
    EXPECT_TRUE(named->IsDisposed());
    EXPECT_EQ(mgr.GetSingleT<Widget>(), single) << "a named object never takes the class's single with it";
    EXPECT_EQ(mgr.FindObjectT<Widget>("early"), nullptr);
    single->Dispose();
    EXPECT_EQ(mgr.GetSingleT<Widget>(), nullptr);
    EXPECT_EQ(g_events, (std::vector<std::string>{"init 0 early", "init 1 ", "dispose 0 early", "dispose 1 "}));
    // The manager held the last reference of an object disposed through a helper: it lives to
    // the end of its own disposal.
    std::weak_ptr<Widget> gone;
    {
        std::shared_ptr<Widget> held = mgr.CreateObjectT<Widget>("held");
        gone = held;
    }
    // The local pointer is gone, so the manager's own reference is what keeps the object alive
    // here.
    EXPECT_FALSE(gone.expired());
    // The helper is called on an object that is itself disposed, yet it still reaches the manager.
    // The manager then drops its reference, and the object must last until its own Dispose(bool)
    // has written the event.
    single->DestroyObjectT<Widget>("held");
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(g_events.back(), "dispose 2 held");
}

TEST_F(CObjectManagerTest, TheRunTimeFormMakesOnlyManagedClassesThroughTheTypeRegistry) {
    auto& registry = eng::TypeRegistry::Global();
    // The base class given with each registration is how the run-time form can tell a managed
    // class: Gadget leads through Widget to CObject, while Plain names no base and is refused.
    registry.Register<Widget, CObject>();
    registry.Register<Gadget, Widget>();
    registry.Register<Plain>();
    struct Case {
        const char* what;
        CObject::Type type;
        bool made;
        int idGenAfter;
    };
    // The first two cases must leave the counter at 0, so a refused class costs no id. The third
    // makes the object with id 0, and the fourth finds it again, so the counter stays at 1.
    const Case cases[] = {
        {"no class", nullptr, false, 0},
        {"not a managed object", registry.Find(typeid(Plain)), false, 0},
        {"a managed class", registry.Find(typeid(Gadget)), true, 1},
        {"the same again", registry.Find(typeid(Gadget)), true, 1},
    };
    std::shared_ptr<CObject> made;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<CObject> obj = mgr.CreateSingleT(c.type);
        EXPECT_EQ(obj != nullptr, c.made);
        EXPECT_EQ(mgr.id_gen, c.idGenAfter);
        if (obj) {
            EXPECT_NE(dynamic_cast<Gadget*>(obj.get()), nullptr);
            // On the first success there is nothing to compare with yet; after that the same
            // object has to come back.
            EXPECT_TRUE(!made || made == obj);
            made = obj;
        }
    }
    EXPECT_EQ(mgr.GetSingleT<Gadget>(), std::dynamic_pointer_cast<Gadget>(made)) << "both forms share the key";
    EXPECT_EQ(mgr.GetSingleT(registry.Find(typeid(Gadget))), made);
    // Making the subclass's single through the registry must not register it under its base class
    // as well.
    EXPECT_EQ(mgr.GetSingleT(registry.Find(typeid(Widget))), nullptr);
    made->DestoryObjectT(registry.Find(typeid(Gadget)));
    EXPECT_EQ(mgr.GetSingleT<Gadget>(), nullptr);
    EXPECT_TRUE(made->IsDisposed());
}

TEST_F(CObjectManagerTest, TheHelpersWorkOnTheObjectsOwnManagerAndGiveNothingWithoutOne) {
    std::shared_ptr<Widget> anchor = mgr.CreateObjectT<Widget>("anchor");
    std::shared_ptr<Gadget> gadget = anchor->CreateSingleT<Gadget>();
    ASSERT_NE(gadget, nullptr);
    EXPECT_EQ(anchor->GetSingleT<Gadget>(), gadget);
    EXPECT_EQ(anchor->CreateObjectT<Widget>("other")->obj_mgr, &mgr);
    EXPECT_NE(anchor->FindObjectT<Widget>("other"), nullptr);
    anchor->DestroySingleT<Gadget>();
    EXPECT_TRUE(gadget->IsDisposed());
    EXPECT_EQ(mgr.GetSingleT<Gadget>(), nullptr);

    // With no manager set, the creating and finding helpers have to answer null instead of
    // following an empty pointer. Dispose must also work, although there is nothing to be removed
    // from.
    Widget loose;  // made outside a manager
    EXPECT_EQ(loose.CreateSingleT<Gadget>(), nullptr);
    EXPECT_EQ(loose.CreateObjectT<Widget>("x"), nullptr);
    EXPECT_EQ(loose.FindObjectT<Widget>("other"), nullptr);
    EXPECT_EQ(loose.GetSingleT(nullptr), nullptr);
    loose.Dispose();
    EXPECT_TRUE(loose.IsDisposed());
}

TEST_F(CObjectManagerTest, AGroupWithoutAClassIsRefusedAndAnEndedManagerLeavesItsObjectsWithoutOne) {
    // The failure is recorded inside the try block, so a constructor that returns normally is
    // reported even though no exception reaches the handler below.
    try {
        CObjectGroup group(nullptr, &mgr);
        ADD_FAILURE() << "a group without a class was made";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "CObjectGroup param error,type is null.");
    }
    std::shared_ptr<Widget> kept;
    {
        CObjectManager shortLived;
        kept = shortLived.CreateObjectT<Widget>("kept");
        EXPECT_EQ(kept->obj_mgr, &shortLived);
    }
    // The object outlives the manager through this test's reference, so the manager has to clear
    // the back pointer as it ends. A stale one would be followed by the Dispose call below.
    EXPECT_EQ(kept->obj_mgr, nullptr);
    kept->Dispose();  // reaches no manager
    EXPECT_TRUE(kept->IsDisposed());
}

TEST_F(CObjectManagerTest, TheManagersOwnEventTableIsApartFromTheBus) {
    EXPECT_FALSE(mgr.IsBus());
    int calls = 0;
    auto token = mgr.RegEventHandler<Ping>([&](const EventSender&, Ping) { ++calls; });
    // Shows that the registration landed in the manager's table. Without this, the zero count
    // below could also mean that nothing had been registered at all.
    EXPECT_NE(mgr.FindGroup<Ping>(), nullptr);
    CEventManager::FireEvent(nullptr, Ping());
    EXPECT_EQ(calls, 0) << "a firing on the bus never reaches the manager's table";
}

}  // namespace
}  // namespace wendle::test

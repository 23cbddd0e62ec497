// State machines: hook order, requests made inside hooks, refresh, history rules, default
// state, change notification, and machines built from marked classes.
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/design/Fsm.h"
#include "foundation/design/StackFsm.h"
#include "foundation/design/TypeRegisterAttribute.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

using Log = std::vector<std::string>;

// A state that records its hooks and can run a request from inside each of them.
template <class T>
class Probe : public FsmState<T> {
public:
    // Null turns recording off. Machine points its four probes at one shared log, so the entries
    // of different states appear in the order the hooks ran.
    Log* log = nullptr;
    // Run after the hook has written its entry, so a request or a throw made here never hides that
    // the hook was called.
    std::function<void()> onEnter, onLeave, onRefresh;
    // Holds the argument of the latest enter or refresh. Leaving does not clear it, so an old
    // value stays until a test resets it.
    AnyRef lastArg;
    bool canGoBack = true;
    // Sampled during the enter hook, since Active() may have changed by the time the outer call
    // returns, as when the hook requests another state.
    bool activeInEnter = false;

    void OnEnterState(const AnyRef& arg) override {
        lastArg = arg;
        activeInEnter = this->Active();
        Write("enter");
        if (onEnter) {
            onEnter();
        }
    }
    void OnLeaveState() override {
        Write("leave");
        if (onLeave) {
            onLeave();
        }
    }
    void OnRefreshState(const AnyRef& arg) override {
        lastArg = arg;
        Write("refresh");
        if (onRefresh) {
            onRefresh();
        }
    }
    // With false, StackFsm takes the state out of its history once another state is entered on top
    // of it.
    [[nodiscard]] bool CanGoBack() const override { return canGoBack; }

private:
    void Write(const char* hook) {
        // PlainOne objects are made by the factory and never get a log, so null has to be accepted
        // here.
        if (log) {
            log->push_back(this->StateName() + "." + hook);
        }
    }
};

// Four separate classes, because the class name is the key by which a machine finds a state.
struct StateA : Probe<StateA> {};
struct StateB : Probe<StateB> {};
struct StateC : Probe<StateC> {};
struct StateD : Probe<StateD> {};

// Bundles a machine of type M with four registered probes and their log. The log is declared first
// and so destroyed last, after the machine and the probes, which hold a plain pointer to it.
template <class M>
struct Machine {
    Log log;
    M fsm;
    std::shared_ptr<StateA> a = std::make_shared<StateA>();
    std::shared_ptr<StateB> b = std::make_shared<StateB>();
    std::shared_ptr<StateC> c = std::make_shared<StateC>();
    std::shared_ptr<StateD> d = std::make_shared<StateD>();

    // Hands its arguments to the machine's constructor, which is how the StackFsm tests set a
    // default state name.
    template <class... Args>
    explicit Machine(Args&&... args) : fsm(std::forward<Args>(args)...) {
        // The probes store the address of this very log, so a copied or moved Machine would have
        // probes that still write to the old one.
        a->log = b->log = c->log = d->log = &log;
        fsm.RegisterState(a);
        fsm.RegisterState(b);
        fsm.RegisterState(c);
        fsm.RegisterState(d);
    }
};

std::vector<std::string> Names(const StackFsm& fsm) {
    std::vector<std::string> out;
    for (const auto& e : fsm.History()) {
        out.push_back(e.Name.value_or("<none>"));
    }
    return out;
}

TEST(FsmTest, StateNameIsTheSimpleClassName) {
    EXPECT_EQ(StateA::Name(), "StateA");
    Machine<Fsm> m;
    EXPECT_EQ(m.fsm.GetState<StateB>(), m.b.get());
    EXPECT_EQ(m.a->ParentFsm(), &m.fsm);
    EXPECT_EQ(m.fsm.AllStates().size(), 4u);
}

TEST(FsmTest, RequestInsideEnterRunsAfterTheHook) {
    Machine<Fsm> m;
    m.a->onEnter = [&] {
        // StateA's hook is still running, so this request waits. That is why the marker pushed
        // next comes before StateA.leave in the log.
        m.fsm.EnterState("StateB");
        m.log.push_back("A.enter.end");
    };
    m.fsm.EnterState("StateA");
    EXPECT_EQ(m.log, (Log{"StateA.enter", "A.enter.end", "StateA.leave", "StateB.enter"}));
    EXPECT_EQ(m.fsm.CurrentState(), m.b.get());
    EXPECT_TRUE(m.a->activeInEnter) << "a state is current inside its own enter hook";
    EXPECT_FALSE(m.fsm.IsProcessing());
}

TEST(FsmTest, OnlyTheLatestRequestFromOneHookIsEntered) {
    Machine<Fsm> m;
    m.a->onEnter = [&] {
        // The following request replaces this one before the machine gets to it, so StateB neither
        // enters nor leaves.
        m.fsm.EnterState("StateB");
        m.fsm.EnterState("StateC");
    };
    m.fsm.EnterState("StateA");
    EXPECT_EQ(m.log, (Log{"StateA.enter", "StateA.leave", "StateC.enter"}));
    EXPECT_EQ(m.fsm.CurrentStateName(), "StateC");
}

TEST(FsmTest, SameRequestDoesNothingNewArgumentRefreshesOnce) {
    Machine<Fsm> m;
    AnyRef first = AnyRef::Make<int>(1);
    AnyRef second = AnyRef::Make<int>(1);  // equal value, different object
    m.fsm.EnterState("StateA", first);
    m.fsm.EnterState("StateA", first);
    EXPECT_EQ(m.log, (Log{"StateA.enter"}));
    // Arguments compare by object, so a second int holding 1 counts as new. The state is already
    // current, which makes this a refresh and not a leave followed by an enter.
    m.fsm.EnterState("StateA", second);
    EXPECT_EQ(m.log, (Log{"StateA.enter", "StateA.refresh"}));
    EXPECT_EQ(m.a->lastArg, second);
    ASSERT_NE(m.a->lastArg.Get<int>(), nullptr);
    EXPECT_EQ(*m.a->lastArg.Get<int>(), 1);
    EXPECT_EQ(m.a->lastArg.Get<long>(), nullptr) << "a wrong type reads as null";
}

TEST(FsmTest, LeaveTwiceLeavesOnce) {
    Machine<Fsm> m;
    m.fsm.EnterState("StateA");
    m.fsm.LeaveCurrentState();
    // No state is current any more, so this call runs no hook.
    m.fsm.LeaveCurrentState();
    EXPECT_EQ(m.log, (Log{"StateA.enter", "StateA.leave"}));
    EXPECT_EQ(m.fsm.CurrentState(), nullptr);
    EXPECT_FALSE(m.fsm.CurrentStateName());
}

TEST(FsmTest, UnknownStateLeavesCurrentAndWarnsOnce) {
    eng::test::LogCapture logs;
    Machine<Fsm> m;
    m.fsm.EnterState("StateA");
    // A name that is not registered still makes StateA leave, and the machine ends up without a
    // state. Asking again for the same name adds neither a hook call nor a second warning.
    m.fsm.EnterState("Nowhere");
    m.fsm.EnterState("Nowhere");
    EXPECT_EQ(m.log, (Log{"StateA.enter", "StateA.leave"}));
    EXPECT_EQ(m.fsm.CurrentState(), nullptr);
    EXPECT_EQ(logs.Count(eng::LogType::Warning), 1u);
    EXPECT_TRUE(logs.Contains("Can not Find State: Nowhere"));
}

TEST(FsmTest, ThrowingHookDoesNotJamTheMachine) {
    Machine<Fsm> m;
    m.a->onEnter = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(m.fsm.EnterState("StateA"), std::runtime_error);
    // The flag must be cleared even when an exception passes through. A machine that still counted
    // as processing would hold StateB back as a request made inside a hook.
    EXPECT_FALSE(m.fsm.IsProcessing());
    m.fsm.EnterState("StateB");
    EXPECT_EQ(m.fsm.CurrentState(), m.b.get()) << "a later request still runs";

    Machine<StackFsm> s;
    s.b->onLeave = [] { throw std::runtime_error("boom"); };
    s.fsm.EnterState("StateB");
    EXPECT_THROW(s.fsm.EnterState("StateC"), std::runtime_error);
    EXPECT_FALSE(s.fsm.IsProcessing());
}

// A leave hook that throws once, as a state that fails to tear down the first time.
std::function<void()> ThrowOnce(bool& armed) {
    // The hook refers to the caller's flag, so that variable must live as long as the hook can be
    // called.
    return [&armed] {
        if (armed) {
            // Cleared before the throw, since nothing after the throw would run; the second
            // attempt then passes.
            armed = false;
            throw std::runtime_error("leave failed");
        }
    };
}

TEST(FsmTest, AfterALeaveHookThrowsTheSameRequestRunsAgain) {
    struct Case {
        const char* name;
        std::optional<std::string> target;  // the request that fails, then is made again
        const char* currentAfter;           // nullptr: no state
    };
    // A request for no state is a leave without an enter, so after its retry there is no current
    // state to name.
    const Case cases[] = {{"to another state", "StateB", "StateB"}, {"to no state", std::nullopt, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine<Fsm> m;
        bool armed = true;
        m.a->onLeave = ThrowOnce(armed);
        AnyRef arg = AnyRef::Make<int>(4);
        m.fsm.EnterState("StateA", arg);
        // The hook fails before the switch, so A stays current. The machine must also forget the
        // failed target, or the identical request below would count as a repeat and do nothing.
        EXPECT_THROW(m.fsm.EnterState(c.target), std::runtime_error);
        EXPECT_EQ(m.fsm.CurrentState(), m.a.get()) << "the failed leave keeps A";
        EXPECT_FALSE(m.fsm.IsProcessing());
        // The failed attempt has logged a StateA.leave of its own; clearing it means that the
        // first entry checked below belongs to the retry.
        m.log.clear();
        m.fsm.EnterState(c.target);
        ASSERT_FALSE(m.log.empty()) << "the same request runs again";
        EXPECT_EQ(m.log.front(), "StateA.leave");
        if (c.currentAfter) {
            EXPECT_EQ(m.fsm.CurrentStateName(), c.currentAfter);
            EXPECT_EQ(m.log.back(), std::string(c.currentAfter) + ".enter");
        } else {
            EXPECT_EQ(m.fsm.CurrentState(), nullptr);
        }
    }
}

TEST(StackFsmTest, AfterALeaveHookThrowsTheHistoryIsKeptAndTheRequestRunsAgain) {
    struct Case {
        const char* name;
        std::function<void(StackFsm&)> request;  // made twice: first it fails, then it runs
        std::vector<std::string> historyAfter;
        const char* currentAfter;  // nullptr: no state
    };
    // Each case starts from the history StateA, StateB with StateB current. Entering StateA drops
    // its old entry and adds a new one on top, giving StateB, StateA; going back removes StateB;
    // leaving empties the history.
    const Case cases[] = {
        {"enter", [](StackFsm& f) { f.EnterState("StateC"); }, {"StateA", "StateB", "StateC"}, "StateC"},
        {"enter an earlier state", [](StackFsm& f) { f.EnterState("StateA"); }, {"StateB", "StateA"}, "StateA"},
        {"go back", [](StackFsm& f) { EXPECT_TRUE(f.GoBack()); }, {"StateA"}, "StateA"},
        {"leave", [](StackFsm& f) { f.LeaveCurrentState(); }, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine<StackFsm> m;
        m.fsm.EnterState("StateA");
        m.fsm.EnterState("StateB");
        bool armed = true;
        m.b->onLeave = ThrowOnce(armed);
        EXPECT_THROW(c.request(m.fsm), std::runtime_error);
        EXPECT_FALSE(m.fsm.IsProcessing());
        EXPECT_EQ(m.fsm.CurrentState(), m.b.get());
        // If the target had already been added, or StateB already removed, when the hook threw,
        // the retry would start from a wrong history and end in another one than the table lists.
        EXPECT_EQ(Names(m.fsm), (std::vector<std::string>{"StateA", "StateB"})) << "the history is as before";
        m.log.clear();
        c.request(m.fsm);
        EXPECT_EQ(Names(m.fsm), c.historyAfter);
        ASSERT_FALSE(m.log.empty()) << "the same request runs again";
        EXPECT_EQ(m.log.front(), "StateB.leave");
        if (c.currentAfter) {
            EXPECT_EQ(m.fsm.CurrentStateName(), c.currentAfter);
        } else {
            EXPECT_EQ(m.fsm.CurrentState(), nullptr);
        }
    }
}

TEST(StackFsmTest, AfterGoingBackToTheDefaultFailsTheHistoryIsKept) {
    Machine<StackFsm> m(std::optional<std::string>("StateD"));
    m.fsm.EnterState("StateA");
    bool armed = true;
    m.a->onLeave = ThrowOnce(armed);
    // StateA is the only entry, so going back aims at the default StateD. The leave hook throws
    // before that switch is made.
    EXPECT_THROW(m.fsm.GoBack(), std::runtime_error);
    EXPECT_EQ(Names(m.fsm), (std::vector<std::string>{"StateA"}));
    EXPECT_EQ(m.fsm.CurrentState(), m.a.get());
    // The hook is disarmed now, so the same call succeeds and StateD takes the place of StateA in
    // the history.
    EXPECT_TRUE(m.fsm.GoBack());
    EXPECT_EQ(m.fsm.CurrentState(), m.d.get());
    EXPECT_EQ(Names(m.fsm), (std::vector<std::string>{"StateD"}));
}

TEST(StackFsmTest, AHookThatThrowsAfterAChangeDropsTheRequestNotInForce) {
    Machine<StackFsm> m;
    bool armed = true;
    m.b->onEnter = [&] {
        m.fsm.EnterState("StateC");  // queued behind B's enter
        if (armed) {
            armed = false;
            throw std::runtime_error("enter failed");
        }
    };
    m.fsm.EnterState("StateA");
    EXPECT_THROW(m.fsm.EnterState("StateB"), std::runtime_error);
    // A failed enter is not rolled back as a failed leave is: B became current and got its history
    // entry before its hook ran.
    EXPECT_EQ(m.fsm.CurrentState(), m.b.get()) << "B was entered before its hook failed";
    EXPECT_EQ(Names(m.fsm), (std::vector<std::string>{"StateA", "StateB"}));
    // Without its hook, B cannot queue StateC again, so reaching C depends on the next call alone.
    // Had the dropped request still counted as the latest one, that call would be taken for a
    // repeat.
    m.b->onEnter = nullptr;
    m.fsm.EnterState("StateC");
    EXPECT_EQ(m.fsm.CurrentState(), m.c.get()) << "the queued request can be made again";
}

TEST(FsmTest, BlackboardSurvivesStateChanges) {
    Machine<Fsm> m;
    m.fsm.AddBlackboard("PlayMode", AnyRef::Make<std::string>("Release"));
    m.fsm.EnterState("StateA");
    m.fsm.EnterState("StateB");
    ASSERT_NE(m.fsm.GetBlackboard("PlayMode").Get<std::string>(), nullptr);
    EXPECT_EQ(*m.fsm.GetBlackboard("PlayMode").Get<std::string>(), "Release");
    // A key that was never added gives an empty reference, the same result as any key after
    // ClearBlackboard.
    EXPECT_FALSE(m.fsm.GetBlackboard("Missing"));
    m.fsm.ClearBlackboard();
    EXPECT_FALSE(m.fsm.GetBlackboard("PlayMode"));
}

TEST(StackFsmTest, EnterAnEarlierStateDropsItAndEverythingBelow) {
    Machine<StackFsm> m;
    m.fsm.EnterState("StateA");
    m.fsm.EnterState("StateB");
    m.fsm.EnterState("StateC");
    m.log.clear();
    AnyRef x = AnyRef::Make<int>(7);
    // The history is A, B, C at this point. The old entry of B goes together with A below it, then
    // B is added on top with the new argument, which leaves C, B.
    m.fsm.EnterState("StateB", x);
    EXPECT_EQ(Names(m.fsm), (std::vector<std::string>{"StateC", "StateB"}));
    EXPECT_EQ(m.log, (Log{"StateC.leave", "StateB.enter"}));
    EXPECT_EQ(m.b->lastArg, x);
    // The last state is the entry just below the top, not the one with the oldest visit.
    EXPECT_EQ(m.fsm.LastStateName(), "StateC");
}

TEST(StackFsmTest, StateThatCannotGoBackLeavesTheHistory) {
    Machine<StackFsm> m;
    m.b->canGoBack = false;
    AnyRef argA = AnyRef::Make<int>(1);
    m.fsm.EnterState("StateA", argA);
    m.fsm.EnterState("StateB");
    // Entering C is what removes B, so A now lies directly below C and going back skips B.
    m.fsm.EnterState("StateC");
    EXPECT_EQ(Names(m.fsm), (std::vector<std::string>{"StateA", "StateC"}));
    // The argument kept from A's first entry would satisfy the check below even if GoBack passed
    // nothing.
    m.a->lastArg = nullptr;
    EXPECT_TRUE(m.fsm.GoBack());
    EXPECT_EQ(m.fsm.CurrentState(), m.a.get());
    EXPECT_EQ(m.a->lastArg, argA) << "GoBack enters A with the argument of its entry";
}

TEST(StackFsmTest, NamelessTopLeavesTheHistoryWithoutAWarning) {
    // An empty name means no state, just as a missing one does, and both must behave alike.
    for (const std::optional<std::string>& none : {std::optional<std::string>(), std::optional<std::string>("")}) {
        eng::test::LogCapture logs;
        Machine<StackFsm> m;
        m.fsm.EnterState("StateA");
        m.fsm.EnterState(none);
        EXPECT_EQ(m.fsm.CurrentState(), nullptr);
        m.fsm.EnterState("StateB");
        // If the entry without a name stayed, it would sit between StateA and StateB, and going
        // back would lead to no state.
        EXPECT_EQ(Names(m.fsm), (std::vector<std::string>{"StateA", "StateB"})) << "the nameless entry is dropped";
        EXPECT_EQ(logs.Count(eng::LogType::Warning), 0u) << "a nameless entry is no missing state";
    }
}

TEST(StackFsmTest, GoBackUsesTheDefaultStateWhenTheHistoryRunsOut) {
    struct Case {
        std::optional<std::string> defaultName;
        bool result;
        const char* current;
    };
    // An empty default name works like none at all: with only StateA in the history, GoBack
    // returns false and StateA stays current.
    for (const Case& c :
         {Case{"StateD", true, "StateD"}, Case{std::nullopt, false, "StateA"}, Case{"", false, "StateA"}}) {
        Machine<StackFsm> m(c.defaultName);
        m.fsm.EnterState("StateA", AnyRef::Make<int>(3));
        EXPECT_EQ(m.fsm.GoBack(), c.result);
        EXPECT_EQ(m.fsm.CurrentStateName(), c.current);
        if (c.result) {
            EXPECT_EQ(Names(m.fsm), (std::vector<std::string>{"StateD"}));
            EXPECT_FALSE(m.d->lastArg) << "the default state is entered with no argument";
            m.log.clear();
            // The result tells that the machine is in a state GoBack may end in, not that a hook
            // ran.
            EXPECT_TRUE(m.fsm.GoBack()) << "already in the default state: nothing changes";
            EXPECT_TRUE(m.log.empty());
        }
    }
}

TEST(StackFsmTest, CallbackReportsNameChangesOnly) {
    Machine<StackFsm> m;
    std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> seen;
    // The handle must be kept in a variable, because a discarded one would remove the subscriber
    // at once.
    eng::Subscription subscription =
        m.fsm.StateChangeCallback.Add([&](const auto& from, const auto& to) { seen.emplace_back(from, to); });
    m.fsm.EnterState("StateA");
    m.fsm.EnterState("StateB");
    m.fsm.EnterState("StateB", AnyRef::Make<int>(2));  // refresh only
    m.fsm.LeaveCurrentState();
    // Four requests give three reports, since the refresh leaves the name at StateB.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(std::optional<std::string>(), std::optional<std::string>("StateA")));
    EXPECT_EQ(seen[1], std::make_pair(std::optional<std::string>("StateA"), std::optional<std::string>("StateB")));
    EXPECT_EQ(seen[2], std::make_pair(std::optional<std::string>("StateB"), std::optional<std::string>()));
    subscription.Reset();
    m.fsm.EnterState("StateC");
    EXPECT_EQ(seen.size(), 3u);
}

// Both kinds of machine report every step to the one observer list, a step made from inside a
// hook included, each before the entered state's hook runs.
template <class M>
void ExpectEveryStepObserved() {
    Machine<M> m;
    using Step = std::tuple<const IFsm*, std::string, std::string>;
    std::vector<Step> seen;
    // The observer list belongs to no single machine, so the address is recorded to show which one
    // reported. The handle is declared after m and seen, which the callable refers to, and is
    // therefore destroyed before them.
    eng::Subscription observer = FsmBase::AddStateObserver([&](const IFsm& fsm, const auto& from, const auto& to) {
        seen.emplace_back(&fsm, from.value_or("(none)"), to.value_or("(none)"));
        // Written to the same log as the hooks, so the position shows whether the report came
        // before the enter hook.
        m.log.push_back("observed " + to.value_or("(none)"));
    });
    m.fsm.EnterState("StateA");
    // B passes straight on to C, so the single call below must produce two reports, StateA to
    // StateB and StateB to StateC.
    m.b->onEnter = [&] { m.fsm.EnterState("StateC"); };
    m.fsm.EnterState("StateB");
    m.fsm.EnterState("StateC", AnyRef::Make<int>(1));  // a refresh is no change
    m.fsm.LeaveCurrentState();
    const std::vector<Step> want = {{&m.fsm, "(none)", "StateA"},
                                    {&m.fsm, "StateA", "StateB"},
                                    {&m.fsm, "StateB", "StateC"},
                                    {&m.fsm, "StateC", "(none)"}};
    EXPECT_EQ(seen, want);
    ASSERT_GE(m.log.size(), 2u);
    EXPECT_EQ(m.log[0], "observed StateA");
    EXPECT_EQ(m.log[1], "StateA.enter");
    observer.Reset();
    m.fsm.EnterState("StateD");
    EXPECT_EQ(seen.size(), want.size()) << "a dropped observer hears nothing";
}

TEST(FsmObserverTest, EveryMachineReportsEachStep) {
    ExpectEveryStepObserved<Fsm>();
    ExpectEveryStepObserved<StackFsm>();
}

TEST(StackFsmTest, RoundTripInsideOneLoopRaisesNothing) {
    Machine<StackFsm> m;
    int calls = 0;
    eng::Subscription counter = m.fsm.StateChangeCallback.Add([&](const auto&, const auto&) { ++calls; });
    m.fsm.EnterState("StateA");
    // Forgets the report about entering StateA, so the count covers only the round trip.
    calls = 0;
    // The call below goes from A to B and back to A in one run. This callback concerns the names
    // before and after the whole run, which are both StateA, while the observer list is told of
    // each step.
    m.b->onEnter = [&] { m.fsm.EnterState("StateA"); };
    m.fsm.EnterState("StateB");
    EXPECT_EQ(m.fsm.CurrentState(), m.a.get());
    EXPECT_EQ(calls, 0);
}

TEST(StackFsmTest, SubscriberRequestRunsAtOnce) {
    Machine<StackFsm> m;
    eng::Subscription redirect = m.fsm.StateChangeCallback.Add([&](const auto&, const auto& to) {
        // Entering StateC brings a nested report through this same subscriber, and the name check
        // lets it pass without another request.
        if (to == "StateA") {
            // Subscribers are called when the run is over, so this request is carried out here and
            // not queued. StateC is already current when the outer EnterState returns.
            m.fsm.EnterState("StateC");
        }
    });
    m.fsm.EnterState("StateA");
    EXPECT_EQ(m.fsm.CurrentState(), m.c.get());
    EXPECT_EQ(m.fsm.LastStateName(), "StateA");
}

TEST(StackFsmTest, LastStateNameNeedsTwoEntries) {
    Machine<StackFsm> m;
    EXPECT_FALSE(m.fsm.LastStateName());
    m.fsm.EnterState("StateA");
    // One entry has nothing below it, so there is still no last state.
    EXPECT_FALSE(m.fsm.LastStateName());
    EXPECT_TRUE(m.fsm.HasState("StateA"));
    eng::test::LogCapture logs;
    EXPECT_FALSE(m.fsm.HasState("Nowhere"));
    EXPECT_TRUE(logs.Contains("Can not Find State: Nowhere"));
}

// ---- machines built from marked classes ----

struct FlowStateAttribute : TypeRegisterAttribute {};

template <class T>
class FlowState : public SingletonFsmState<T> {
public:
    // A static member of a class template exists once for each T, so LoginFlow and HallFlow are
    // counted apart.
    static inline int initCount = 0;
    void Initialize() override { ++initCount; }
    void OnEnterState(const AnyRef&) override {}
    void OnLeaveState() override {}
};
struct LoginFlow : FlowState<LoginFlow> {};
struct HallFlow : FlowState<HallFlow> {};
// Gets the same mark as the flow states but is no IFsmState, so building a machine has to pass
// over it.
struct NotAState {
    virtual ~NotAState() = default;
};

struct PlainStateAttribute : TypeRegisterAttribute {};
struct PlainOne : Probe<PlainOne> {};

template <class T>
void RegisterFlow() {
    // The mark is put on the base FlowState<T> and not on T, so T is found only if marks on a base
    // class count for the classes derived from it.
    TypeFactory::RegisterGenericBase<FlowState<T>, IFsmState>({std::make_shared<FlowStateAttribute>()});
    TypeFactory::Register<T, FlowState<T>>();
}

void RegisterMachines() {
    // The initialiser of a local static runs once per process, so each build test can call this
    // first, in whatever order they run, without registering a class twice.
    static bool done = [] {
        RegisterFlow<LoginFlow>();
        RegisterFlow<HallFlow>();
        TypeFactory::Register<NotAState>({std::make_shared<FlowStateAttribute>()});
        TypeFactory::Register<PlainOne, IFsmState>({std::make_shared<PlainStateAttribute>()});
        return true;
    }();
    (void)done;
}

TEST(FsmBuildTest, SingletonMachineHoldsEachMarkedClassesInstance) {
    RegisterMachines();
    auto fsm = Fsm::CreateSingleton<FlowStateAttribute>();
    ASSERT_EQ(fsm->AllStates().size(), 2u) << "the non-state class is skipped";
    EXPECT_EQ(fsm->AllStates()[0]->StateName(), "LoginFlow");
    EXPECT_EQ(fsm->GetState<LoginFlow>(), LoginFlow::Instance());
    EXPECT_EQ(LoginFlow::initCount, 1);
    fsm->EnterState("HallFlow");
    EXPECT_TRUE(HallFlow::IsInstanceActive());
    EXPECT_FALSE(LoginFlow::IsInstanceActive());

    auto stack = StackFsm::CreateSingleton<FlowStateAttribute>("HallFlow");
    EXPECT_EQ(stack->GetState("LoginFlow"), LoginFlow::Instance()) << "the same singleton";
    // The second machine takes the existing instance, so Initialize has not run again.
    EXPECT_EQ(LoginFlow::initCount, 1);
    // Singletons are shared by the whole process; destroying both here keeps an active or attached
    // instance from reaching another test.
    LoginFlow::DestroyInstance();
    HallFlow::DestroyInstance();
    EXPECT_FALSE(LoginFlow::HasInstance());
}

TEST(FsmBuildTest, PlainMachineMakesNewStates) {
    RegisterMachines();
    auto fsm = Fsm::Create<PlainStateAttribute>();
    ASSERT_EQ(fsm->AllStates().size(), 1u);
    auto* one = fsm->GetState<PlainOne>();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->ParentFsm(), fsm.get());
    // The first machine is still alive, so the check below compares the addresses of two living
    // objects.
    auto other = Fsm::Create<PlainStateAttribute>();
    EXPECT_NE(other->GetState<PlainOne>(), one) << "each machine gets its own object";
}

TEST(FsmBuildTest, DestroyedMachineDetachesItsStates) {
    // Owned outside the block, so the state can still be examined once its machine is gone.
    auto a = std::make_shared<StateA>();
    {
        Fsm fsm;
        fsm.RegisterState(a);
        fsm.EnterState("StateA");
        EXPECT_TRUE(a->Active());
    }
    // The state refers to its machine by plain pointer, which would dangle if the machine did not
    // clear it on destruction.
    EXPECT_EQ(a->ParentFsm(), nullptr);
    EXPECT_FALSE(a->Active());
}

}  // namespace
}  // namespace wendle

// The function table: build, class choice, parent chains, child and hall lists, announcements, jumps, logout, links.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallState.h"
#include "app/ports/FeatureGatePorts.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "guide/FunctionDataSpecials.h"
#include "GuideTestSupport.h"
#include "net/LoginFanOut.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using Ids = std::vector<int32_t>;

class FunctionMgrTest : public GuideTest {};

TEST_F(FunctionMgrTest, TheFirstRowOfAnIdWinsInBothMaps) {
    // Both rows share id 500 but differ in order and uiName, so a map that let the later row
    // replace the earlier one would show "Second" or 2.
    SetRows({Row{500, 0, "", "", "", {{"order", "1"}, {"uiName", "First"}}},
             Row{500, 0, "", "", "", {{"order", "2"}, {"uiName", "Second"}}}});
    ASSERT_NE(Mgr()->GetFunctionCfg(500), nullptr);
    EXPECT_EQ(Mgr()->GetFunctionCfg(500)->uiName(), "First");
    ASSERT_NE(Mgr()->GetFunctionData(500), nullptr);
    EXPECT_EQ(Mgr()->GetFunctionData(500)->order(), 1);
    // The count is of functions, not of rows: two rows with one id make one entry.
    EXPECT_EQ(Mgr()->Count(), 1u);
    EXPECT_EQ(Mgr()->GetFunctionCfg(501), nullptr);
    // The second argument asks for the lock message to be shown. An id the table does not have
    // reads as locked, yet even then no message appears, as the next check confirms.
    EXPECT_FALSE(Mgr()->IsFuncUnlock(501, true));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(FunctionMgrTest, ClassChoiceTakesOwnIdThenSelfClassThenParent) {
    // 100010 does not set isUseSelfClass, so it takes the class of its parent 10010. 100011 sets
    // it but has no special class under its own id, so it ends up plain. 10023 has a class of its
    // own, and 600 names a parent that is not in the table and is plain too.
    SetRows({Row{10010}, Row{10010 + 90000, 10010}, Row{10010 + 90001, 10010, "", "", "", {{"isUseSelfClass", "1"}}},
             Row{10023, 10010, "", "", "", {{"isUseSelfClass", "1"}}}, Row{600, 5}});
    struct Case {
        int32_t funcID;
        // The two flags are not opposites: 10023 is false in both because it has a third class,
        // checked after the loop.
        bool seaMapClass;
        bool plain;
    } cases[] = {
        {10010, true, false}, {100010, true, false}, {100011, false, true}, {10023, false, false}, {600, false, true}};
    (void)Mgr()->GetFunctionCfg(0);  // builds
    for (const Case& c : cases) {
        // GetFunctionData does not build the table by itself and returns null while the table is
        // empty, so the GetFunctionCfg call ahead of the loop has to stay first.
        FunctionData* f = Mgr()->GetFunctionData(c.funcID);
        ASSERT_NE(f, nullptr) << c.funcID;
        EXPECT_EQ(dynamic_cast<FunctionData_10010*>(f) != nullptr, c.seaMapClass) << c.funcID;
        // typeid compares the exact dynamic type, so a subclass object does not pass as plain. The
        // dynamic_cast above would accept a further subclass as well.
        EXPECT_EQ(typeid(*f) == typeid(FunctionData), c.plain) << c.funcID;
    }
    EXPECT_NE(dynamic_cast<FunctionData_10023*>(Mgr()->GetFunctionData(10023)), nullptr) << "own id before self class";
}

TEST_F(FunctionMgrTest, ParentChainsMissingParentsCyclesAndUnknownKinds) {
    std::vector<std::string> logged;
    auto listen = eng::Logger::AddListener([&](eng::LogType, std::string_view text) {
        // Other log lines are filtered out here, so that the count of two further down depends on
        // the cycle message alone.
        if (text.find("own ancestor") != std::string_view::npos) {
            logged.emplace_back(text);
        }
    });
    SetPlayer(5);
    // A row reads id, parent, then three parallel lists: condition kinds, their ids and their
    // levels. Function 3 needs player level 9 and stays locked at 5, 4 names the absent parent 77,
    // and 5 and 6 are each other's parent. Function 7 starts with the unknown kind 99, which does
    // not lock it, followed by a level 5 condition that the player just meets.
    SetRows({Row{1}, Row{2, 1}, Row{3, 2, "2", "0", "9"}, Row{4, 77}, Row{5, 6}, Row{6, 5},
             Row{7, 0, "99,2", "0,0", "0,5"}});
    struct Case {
        int32_t funcID;
        bool unlocked;
    } cases[] = {{1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}, {7, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mgr()->IsFuncUnlock(c.funcID, false), c.unlocked) << c.funcID;
    }
    // The loop has already asked for 5 and 6 once; this repeated query must not add to the logged
    // lines.
    EXPECT_FALSE(Mgr()->IsFuncUnlock(5, false));
    EXPECT_EQ(logged.size(), 2u) << "each function of the cycle logged once";
    // The level condition stands second in the row, after the unknown kind, so finding it shows
    // that parsing goes on past a kind it does not know.
    EXPECT_EQ(Mgr()->GetFunctionData(7)->GetUnlockData(EFuncDataType::FuncUnlockPlayerLevel) != nullptr, true);
}

TEST_F(FunctionMgrTest, HallButtonsSortByOrderDescendingAndKeepTableOrderOnTies) {
    // Builds the extra columns of a row that is shown in the hall. A row has to pass on every one
    // of them: isShowMain, the position asked for, and a group that fits the current hall state.
    auto shown = [](int32_t pos, const std::string& group, const std::string& order) {
        return std::map<std::string, std::string>{
            {"isShowMain", "1"}, {"mainPosType", std::to_string(pos)}, {"group", group}, {"order", order}};
    };
    // Group -1 fits all four states tried below, while a list such as "0,1" fits Home and Sea. In
    // Home, functions 2 and 3 tie at order 5 and keep row order, ahead of 1 with order 1. Function
    // 5 has isShowMain 0 and function 7 has no group, so neither is listed in any state.
    SetRows({Row{1, 0, "", "", "", shown(2, "0", "1")}, Row{2, 0, "", "", "", shown(2, "-1", "5")},
             Row{3, 0, "", "", "", shown(2, "0,1", "5")}, Row{4, 0, "", "", "", shown(3, "-1", "9")},
             Row{5, 0, "", "", "", {{"isShowMain", "0"}, {"mainPosType", "2"}, {"group", "-1"}}},
             Row{6, 0, "", "", "", shown(2, "3", "7")},
             Row{7, 0, "", "", "", {{"isShowMain", "1"}, {"mainPosType", "2"}}}});
    // The instance has to exist before the loop writes CurState through it.
    HallState::CreateInstance();
    struct Case {
        EMainState state;
        Ids ids;
    } cases[] = {{EMainState::Home, {2, 3, 1}},
                 {EMainState::Sea, {2, 3}},
                 {EMainState::SlgMap, {6, 2}},
                 {EMainState::MiniBattle, {2}}};
    for (const Case& c : cases) {
        HallState::Instance()->CurState = c.state;
        EXPECT_EQ(Mgr()->GetMainUIFuncInfo(2), c.ids) << static_cast<int>(c.state);
    }
    // The state is still MiniBattle from the last case, and function 4 is listed because its group
    // is -1.
    EXPECT_EQ(Mgr()->GetMainUIFuncInfo(3), (Ids{4}));
    EXPECT_EQ(Mgr()->GetMainUIFuncInfo(1), (Ids{}));
    // The buttons follow the table: after a logout it is built anew from the rows then given.
    HallState::Instance()->CurState = EMainState::Home;
    SetRows({Row{8, 0, "", "", "", shown(1, "0", "2")}, Row{3, 0, "", "", "", shown(2, "0,1", "5")},
             Row{9, 0, "", "", "", shown(2, "-1", "6")}});
    EXPECT_EQ(Mgr()->GetMainUIFuncInfo(2), (Ids{9, 3}));
    EXPECT_EQ(Mgr()->GetMainUIFuncInfo(1), (Ids{8}));
    EXPECT_EQ(Mgr()->GetMainUIFuncInfo(3), (Ids{}));
    // The same rows are built a second time after this, so an unchanged list and a count of 3 show
    // that nothing from the first build was kept or doubled.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::LogoutEvent());
    EXPECT_EQ(Mgr()->GetMainUIFuncInfo(2), (Ids{9, 3}));
    EXPECT_EQ(Mgr()->Count(), 3u);
}

TEST_F(FunctionMgrTest, CheckedChildListsLeaveOutLockedChildrenSilently) {
    SetPlayer(5);
    // Function 3 needs level 9 and is locked at 5. Function 5 is a grandchild of 1 and belongs in
    // neither list, since only direct children are returned.
    SetRows({Row{1}, Row{2, 1, "", "", "", {{"order", "3"}}}, Row{3, 1, "2", "0", "9", {{"order", "1"}}},
             Row{4, 1, "", "", "", {{"order", "1"}}}, Row{5, 2}});
    // Children sort by ascending order, the reverse of the hall buttons: 3 and 4 tie at 1 and keep
    // row order, then comes 2 with order 3.
    EXPECT_EQ(Mgr()->GetAllChildFunc(1, false), (Ids{3, 4, 2}));
    EXPECT_EQ(Mgr()->GetAllChildFunc(1, true), (Ids{4, 2}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(FunctionMgrTest, MedalQuestConditionIsWaivedForEarlyPlayersAndNeverShown) {
    quests->chapter = 1;  // the quest condition of level 3 fails
    // Function 10046 has two conditions: player level 1, which is met, and kind 6 with value 3,
    // which fails at chapter 1. Its child 10047 carries the same kind 6 condition, but the waiver
    // does not extend to it.
    SetRows({Row{1, 0, "2", "0", "20"}, Row{10046, 0, "2,6", "0,0", "1,3"}, Row{10047, 10046, "6", "0", "3"}});
    // The two registration times are one second apart and pin the boundary: the first is the last
    // one waived, the second is already held to the condition.
    struct Case {
        int64_t registTime;
        bool unlocked;
    } cases[] = {{1740477599, true}, {1740477600, false}};
    for (const Case& c : cases) {
        SetPlayer(5, 0, c.registTime);
        EXPECT_EQ(Mgr()->IsFuncUnlock(FuncID::Medal, true), c.unlocked) << c.registTime;
    }
    EXPECT_TRUE(ui->messages.empty()) << "the medal function shows no condition message";
    // The waiver opens the parent again, so the child can be locked only by its own condition.
    // That condition has the value 3, while the message carries 2.
    SetPlayer(5, 0, 1740477599);
    EXPECT_FALSE(Mgr()->IsFuncUnlock(10047, true));
    EXPECT_EQ(ui->messages, (std::vector<std::string>{"function_notice_6|2"})) << "a child's own condition shows";
}

TEST_F(FunctionMgrTest, UpdateFunctionAnnouncesOnlyChanges) {
    SetPlayer(5);
    // Function 3 has no condition of its own and follows its parent 2, so both change together
    // when the player reaches level 6.
    SetRows({Row{1}, Row{2, 0, "2", "0", "6"}, Row{3, 2}});
    EventTap<CEvent::FunctionUnlock> tap;
    // Functions count as locked before the first update, so this pass announces the open function
    // 1 and stays silent about the two locked ones.
    Mgr()->UpdateFunction();
    ASSERT_EQ(tap.Count<CEvent::FunctionUnlock>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::FunctionUnlock>()[0].funcID, 1);
    tap.Clear();
    Mgr()->UpdateFunction();
    EXPECT_EQ(tap.Size(), 0u);
    SetPlayer(6);
    Mgr()->UpdateFunction();
    std::vector<int32_t> ids;
    for (const auto& e : tap.Of<CEvent::FunctionUnlock>()) {
        ids.push_back(e.funcID);
        EXPECT_TRUE(e.isUnlock);
    }
    EXPECT_EQ(ids, (Ids{2, 3}));
    tap.Clear();
    SetPlayer(5);  // locked again: still announced with isUnlock true
    Mgr()->UpdateFunction();
    ASSERT_EQ(tap.Count<CEvent::FunctionUnlock>(), 2u);
    EXPECT_TRUE(tap.Of<CEvent::FunctionUnlock>()[0].isUnlock);
}

TEST_F(FunctionMgrTest, JumpsClearTheRedDotOpenTheDialogOrShowTheLock) {
    SetPlayer(5);
    // The four rows cover a locked function, one with a layout and an open parameter, the dialog
    // that also sends an event, and a function without a dialog.
    SetRows({Row{1, 0, "2", "0", "9", {{"uiName", "UIFeature"}}},
             Row{2, 0, "", "", "", {{"uiName", "UIFeature"}, {"uiResName", "Alt/Layout"}, {"uiOpenParam", "p"}}},
             Row{3, 0, "", "", "", {{"uiName", "UINewHeroBattle"}}}, Row{4}});
    (void)Mgr()->GetFunctionCfg(1);
    Mgr()->JumpFunc(1, {});
    // The red dot is set to 0 even though the function is locked: clearing it does not wait for
    // the lock check, which then shows the message in place of the dialog.
    ASSERT_EQ(redDots->updates.size(), 1u);
    EXPECT_EQ(redDots->updates[0], std::make_tuple(1, std::string("net"), 0));
    EXPECT_EQ(ui->messages, (std::vector<std::string>{"function_notice_2|9"}));
    EXPECT_TRUE(ui->opened.empty());

    Mgr()->JumpFunc(2, {std::any(7)});
    ASSERT_EQ(ui->opened.size(), 1u);
    EXPECT_EQ(ui->opened[0].name, "UIFeature");
    EXPECT_EQ(ui->opened[0].resKey, "Alt/Layout");
    ASSERT_TRUE(ui->opened[0].context);
    EXPECT_EQ(ui->opened[0].context->funcID, 2);
    // any_cast throws if the stored type differs, so this also holds the row's uiOpenParam to
    // being stored as a std::string. The caller's own argument travels separately in args.
    EXPECT_EQ(std::any_cast<std::string>(ui->opened[0].context->customContex), "p");
    ASSERT_EQ(ui->opened[0].context->args.size(), 1u);
    EXPECT_TRUE(ui->events.empty());

    Mgr()->JumpFunc(3, {});
    ASSERT_EQ(ui->opened.size(), 2u);
    EXPECT_EQ(ui->opened[1].resKey, "");
    ASSERT_EQ(ui->events.size(), 1u);
    EXPECT_EQ(ui->events[0].first, "OpenNewHeroBattle");
    EXPECT_EQ(ui->events[0].second, (std::vector<std::string>{"type", "2"}));

    Mgr()->JumpFunc(4, {});  // no dialog named: not jumpable
    // Four jumps leave three updates: a function that cannot jump is turned away before its red
    // dot is touched, unlike the locked function 1.
    EXPECT_EQ(redDots->updates.size(), 3u);
}

TEST_F(FunctionMgrTest, LogoutEmptiesTheTableAndItsFunctionsStopListening) {
    SetPlayer(5);
    SetRows({Row{1, 0, "2", "0", "6"}});
    Mgr()->UpdateFunction();
    EXPECT_EQ(Mgr()->Count(), 1u);
    CEventManager::FireEvent(EventSender(nullptr), CEvent::LogoutEvent());
    EXPECT_EQ(Mgr()->Count(), 0u);
    // This lookup must come before the IsFuncUnlock query at the end, which would fill the table
    // again.
    EXPECT_EQ(Mgr()->GetFunctionData(1), nullptr);
    EventTap<CEvent::FunctionUnlock> tap;
    // Level 6 meets the condition of function 1, so a listener left over from before the logout
    // would announce it when the event is fired.
    SetPlayer(6);
    CEventManager::FireEvent(EventSender(nullptr), CEvent::PlayerLvUpdate());
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_TRUE(Mgr()->IsFuncUnlock(1, false)) << "the next query builds again";
}

TEST_F(FunctionMgrTest, TheTreeVersionChangesWhenTheTableIsBuiltOrEmptied) {
    SetRows({Row{1, 0, "", "", ""}});
    FunctionMgr::InstallPort();
    const std::optional<uint64_t> empty = FunctionMgrPort::Current()->TreeVersion();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(FunctionMgrPort::Current()->GetBaseFuncID(1)) << "not built yet";
    Mgr()->UpdateFunction();
    const std::optional<uint64_t> built = FunctionMgrPort::Current()->TreeVersion();
    EXPECT_NE(built, empty);
    // The port now returns a filled optional holding 0, meaning a known function without a parent.
    // Before the build it returned an empty one.
    EXPECT_EQ(FunctionMgrPort::Current()->GetBaseFuncID(1), 0);
    Mgr()->UpdateFunction();
    EXPECT_EQ(FunctionMgrPort::Current()->TreeVersion(), built) << "already built: nothing changed";
    CEventManager::FireEvent(EventSender(nullptr), CEvent::LogoutEvent());
    EXPECT_NE(FunctionMgrPort::Current()->TreeVersion(), built);
    EXPECT_NE(FunctionMgrPort::Current()->TreeVersion(), empty) << "never a version handed out before";
}

TEST_F(FunctionMgrTest, LinksOpenDialogsWithTabsAndOnlyWellFormedWebAddresses) {
    // A "?" part gives the dialog a context, and an unreadable number such as "x2" falls back to
    // tab 0. A second "?" rejects the link. The web scheme is matched in lower case, and the
    // address after it may be neither empty nor contain a blank.
    struct Case {
        std::string link;
        std::string opened;  // empty: nothing
        int32_t tab;
        bool hasContext;
        std::string url;
    } cases[] = {
        {"UIStore?parma=2", "UIStore", 2, true, ""},
        {"UIStore?parma=x2", "UIStore", 0, true, ""},
        {"UIStore?parma=2?x", "", 0, false, ""},
        {"UIStore", "UIStore", 0, false, ""},
        {"uiStore", "uiStore", 0, false, ""},
        {"UIUnknown", "", 0, false, ""},
        {"https://example.com/a?b", "", 0, false, "https://example.com/a?b"},
        {"http://x", "", 0, false, "http://x"},
        {"HTTP://x", "", 0, false, ""},
        {"httpx:y", "", 0, false, ""},
        {"http://", "", 0, false, ""},
        {"http://a b", "", 0, false, ""},
        {"javascript:x", "", 0, false, ""},
        {"", "", 0, false, ""},
    };
    for (const Case& c : cases) {
        ui->opened.clear();
        ui->urls.clear();
        Mgr()->Skip(c.link);
        if (c.opened.empty()) {
            EXPECT_TRUE(ui->opened.empty()) << c.link;
        } else {
            ASSERT_EQ(ui->opened.size(), 1u) << c.link;
            EXPECT_EQ(ui->opened[0].name, c.opened) << c.link;
            EXPECT_EQ(ui->opened[0].context != nullptr, c.hasContext) << c.link;
            // A link without a "?" part opens the dialog with a null context, so the tab can be
            // compared only when there is one.
            if (ui->opened[0].context) {
                EXPECT_EQ(ui->opened[0].context->tabIndex, c.tab) << c.link;
            }
        }
        // Checked for dialog links too: a link that opens a dialog must not open a web address as
        // well.
        EXPECT_EQ(ui->urls, c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url}) << c.link;
    }
}

TEST_F(FunctionMgrTest, RowValuesConditionArgumentsTipsAndRemainingTime) {
    buildings->levels[7] = 1;
    activities->rows = {11};
    activities->openRows = {11};
    activities->endTimes = {{11, 360}};
    // The three lists are matched by position: kind 2 gets id 0 and level 9, kind 1 gets id 7 and
    // level 3, kind 4 gets id 42. The level list is one entry short, so the level of the last
    // condition reads 0.
    SetRows({Row{1, 0, "2,1,4", "0,7,42", "9,3", {{"param", "a,b"}, {"uiOpenParam", "tab=1"}, {"showtime", "1"}}},
             Row{2, 0, "2", "0", "4"}});
    (void)Mgr()->GetFunctionCfg(0);
    FunctionData* f = Mgr()->GetFunctionData(1);
    ASSERT_NE(f, nullptr);
    struct Case {
        FuncUnlockType type;
        int32_t id, level;
    } cases[] = {{FuncUnlockType::Level, 0, 9},
                 {FuncUnlockType::Building, 7, 3},
                 {FuncUnlockType::Active, 42, 0},
                 {FuncUnlockType::Union, 0, 0}};
    // Union is not among the row's conditions, and asking for it gives 0 for both values.
    for (const Case& c : cases) {
        EXPECT_EQ(f->UnlockID(c.type), c.id) << static_cast<int>(c.type);
        EXPECT_EQ(f->UnlockLevel(c.type), c.level) << static_cast<int>(c.type);
    }
    EXPECT_EQ(f->ActivityID(), 42);
    EXPECT_TRUE(f->IsActivity());
    // The tips of the conditions are joined in row order with no separator between them.
    EXPECT_EQ(f->UnlockTip(), "function_notice_2|9function_notice_1|b7|3") << "the activity adds no tip";
    FunctionMgr::InstallPort();
    EXPECT_EQ(FunctionMgrPort::Current()->UnlockTip(1), f->UnlockTip()) << "the screens read it through the port";
    EXPECT_EQ(FunctionMgrPort::Current()->UnlockTip(99), "") << "no such function";
    EXPECT_EQ(f->GetRemainingTime(), 360);
    EXPECT_EQ(f->param(), "a,b");
    EXPECT_EQ(f->openparam(), "tab=1");
    EXPECT_TRUE(f->showtime());
    FunctionData* plain = Mgr()->GetFunctionData(2);
    EXPECT_FALSE(plain->IsActivity());
    EXPECT_EQ(plain->GetRemainingTime(), 0);
    EXPECT_FALSE(plain->IsCanJump());
}

// A row whose dialog names no registered class warns once when the table is built, naming the table, the row and the
// name; the function cannot jump and its jump opens nothing and tells nothing. A special function whose jump goes
// elsewhere than its row's dialog is not held to the name.
TEST_F(FunctionMgrTest, ARowNamingNoDialogClassWarnsOnceWhenBuiltAndItsJumpOpensNothing) {
    SetPlayer(5);
    SetRows({Row{1, 0, "", "", "", {{"uiName", "UINoSuchDialog"}}}, Row{2, 0, "", "", "", {{"uiName", "UIFeature"}}},
             Row{10024, 0, "", "", "", {{"uiName", "UINoSuchCenter"}}}});
    // The capture starts before the table is built, because the warning is written during the
    // build.
    eng::test::LogCapture log;
    (void)Mgr()->GetFunctionCfg(1);  // builds
    // Reads the captured log anew on each call, so the same helper can show after the jumps that
    // no further warning was added.
    auto warned = [&] {
        std::vector<std::string> out;
        for (const auto& [type, text] : log.Messages()) {
            if (type == eng::LogType::Warning && text.find("uiName") != std::string::npos) {
                out.push_back(text);
            }
        }
        return out;
    };
    ASSERT_EQ(warned().size(), 1u) << ::testing::PrintToString(warned());
    EXPECT_NE(warned()[0].find(R"(function row 1 (function 1): uiName "UINoSuchDialog")"), std::string::npos);
    EXPECT_TRUE(Mgr()->GetFunctionData(1)->DialogMissing());
    EXPECT_FALSE(Mgr()->GetFunctionData(1)->IsCanJump());
    EXPECT_FALSE(Mgr()->GetFunctionData(2)->DialogMissing());
    EXPECT_FALSE(Mgr()->GetFunctionData(10024)->DialogMissing()) << "the activity center asks the server instead";
    Mgr()->JumpFunc(1, {});
    EXPECT_TRUE(ui->opened.empty());
    EXPECT_TRUE(ui->messages.empty());
    Mgr()->JumpFunc(2, {});
    ASSERT_EQ(ui->opened.size(), 1u);
    EXPECT_EQ(warned().size(), 1u) << "the jumps log nothing more";
}

TEST_F(FunctionMgrTest, TheLoginStepAndTheGameFlowsPortReachTheManager) {
    LoginFanOut steps;
    {
        // The hook lives as long as this handle, so the inner block ends its life before the
        // second check.
        eng::Subscription plugged = Mgr()->PlugInto(steps);
        EXPECT_TRUE(steps.HasHook("FunctionMgr.InitByLogin"));
    }
    EXPECT_FALSE(steps.HasHook("FunctionMgr.InitByLogin")) << "the handle unplugs it";

    SetPlayer(5);
    SetRows({Row{1, 0, "", "", "", {{"uiName", "UIFeature"}}}, Row{2, 0, "2", "0", "9"}});
    // Has to be asked before InstallPort: function 1 has no condition, so the manager itself would
    // answer true.
    EXPECT_FALSE(FunctionMgrPort::Current()->IsFuncUnlock(1, false)) << "the default knows no function";
    FunctionMgr::InstallPort();
    EventTap<CEvent::FunctionUnlock> tap;
    FunctionMgrPort::Current()->UpdateFunction();
    // Function 2 needs level 9 and stays locked, which leaves one announcement.
    EXPECT_EQ(tap.Count<CEvent::FunctionUnlock>(), 1u);
    EXPECT_TRUE(FunctionMgrPort::Current()->IsFuncUnlock(1, false));
    EXPECT_FALSE(FunctionMgrPort::Current()->IsFuncUnlock(2, false));
    FunctionMgrPort::Current()->JumpFunc(1, {});
    EXPECT_EQ(ui->opened.size(), 1u);
}

}  // namespace
}  // namespace wendle::test

// The hall main screen against the local server: its lifecycle, refreshes, buttons and views.
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ChargeMgr.h"
#include "activities/LotteryMgr.h"
#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ChatMgr.h"
#include "alliance/MailMgr.h"
#include "app/GameStates.h"
#include "app/HallMainState.h"
#include "app/HallState.h"
#include "app/ports/AudioPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/SlgMapPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/chat/UIHallMainLastChat.h"
#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "base/map/BaseMapBuildData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/assets/Asset.h"
#include "engine/input/Input.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "guide/FunctionMgr.h"
#include "hall/editor/localizationLanguage.h"
#include "hall/ports/OperationBtnInfos.h"
#include "hall/UIHallMain.h"
#include "hall/UIHallMainBtn.h"
#include "hall/UIHallMainFunc.h"
#include "hall/UIHallMainGVGBox.h"
#include "hall/UIHallMainMarquee.h"
#include "hall/UIHallMainMedal.h"
#include "hall/UIHallMainResItem.h"
#include "hall/UIHallMainTriggerGift.h"
#include "hall/UIHallMainTriggerGuide.h"
#include "hall/UIMainFunButtonInfo.h"
#include "hall/UITrophyEffect.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/GameConnector.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/PurpleWishMgr.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/UIHallMainQuestIcon.h"
#include "ui/shared/UIHallMainRedItem.h"
#include "util/text/CompositeFormat.h"
#include "util/time/TimeHelper.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/season/SlgOnRankMgr.h"

namespace wendle::test {
namespace {

using eng::test::UiDriver;

/// The sea map's calls, in order.
struct LogSea final : SeaMapMgrPort {
    void SetSeaMapCameraType(int32_t type) override { calls.push_back("camera " + std::to_string(type)); }
    void SetUIBackToSeaMap(bool back) override {
        this->back = back;
        calls.push_back(back ? "back" : "no back");
    }
    bool UIBackToSeaMap() override { return back; }
    void InitSeaMap() override { calls.push_back("init"); }
    void EnterSeaMap(bool isEnter) override { calls.push_back(isEnter ? "enter" : "leave"); }
    void ShakeIsland() override { ++shakes; }
    std::vector<std::string> calls;
    bool back = false;
    int shakes = 0;
};

/// The home map's behaviour switch.
struct LogMap final : MapDefinePort {
    void EnableMapAIBehaviour(bool enable) override { ai.push_back(enable); }
    std::vector<bool> ai;
};

/// The sounds played.
struct LogAudio final : AudioPort {
    void PlaySound(const std::string& name, AudioGroupType group, eng::SceneObject*, float volume) override {
        if (group == AudioGroupType::Effect && volume == 1.0f) {
            sounds.push_back(name);
        }
    }
    uint32_t PlayOnce(AudioGroupType, const std::string& name, float) override {
        voices.push_back(name);
        return static_cast<uint32_t>(voices.size());
    }
    std::vector<std::string> sounds;
    std::vector<std::string> voices;  ///< the one-shot voices
};

/// The world map, shown or not.
struct WorldMap final : SlgMapPort {
    bool IsEnterMap() override { return entered; }
    bool entered = false;
};

class UIHallMainTest : public FrameworkTest {
protected:
    void SetUp() override {
        UIHallMain::RegisterClass();
        UITrophyEffect::RegisterClass();
        UIHallMainMarquee::RegisterClass();
        DialogsPort::Install(dialogs);
        SeaMapMgrPort::Install(sea);
        MapDefinePort::Install(map);
        AudioPort::Install(audio);
        SlgMapPort::Install(world);
        AddTables();
        (void)ChatMgr::Instance();  // listens to the chat pushes from the start
        ASSERT_TRUE(net.Start(Scenario()));
        net.Plug<AllianceMgr>();
        net.Plug<BuildingMgr>();
        net.Plug<TurretsMgr>();
        net.Plug<UnitMgr>();
        ASSERT_TRUE(net.LogIn());
        online = CreateOnlineSubFsm();
        online->EnterState(HallState::Name());
        AllianceMgr::Instance()->UpdateAllianceData();
        MailMgr::Instance()->ReqGetMail();
        ASSERT_TRUE(net.Pump([this] { return LoggedIn(); }));
        screen = Open<UIHallMain>();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        SeaMapMgrPort::Install(nullptr);
        MapDefinePort::Install(nullptr);
        AudioPort::Install(nullptr);
        SlgMapPort::Install(nullptr);
        HallMainPort::Install(nullptr);
    }
    [[nodiscard]] virtual const char* Scenario() const { return "hall.json"; }
    /// The scenario's alliance and mails are in.
    [[nodiscard]] virtual bool LoggedIn() const {
        return AllianceMgr::Instance()->GetMineAllianceRank() == 3 && MailMgr::Instance()->GetMailRedCnt() == 2;
    }
    /// Config tables entered before the login reads them.
    virtual void AddTables() {}

    static PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : std::string("<none>"); }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    /// The names of the dialogs opened by name, oldest first.
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs->Of("open")) {
            out.push_back(c.texts.at(0));
        }
        return out;
    }
    /// How many times the dialog `name` was opened by name.
    long OpenCount(const std::string& name) const {
        const std::vector<std::string> opened = Opened();
        return std::count(opened.begin(), opened.end(), name);
    }
    void Hide() {
        screen->GameObject().SetActive(false);
        h.Frame();
    }
    void Show() {
        screen->GameObject().SetActive(true);
        h.Frame();
    }
    /// Presses the leave button at `rank`: the question with `content`, then only the second
    /// button sends `command`, acting on the rank read at the press.
    void ExitUnion(int16_t rank, const char* content, const char* command) {
        SetRank(rank);
        dialogs->calls.clear();
        screen->GoPopInfo()->SetActive(true);
        screen->GoUnionExit()->SetActive(true);
        h.Frame();
        UiDriver ui(h);
        ASSERT_TRUE(ui.Click("btnExitUnion"));
        EXPECT_FALSE(Shown(screen->GoPopInfo()));
        const auto asks = dialogs->Of("open2");
        ASSERT_EQ(asks.size(), 1u);
        EXPECT_EQ(asks[0].texts.at(1), LocalizationBridge::GetText(content));
        const size_t before = net.Sent(command);
        SetRank(1);
        asks[0].callback(DialogsPort::Button1);
        asks[0].callback(DialogsPort::Button2);
        EXPECT_TRUE(net.Pump([&] { return net.Sent(command) == before + 1; }));
        EXPECT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("union.Leave"); }));
    }
    /// Sets the own alliance rank as the alliance record holds it.
    static void SetRank(int16_t rank) { AllianceMgr::Instance()->GetMembers(Player().PlayerId())->u_rank = rank; }

    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<LogSea> sea = std::make_shared<LogSea>();
    std::shared_ptr<LogMap> map = std::make_shared<LogMap>();
    std::shared_ptr<LogAudio> audio = std::make_shared<LogAudio>();
    std::shared_ptr<WorldMap> world = std::make_shared<WorldMap>();
    LocalServerLogin net{h};
    std::unique_ptr<StackFsm> online;
    UIHallMain* screen = nullptr;
};

// ---- lifecycle

TEST_F(UIHallMainTest, CreationAndEnableAskTheActivitiesOpenTheMarqueeAndLeaveTheSeaMap) {
    EXPECT_EQ(UIHallMain::Instance(), screen);
    EXPECT_TRUE(screen->IsMainFace);
    EXPECT_EQ(screen->ShowCount(), 1);
    // Hidden at creation: the scenario's activities show both once their configuration is in.
    EXPECT_FALSE(Shown(screen->BtnBomb()));
    EXPECT_FALSE(Shown(screen->GoLimitHero()));
    EXPECT_TRUE(net.Pump([&] { return net.Sent("game.getActivityConfig") >= 1; }));
    const std::vector<std::string> opened = Opened();
    EXPECT_NE(std::find(opened.begin(), opened.end(), "UIHallMainMarquee"), opened.end());
    // Creation builds the sea map and leaves it with the flag cleared; the enable follows the flag.
    const auto init = std::find(sea->calls.begin(), sea->calls.end(), "init");
    ASSERT_GE(sea->calls.end() - init, 4);
    EXPECT_EQ((std::vector<std::string>(init, init + 4)),
              (std::vector<std::string>{"init", "no back", "leave", "leave"}));
    EXPECT_FALSE(Shown(screen->ImgArrow()));
    EXPECT_FALSE(Shown(screen->GoBottom()));
    EXPECT_FALSE(Shown(screen->BtnFreeAct()));
}

// The screen's own table places a function group on each corner, with its corner value, the hall's name list for
// its templates, its toggle and arrow, the war box among the top-right group's boxes, and the button templates
// saved inactive; the screen hosts the five groups in corner order.
TEST_F(UIHallMainTest, TheCornersHostTheirFunctionGroupsWithTheirTemplatesAndTheWarBox) {
    std::vector<UIHallMainFunc*> groups;
    for (UIHallMainComBase* com : screen->AllComUI()) {
        if (auto* group = dynamic_cast<UIHallMainFunc*>(com)) {
            groups.push_back(group);
        }
    }
    ASSERT_EQ(groups.size(), 5u);
    for (size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<size_t>(groups[i]->funcListPosType), i + 1);
        EXPECT_EQ(groups[i]->_uiLink.get(), screen->GameObject().GetComponent<UILink>());
        EXPECT_TRUE(groups[i]->_goActivityContent && groups[i]->_goActivityTemplate && groups[i]->_btnFuncOut &&
                    groups[i]->_goFuncOutImg);
        EXPECT_EQ(groups[i]->_goActivityBoxs.size(), i == 1 ? 1u : 0u);
    }
    ASSERT_EQ(groups[1]->_goActivityBoxs.size(), 1u);
    EXPECT_TRUE(dynamic_cast<UIHallMainGVGBox*>(groups[1]->_goActivityBoxs[0].get()));
    UILink* link = screen->GameObject().GetComponent<UILink>();
    for (const char* name : {UIHallMainFunc::kNormalTemplate, "goActivityTemp", "goTemp10046"}) {
        SCOPED_TRACE(name);
        eng::SceneObject* tmpl = link->Get(name);
        ASSERT_TRUE(tmpl);
        EXPECT_FALSE(tmpl->ActiveSelf());
        EXPECT_TRUE(tmpl->GetComponent<UIHallMainBtn>() || tmpl->GetComponent<UIHallMainMedal>());
    }
}

TEST_F(UIHallMainTest, AHiddenScreenDoesNotRefreshAndDestroyingItClearsTheInstance) {
    Hide();
    Player().SetUserLv(13);
    CEventManager::FireEvent(EventSender(nullptr), CEvent::PlayerBaseUpdate());
    EXPECT_EQ(TextOf(screen->TxtUserLv()), "12") << "no subscription while hidden";
    Show();
    EXPECT_EQ(TextOf(screen->TxtUserLv()), "13") << "showing refreshes everything";
    screen->Dispose();
    h.Frame();
    EXPECT_EQ(UIHallMain::Instance(), nullptr);
}

// A screen made later (the world-map HUD derives from this one) is `Instance`; destroying the older
// one leaves it in place, and only its own destruction clears it.
TEST_F(UIHallMainTest, DestroyingAScreenClearsTheInstanceOnlyWhenItIsThatScreen) {
    eng::SceneObject* o = eng::SceneObject::Create("UIHallMainHud", mgr->uiParent());
    auto* later = o->AddComponent<UIHallMain>();
    h.Frame();
    ASSERT_EQ(UIHallMain::Instance(), later);
    screen->Dispose();
    h.Frame();
    EXPECT_EQ(UIHallMain::Instance(), later) << "the older screen's end leaves the newer in place";
    eng::Destroy(o);
    h.Frame();
    EXPECT_EQ(UIHallMain::Instance(), nullptr);
}

// Each showing lets the operation buttons fill themselves, when they are shown.
TEST_F(UIHallMainTest, EachShowingFillsTheShownOperationButtons) {
    struct Filled final : OperationBtnInfoPort {
        void SetInfo(EOperationBtn which, eng::SceneObject& button) override {
            calls.push_back(std::to_string(static_cast<int32_t>(which)) + " " + button.name());
        }
        std::vector<std::string> calls;
    };
    auto filled = std::make_shared<Filled>();
    OperationBtnInfoPort::Install(filled);
    Hide();
    Show();
    EXPECT_EQ(filled->calls, (std::vector<std::string>{"0 btnOperationRescueBeauty", "1 btnDefendTarget"}));
    screen->BtnOperationDefendTarget()->GameObject().SetActive(false);
    Hide();
    Show();
    EXPECT_EQ(filled->calls.size(), 3u) << "a hidden button is not filled";
    OperationBtnInfoPort::Install(nullptr);
}

TEST_F(UIHallMainTest, RewardsFlyToTheirCountersAndEveryOtherTypeToTheHeadFrame) {
    const eng::Vector3 head = screen->GetPropItemMoveEndPos();
    const eng::Vector3 credits = screen->TxtCreditsCnt()->GameObject().transform().position();
    const eng::Vector3 r1 = screen->ResR1()->GameObject().transform().position();
    ASSERT_NE(head, credits);
    EXPECT_EQ(screen->GetResMoveEndPos(26), head) << "R6 has no counter of its own";
    EXPECT_EQ(screen->GetResMoveEndPos(99), head);
    EXPECT_EQ(screen->GetResMoveEndPos(61), credits);
    EXPECT_EQ(screen->GetResMoveEndPos(21), r1);
    ASSERT_NE(screen->GetAchievementBtnPos(), nullptr);
}

TEST_F(UIHallMainTest, TheMiniGameButtonStaysHiddenOnTheWorldMapEvenOnASkipListChannel) {
    eng::SceneObject* button = screen->BtnMiniGame();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(screen->MiniGameView(), nullptr);
    EXPECT_FALSE(button->ActiveSelf()) << "the dev channel is on no skip list";
    screen->Dispose();
    h.Frame();
    net.host->Respond("getChannel", eng::HostResult::Ok("google"));
    world->entered = true;
    UIHallMain* again = Open<UIHallMain>();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->BtnMiniGame(), nullptr);
    EXPECT_FALSE(again->BtnMiniGame()->ActiveSelf());
}

// ---- refresh

TEST_F(UIHallMainTest, TheHeadShowsLevelVipAndMilitaryRank) {
    EXPECT_EQ(TextOf(screen->TxtUserLv()), "12");
    EXPECT_EQ(TextOf(screen->TxtVipLv()), "V3");
    EXPECT_TRUE(Shown(screen->GoVip()));
    EXPECT_EQ(TextOf(screen->TxtJXLv()), LocalizationBridge::GetText("newvip_level_2", true));
    EXPECT_EQ(TextOf(screen->TxtJXLv2()), LocalizationBridge::GetText("newvip_level2", true));
    EXPECT_EQ(TextOf(screen->TxtUserName()), "Tester");
    EXPECT_TRUE(Shown(screen->GoUnion()));
    EXPECT_EQ(TextOf(screen->TxtUnionName()), "Iron Wolves");
    EXPECT_FALSE(Shown(screen->GoHonor())) << "honour shows on the sea view only";
    EXPECT_EQ(TextOf(screen->TxtCreditsCnt()), "1500");
    EXPECT_EQ(TextOf(screen->TxtTicketCnt()), "40");
}

TEST_F(UIHallMainTest, OnTheSeaViewAMailUpdateChangesTheMailBadgeAndNotTheFightBadge) {
    ASSERT_NE(screen->MailTips(), nullptr);
    ASSERT_NE(screen->FightTips(), nullptr);
    EXPECT_EQ(screen->MailTips()->RedCnt(), 2);
    EXPECT_EQ(screen->FightTips()->RedCnt(), 2);
    HallState::Instance()->CurState = EMainState::Sea;
    RedDotMgr::Instance()->UpdateRedDotInfo(1, "mail", 3);
    CEventManager::FireEvent(EventSender(nullptr), CEvent::MailUpdate());
    EXPECT_EQ(screen->MailTips()->RedCnt(), 5);
    EXPECT_EQ(screen->FightTips()->RedCnt(), 2) << "the fight badge keeps its Home value";
}

TEST_F(UIHallMainTest, TheArenaBlockShowsTheRankOnTheSeaViewAndHidesAtHome) {
    ASSERT_NE(screen->TxtPVPScore(), nullptr);
    eng::SceneObject* block = screen->TxtPVPScore()->GameObject().parent();
    ASSERT_NE(block, &screen->GameObject()) << "the score text sits in its own block";
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getActivityConfig") >= 1; }));
    ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->GetConfigFromType(20009) != nullptr; }));
    EXPECT_FALSE(block->ActiveSelf()) << "hidden on Home though the arena is open";
    HallState::Instance()->CurState = EMainState::Sea;
    screen->CheckPVPActivity();
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(TextOf(screen->TxtPVPScore()), "7");
    HallState::Instance()->CurState = EMainState::Home;
    screen->CheckPVPActivity();
    EXPECT_FALSE(block->ActiveSelf());
}

TEST_F(UIHallMainTest, RewardNoticesQueuedWhileHiddenShowInOrderAtTheNextEnableOnly) {
    Hide();
    dialogs->calls.clear();
    auto notice = [](int16_t reason) {
        auto n = std::make_shared<NtfRewards>();
        n->reason = reason;
        return CEvent::RewardsUpdate(n);
    };
    SelfPlayerInfo::Instance()->NtfRewardsMsg().push_back(notice(1));
    SelfPlayerInfo::Instance()->NtfRewardsMsg().push_back(notice(2));
    const std::string first = SelfPlayerInfo::Instance()->NtfRewardsMsg()[0].Content();
    const std::string second = SelfPlayerInfo::Instance()->NtfRewardsMsg()[1].Content();
    Show();
    const auto messages = dialogs->Of("message");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].texts.at(0), first);
    EXPECT_EQ(messages[1].texts.at(0), second);
    EXPECT_EQ(messages[0].style, static_cast<int32_t>(EMessageTipsStyle::IDLE));
    EXPECT_EQ(messages[1].style, static_cast<int32_t>(EMessageTipsStyle::IDLE));
    EXPECT_TRUE(SelfPlayerInfo::Instance()->NtfRewardsMsg().empty());
    Hide();
    Show();
    EXPECT_EQ(dialogs->Of("message").size(), 2u) << "none at the enable after";
}

TEST_F(UIHallMainTest, ABaseUpdateClosesAnOpenHeadPopUp) {
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("imgCircleBg"));
    ASSERT_TRUE(Shown(screen->GoPopInfo()));
    CEventManager::FireEvent(EventSender(nullptr), CEvent::PlayerBaseUpdate());
    EXPECT_FALSE(Shown(screen->GoPopInfo()));
}

// The alliance flag is a sprite name from the record, looked up by that name among the screen's
// sprites, never joined into a path.
TEST_F(UIHallMainTest, TheAllianceFlagIsTheSpriteOfItsName) {
    screen->sprites = {eng::Sprite::Create("u_f1", nullptr), eng::Sprite::Create("u_f3", nullptr)};
    Player().PlayerData->base2->union_icon = 3;
    screen->RefreshPlayerInfo();
    ASSERT_TRUE(screen->ImgUnionIcon()->sprite());
    EXPECT_EQ(screen->ImgUnionIcon()->sprite()->name, "u_f3");
    Player().PlayerData->base2->union_icon = 9;  // no sprite of that name: the flag stays
    screen->RefreshPlayerInfo();
    EXPECT_EQ(screen->ImgUnionIcon()->sprite()->name, "u_f3");
}

TEST_F(UIHallMainTest, TheKeptEmptyRoutinesChangeNothingAndTheChatButtonNeverShows) {
    EXPECT_FALSE(Shown(screen->BtnChat()));
    const int32_t chat = screen->ChatTips() ? screen->ChatTips()->RedCnt() : -1;
    const bool chatShown = screen->ChatTips() && screen->ChatTips()->GameObject().ActiveSelf();
    screen->RefreshChatTips();
    screen->RefreshFunBtns();
    screen->RefreshSeaView();
    CEventManager::FireEvent(EventSender(nullptr), CEvent::ChatMsgChange());
    EXPECT_EQ(screen->ChatTips() ? screen->ChatTips()->RedCnt() : -1, chat);
    EXPECT_EQ(screen->ChatTips() && screen->ChatTips()->GameObject().ActiveSelf(), chatShown);
    for (EMainState view : {EMainState::Home, EMainState::Sea, EMainState::MiniBattle}) {
        HallState::Instance()->CurState = view;
        screen->RefreshButtons();
        EXPECT_FALSE(Shown(screen->BtnChat()));
    }
}

// ---- buttons

TEST_F(UIHallMainTest, ButtonsOpenTheirDialogsAndCancelTheSelectionByTheTable) {
    struct Case {
        const char* button;
        const char* dialog;
        bool cancels;
        bool needwait;
        int32_t tab;
    };
    const Case cases[] = {
        {"btnEmail", "UIHallMail", false, false, 0},
        {"btnAchivement", "UIHallAchievement", true, false, 0},
        {"btnShop", "UIStore", true, true, 0},
        {"btnRank", "UIRank", true, false, 0},
        {"btnOperationRescueBeauty", "UIOperationRescueBeauty", false, false, 0},
        {"btnDefendTarget", "UIOperationDefendTarget", false, false, 0},
    };
    UiDriver ui(h);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        dialogs->calls.clear();
        EventTap<CEvent::ResetSelectBuild> tap;
        ASSERT_TRUE(ui.Click(c.button));
        const auto opens = dialogs->Of("open");
        ASSERT_EQ(opens.size(), 1u);
        EXPECT_EQ(opens[0].texts.at(0), c.dialog);
        EXPECT_EQ(opens[0].needwait, c.needwait);
        EXPECT_EQ(opens[0].context ? opens[0].context->tabIndex : 0, c.tab);
        EXPECT_EQ(tap.Count<CEvent::ResetSelectBuild>(), c.cancels ? 1u : 0u);
    }
}

TEST_F(UIHallMainTest, TheChatOpensOnTheAllianceTabOnlyWithNewAllianceMessages) {
    UiDriver ui(h);
    HallState::Instance()->CurState = EMainState::Home;
    screen->BtnChat()->GameObject().SetActive(true);  // the face never shows it; the press is the handler's
    h.Frame();
    ASSERT_TRUE(ui.Click("btnChat"));
    ASSERT_EQ(dialogs->Of("open").back().texts.at(0), "UIChat");
    EXPECT_EQ(dialogs->Of("open").back().context->tabIndex, 0);
    EXPECT_TRUE(dialogs->Of("open").back().needwait);
    ASSERT_TRUE(net.Pump([] { return ChatMgr::Instance()->GetNewMessageCnt("chat_u_77") > 0; }));
    ASSERT_TRUE(ui.Click("btnChat"));
    EXPECT_EQ(dialogs->Of("open").back().context->tabIndex, 1);
}

TEST_F(UIHallMainTest, TheHeadPopUpShowsTheLeaveButtonForRanksOneToFour) {
    UiDriver ui(h);
    for (int16_t rank : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(rank);
        SetRank(rank);
        screen->GoPopInfo()->SetActive(false);
        EventTap<CEvent::ResetSelectBuild, CEvent::UnSelsecLand> tap;
        ASSERT_TRUE(ui.Click("imgCircleBg"));
        EXPECT_TRUE(Shown(screen->GoPopInfo()));
        EXPECT_EQ(Shown(screen->GoUnionExit()), rank <= 4);
        EXPECT_EQ(tap.Names(), (std::vector<std::string>{"ResetSelectBuild", "UnSelsecLand"}));
    }
    // A second press leaves the pop-up as it is.
    ASSERT_TRUE(ui.Click("imgCircleBg"));
    EXPECT_TRUE(Shown(screen->GoPopInfo()));
}

TEST_F(UIHallMainTest, LeavingAsAMemberAsksFirstAndSendsTheLeaveOnTheSecondButton) {
    ExitUnion(3, "union_leave_confirm", "union.Leave");
}

TEST_F(UIHallMainTest, DisbandingAsALeaderAloneAsksFirstAndSendsTheDisbandOnTheSecondButton) {
    auto info = AllianceMgr::Instance()->GetAllianceInfo();
    std::vector<int64_t> others;
    for (const auto& [id, member] : info->member) {
        if (id != Player().PlayerId()) {
            others.push_back(id);
        }
    }
    for (int64_t id : others) {
        info->member.Remove(id);
    }
    ExitUnion(5, "union_destroy_confirm", "union.Dissolution");
}

TEST_F(UIHallMainTest, TheBanditEntryWithoutAnAllianceOffersTheAlliance) {
    Player().PlayerData->base2->union_id = 0;
    screen->BtnBandit()->GameObject().SetActive(true);
    h.Frame();
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("btnBandit"));
    const auto asks = dialogs->Of("open1");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].texts.at(1), LocalizationBridge::GetText("oreswar_no_union"));
    asks[0].callback(DialogsPort::Button1);
    EXPECT_EQ(Opened().back(), "UIAlliance");
    EXPECT_TRUE(dialogs->Of("open").back().needwait);
}

TEST_F(UIHallMainTest, TheSevenDayButtonHidesWhenPressedAfterItsActivityClosed) {
    screen->BtnSeven()->GameObject().SetActive(true);
    h.Frame();
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("btnSeven"));
    EXPECT_FALSE(Shown(screen->BtnSeven()));
    EXPECT_EQ(OpenCount("UISevenSignDialog"), 0);
}

TEST_F(UIHallMainTest, TheHeroPurchaseTabFollowsTheTwoPurchases) {
    struct Case {
        HeroPayState first, second;
        int32_t tab;
    };
    const HeroPayState none{}, due{false, false, true}, paid{true, false, false};
    const Case cases[] = {
        {none, none, 0}, {paid, none, 1}, {paid, paid, 0}, {due, due, 0}, {none, due, 1}, {due, paid, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIHallMain::SixPayTab(c.first, c.second), c.tab);
    }
}

// ---- views

TEST_F(UIHallMainTest, TheFightButtonGoesToSeaAndHomeComesBack) {
    UITrophyEffect* effect = Open<UITrophyEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(Shown(screen->GoUnion()));
    map->ai.clear();
    sea->calls.clear();
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("btnFight"));
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::Sea);
    EXPECT_EQ(map->ai, std::vector<bool>{false});
    EXPECT_FALSE(Shown(screen->GoUnion()));
    EXPECT_TRUE(Shown(screen->GoHonor()));
    EXPECT_FALSE(Shown(screen->BtnFight()));
    EXPECT_TRUE(Shown(screen->BtnHome()));
    EXPECT_TRUE(Shown(screen->BtnRefresh()));
    EXPECT_FALSE(Shown(screen->BtnShop()));
    EXPECT_EQ(sea->calls, (std::vector<std::string>{"enter", "camera 1"}));
    EXPECT_FALSE(effect->IsShow()) << "the trophy effect is locked off the home view";

    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("btnHome"));
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::Home);
    EXPECT_EQ(map->ai, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Shown(screen->GoUnion()));
    EXPECT_FALSE(Shown(screen->GoHonor()));
    EXPECT_EQ(Opened(), std::vector<std::string>{"UITrophyEffect"}) << "unlocked on the way home";
}

TEST_F(UIHallMainTest, GoSeaMapLeavesTheBadgeAndHonourBlocksAsTheyWere) {
    ASSERT_TRUE(Shown(screen->GoUnion()));
    map->ai.clear();
    screen->GoSeaMap();
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::Sea);
    EXPECT_TRUE(Shown(screen->GoUnion()));
    EXPECT_FALSE(Shown(screen->GoHonor()));
    EXPECT_TRUE(map->ai.empty()) << "no behaviour switch";
    HallMainPort::Current()->GoHomeMap();  // the default port moves nothing
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::Sea);
    UIHallMain::InstallPort();
    HallMainPort::Current()->GoHomeMap();
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::Home);
    HallMainPort::Install(nullptr);
}

TEST_F(UIHallMainTest, TheSeaRefreshShakesOncePerServerSecondAndAsksAtMostEvery300Ms) {
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("btnFight"));
    const size_t before = net.Sent("game.getBattlePlayerList");
    ASSERT_TRUE(ui.Click("btnRefresh"));
    ASSERT_TRUE(ui.Click("btnRefresh"));
    EXPECT_EQ(sea->shakes, 1);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getBattlePlayerList") == before + 1; }));
    // A later server second within 300 ms of real time: the island shakes, nothing is asked.
    screen->_getPlayerTime -= 1;
    const size_t asked = net.Sent("game.getBattlePlayerList");
    ASSERT_TRUE(UiDriver(h).Click(screen->BtnRefresh()->GameObject(), ""));
    EXPECT_EQ(sea->shakes, 2);
    h.RunFrames(10);
    EXPECT_EQ(net.Sent("game.getBattlePlayerList"), asked);
}

TEST_F(UIHallMainTest, SelectingABuildingShowsTheActionBarAndHidesTheChatStrip) {
    ASSERT_TRUE(Shown(screen->GoChat()));
    CEventManager::FireEvent(EventSender(nullptr), CEvent::SelectBuild(nullptr, false));
    EXPECT_TRUE(Shown(screen->GoBottom()));
    EXPECT_FALSE(Shown(screen->GoChat()));
    CEventManager::FireEvent(EventSender(nullptr), CEvent::UnSelectBuild(nullptr));
    EXPECT_FALSE(Shown(screen->GoBottom()));
    EXPECT_TRUE(Shown(screen->GoChat()));
}

/// The base with its centre at level 2 and two defence platforms, one with turret 353.
class UIHallMainPlatformTest : public UIHallMainTest {
protected:
    [[nodiscard]] const char* Scenario() const override { return "hall-platforms.json"; }
    // A building table with an ordinary building (1), the base centre (14) and the defence
    // platform (10), the turret's and the units' rows and their sound packs.
    void AddTables() override {
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCBuilding::kConfigKey) + ".json",
            JCManager::EncodeAsset(
                R"({"building":{)"
                R"("1":{"id":1,"model":1,"size":3,"singleLevel":20,"hp":[100,200,300]},)"
                R"("10":{"id":10,"model":10,"size":3,"singleLevel":20,"hp":[100,200,300],"repairTime":[3600]},)"
                R"("14":{"id":14,"model":14,"size":4,"singleLevel":20,"hp":[100,200,300]}}})")));
        JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCUnit::kConfigKey) + ".json",
            JCManager::EncodeAsset(R"({"unit":{"300":{"id":300,"soundPack":8},"301":{"id":301,"soundPack":7}}})")));
        JCManager::Instance()->AddConfig<JCSound>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCSound::kConfigKey) + ".json",
            JCManager::EncodeAsset(R"({"sound":{"7":{"sound_pack":7,"v1":["sel_tank"]},)"
                                   R"("8":{"sound_pack":8,"v1":["sel_jeep"]}}})")));
    }
};

TEST_F(UIHallMainPlatformTest, ADefencePlatformSoundsByItsTurret) {
    ASSERT_TRUE(BuildingMgr::Instance()->GetBuilding(60));
    ASSERT_TRUE(TurretsMgr::Instance()->GetTurretsByBuildingId(60));
    screen->PlayBuildingSelAudio(61);
    screen->PlayBuildingSelAudio(60);
    screen->PlayBuildingSelAudio(999);
    EXPECT_EQ(audio->sounds, (std::vector<std::string>{"machinegun_click", "missile_click"}));
}

TEST_F(UIHallMainPlatformTest, TheUraniumAndR6CountersShowByBaseLevelOrAmount) {
    EXPECT_TRUE(Shown(screen->ResR1()));
    EXPECT_EQ(screen->ResR1()->TargetCnt(), 5000u);
    EXPECT_EQ(screen->ResR1()->MaxCnt(), 10000u);
    EXPECT_FALSE(Shown(screen->ResR5())) << "base level 2, no uranium store";
    EXPECT_FALSE(Shown(screen->ResR6()));
    BuildingMgr::Instance()->BaseCenter()->SetLevel(3);
    screen->RefreshRes(false);
    EXPECT_TRUE(Shown(screen->ResR5()));
    EXPECT_FALSE(Shown(screen->ResR6()));
    BuildingMgr::Instance()->BaseCenter()->SetLevel(1);
    Player().SetR6(4);
    screen->RefreshRes(false);
    EXPECT_FALSE(Shown(screen->ResR5()));
    EXPECT_TRUE(Shown(screen->ResR6())) << "an R6 amount shows at any level";
}

TEST_F(UIHallMainPlatformTest, TheRepairNoticeOpensWithTheFirstRepairingBuildingOncePerBuildingManager) {
    BuildingMgr* buildings = BuildingMgr::Instance();
    ASSERT_EQ(buildings->RepairingBuildings().size(), 1u);
    ASSERT_EQ(OpenCount("UIBuildingRepairing"), 1);
    const auto opens = dialogs->Of("open");
    const auto notice = std::find_if(opens.begin(), opens.end(),
                                     [](const FakeDialogs::Call& c) { return c.texts.at(0) == "UIBuildingRepairing"; });
    ASSERT_TRUE(notice->context);
    const auto* building = std::any_cast<BuildingMgr::BuildingPtr>(&notice->context->customContex);
    ASSERT_TRUE(building && *building);
    EXPECT_EQ((*building)->BuildingId(), 61);
    EXPECT_TRUE(notice->needwait);
    buildings->IsShowedRepaired = true;  // as the notice sets it when it shows
    Hide();
    Show();
    EXPECT_EQ(OpenCount("UIBuildingRepairing"), 1) << "once per building manager";
}

/// The bandit activity's local row with a player-level gate at 15.
class UIHallMainBanditTest : public UIHallMainTest {
protected:
    void AddTables() override {
        JCManager::Instance()->AddConfig<JCActivity>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCActivity::kConfigKey) + ".json",
            JCManager::EncodeAsset(R"({"activity":{"2001":{"id":2001,"open":true,"conditionArgs":[1,15]}}})")));
    }
    static std::vector<int32_t>& Gate() {
        return const_cast<JCActivityDataLoc*>(ActivityMgr::Instance()->GetLocalData(2001))->conditionArgs;
    }
};

// In an alliance the bandit entry opens its dialog once the player's level reaches the gate; below it
// the tip names the level. A level gate without its level is logged and left open rather than read
// past the list.
TEST_F(UIHallMainBanditTest, TheBanditEntryKeepsItsLevelGate) {
    ASSERT_NE(ActivityMgr::Instance()->GetLocalData(2001), nullptr);
    screen->BtnBandit()->GameObject().SetActive(true);
    h.Frame();
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("btnBandit"));
    ASSERT_EQ(dialogs->Of("tips").size(), 1u);
    EXPECT_EQ(dialogs->Of("tips")[0].texts.at(0), text::Format(LocalizationBridge::GetText("medal_text_11"), 15));
    EXPECT_EQ(OpenCount("UIBanditDialog"), 0);
    Gate() = {1, 10};
    ASSERT_TRUE(ui.Click("btnBandit"));
    EXPECT_EQ(OpenCount("UIBanditDialog"), 1);
    Gate() = {1};
    ASSERT_TRUE(ui.Click("btnBandit"));
    EXPECT_EQ(OpenCount("UIBanditDialog"), 2);
    EXPECT_EQ(dialogs->Of("tips").size(), 1u);
}

// A notice that arrives while the queued ones are being shown is not lost with them: it waits in the
// queue for the next showing.
TEST_F(UIHallMainTest, ANoticeQueuedWhileTheQueueIsShownWaitsForTheNext) {
    struct Requeue final : DialogsPort {
        void ShowMessage(const std::string&, int32_t) override {
            if (++shown == 1) {
                SelfPlayerInfo::Instance()->NtfRewardsMsg().emplace_back(std::make_shared<NtfRewards>());
            }
        }
        int shown = 0;
    };
    auto requeue = std::make_shared<Requeue>();
    DialogsPort::Install(requeue);
    SelfPlayerInfo::Instance()->NtfRewardsMsg().emplace_back(std::make_shared<NtfRewards>());
    screen->ShowRewardInfo();
    EXPECT_EQ(requeue->shown, 1);
    EXPECT_EQ(SelfPlayerInfo::Instance()->NtfRewardsMsg().size(), 1u) << "the late notice waits";
    screen->ShowRewardInfo();
    EXPECT_EQ(requeue->shown, 2);
    EXPECT_TRUE(SelfPlayerInfo::Instance()->NtfRewardsMsg().empty());
}

// Ten selected units of one kind speak once; a second kind adds its own voice.
TEST_F(UIHallMainPlatformTest, SelectedUnitsSpeakOncePerKind) {
    ASSERT_TRUE(UnitMgr::Instance()->GetUnitData(11));
    screen->PlayUnitSelVoice({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    EXPECT_EQ(audio->voices, std::vector<std::string>{"sel_tank"});
    audio->voices.clear();
    screen->PlayUnitSelVoice({21, 11, 999});
    EXPECT_EQ(audio->voices, std::vector<std::string>{"sel_jeep"}) << "the tank spoke less than 1.5 s ago";
}

// ---- hosted parts: the chat strip and the quest icon on their layout objects

/// The hall against the parts' scenario: a story chapter of five quests, one of them claimable.
class UIHallMainPartsTest : public UIHallMainTest {
protected:
    [[nodiscard]] const char* Scenario() const override { return "hall-parts.json"; }
    void AddTables() override {
        for (int32_t id : {3001, 3002, 3003, 3004, 3005}) {
            JCQuestData row;
            row.id = id;
            row.groupId = 10;
            row.progress = 10;
            row.extraData = std::make_shared<JCQuestExtraData>();
            row.extraData->subGroup = std::to_string(id);
            row.extraData->index = "0";
            quest->quest.InsertOrAssign(std::to_string(id), row);
        }
        JCQuestChapterData chapter;
        chapter.id = 1;
        chapter.quest = {3001, 3002, 3003, 3004, 3005};
        chapters->quest_chapter.InsertOrAssign(1, chapter);
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, normal}; });
        QuestMgr::Instance()->SetTableSource([this] { return QuestMgr::Tables{chapters, normal}; });
        QuestMgr::Instance()->InitConfig();
    }
    std::shared_ptr<JCQuest> quest = std::make_shared<JCQuest>();
    std::shared_ptr<JCNormal> normal = std::make_shared<JCNormal>();
    std::shared_ptr<JCQuestChapter> chapters = std::make_shared<JCQuestChapter>();
};

TEST_F(UIHallMainPartsTest, TheChatStripAndTheQuestIconLiveOnTheirObjectsAndTheViewsMoveTheChapterLine) {
    ASSERT_TRUE(screen->GoChat() && screen->GoChat()->GetComponent<UIHallMainLastChat>());
    const UIHallMainLastChat* strip = screen->GoChat()->GetComponent<UIHallMainLastChat>();
    ASSERT_EQ(strip->_txtMsgs.size(), 3u) << "the layout hands the strip its three slots";
    EXPECT_EQ(strip->_txtMsgs[0].get(), screen->GoChat()->FindChild("txtMsg0")->GetComponent<eng::Text>())
        << "the newest first";
    ASSERT_TRUE(screen->QuestIcon());
    EXPECT_EQ(&screen->QuestIcon()->GameObject(), screen->GoQuest());
    TaskMgr::Instance()->Clear();
    TaskMgr::Instance()->InitConfig();
    Hide();
    Show();
    EXPECT_FALSE(screen->QuestIcon()->PvePanel()) << "the hall's icon";
    ASSERT_TRUE(screen->QuestIcon()->Task()) << "each showing recomputes the icon";
    EXPECT_EQ(screen->QuestIcon()->Task()->CurShowTask()->id, 3003);
    const eng::Button* line = screen->QuestIcon()->_btnQuestLine.get();
    EXPECT_TRUE(Shown(line));
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click(screen->BtnFight()->GameObject(), ""));
    EXPECT_FALSE(Shown(line)) << "the sea view hides the line";
    ASSERT_TRUE(ui.Click(screen->BtnHome()->GameObject(), ""));
    EXPECT_TRUE(Shown(line));
    CEventManager::FireEvent(EventSender(nullptr), CEvent::ChapterQuestVisible(false));
    EXPECT_FALSE(Shown(screen->GoQuest()));
    CEventManager::FireEvent(EventSender(nullptr), CEvent::ChapterQuestVisible(true));
    EXPECT_TRUE(Shown(screen->GoQuest()));
}

TEST_F(UIHallMainPartsTest, TheTriggerQueuesOnTheTopRightCornerAreHostedAndFollowTheScreen) {
    const std::vector<UIHallMainComBase*>& parts = screen->AllComUI();
    ASSERT_GE(parts.size(), 2u);
    auto* gift = dynamic_cast<UIHallMainTriggerGift*>(parts[parts.size() - 2]);
    auto* guide = dynamic_cast<UIHallMainTriggerGuide*>(parts.back());
    ASSERT_TRUE(gift && guide) << "the gift queue, then the guide queue, last";
    EXPECT_EQ(&gift->GameObject(), screen->GoTopRight());
    EXPECT_TRUE(gift->_isShowing) << "the showing started both runs";
    EXPECT_TRUE(guide->_isShowing);
    Hide();
    EXPECT_FALSE(gift->_isShowing) << "hiding stops them";
    EXPECT_FALSE(guide->_isShowing);
    Show();
    EXPECT_TRUE(gift->_isShowing);
}

// ---- the overlays over the hall screen

TEST_F(UIHallMainTest, TheTrophyFliesToTheAchievementButton) {
    UITrophyEffect* effect = Open<UITrophyEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->_imgEffect, nullptr);
    const eng::Vector3 button = screen->GetAchievementBtnPos()->position();
    ASSERT_NE(effect->_goTarget, nullptr);
    ASSERT_NE(effect->_goTarget->position(), button);
    UITrophyEffect::ShowEffect();
    h.RunFor(2.0 + 1.0 + 0.05);
    ASSERT_TRUE(effect->_imgEffect->GameObject().ActiveSelf());
    const eng::Vector3 at = effect->_imgEffect->transform().position();
    EXPECT_NEAR(at.x, button.x, 0.5f);
    EXPECT_NEAR(at.y, button.y, 0.5f);
}

TEST_F(UIHallMainTest, FlyingRewardsTakeTheCountersPlacesOnceAtCreation) {
    UIMainPropMoveAnimation::RegisterClass();
    UIHallMain::InstallPort();  // the flight asks the hall's counters through the hall-main port, as in the program
    const eng::Vector3 head = screen->GetPropItemMoveEndPos();
    const eng::Vector3 credits = screen->GetResMoveEndPos(61);
    ASSERT_NE(head, credits);
    auto item = [](EType type) {
        auto d = std::make_shared<PropMoveData>();
        d->type = type;
        d->startPos = {1, 1};
        return d;
    };
    const UIMainPropMoveAnimation::List items = {item(EType::TYPE_CHANGE_CREDIT), item(EType::TYPE_ITEM)};
    UIMainPropMoveAnimation::Show(items, nullptr, 0.05f);
    ASSERT_TRUE(h.RunUntil([] { return UIMainPropMoveAnimation::instance() != nullptr; }, 10));
    UIMainPropMoveAnimation* anim = UIMainPropMoveAnimation::instance();
    EXPECT_EQ(anim->GetMoveEndPos(EType::TYPE_CHANGE_CREDIT), credits) << "the credit counter";
    EXPECT_EQ(anim->GetMoveEndPos(EType::TYPE_CREDIT), credits);
    EXPECT_EQ(anim->GetMoveEndPos(EType::TYPE_R1), screen->GetResMoveEndPos(21));
    EXPECT_EQ(anim->GetMoveEndPos(EType::TYPE_ITEM), head) << "\"imgCircleBg\"";
    h.RunFor(0.8);  // both have arrived and are shrinking there
    for (const auto& d : items) {
        ASSERT_NE(d->moveObj, nullptr);
        const eng::Vector3 at = d->moveObj->transform().position();
        const eng::Vector3 end = anim->GetMoveEndPos(d->type);
        EXPECT_NEAR(at.x, end.x, 0.5f);
        EXPECT_NEAR(at.y, end.y, 0.5f);
    }
}

// ---- the activity entries

/// The hall on the entries' scenario, `hall-entries.json`: the activity configs (the screen's own request gets them,
/// every later one code 1), the due online gift, the day's token drops and the alliance war in Join come from the
/// local server. Config tables stay in-process, as the config package holds them and not the server: the gift's
/// packs, the token drops' daily limits (`pvpdrop`), the heroes' qualities and the war's function row.
class UIHallMainEntriesTest : public UIHallMainTest {
protected:
    static constexpr int64_t kServerTime = 1767600000;  ///< the scenario's server time, which "$now" gives
    /// The activity types the entries follow, as the scenario serves them.
    static constexpr int32_t kTypes[] = {10003, 10002, 3100, 10011, 2001, 2002, 3200, 3367};

    [[nodiscard]] const char* Scenario() const override { return "hall-entries.json"; }
    [[nodiscard]] bool LoggedIn() const override { return AllianceMgr::Instance()->GetMineAllianceRank() == 1; }
    void AddTables() override {
        JCManager::Instance()->AddConfig<JCNormal>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCNormal::kConfigKey) + ".json",
            JCManager::EncodeAsset(R"({"normal":{"pvpdrop":[[501,10],[502,5],[503]]}})")));
        JCManager::Instance()->AddConfig<JCHero>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCHero::kConfigKey) + ".json",
            JCManager::EncodeAsset(R"({"hero":{"901":{"id":901,"quality":2,"starCosts":[{}]},)"
                                   R"("902":{"id":902,"quality":3,"starCosts":[{}]}}})")));
        // The alliance war's function without conditions: its box shows while a war runs.
        auto functions = eng::json::ParseRecord<JCFunction>(
            R"({"function":{"1":{"id":1,"extraData":{"funcID":"10072","baseFuncID":"0"}}}})");
        ASSERT_TRUE(functions) << functions.error();
        std::shared_ptr<JCFunction> rows = *functions;
        FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
        AllianceWarMgr::InstallPort();
        AllianceWarMgr::IsShowedPopUp() = false;
    }
    void TearDown() override {
        AllianceWarGatePort::Install(nullptr);
        UIHallMainTest::TearDown();
    }
    void SetUp() override {
        UIHallMainTest::SetUp();
        ASSERT_TRUE(
            net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.getActivityConfig"); }));
        for (const int32_t type : kTypes) {
            const JCActivityData* c = ActivityMgr::Instance()->GetConfigFromType(type);
            ASSERT_NE(c, nullptr) << "the scenario serves activity type " << type;
            served.emplace(type, *c);
        }
        auto packs = std::make_shared<JCOnlineGiftPack>();
        JCOnlineGiftPackData pack;
        pack.cd = 100;
        packs->online_gift_pack.InsertOrAssign(1, pack);
        screen->_bombConfig = packs;
        DialogsPort::Install(dialogs);
        Arrive(AllServed());  // again, now that the gift has its packs
    }
    /// The served configs of the activity types `types`.
    [[nodiscard]] std::vector<JCActivityData> Served(std::initializer_list<int32_t> types) const {
        std::vector<JCActivityData> out;
        for (const int32_t type : types) {
            out.push_back(served.at(type));
        }
        return out;
    }
    /// Every served config of the entries' types.
    [[nodiscard]] std::vector<JCActivityData> AllServed() const {
        std::vector<JCActivityData> out;
        for (const auto& [type, config] : served) {
            out.push_back(config);
        }
        return out;
    }
    /// The store holds `configs` and announces them.
    void Arrive(const std::vector<JCActivityData>& configs, bool openDialog = false) {
        ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer(configs));
        CEventManager::FireEvent(EventSender(), CEvent::ActiveCenter(openDialog));
    }
    /// The countdown text of `seconds` left at the scenario's server time, now that the client's clock has run on.
    static std::string Left(int32_t seconds) {
        return Utility::ToDayHourMin(seconds - static_cast<int32_t>(Utility::GetServerTime() - kServerTime));
    }
    /// The online gift's variable changed to step `value`, its last claim `ago` seconds back.
    static void Gift(int32_t value, int64_t ago) {
        auto gift = std::make_shared<CJsonVar>();
        gift->value = value;
        gift->last_time = Utility::GetServerTime() - ago;
        Player().SetVarValue("onlineGift", gift);
    }
    /// Waits until the activity request in flight has its answer.
    [[nodiscard]] bool Answered(size_t requests) {
        return net.Pump([&] {
            return net.Sent("game.getActivityConfig") == requests &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("game.getActivityConfig");
        });
    }

    std::map<int32_t, JCActivityData> served;  ///< the scenario's config of each entry type
};

// The arrival opens the activity centre only when asked to. The scenario refuses every request after the screen's
// first: a refusal with a dialog asks nothing more, one without asks again 15 s later, and each further refusal once
// more.
TEST_F(UIHallMainEntriesTest, TheCentreOpensOnRequestAndEachRefusalWithoutADialogAsksAgainAfter15s) {
    Arrive({});
    EXPECT_EQ(OpenCount("UIActNewCenter"), 0);
    Arrive({}, true);
    EXPECT_EQ(OpenCount("UIActNewCenter"), 1);
    EXPECT_TRUE(ActivityMgr::Instance()->OpenFromHome());

    const size_t before = net.Sent("game.getActivityConfig");
    EventTap<CEvent::ActiveCenterFail> refusals;
    ActivityMgr::Instance()->ReqActivityConfig(true);
    ASSERT_TRUE(Answered(before + 1));
    EXPECT_EQ(refusals.Size(), 1u) << "the scenario's code 1";
    h.RunFor(16);
    EXPECT_EQ(net.Sent("game.getActivityConfig"), before + 1) << "a refusal with a dialog asks nothing";
    ActivityMgr::Instance()->ReqActivityConfig(false);
    ASSERT_TRUE(Answered(before + 2));
    for (size_t round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        h.RunFor(14);
        EXPECT_EQ(net.Sent("game.getActivityConfig"), before + round + 1) << "not before 15 s";
        ASSERT_TRUE(Answered(before + round + 2));
        EXPECT_EQ(refusals.Size(), round + 2);
    }
    EXPECT_EQ(OpenCount("UIActNewCenter"), 1);
}

// Each entry shows or hides by the served activities announced, with its countdown: the limited hero's 10 minutes
// and the festival's 5 from 60 s before the scenario's time, the token drops' 4 + 5 of 10 + 5 (the limit row without
// a count counts nothing), the gift due since 50 s. A closed gift activity leaves the gift's button as it was.
TEST_F(UIHallMainEntriesTest, EachEntryFollowsItsServedActivitiesWithItsCountdown) {
    LotteryMgr::Instance()->SetChoiceHeroID(55);
    AllianceMgr::Instance()->GetAllianceBanditData().clear();
    const std::string tokens = Localization::GetText("bandit_tips19", "9", "15");
    struct Case {
        const char* what;
        std::vector<JCActivityData> configs;
        std::vector<std::string> shown;  ///< the entry objects shown, in `entries` order
        int32_t limitLeft;               ///< the limited hero's countdown, seconds at the scenario's time (0: none)
        int32_t festivalLeft;            ///< the festival's countdown, likewise
        int32_t limitHero;               ///< the limited hero's id
        bool asksBandits;                ///< the alliance's bandits are asked for
    };
    const std::pair<const char*, std::function<const eng::SceneObject*()>> entries[] = {
        {"btnBomb", [&] { return &screen->BtnBomb()->GameObject(); }},
        {"txtBombTimer", [&] { return &screen->TxtBombTimer()->GameObject(); }},
        {"goLimitHero", [&] { return screen->GoLimitHero(); }},
        {"btnFestival", [&] { return &screen->BtnFestival()->GameObject(); }},
        {"btnBandit", [&] { return &screen->BtnBandit()->GameObject(); }},
        {"txtTokenDropCount", [&] { return &screen->TxtTokenDropCount()->GameObject(); }},
        {"txtTokenDrop", [&] { return &screen->TxtTokenDrop()->GameObject(); }},
        {"btnShovel", [&] { return &screen->BtnShovel()->GameObject(); }},
        {"btnSeven", [&] { return &screen->BtnSeven()->GameObject(); }},
    };
    const Case cases[] = {
        {"everything served: the lottery's choice hero, its config without an end",
         AllServed(),
         {"btnBomb", "goLimitHero", "btnFestival", "btnBandit", "txtTokenDropCount", "txtTokenDrop", "btnShovel",
          "btnSeven"},
         0,
         240,
         55,
         false},
        {"the limited hero's own activity; the gift's is closed and its button stays",
         Served({10002}),
         {"btnBomb", "goLimitHero"},
         540,
         0,
         77,
         false},
        {"the festival; both hero activities closed", Served({10011}), {"btnBomb", "btnFestival"}, 0, 240, 0, false},
        {"the bandits without the token drop, the alliance without bandits",
         Served({2001}),
         {"btnBomb"},
         0,
         0,
         0,
         true},
        {"the token drop",
         Served({2002}),
         {"btnBomb", "btnBandit", "txtTokenDropCount", "txtTokenDrop"},
         0,
         0,
         0,
         false},
        {"the dig and the seven days", Served({3367, 3200}), {"btnBomb", "btnShovel", "btnSeven"}, 0, 0, 0, false},
        {"the gift alone, due", Served({10003}), {"btnBomb"}, 0, 0, 0, false},
        {"nothing", {}, {"btnBomb"}, 0, 0, 0, false},
    };
    const size_t bandits = net.Sent("union.getBandits");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arrive(c.configs);
        std::vector<std::string> shown;
        for (const auto& [name, object] : entries) {
            if (Shown(object())) {
                shown.push_back(name);
            }
        }
        EXPECT_EQ(shown, c.shown);
        if (c.limitLeft) {
            EXPECT_EQ(TextOf(screen->TxtLimitTimer()), Left(c.limitLeft));
        }
        if (c.festivalLeft) {
            EXPECT_EQ(TextOf(screen->TxtFestivalTimer()), Left(c.festivalLeft));
        }
        if (Shown(screen->TxtTokenDropCount())) {
            EXPECT_EQ(TextOf(screen->TxtTokenDropCount()), tokens);
        }
        EXPECT_EQ(UIHallMain::LimitHeroId(), c.limitHero);
        if (c.asksBandits) {
            EXPECT_TRUE(GameConnector::Instance()->Network().IsWaittingMsg("union.getBandits"));
        }
        h.Frame();
        EXPECT_EQ(screen->LimitTimerRuns(), c.limitLeft != 0) << "a config without an end has no countdown";
        if (c.festivalLeft) {
            EXPECT_TRUE(screen->FestivalTimerRuns());
        }
    }
    EXPECT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("union.getBandits"); }));
    EXPECT_EQ(net.Sent("union.getBandits"), bandits + 1) << "only the bandits without bandits ask for them";
    EXPECT_EQ(Shown(screen->BtnSlgOnRank()), SlgOnRankMgr::Instance()->IsActivityOpen());
}

// The served gift is due: its button shakes once while it waits in its short steps, with no countdown; a gift still
// to come shows its time and no shake; the step going to 0 hides the button.
TEST_F(UIHallMainEntriesTest, TheDueGiftShakesOnceHidesItsCountdownAndTakingItHidesTheButton) {
    EXPECT_TRUE(Shown(screen->BtnBomb()));
    EXPECT_FALSE(Shown(screen->TxtBombTimer()));
    const eng::Tween* shake = screen->BombTween();
    ASSERT_NE(shake, nullptr);
    h.RunFor(1.5);
    EXPECT_EQ(screen->BombTween(), shake) << "one shake through the 0.35 s steps";

    Gift(1, 40);
    Arrive(Served({10003}));
    EXPECT_TRUE(Shown(screen->TxtBombTimer()));
    EXPECT_EQ(TextOf(screen->TxtBombTimer()), TimeHelper::GetTimeHourString(60));
    EXPECT_EQ(screen->BombTween(), nullptr) << "the gift to come stopped the shake";

    Gift(1, 150);
    h.RunFor(1.1);
    shake = screen->BombTween();
    ASSERT_NE(shake, nullptr);
    EXPECT_FALSE(Shown(screen->TxtBombTimer()));

    Gift(0, 0);
    h.RunFor(0.4);
    EXPECT_FALSE(Shown(screen->BtnBomb()));
    EXPECT_EQ(screen->BombTween(), shake) << "the button hides with its shake";
    Hide();
    EXPECT_EQ(screen->BombTween(), nullptr) << "the disable ends the shake";
}

// A gift due this very second (no time left, none past) is due: its button shakes and its countdown hides, rather
// than showing a zero time.
TEST_F(UIHallMainEntriesTest, AGiftDueThisVerySecondShakesAndShowsNoCountdown) {
    Gift(1, 100);  // the pack's wait is 100 s
    Hide();
    Show();
    Arrive(Served({10003}));
    EXPECT_TRUE(Shown(screen->BtnBomb()));
    EXPECT_FALSE(Shown(screen->TxtBombTimer()));
    EXPECT_NE(screen->BombTween(), nullptr);
}

// A shake the tween manager ends by itself, as it does when the button goes, leaves no handle behind: the disable
// then has no shake to stop.
TEST_F(UIHallMainEntriesTest, AShakeEndedWithItsButtonLeavesNoShakeToStop) {
    ASSERT_TRUE(h.RunUntil([&] { return screen->BombTween() != nullptr; }, 60));
    eng::Destroy(&screen->BtnBomb()->GameObject());  // the screen holds it by handle: its field follows its object
    ASSERT_TRUE(h.RunUntil([&] { return screen->BombTween() == nullptr; }, 60));
    Hide();
    EXPECT_EQ(screen->BombTween(), nullptr);
}

// The countdowns' routines may be freed after their screen: the screen going while both run leaves them nothing of
// it to write to.
TEST_F(UIHallMainEntriesTest, CountdownsFreedAfterTheirScreenTouchNothingOfIt) {
    Arrive(Served({10002, 10011}));
    ASSERT_TRUE(screen->LimitTimerRuns());
    ASSERT_TRUE(screen->FestivalTimerRuns());
    eng::Destroy(&screen->GameObject());
    screen = nullptr;
    for (int frame = 0; frame < 3; ++frame) {
        h.Frame();
    }
    EXPECT_EQ(UIHallMain::Instance(), nullptr);
}

// A gift step the pack table lacks ends the countdown instead of reading a missing row.
TEST_F(UIHallMainEntriesTest, AGiftStepWithoutAPackRowEndsTheCountdown) {
    Gift(7, 0);
    Hide();
    Show();
    Arrive(Served({10003}));
    EXPECT_TRUE(Shown(screen->BtnBomb()));
    screen->TxtBombTimer()->SetText("kept");
    h.RunFor(2);
    EXPECT_EQ(TextOf(screen->TxtBombTimer()), "kept");
    EXPECT_EQ(screen->BombTween(), nullptr);
}

// A bandit notice shows the bandit button while the alliance has bandits or the token drop is open, and hides it
// otherwise; other notices leave it.
TEST_F(UIHallMainEntriesTest, ABanditNoticeShowsTheBanditButtonByTheTableOrTheTokenDrop) {
    AllianceMgr::Instance()->GetAllianceBanditData().clear();
    auto notice = [](CEvent::AllianceNtf_eType type) {
        CEvent::AllianceNtf e;
        e.type = type;
        CEventManager::FireEvent(EventSender(), e);
    };
    Arrive(Served({2002}));
    screen->BtnBandit()->GameObject().SetActive(false);
    notice(CEvent::AllianceNtf_eType::Member);
    EXPECT_FALSE(Shown(screen->BtnBandit())) << "not a bandit notice";
    notice(CEvent::AllianceNtf_eType::Bandit);
    EXPECT_TRUE(Shown(screen->BtnBandit())) << "the token drop is open";
    ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer({}));
    notice(CEvent::AllianceNtf_eType::Bandit);
    EXPECT_FALSE(Shown(screen->BtnBandit())) << "no bandits and no token drop";
}

// The served war is in Join: the top-right group shows its war box, and the box opens the war's pop-up once the
// hall's arrival pop-ups are done, once in the login: not again when the hall shows again.
TEST_F(UIHallMainEntriesTest, TheServedWarInJoinShowsTheWarBoxAndItsPopUpOnce) {
    EXPECT_EQ(AllianceWarMgr::Instance()->AllianceWarState(), EAllianceWarState::Join);
    UIHallMainGVGBox* box = nullptr;
    for (UIHallMainComBase* com : screen->AllComUI()) {
        if (auto* group = dynamic_cast<UIHallMainFunc*>(com); group && !group->_goActivityBoxs.empty()) {
            box = dynamic_cast<UIHallMainGVGBox*>(group->_goActivityBoxs[0].get());
        }
    }
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GameObject().ActiveSelf());
    ASSERT_TRUE(HallMainState::havePopupShow()) << "the hall's arrival pop-ups run";
    h.RunFor(2);
    EXPECT_EQ(OpenCount(UIHallMainGVGBox::kPopUp), 0) << "the war's waits for them";
    HallMainState::havePopupShow() = false;
    ASSERT_TRUE(h.RunUntil([&] { return OpenCount(UIHallMainGVGBox::kPopUp) == 1; }, 120));
    Hide();
    Show();
    h.RunFor(2);
    EXPECT_EQ(OpenCount(UIHallMainGVGBox::kPopUp), 1) << "once per login";
}

// Two quality-2 new heroes preview nothing; a quality-3 and a quality-2 one preview both, 0.4 s after the notice.
TEST_F(UIHallMainEntriesTest, NewHeroesArePreviewedTogetherWhenOneIsOfQualityThree) {
    struct Previews final : ItemDetailViews {
        void ShowHeroPreview(int32_t heroId, bool) override { shown.push_back(heroId); }
        std::vector<int32_t> shown;
    };
    auto previews = std::make_shared<Previews>();
    ItemDetailViews::Install(previews);
    eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>> heroes;
    for (const auto& [id, type] : {std::pair<int64_t, int32_t>{81, 901}, {82, 901}, {83, 902}}) {
        auto hero = std::make_shared<CJsonHero>();
        hero->id = id;
        hero->hero_type = type;
        heroes.InsertOrAssign(id, hero);
    }
    HeroMgr::Instance()->InitHeroData(&heroes);
    ASSERT_TRUE(HeroMgr::Instance()->GetHeroData(83));
    ASSERT_EQ(HeroMgr::Instance()->GetHeroData(83)->Quality(), 3);

    auto notice = [](std::vector<int64_t> ids) {
        CEventManager::FireEvent(EventSender(), CEvent::HeroChangeList(std::make_shared<std::vector<int64_t>>(ids),
                                                                       std::make_shared<std::vector<int64_t>>(ids)));
    };
    notice({81, 82});
    h.RunFor(1);
    EXPECT_TRUE(previews->shown.empty()) << "two quality-2 heroes";
    notice({83, 81});
    h.RunFor(0.3);
    EXPECT_TRUE(previews->shown.empty()) << "not before 0.4 s";
    h.RunFor(0.2);
    EXPECT_EQ(previews->shown, (std::vector<int32_t>{902, 901}));
    ItemDetailViews::Install(nullptr);
}

// A level-9 player who leaves the screen untouched for 10 s on the home view sees the arrow; a touch hides it; on
// the sea view it does not come; reaching level 10 ends the check.
TEST_F(UIHallMainEntriesTest, TheIdleHintShowsAfterTenSecondsAtHomeAndEndsAtLevelTen) {
    Player().SetUserLv(9);
    Hide();
    Show();
    h.RunFor(9);
    EXPECT_FALSE(Shown(screen->ImgArrow()));
    h.RunFor(1.5);
    EXPECT_TRUE(Shown(screen->ImgArrow()));
    eng::Input::Get().InjectTouch(0, eng::TouchPhase::Began, {10, 10});
    h.Frame();
    EXPECT_FALSE(Shown(screen->ImgArrow())) << "a touch hides it";
    eng::Input::Get().InjectTouch(0, eng::TouchPhase::Ended, {10, 10});
    h.Frame();
    h.Frame();
    HallState::Instance()->CurState = EMainState::Sea;
    h.RunFor(11);
    EXPECT_FALSE(Shown(screen->ImgArrow())) << "not on the sea view";
    HallState::Instance()->CurState = EMainState::Home;
    h.RunFor(0.5);
    EXPECT_TRUE(Shown(screen->ImgArrow()));
    Player().SetUserLv(10);
    h.Frame();
    EXPECT_FALSE(Shown(screen->ImgArrow())) << "level 10 ends the check";
    Player().SetUserLv(9);
    h.RunFor(11);
    EXPECT_FALSE(Shown(screen->ImgArrow())) << "until the next enable";
}

// ---- hosted parts: the action bar on "goBottom"

/// The parts' hall with a building table holding the metal factories (buildings 1 and 105).
class UIHallMainActionBarTest : public UIHallMainPartsTest {
protected:
    void AddTables() override {
        UIHallMainPartsTest::AddTables();
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCBuilding::kConfigKey) + ".json",
            JCManager::EncodeAsset(R"({"building":{"1":{"id":1,"model":1,"size":3,"hp":[100,200,300]}}})")));
    }
};

TEST_F(UIHallMainActionBarTest, TheActionBarFollowsTheSelectionAndAWallRowsUpgrade) {
    UIMainFunButtonInfo* bar = screen->FunButtonInfo();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(&bar->GameObject(), screen->GoBottom());
    ASSERT_NE(BuildingMgr::Instance()->GetBuilding(1), nullptr);
    auto data = std::make_shared<BaseMapBuildData>();
    data->Id = 1;
    CEventManager::FireEvent(EventSender(nullptr), CEvent::SelectBuild(data, false));
    ASSERT_NE(bar->Data(), nullptr) << "the selected building is shown";
    EXPECT_EQ(bar->Data()->BuildingId(), 1);
    EXPECT_TRUE(bar->InteractBuilding());
    EXPECT_FALSE(bar->FunItems().empty());
    EXPECT_TRUE(bar->DescriptionRefreshing());

    bar->txtTitle->SetText("old");
    CEventManager::FireEvent(EventSender(nullptr), CEvent::UpgradeWallListEnd(1));
    EXPECT_EQ(bar->txtTitle->text(), bar->Data()->GetTitleContent()) << "the title follows the row's upgrade";

    CEventManager::FireEvent(EventSender(nullptr),
                             CEvent::SelectUnit(std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{11})));
    EXPECT_FALSE(bar->InteractBuilding()) << "units selected";
    CEventManager::FireEvent(EventSender(nullptr), CEvent::UnSelectUnit());
    EXPECT_FALSE(Shown(screen->GoBottom()));
    EXPECT_FALSE(bar->DescriptionRefreshing()) << "the hidden bar writes nothing";
    bar->txtTitle->SetText("old");
    CEventManager::FireEvent(EventSender(nullptr), CEvent::UpgradeWallListEnd(1));
    EXPECT_EQ(bar->txtTitle->text(), "old") << "only while the bar is shown";
}

// ---- a corner's buttons

/// The hall with three functions of the top-right corner shown at once, without conditions: the world map, the
/// medals and the activity list, two of them made from one template.
class UIHallMainCornerTest : public UIHallMainTest {
protected:
    void AddTables() override {
        auto functions =
            eng::json::ParseRecord<JCFunction>(R"({"function":{)"
                                               R"("1":{"id":1,"extraData":{"funcID":"10074","name":"func_name_10074",)"
                                               R"("isShowMain":"1","mainPosType":"2","group":"-1","order":"1"}},)"
                                               R"("2":{"id":2,"extraData":{"funcID":"10046","name":"func_name_10046",)"
                                               R"("isShowMain":"1","mainPosType":"2","group":"-1","order":"2"}},)"
                                               R"("3":{"id":3,"extraData":{"funcID":"10303","name":"func_name_10303",)"
                                               R"("isShowMain":"1","mainPosType":"2","group":"-1","order":"3"}}}})");
        ASSERT_TRUE(functions) << functions.error();
        std::shared_ptr<JCFunction> rows = *functions;
        FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
    }
};

// The buttons a corner group makes stand side by side in its row, each where a press reaches it, rather than all on
// their template's place; the medal button, which fills no name of its own, shows the medal function's name.
TEST_F(UIHallMainCornerTest, ACornersButtonsStandSideBySideAndTheMedalButtonShowsItsName) {
    EchoTexts texts("", "", {{"func_name_10046", "Medals"}});
    Hide();
    Show();  // the groups make their buttons again, now that the texts answer
    UIHallMainFunc* topRight = nullptr;
    for (UIHallMainComBase* com : screen->AllComUI()) {
        if (auto* group = dynamic_cast<UIHallMainFunc*>(com);
            group && group->funcListPosType == EMainFuncPos::TopRight) {
            topRight = group;
        }
    }
    ASSERT_TRUE(topRight);
    std::vector<std::array<eng::Vector3, 4>> shown;
    for (const int32_t id : {10074, 10046, 10303}) {
        const auto* button = dynamic_cast<const eng::Component*>(topRight->ItemOf(id));
        ASSERT_TRUE(button && button->GameObject().ActiveInHierarchy()) << id;
        const auto* rect = dynamic_cast<const eng::RectTransform*>(&button->GameObject().transform());
        ASSERT_TRUE(rect) << id;
        shown.push_back(rect->GetWorldCorners());
    }
    for (size_t a = 0; a < shown.size(); ++a) {
        for (size_t b = a + 1; b < shown.size(); ++b) {
            const auto& p = shown[a];
            const auto& q = shown[b];
            EXPECT_TRUE(p[2].x <= q[0].x || q[2].x <= p[0].x || p[2].y <= q[0].y || q[2].y <= p[0].y)
                << "buttons " << a << " and " << b << " overlap";
        }
    }
    const auto* medal = dynamic_cast<const eng::Component*>(topRight->ItemOf(UIHallMainMedal::kMedalFunc));
    const eng::SceneObject* label = medal->GameObject().FindChild("btnMedal/txtName");
    // The label's text follows its key on the label's own object.
    ASSERT_TRUE(label && label->GetComponent<eng::Text>() && label->GetComponent<localizationLanguage>());
    EXPECT_TRUE(label->ActiveInHierarchy());
    EXPECT_EQ(label->GetComponent<eng::Text>()->text(), "Medals");
}

}  // namespace
}  // namespace wendle::test

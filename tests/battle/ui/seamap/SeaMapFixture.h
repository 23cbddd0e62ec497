// The sea map's tests: the map template of the program's assets loaded by the sea-map manager, logged in on
// "sea-map.json" with its activities, and taps and drags at screen points through the map's camera.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SessionMgrPorts.h"
#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/seamap/SeaBtnGroupItem.h"
#include "battle/ui/seamap/SeaMapView.h"
#include "battle/ui/seamap/SeaPlayerInfoItem.h"
#include "engine/app/Files.h"
#include "engine/app/Screen.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "launcher/UISystem.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/TcpNetwork.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeVipMgr.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// The dialogs the map's bar opens: names opened, and the one-button dialogs with their answers.
class SeaMapDialogs final : public DialogsPort {
public:
    void OpenUI(std::string_view name, const DialogContext*, bool) override { opens.emplace_back(name); }
    void Open1(const std::string& title, const std::string& content, const std::string&,
               ButtonCallback callback) override {
        titles.push_back(title);
        contents.push_back(content);
        last = std::move(callback);
    }
    void ShowTips(const std::string& text) override { tips.push_back(text); }
    std::vector<std::string> opens;
    std::vector<std::string> titles;
    std::vector<std::string> contents;
    std::vector<std::string> tips;
    ButtonCallback last;
};

class SeaMapTest : public PopupTest {
protected:
    static constexpr int64_t kNow = 1767600000;  // the scenario's "serverTime"
    static constexpr const char* kList = "game.getBattlePlayerList";
    static constexpr const char* kEnter = "game.enterBattle";
    static constexpr const char* kLayoutKey = "Assets/ArtResources/Configs/Other/SeaMapLayout.json";

    void SetUp() override {
        RegisterBattleDialogs();
        DialogsPort::Install(dialogs);
        eng::SceneObject::Create("UISystem")->AddComponent<UISystem>();
        ActivityMgr::InstallPort();
        SeaMapMgr::InstallPort();
        HallState::CreateInstance();
        ASSERT_TRUE(net.Start("sea-map.json"));
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kNow);
        BattlePlayerMgr::Instance()->InitConfig();
        ActivityMgr::Instance()->ReqActivityConfig(false);
        Settle("game.getActivityConfig", 1);
    }
    void TearDown() override {
        SeaMapMgrPort::Install(nullptr);
        DialogsPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
        HallState::DestroyInstance();
    }

    /// The program's map template and island layout (or `layout` in its place) as the asset package holds them.
    void AddTemplate(const std::string& layout = {}) {
        const std::string root = eng::test::SourceDir() + "/testdata/roadassets/";
        const auto tmpl = eng::Files::ReadAll(root + SeaMapMgr::LoadMapObject + ".layout");
        const auto islands = eng::Files::ReadAll(root + kLayoutKey);
        ASSERT_TRUE(tmpl && islands);
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        pkg->Add("sea", std::string(SeaMapMgr::LoadMapObject) + ".layout", *tmpl);
        pkg->Add("sea", kLayoutKey, layout.empty() ? *islands : layout);
        eng::AssetSystem::Get().AddPackage(std::move(pkg));
        eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage");
    }
    /// Creates the map as the hall does (hidden at once) and waits for the template.
    void InitHidden() {
        SeaMapMgr::Instance()->InitSeaMap();
        SeaMapMgr::Instance()->EnterSeaMap(false);
        ASSERT_TRUE(h.RunUntil([] { return SeaMapMgr::Instance()->seaMapView() != nullptr; }, 20));
    }
    /// The map built and entered, the first list reply placed.
    SeaMapView* Enter(const std::string& layout = {}) {
        AddTemplate(layout);
        InitHidden();
        SeaMapMgr::Instance()->EnterSeaMap(true);
        SeaMapView* view = View();
        EXPECT_NE(view, nullptr);
        Settle(kList, 1);
        return view;
    }
    static SeaMapView* View() { return dynamic_cast<SeaMapView*>(SeaMapMgr::Instance()->seaMapView()); }

    /// Steps until `count` requests of `command` were sent and none waits for its reply.
    void Settle(const char* command, size_t count) {
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        ASSERT_TRUE(net.Pump([&] { return net.Sent(command) == count && !wire.IsWaittingMsg(command); })) << command;
        Run(0.1);
    }

    /// The shown markers of a pool, in handing-out order.
    static std::vector<SeaPlayerInfoItem*> Markers(const GameObjectPool* pool) {
        std::vector<SeaPlayerInfoItem*> out;
        if (!pool) {
            return out;
        }
        for (const auto& o : pool->_ActivePoolObject) {
            if (o && o->ActiveSelf()) {
                out.push_back(o->GetComponent<SeaPlayerInfoItem>());
            }
        }
        return out;
    }
    static SeaPlayerInfoItem* MarkerOf(const GameObjectPool* pool, PlayerInfoDefine kind, int32_t activity = 0) {
        for (SeaPlayerInfoItem* m : Markers(pool)) {
            if (m->data._infoType == kind &&
                (activity == 0 || static_cast<int32_t>(m->data._activityType) == activity)) {
                return m;
            }
        }
        return nullptr;
    }
    static std::string Name(const SeaPlayerInfoItem& m) {
        const eng::Text* t = m.NameLabel();
        return t ? t->text() : std::string("<none>");
    }

    /// A list reply of `count` players for battle type `type`, as the server's would arrive.
    static void Deliver(size_t count, int32_t type = 1) {
        auto rsp = std::make_shared<MsgRspGetBattlePlayerList>();
        rsp->code = 0;
        rsp->data = std::make_shared<MsgRspGetBattlePlayerList_Data>();
        rsp->data->battleType = type;
        rsp->data->members = std::make_shared<BattlePlayerListMgr::MemberList>();
        for (size_t i = 0; i < count; ++i) {
            auto p = std::make_shared<CJsonPlayerBattle>();
            p->playerId = 50000 + static_cast<int64_t>(i);
            p->name = "P" + std::to_string(i);
            p->serverId = 3;
            p->lev = 5;
            rsp->data->members->push_back(p);
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        BattlePlayerListMgr::Instance()->_OnProssNetMsg(msg, type);
    }

    /// A world point's screen point through the map's camera.
    static eng::Vector2 ScreenOf(const SeaMapView& view, eng::Vector3 world) {
        const eng::Vector3 s = view.Camera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Finger(eng::TouchPhase phase, eng::Vector2 p) {
        eng::Input::Get().InjectTouch(0, phase, p);
        h.Frame();
    }
    /// A tap at a screen point.
    void Tap(eng::Vector2 p) {
        Finger(eng::TouchPhase::Began, p);
        Finger(eng::TouchPhase::Ended, p);
    }
    /// A tap on a marker where the camera shows it.
    void TapMarker(const SeaMapView& view, const SeaPlayerInfoItem& m) {
        Tap(ScreenOf(view, m.transform().position()));
    }
    /// A tap on a shown button of the bar where the camera shows it.
    void TapButton(const SeaMapView& view, const std::array<eng::Ref<eng::Button>, 2>& pair) {
        for (const auto& b : pair) {
            if (b && b->GameObject().ActiveInHierarchy()) {
                Tap(ScreenOf(view, b->transform().position()));
                return;
            }
        }
        ADD_FAILURE() << "no shown button";
    }

    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    std::shared_ptr<SeaMapDialogs> dialogs = std::make_shared<SeaMapDialogs>();
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
};

}  // namespace wendle::test

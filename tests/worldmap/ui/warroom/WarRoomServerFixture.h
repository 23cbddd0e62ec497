// Test support for the world map's screens against the local server: the world-map login of a player in an
// alliance on the map during the season's battle phase, the dialog framework over it with echoed texts, and the
// world map's classes registered.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/app/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupSlgDialog.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/ui/warroom/WarRoomUiFixture.h"
#include "worldmap/WorldMapServerFixture.h"

namespace wendle::test {

/// Logged in on "warroom.json" (or the scenario a test names) at the scenario's time, with the own state, the rallies
/// and the reports answered.
class WarRoomServerTest : public WorldMapServerFixture {
protected:
    static constexpr int64_t kPlayerId = 10001;
    static constexpr int64_t kNow = 1800003700;  ///< the scenario's "serverTime"
    static constexpr double kDt = 1.0 / 64;

    WarRoomServerTest() {
        warroom::RegisterDialogs();
        texts.AnswerBridge();
        // The program's screen: the dialogs are laid out for it, and a press off it is refused.
        eng::Screen::Get().width = 1920;
        eng::Screen::Get().height = 1080;
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> m = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = m;
        mgr = m.get();
        mgr->StartTimer();
    }

    void SetUp() override {
        EnterOpenSeason();
        // The season began an hour and a bit before the scenario's time: its battle phase runs.
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, kNow - 3700};
        AddJsonTable<JCSlgTime>(R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":2,"open_time":[[60,120]]}}}})");
        // The headquarters (building type 14) turns the members' levels into shown levels.
        AddJsonTable<JCBuilding>(R"({"building":{"14":{"id":14,"model":14,"costs":[{"time":10}]}}})");
        FunctionMgrPort::Install(feature);
        SlgBattleLogMgr::DestroyInstance();
        ASSERT_TRUE(net.Start(Scenario()));
        net.Plug<SLGMainMgr>();
        net.Plug<BuildingMgr>();
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(AwaitOwnState(MapCells::Painted, [&] {
            return tap.Count<CEvent::SlgAssembleSuccess>() == 1 && tap.Count<CEvent::AllBattleLogs>() == 1;
        }));
        Utility::SetServerTime(kNow);
    }
    void TearDown() override {
        FunctionMgrPort::Install(nullptr);
        SlgBattleLogMgr::DestroyInstance();
        WorldMapServerFixture::TearDown();
    }

    /// The scenario the server plays; at the same time and for the same player as "warroom.json".
    [[nodiscard]] virtual const char* Scenario() const { return "warroom.json"; }
    /// Frames of `kDt` until `pred` holds (at most 5 s of them).
    bool Until(const std::function<bool()>& pred) { return h.RunUntil(pred, 320, kDt); }
    /// Opens the dialog registered as `name` with `payload` and `args`, and steps until it shows; the dialog, or null.
    template <class T>
    T* OpenShown(const char* name, std::any payload = {}, std::vector<std::any> args = {}) {
        auto ctx = std::make_shared<UIContex>(std::move(payload));
        ctx->args = std::move(args);
        mgr->OpenUI(name, std::move(ctx), false);
        Until([&] { return warroom::ShownDialog(*mgr, name) != nullptr; });
        return dynamic_cast<T*>(warroom::ShownDialog(*mgr, name));
    }
    /// A layout of `widgets` under a root `name` on a canvas of its own; its root, or null.
    static eng::SceneObject* Build(const std::string& name, const std::vector<eng::WidgetRow>& widgets) {
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout(name, widgets, UILink::SynthesisOptions()), canvas, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return root;
    }
    /// Presses the world-map confirmation's button `button` ("btn0" cancel, "btn1" OK) once it shows. The
    /// confirmation sits on the free band, which the synthesised dialogs' full-screen roots cover, so its button's
    /// click is invoked rather than pressed at its place.
    bool Confirm(const char* button) {
        if (!Until([] { return UIPopupSlgDialog::Instance() && UIPopupSlgDialog::Instance()->IsShow(); })) {
            return false;
        }
        return ui.Click(UIPopupSlgDialog::Instance()->GameObject(), button);
    }
    /// The world-map confirmation's text, or "" while it is not shown.
    static std::string ConfirmText() {
        UIPopupSlgDialog* d = UIPopupSlgDialog::Instance();
        return d && d->IsShow() && d->txtDesc ? d->txtDesc->text() : "";
    }
    /// How many floating messages read the text of `key`.
    static size_t Shown(const std::string& key) {
        const std::string text = Localization::GetText(key);
        size_t n = 0;
        for (const auto& [msg, style] : PopupMessages()) {
            n += msg == text ? 1 : 0;
        }
        return n;
    }

    class MapFeature final : public FunctionMgrPort {
    public:
        bool IsFuncUnlock(int32_t funcID, bool) override { return funcID == SLGMainMgr::kSlgFunc; }
    };

    CObjectManager objs;
    CUIManager* mgr = nullptr;
    EchoTexts texts{"T:"};
    eng::test::UiDriver ui{h};
    std::shared_ptr<MapFeature> feature = std::make_shared<MapFeature>();
    EventTap<CEvent::SlgAssembleSuccess, CEvent::AllBattleLogs, CEvent::SlgEarlyWarningSuccess> tap;
};

}  // namespace wendle::test

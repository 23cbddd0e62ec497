// Shared set-up of the world-map HUD's tests: a logged-in player on the local server, the map's activity open, the
// world-map state entered with the HUD opened by name on the real dialog manager, and the other dialogs recorded.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/SlgMapPort.h"
#include "app/SLGState.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "support/EchoTexts.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/FrameworkFixture.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/hud/UISlgMain.h"
#include "worldmap/ui/WorldMapDialogs.h"

namespace wendle::test {

/// The map as the world-map state drives it: entered once the state enters it, loaded at once.
class HudMapPort final : public SlgMapPort {
public:
    void EnterMap(bool enter) override { entered = enter; }
    bool IsLoadedMap() override { return true; }
    bool IsEnterMap() override { return entered; }
    bool entered = false;
};

/// Opens the HUD and its own dialogs on the real dialog manager and records every other dialog asked for by name and
/// every message.
class HudDialogs final : public DialogsPort {
public:
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        (void)context;
        opened.emplace_back(name);
        if (real.count(std::string(name)) && CUIManager::Current()) {
            CUIManager::Current()->OpenUI(name, std::make_shared<UIContex>(), needwait);
        }
    }
    bool IsUIOpen(std::string_view name) override { return CUIManager::Current() && CUIManager::Current()->Get(name); }
    void DisposeUI(std::string_view name) override {
        if (CGameUI* ui = CUIManager::Current() ? CUIManager::Current()->Get(name) : nullptr) {
            ui->Dispose();
        }
    }
    void ShowMessage(const std::string& text, int32_t style) override { messages.emplace_back(text, style); }

    std::set<std::string> real = {"UISlgMain", "UISlgMapPosJump", "UISlgMapSearch"};  ///< opened on the dialog manager
    std::vector<std::string> opened;                                                  ///< names asked for, oldest first
    std::vector<std::pair<std::string, int32_t>> messages;                            ///< messages with their styles
};

class HudFixture : public FrameworkTest {
protected:
    static constexpr int64_t kMapActivity = UISlgMain::kMapActivityId;

    void SetUp() override {
        RegisterWorldMapDialogs();
        DialogsPort::Install(dialogs);
        SlgMapPort::Install(map);
        ASSERT_TRUE(net.Start(Scenario()));
        ASSERT_TRUE(net.LogIn());
        ActivityMgr::Instance()->ReqActivityConfig(false);
        ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->IsActivityOpen(kMapActivity); }));
        online = CreateOnlineSubFsm();
        online->EnterState(HallState::Name());
        online->EnterState(SLGState::Name());
        ASSERT_TRUE(h.RunUntil([] { return UISlgMain::Instance() != nullptr; }, 20));
        hud = UISlgMain::Instance();
    }
    void TearDown() override {
        online.reset();
        DialogsPort::Install(nullptr);
        SlgMapPort::Install(nullptr);
    }
    [[nodiscard]] virtual const char* Scenario() const { return "worldmap-hud.json"; }

    /// Gives the tile manager the 500 × 500 map from (−250, −250) and a main camera over grid cell `cell`.
    void LoadMapAt(eng::Vector2Int cell) {
        auto* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        eng::SceneObject* cam = eng::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>();
        const eng::Vector3 at = tiles->GetCellCenterWorld({cell.x - 250, cell.y - 250, 0});
        cam->transform().SetPosition({at.x, at.y, -10});
    }

    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

    /// Enters a config table from its JSON text as the config load would.
    template <class T>
    static void AddTable(const std::string& json) {
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }

    // Every key's text is the key and its first argument, so a test reads which text was chosen and with what.
    EchoTexts texts{"", " {0}"};
    std::shared_ptr<HudDialogs> dialogs = std::make_shared<HudDialogs>();
    std::shared_ptr<HudMapPort> map = std::make_shared<HudMapPort>();
    LocalServerLogin net{h};
    std::unique_ptr<StackFsm> online;
    UISlgMain* hud = nullptr;
};

}  // namespace wendle::test

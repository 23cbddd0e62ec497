// Test support for the war-room screens: the world map's classes registered, a stand-in for the march set-up
// dialog while none is registered, and helpers to open a dialog by name and read what it was opened with.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace warroom {

/// Stands in for the march set-up dialog under its registered name, so that the screens that open it can be seen
/// doing so; registered only while the real one is not.
class UISlgGoOutTo final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
};

/// Registers the world map's classes and, when no march set-up dialog is registered, the stand-in.
inline void RegisterDialogs() {
    RegisterWorldMapDialogs();
    if (!DialogRegistry::Find("UISlgGoOutTo")) {
        DialogRegistry::Register<UISlgGoOutTo, CGameUI>("Test/UISlgGoOutTo", true, eng::WidgetTable({"btnClose"}));
    }
}

/// The shown dialog registered as `name`, or null.
inline CGameUI* ShownDialog(CUIManager& mgr, const char* name) {
    CGameUI* ui = mgr.Get(name);
    return ui && ui->IsShow() ? ui : nullptr;
}

/// The march request the dialog `ui` was opened with, or null.
inline std::shared_ptr<SlgReqMarchData> RequestOf(const CGameUI* ui) {
    if (!ui || !ui->uicontext) {
        return nullptr;
    }
    const auto* req = std::any_cast<std::shared_ptr<SlgReqMarchData>>(&ui->uicontext->customContex);
    return req ? *req : nullptr;
}

/// Whether the object at `path` below `root` is active itself.
inline bool ActiveAt(const eng::SceneObject* root, const std::string& path) {
    eng::SceneObject* o = root ? root->FindChild(path) : nullptr;
    return o && o->ActiveSelf();
}

/// Opens the dialog registered as `name` with `payload` and `args`, and steps `until` it shows; the dialog, or null.
template <class T, class Until>
T* OpenShown(CUIManager& mgr, Until&& until, const char* name, std::any payload, std::vector<std::any> args) {
    auto ctx = std::make_shared<UIContex>(std::move(payload));
    ctx->args = std::move(args);
    mgr.OpenUI(name, std::move(ctx), false);
    until([&] { return ShownDialog(mgr, name) != nullptr; });
    return dynamic_cast<T*>(ShownDialog(mgr, name));
}

}  // namespace warroom

/// The world-map screen fixture with the war room's classes registered.
class WarRoomUiTest : public WorldMapUiTest {
protected:
    static constexpr int64_t kSelfId = 10001;

    WarRoomUiTest() { warroom::RegisterDialogs(); }

    /// Logs the own player 10001 in from `player` (the login reply's player record, JSON).
    static void LogIn(const std::string& player) {
        auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"account":{"server_id":5,"player_id":)" +
                                                         std::to_string(kSelfId) + R"(},"player":)" + player + "}}");
        ASSERT_TRUE(login) << login.error();
        SelfPlayerInfo::Instance()->Login(*login);
    }
    template <class T>
    T* OpenShown(const char* name, std::any payload = {}, std::vector<std::any> args = {}) {
        return warroom::OpenShown<T>(
            *mgr, [this](const auto& p) { return Until(p); }, name, std::move(payload), std::move(args));
    }
};

}  // namespace wendle::test

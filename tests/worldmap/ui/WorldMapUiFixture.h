// Test support for the world map's screens: the dialog framework with echoed texts, the world map's classes
// registered, a stand-in for the march set-up dialog while none is registered, and helpers to read widgets.
#pragma once

#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/PopupFixture.h"
#include "worldmap/ui/WorldMapDialogs.h"

namespace wendle::test {

/// Stands in for the march set-up dialog under its registered name, so that the screens that open it can be seen
/// doing so; registered only while the real one is not.
class UISlgGoOutTo final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
};

/// Registers the world map's classes and, when no march set-up dialog is registered, the stand-in.
inline void RegisterWorldMapTestDialogs() {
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

/// The sprite name given to `img` ("" when none).
inline std::string SpriteOf(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}
/// The sprite folder given to `img` ("" when none).
inline std::string SpriteRootOf(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->DefaultRoot() : "";
}
/// The text of the object at `path` below `root` ("<none>" when there is none).
inline std::string TextAt(const eng::SceneObject* root, const std::string& path) {
    eng::SceneObject* o = root ? root->FindChild(path) : nullptr;
    const auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "<none>";
}
/// Whether the object at `path` below `root` is active itself.
inline bool ActiveAt(const eng::SceneObject* root, const std::string& path) {
    eng::SceneObject* o = root ? root->FindChild(path) : nullptr;
    return o && o->ActiveSelf();
}

/// Builds a layout named `name` under a new canvas from `widgets`; its root, or null.
inline eng::SceneObject* BuildWidgets(const std::string& name, const std::vector<eng::WidgetSpec>& widgets) {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    std::vector<std::string> problems;
    eng::SceneObject* root =
        eng::LayoutBuilder::Build(eng::SynthesizeLayout(name, widgets, UILink::SynthesisOptions()), canvas, &problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    return root;
}

/// The dialog framework with the world map's classes registered, echoed texts and a pointer driver.
class WorldMapUiTest : public PopupTest {
protected:
    static constexpr int64_t kPlayerId = 10001;

    WorldMapUiTest() { RegisterWorldMapTestDialogs(); }

    /// Logs the own player in from `player` (the login reply's player record, JSON).
    static void LogIn(const std::string& player = R"({"player_id":10001,"base2":{"id":10001}})") {
        auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"account":{"server_id":5,"player_id":)" +
                                                         std::to_string(kPlayerId) + R"(},"player":)" + player + "}}");
        ASSERT_TRUE(login) << login.error();
        SelfPlayerInfo::Instance()->Login(*login);
    }

    /// Opens the dialog registered as `name` with `payload` and steps until it shows; the dialog, or null.
    template <class T>
    T* OpenShown(const char* name, std::any payload = {}, std::vector<std::any> args = {}) {
        auto ctx = std::make_shared<UIContex>(std::move(payload));
        ctx->args = std::move(args);
        mgr->OpenUI(name, std::move(ctx), false);
        Until([&] { return ShownDialog(*mgr, name) != nullptr; });
        return dynamic_cast<T*>(ShownDialog(*mgr, name));
    }

    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test

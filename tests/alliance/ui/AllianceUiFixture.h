// Shared set-up of the alliance screen tests: the dialog framework with echoed texts, the player 10001 without an
// alliance logged in against the local server's alliance-screen scenario, panels that record what the alliance
// dialog asks of them, and the join that makes the player a member of alliance 901.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/AllianceDialogs.h"
#include "alliance/ui/IUIAllianceInfo.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressPassThrough.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/UiDriver.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/framework/UIWaiting.h"

namespace wendle::test {

/// What the alliance dialog asked of one panel of its information tabs.
class RecordingAlliancePanel : public eng::Component, public IUIAllianceInfo {
public:
    void Show(const std::shared_ptr<UIAllianceOpenParam>& param) override { shows.push_back(param); }
    void Hide() override { ++hides; }
    void Dispose() override { ++disposes; }

    std::vector<std::shared_ptr<UIAllianceOpenParam>> shows;  ///< each `Show`'s parameter
    int hides = 0;
    int disposes = 0;
};
/// One recording panel type per tab, registered under the panel's name by the fixture's translation unit while the
/// panel has no screen of its own, and by `UseRecordingPanels` over a real one.
template <int N>
class RecordingTabPanel final : public RecordingAlliancePanel {};
/// Registers the recording panels under the names of the base information, boss, war and message panels in the type
/// table in use, so that dialogs loaded from now on carry them instead of the real panels; the harness's reset at
/// the end of the test brings the real ones back.
void UseRecordingPanels();

/// The features the alliance screens ask: the alliance war's unlocked unless a test locks it; the jumps recorded.
class AllianceFeatures final : public FunctionMgrPort {
public:
    bool IsFuncUnlock(int32_t funcID, bool) override { return funcID == 10072 && warUnlocked; }
    bool CheckUnlock(int32_t funcID, bool isShowTip) override { return IsFuncUnlock(funcID, isShowTip); }
    std::string UnlockTip(int32_t funcID) override {
        return funcID == 10072 ? "base level 10;alliance level 2;" : std::string();
    }
    void JumpFunc(int32_t funcID, const std::vector<std::any>&) override { jumps.push_back(funcID); }
    bool warUnlocked = true;
    std::vector<int32_t> jumps;  ///< the functions jumped to, in order
};

/// The dialog calls of the managers, passed to the dialog manager as the program's start-up passes them.
class AllianceDialogs final : public DialogsPort {
public:
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        std::shared_ptr<UIContex> ctx;
        if (context) {
            ctx = std::make_shared<UIContex>(context->tabIndex, context->customContex);
            ctx->args = context->args;
            ctx->funcID = context->funcID;
        }
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->OpenUI(name, std::move(ctx), needwait);
        }
    }
    bool IsUIOpen(std::string_view name) override { return Find(name) != nullptr; }
    bool IsUIShown(std::string_view name) override { return Find(name) && Find(name)->IsShow(); }
    void DisposeUI(std::string_view name) override {
        if (CGameUI* ui = Find(name)) {
            ui->Dispose();
        }
    }

private:
    static CGameUI* Find(std::string_view name) {
        return CUIManager::Current() ? CUIManager::Current()->Get(name) : nullptr;
    }
};

class AllianceUiTest : public PopupTest {
protected:
    static constexpr int64_t kSelf = 10001;
    static constexpr int64_t kJoined = 901;  ///< the alliance the player joins

    AllianceUiTest() {
        RegisterAllianceDialogs();
        FunctionMgrPort::Install(features);
        DialogsPort::Install(std::make_shared<AllianceDialogs>());
    }
    ~AllianceUiTest() override {
        FunctionMgrPort::Install(nullptr);
        DialogsPort::Install(nullptr);
    }

    void SetUp() override {
        ASSERT_TRUE(net.Start(Scenario()));
        net.Plug<AllianceMgr>();
        ASSERT_TRUE(net.LogIn());
        InstallDialogPort();
    }

    /// The local server's scenario the player logs in against.
    [[nodiscard]] virtual const char* Scenario() const { return "alliance-ui.json"; }
    /// Installs the shown dialog behind the manager's port, as the program's wiring does.
    static void InstallDialogPort();

    /// Waits until no request of `command` waits any more.
    bool Settled(const char* command) {
        return net.Pump([&] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// Waits, bounded, until `pred` holds, letting traffic in between frames.
    bool Wait(const std::function<bool()>& pred) { return net.Pump(pred); }

    /// Joins alliance 901 through the manager and waits until the player is in it and its record is loaded.
    ::testing::AssertionResult Join() {
        AllianceMgr::Instance()->ReqJoin("", kJoined, "Ab Wolves");
        if (!Wait([] {
                return SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() == kJoined &&
                       AllianceMgr::Instance()->GetAllianceInfo() &&
                       !GameConnector::Instance()->Network().IsWaittingMsg("union.GetMemberGift");
            })) {
            return ::testing::AssertionFailure() << "the join did not finish";
        }
        return ::testing::AssertionSuccess();
    }

    /// The shown dialog registered as `name`, or null.
    CGameUI* ShownDialog(const char* name) const {
        CGameUI* ui = mgr->Get(name);
        return ui && ui->IsShow() ? ui : nullptr;
    }
    /// Opens the dialog registered as `name` with `payload` (and `args`) and steps until it shows; null when not.
    template <class T>
    T* OpenShown(const char* name, std::any payload = {}, std::vector<std::any> args = {}) {
        auto ctx = std::make_shared<UIContex>(std::move(payload));
        ctx->args = std::move(args);
        mgr->OpenUI(name, std::move(ctx), false);
        Until([&] { return ShownDialog(name) != nullptr; });
        return dynamic_cast<T*>(ShownDialog(name));
    }

    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
    /// Presses `b` through the presser as a player would: once the waiting sign and the screen lock are gone, its
    /// list first dragged until it shows when it lies on a row out of the list's viewport.
    void Press(eng::Button* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(Until([] { return !UIWaiting::isShow() && !UIScreenLock::IsLocked(); }));
        ASSERT_TRUE(PressShown(presser, b->GameObject()));
    }

    /// Closes the pop-up menu `menu` as a player does, by a tap beside it: on its mask, at a point of the screen
    /// where the tap goes on to nothing below. Nothing when the menu is hidden.
    void TapBesideMenu(eng::SceneObject& menu) {
        if (!menu.ActiveInHierarchy()) {
            return;
        }
        const auto* mask = menu.GetComponent<eng::PressPassThrough>();
        ASSERT_NE(mask, nullptr) << "the menu has no mask";
        for (float x : {1700.0f, 960.0f, 220.0f}) {
            for (float y : {200.0f, 540.0f, 900.0f}) {
                if (eng::UiPresser::HitAt({x, y}) == &menu && !mask->PassedTo({x, y})) {
                    eng::UiPresser tapper([this] { h.Frame(); }, [this](double s) { h.RunFor(s); });
                    const eng::PressResult tapped = tapper.Tap({x, y}, menu);
                    ASSERT_TRUE(tapped) << (tapped ? std::string() : tapped.error().Message());
                    return;
                }
            }
        }
        ADD_FAILURE() << "no free point of the screen on the menu's mask";
    }

    std::shared_ptr<AllianceFeatures> features = std::make_shared<AllianceFeatures>();
    LocalServerLogin net{h};
    eng::test::UiDriver presser{h};
};

}  // namespace wendle::test

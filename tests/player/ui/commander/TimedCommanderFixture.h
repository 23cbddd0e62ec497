// Test support for the timed commander event: the store dialogs registered, the card and dismantling rows, a player
// with five commander cards on the local server's timed-commander scenario, and the messages, confirmations and
// screen locks recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "player/PlayerPorts.h"
#include "player/ui/commander/UITimedCommanderStoreDialog.h"
#include "player/ui/PlayerDialogs.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakePlayerServices.h"
#include "support/UiDriver.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test {

/// Records the messages and confirmations; opens a dialog asked for by name through the dialog manager.
class CommanderDialogs final : public DialogsPort {
public:
    struct Confirm {
        std::string title, content, button;
        ButtonCallback callback;
    };
    void ShowMessage(const std::string& text, int32_t style) override { messages.emplace_back(text, style); }
    void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
               ButtonCallback callback) override {
        confirms.push_back({title, content, btnTxt, std::move(callback)});
    }
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        (void)context;
        opened.emplace_back(name);
        if (CUIManager* ui = CUIManager::Current()) {
            ui->OpenUI(name, nullptr, needwait);
        }
    }
    /// The message texts, oldest first.
    [[nodiscard]] std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& [text, style] : messages) {
            out.push_back(text);
        }
        return out;
    }
    std::vector<std::pair<std::string, int32_t>> messages;
    std::vector<Confirm> confirms;
    std::vector<std::string> opened;
};

/// A bag that owns the player model's items.
class ItemBag final : public BagMgrPort {
public:
    int64_t GetResNum(EType kind, int32_t id) override {
        return kind == EType::TYPE_ITEM ? PropMgr::Instance()->GetPropsCountById(id) : 0;
    }
};

// Card 801 turns into 802 (targeted) and 802 into 801; each unit yields item 32201 (green 2, blue 3) or 32202
// (purple 5, orange 9). Random conversion costs item 32202 x 1, targeted costs item 32201 x 100 (more than owned).
inline constexpr const char* kCommanderCards = R"({"herocard": {
    "801": {"id": 801, "group": 1,
            "cardRandom": {"1": [{"type": 1, "id": 32202, "number": 1}], "2": [{"type": 1, "id": 32202, "number": 1}]},
            "cardTarget": {"1": [{"type": 1, "id": 32201, "number": 100}], "2": [{"type": 1, "id": 32201, "number": 100}]},
            "breakDown": {"1": [{"type": 1, "id": 32201, "number": 2}], "2": [{"type": 1, "id": 32201, "number": 3}],
                          "3": [{"type": 1, "id": 32202, "number": 5}], "4": [{"type": 1, "id": 32202, "number": 9}]},
            "convert": [[802, 1]]},
    "802": {"id": 802, "group": 3,
            "cardRandom": {"1": [{"type": 1, "id": 32201, "number": 100}]},
            "cardTarget": {"1": [{"type": 1, "id": 32202, "number": 1}], "3": [{"type": 1, "id": 32202, "number": 1}]},
            "breakDown": {"1": [{"type": 1, "id": 32201, "number": 2}], "3": [{"type": 1, "id": 32202, "number": 5}]},
            "convert": [[801, 1]]}}})";
// Units of 10 green, 5 blue, 1 purple and 1 orange copies.
inline constexpr const char* kCommanderNormal = R"({"normal": {"heroCardDismantleValues": [10, 5, 1, 1]}})";

class TimedCommanderTest : public PopupTest {
protected:
    static constexpr const char* kDialog = "UITimedCommanderStoreDialog";

    TimedCommanderTest() {
        RegisterPlayerDialogs();
        AddTable<JCHeroCard>(kCommanderCards);
        AddTable<JCNormal>(kCommanderNormal);
        AddTable<JCProp>(R"({"prop": {"32201": {"id": 32201}, "32202": {"id": 32202}}})");
        HeroItemLookups::Install();
        DialogsPort::Install(dialogs);
        ScreenLockPort::Install(locks);
        BagMgrPort::Install(std::make_shared<ItemBag>());
    }
    ~TimedCommanderTest() override {
        BagMgrPort::Install(nullptr);
        DialogsPort::Install(nullptr);
        ScreenLockPort::Install(nullptr);
    }
    void SetUp() override {
        ASSERT_TRUE(net.Start("timed-commander.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        (void)ActivityMgr::Instance();
    }

    template <class T>
    static void AddTable(const std::string& json) {
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }

    /// Asks for the activity configs (the next turn) and waits, bounded, until the event is stored.
    void AskActivity() {
        const size_t sent = net.Sent("game.getActivityConfig");
        ActivityMgr::Instance()->ReqActivityConfig(false);
        ASSERT_TRUE(net.Pump([&] {
            return net.Sent("game.getActivityConfig") == sent + 1 &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("game.getActivityConfig");
        }));
    }
    /// Waits, bounded, until no request of `command` waits for its reply.
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// Dispatches the event's activity type, as the activity entries do, and waits, bounded, until the dialog shows
    /// its first tab.
    UITimedCommanderStoreDialog* OpenEvent() {
        ActivityEventManager::Instance()->Dispatch(UITimedCommanderStoreDialog::kStoreGroup);
        net.Pump([this] {
            UITimedCommanderStoreDialog* d = Dialog();
            return d && d->IsShow() && d->BtnType() != TimedCommanderBtnType::None;
        });
        Run(0.6);  // the cards' first turn
        return Dialog();
    }
    UITimedCommanderStoreDialog* Dialog() { return dynamic_cast<UITimedCommanderStoreDialog*>(mgr->Get(kDialog)); }
    /// Presses the tab at child `n` (1-based) through the pointer.
    bool Tab(int n) {
        return ui.Click(std::string(kDialog) + "/goTab/" + UITimedCommanderStoreDialog::kTabName + std::to_string(n));
    }
    /// Presses `path` below the dialog.
    bool Press(const std::string& path) { return ui.Click(std::string(kDialog) + "/" + path); }
    eng::SceneObject* Find(const std::string& path) {
        UITimedCommanderStoreDialog* d = Dialog();
        return d ? d->GameObject().FindChild(path) : nullptr;
    }
    bool Shown(const std::string& path) {
        eng::SceneObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    /// Whether `path` below the dialog registered as `dialog` shows.
    bool ShownIn(const char* dialog, const std::string& path) {
        CGameUI* d = mgr->Get(dialog);
        eng::SceneObject* o = d ? d->GameObject().FindChild(path) : nullptr;
        return o && o->ActiveInHierarchy();
    }
    std::string TextAt2(const char* dialog, const std::string& path) {
        CGameUI* d = mgr->Get(dialog);
        eng::SceneObject* o = d ? d->GameObject().FindChild(path) : nullptr;
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    std::string TextAt(const std::string& path) {
        eng::SceneObject* o = Find(path);
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }

    LocalServerLogin net{h};
    std::shared_ptr<CommanderDialogs> dialogs = std::make_shared<CommanderDialogs>();
    std::shared_ptr<FakeScreenLock> locks = std::make_shared<FakeScreenLock>();
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test

// Test support for the VIP dialogs: the framework with the hall's dialogs, a login to the local server on the account
// scenario, the rank and VIP tables, and the fakes of the bag, the dialogs, payment and the world map.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/SlgMapPort.h"
#include "base/dialogs/BaseDialogs.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/StoreMgr.h"
#include "player/VipMgr.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::test {

/// The world map as shown or not, counting the state requests.
class FakeSlgMap final : public SlgMapPort {
public:
    bool IsEnterMap() override { return onMap; }
    void MsgReqSlgState() override { ++stateAsked; }

    bool onMap = false;  ///< the world map is shown
    int stateAsked = 0;  ///< `MsgReqSlgState` calls
};

inline JCItemData Item(EType type, int32_t id, int64_t number) {
    JCItemData d;
    d.type = static_cast<int32_t>(type);
    d.id = id;
    d.number = number;
    return d;
}

class VipDialogTest : public PopupTest {
protected:
    static constexpr int64_t kNow = 1767600000;  ///< the scenario's server time
    static constexpr int32_t kGiftShop = 9002;   ///< the gift shop row of rank level 2

    VipDialogTest() {
        RegisterBaseDialogs();
        texts.texts = {{"limit_purchase_tip12", "pay {0} {1} for {2}"},
                       {"resource_type60", "Credits"},
                       {"newvip_desc17", "day {0}: {1}"},
                       {"newvip_desc10", "level {0}"}};
        // Rank levels 1 to 3; level 2 offers every duration, level 1 only the 30-day one.
        ranks = std::make_shared<JCVipConfig>();
        for (auto [id, exp] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 100}, {3, 300}}) {
            JCVipJX row;
            row.id = id;
            row.experience = exp;
            row.dailyRewards = {Item(EType::TYPE_CREDIT, 0, 10 * id)};
            row.goodsId = id == 1 ? 0 : 9000 + id;  // level 1 has no gift
            row.prop30 = {Item(EType::TYPE_VIPACTIVE, 830, 1)};
            row.cost30 = {Item(EType::TYPE_CREDIT, 0, 900)};
            if (id != 1) {
                row.prop3 = {Item(EType::TYPE_VIPACTIVE, 803, 1)};
                row.cost3 = {Item(EType::TYPE_CREDIT, 0, 100)};
                row.prop7 = {Item(EType::TYPE_VIPACTIVE, 807, 1)};
                row.cost7 = {Item(EType::TYPE_CREDIT, 0, 200)};
            }
            ranks->militaryrank.InsertOrAssign(id, row);
        }
        store = std::make_shared<JCStore>();
        for (auto [r1, r2] : std::vector<std::pair<int32_t, int32_t>>{
                 {0, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}, {70, 7}}) {
            JCVip row;
            row.r1 = r1;
            row.r2 = r2;
            store->VIP.push_back(row);
        }
        shop = std::make_shared<JCShop>();
        for (int32_t id : {9002, 9003}) {
            JCShopData row;
            row.id = id;
            row.cost = Item(EType::TYPE_CREDIT, 0, 500);
            row.discount_price = id == 9002 ? 300 : 0;
            row.rewards = {Item(EType::TYPE_CREDIT, 0, 5), Item(EType::TYPE_CREDIT, 0, 6)};
            shop->shop.InsertOrAssign(id, row);
        }
        SlgMapPort::Install(slg);
    }
    ~VipDialogTest() override { SlgMapPort::Install(nullptr); }

    /// The host's "download,advertising" channel answer; null keeps the login's default.
    [[nodiscard]] virtual const char* Channel() const { return nullptr; }

    void SetUp() override {
        if (const char* channel = Channel()) {
            net.host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string(channel)));
        }
        ASSERT_TRUE(net.Start("account.json"));
        ASSERT_TRUE(net.LogIn());
        VipMgr::Instance()->SetTableSource([this] { return VipMgr::Tables{store, ranks}; });
        StoreMgr::Instance()->SetTableSource([this] { return StoreMgr::Tables{shop, nullptr}; });
        UIPopupMessage::Clear(true);
    }

    /// Waits until the server has `count` requests of `command` and the client no reply of it is pending.
    ::testing::AssertionResult Settle(const char* command, size_t count) {
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        if (!net.Pump([&] { return net.Sent(command) == count && !wire.IsWaittingMsg(command); })) {
            return ::testing::AssertionFailure() << command << ": " << net.Sent(command) << " sent";
        }
        return ::testing::AssertionSuccess();
    }
    /// The texts of the floating messages queued or shown.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& item : PopupMessages()) {
            out.push_back(item.first);
        }
        return out;
    }
    /// The first object named `name` below the UI root, shown or not; null when none.
    [[nodiscard]] eng::SceneObject* Named(std::string_view name) const { return Below(mgr->uiParent(), name); }
    /// That object exists and is shown.
    [[nodiscard]] bool Shown(std::string_view name) const {
        eng::SceneObject* o = Named(name);
        return o && o->ActiveInHierarchy();
    }
    /// The text of the text widget named `name`; "<none>" without one.
    [[nodiscard]] std::string TextOf(std::string_view name) const {
        eng::SceneObject* o = Named(name);
        eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    static eng::SceneObject* Below(eng::SceneObject* o, std::string_view name) {
        if (!o) {
            return nullptr;
        }
        if (o->name() == name) {
            return o;
        }
        for (size_t i = 0; i < o->ChildCount(); ++i) {
            if (eng::SceneObject* hit = Below(o->GetChild(i), name)) {
                return hit;
            }
        }
        return nullptr;
    }

    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeSlgMap> slg = std::make_shared<FakeSlgMap>();
    std::shared_ptr<JCVipConfig> ranks;
    std::shared_ptr<JCStore> store;
    std::shared_ptr<JCShop> shop;
};

}  // namespace wendle::test

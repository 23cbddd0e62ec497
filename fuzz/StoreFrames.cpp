// Fuzz target: the store manager's replies and the store push, mapped as the connection maps a received frame: the
// goods lists ("game.getShopConfig"), the purchase ("game.shopPurchase") and the player push ("ntf.dirty", whose
// store records reach the manager) fired through the connection's own event table, the purchase counts, the refresh
// and the pack purchase handed to the manager's request callbacks as the connection hands a reply. The input is one
// frame a line, its command, a space and its body. Whatever comes, after each frame every group the server listed
// holds no empty row and is in id order, every listed row is found by its id, a row's state and stepped price are
// among their values, and the store records of a group are listed once each.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "support/FrameLines.h"
#include "support/FuzzSupport.h"
#include "ui/framework/UIPopupMessage.h"

using namespace wendle;

namespace {

constexpr int64_t kNow = 1767600000;

/// The player of the store tests, with two store groups.
constexpr const char* kLogin = R"({"code":0,"data":{"player":{"player_id":10001,"user":{"id":5001},
    "base2":{"id":10001,"name":"Tester","level":7},
    "stores":{"1":{"101":{"id":101,"configId":101,"cost":100},"102":{"id":102,"configId":102,"cost":250}},
              "2":{"201":{"id":201,"configId":201,"cost":50}}}}}})";

constexpr std::string_view kEvents[] = {"game.getShopConfig", "game.shopPurchase", "ntf.dirty"};
constexpr std::string_view kCallbacks[] = {"game.getDailyShopPurchaseTimes", "game.refreshStore", "game.packPurchase"};

bool Known(std::string_view command) { return fuzz::Listed(kEvents, command) || fuzz::Listed(kCallbacks, command); }

/// The groups the server listed goods of in this input.
std::set<int32_t>& ListedGroups() {
    static std::set<int32_t> groups;
    return groups;
}

void CheckStore() {
    StoreMgr& mgr = *StoreMgr::Instance();
    for (int32_t group : ListedGroups()) {
        const auto list = mgr.GetServerShopDataByGroup(group);
        fuzz::Check(list != nullptr, "a group the server listed is gone");
        fuzz::Check(std::all_of(list->begin(), list->end(), [](const auto& row) { return row != nullptr; }),
                    "a goods list holds an empty row");
        fuzz::Check(
            std::is_sorted(list->begin(), list->end(), [](const auto& a, const auto& b) { return a->id < b->id; }),
            "a goods list out of id order");
        for (const auto& row : *list) {
            const auto found = mgr.GetServerShopDataByID(row->id);
            fuzz::Check(found != nullptr && found->id == row->id, "a listed row is not found by its id");
            const int32_t state = mgr.GetShopState(row->id);
            fuzz::Check(state >= 0 && state <= 2, "a listed row's state is none of its values");
            const int32_t price = mgr.GetDiscountsPrice(*row);
            fuzz::Check(row->discounts.empty()
                            ? price == 0
                            : std::find(row->discounts.begin(), row->discounts.end(), price) != row->discounts.end(),
                        "a stepped price off the row's ladder");
        }
    }
    for (int32_t group : {1, 2, 100, 101, 102}) {
        const auto records = mgr.GetStoresFromGroup(group);
        std::set<const CJsonStores*> seen;
        for (const auto& record : records) {
            fuzz::Check(!record || seen.insert(record.get()).second, "a store record is listed twice");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Engine engine;
    static const bool ready = fuzz::QuietAt(kNow);
    (void)ready;
    // Each input is a session of its own: the fixture's player logged in again and a new manager.
    auto fresh = eng::json::ParseRecord<MsgRspLogin>(kLogin);
    fuzz::Check(fresh.ok(), "the fixture's login maps");
    SelfPlayerInfo::Instance()->Login(*fresh);
    StoreMgr::DestroyInstance();
    StoreMgr::Instance()->InitByLogin(*fresh);
    fuzz::Check(StoreMgr::Instance()->GetStoresFromGroup(1).size() == 2, "the fixture's store records are held");
    ListedGroups().clear();
    fuzz::ForEachFrame(fuzz::AsText(data, size), Known, [](const std::string& command, const auto& msg) {
        StoreMgr& mgr = *StoreMgr::Instance();
        if (command == "game.getDailyShopPurchaseTimes") {
            mgr.OnGetDailyShopPurchaseTimesCallback(msg);
        } else if (command == "game.refreshStore") {
            mgr.OnRefreshCallback(msg);
        } else if (command == "game.packPurchase") {
            mgr.OnPackPurchaseCallback(msg);
        } else {
            fuzz::FireEvent(command, msg);
        }
        if (const auto config = msg->template RspAs<MsgRspGetShopConfig>();
            config && config->code == 0 && config->data) {
            ListedGroups().insert(config->data->group);
        }
        CheckStore();
    });
    GameConnector::Instance()->Network().Shutdown();
    UIPopupMessage::Clear(true);
    return 0;
}

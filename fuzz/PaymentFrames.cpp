// Fuzz target: the payment manager's replies and the credit push, mapped as the connection maps a received frame: the
// pack list ("game.getChargeConfig") and the order ("game.createChargeOrder") handed to the manager's request
// callbacks as the connection hands a reply, the credit notice ("ntf.charge") fired through the connection's own
// event table. The input is one frame a line, its command, a space and its body. Whatever comes, after each frame no
// pack is empty, every pack is found by its product id, each group's packs are that group's and in their order, the
// groups together list every pack, and the device's payment counters never fall below zero.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "activities/ChargeMgr.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/FrameLines.h"
#include "support/FuzzSupport.h"
#include "ui/framework/UIPopupMessage.h"

using namespace wendle;

namespace {

constexpr int64_t kNow = 1767600000;

bool Known(std::string_view command) {
    return command == ChargeMgr::kConfigCommand || command == ChargeMgr::kOrderCommand || command == "ntf.charge";
}

void CheckPacks() {
    ChargeMgr& mgr = *ChargeMgr::Instance();
    const auto& packs = mgr.ChargeDatas();
    for (const auto& pack : packs) {
        fuzz::Check(pack != nullptr, "the pack list holds an empty pack");
        const auto found = mgr.GetChargeData(pack->PId());
        fuzz::Check(found != nullptr && found->PId() == pack->PId(), "a pack is not found by its product id");
    }
    size_t grouped = 0;
    for (int32_t g : {0, 1, 2, 3, 4}) {
        const auto group = static_cast<EPayGroup>(g);
        const auto list = mgr.GetChargeDatas(group);
        for (const auto& pack : list) {
            fuzz::Check(pack && pack->Group == group, "a group lists a pack of another group");
        }
        if (group == EPayGroup::Normal || group == EPayGroup::Ticket || group == EPayGroup::HeroPay) {
            fuzz::Check(std::is_sorted(list.begin(), list.end(),
                                       [](const auto& a, const auto& b) { return a->Index() < b->Index(); }),
                        "a group's packs out of their order");
        }
        if (const auto first = mgr.GetChargeData(group)) {
            fuzz::Check(!list.empty() && first->Group == group, "the first pack of a group is not of it");
        }
        grouped += list.size();
    }
    size_t known = 0;
    for (const auto& pack : packs) {
        const auto g = static_cast<int32_t>(pack->Group);
        known += g >= 0 && g <= 4 ? 1 : 0;
    }
    fuzz::Check(grouped == known, "the groups do not list every pack of theirs once");
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    fuzz::Check(settings.GetInt(ChargeMgr::kPayCntKey, 0) >= 0, "fewer than no payments counted");
    fuzz::Check(settings.GetInt(ChargeMgr::kPayTotalKey, 0) >= 0, "the payments' sum below zero");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Engine engine;
    static const bool ready = fuzz::QuietAt(kNow);
    (void)ready;
    // Each input is a session of its own: a new manager and fresh device counters.
    ChargeMgr::DestroyInstance();
    (void)ChargeMgr::Instance();
    eng::LocalSettings::Get().SetInt(ChargeMgr::kPayCntKey, 0);
    eng::LocalSettings::Get().SetInt(ChargeMgr::kPayTotalKey, 0);
    fuzz::ForEachFrame(fuzz::AsText(data, size), Known, [](const std::string& command, const auto& msg) {
        if (command == ChargeMgr::kConfigCommand) {
            ChargeMgr::Instance()->OnGetChargeConfig(msg);  // the request's callback
        } else if (command == ChargeMgr::kOrderCommand) {
            ChargeMgr::Instance()->OnCreateChargeOrder(msg);  // the request's callback
        } else {
            fuzz::FireEvent(command, msg);
        }
        CheckPacks();
    });
    GameConnector::Instance()->Network().Shutdown();
    UIPopupMessage::Clear(true);
    return 0;
}

// The campaign battle pass's manager.
#include "battle/campaign/ui/pass/UINewBPCampaignMgr.h"

#include <memory>
#include <string>
#include <utility>

#include "app/ports/RedDotPort.h"
#include "battle/campaign/CampaignMgr.h"
#include "config/JCManager.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionDataSpecials.h"
#include "guide/FunctionMgr.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

/// The pass port with the campaign pass's operations; the other passes' answers stay those of the port before.
class CampaignPassGate final : public PassGatePort {
public:
    // The earlier port may be null, so both forwarding methods test it before use. The shared
    // pointer keeps it alive as long as this gate is installed.
    explicit CampaignPassGate(std::shared_ptr<PassGatePort> before) : before_(std::move(before)) {}
    int32_t HaveCanGetAward(int32_t type, int32_t maxLevel) override {
        return before_ ? before_->HaveCanGetAward(type, maxLevel) : 0;
    }
    bool OperationPassHaveCanGetAward() override { return before_ && before_->OperationPassHaveCanGetAward(); }
    // The singleton is looked up on each call, so the gate holds no pointer to the manager.
    int32_t MaxLevel(int32_t group) override { return UINewBPCampaignMgr::Instance()->MaxLevel(group); }
    void UpdateCampaignPassRedPoint() override { UINewBPCampaignMgr::Instance()->UpdateRedPoint(); }

private:
    std::shared_ptr<PassGatePort> before_;
};

}  // namespace

void UINewBPCampaignMgr::InstallPort() {
    std::shared_ptr<PassGatePort> before = PassGatePort::Current();
    // A gate that is already in place ends the call. Without this test a second call would wrap
    // the gate in another gate and lengthen the forwarding chain each time.
    if (dynamic_cast<CampaignPassGate*>(before.get())) {
        return;
    }
    PassGatePort::Install(std::make_shared<CampaignPassGate>(std::move(before)));
}

void UINewBPCampaignMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { UpdateRedPoint(); });
    InitCfg();
}

void UINewBPCampaignMgr::Uninitialize() {
    // Destroys the rows, so pointers handed out by GetConfig must not be kept past this point.
    Cfgs.clear();
    CEventManager::UnregEventHandler(this);
}

void UINewBPCampaignMgr::InitCfg() {
    // A filled map counts as built. If the table could not be fetched, the map stays empty and the
    // next caller tries again.
    if (!Cfgs.empty()) {
        return;
    }
    const std::shared_ptr<JCCampaignBattlePass> table = JCManager::Instance()->GetConfig<JCCampaignBattlePass>();
    if (!table) {
        return;
    }
    for (const auto& [key, rows] : table->battle_pass) {
        (void)key;
        for (const JCCampaignBattlePassData& row : rows) {
            // The group's entry is made before the level test, so a group with nothing but level 0
            // rows exists with no levels and MaxLevel gives 0. If a group repeats a level, the
            // later row replaces the earlier one.
            auto& levels = Cfgs[row.group];
            if (row.level != 0) {
                levels[row.level] = row;
            }
        }
    }
}

const JCCampaignBattlePassData* UINewBPCampaignMgr::GetConfig(int32_t groupId, int32_t lv) {
    InitCfg();
    const auto group = Cfgs.find(groupId);
    if (group == Cfgs.end()) {
        return nullptr;
    }
    const auto row = group->second.find(lv);
    return row != group->second.end() ? &row->second : nullptr;
}

const JCJudianZhanBattlePassSellData* UINewBPCampaignMgr::GetSellConfig(int32_t groupid, int32_t lev) {
    // Holding the table in the member keeps the returned pointer valid after this method ends. The
    // next call replaces the member, so callers should use the row at once and not store it.
    sell_ = JCManager::Instance()->GetConfig<JCJudianZhanBattlePassSell>();
    const JCJudianZhanBattlePassSellData* found = nullptr;
    if (sell_) {
        for (const auto& [id, row] : sell_->battle_pass_sell) {
            (void)id;
            if (row.group == groupid && row.Lev == lev) {
                found = &row;
            }
        }
    }
    if (!found) {
        DebugLogger::LogErrorFormatOnlyEditor("battle_pass_sell缺失groupid为{0}，lev为{1}的配置", groupid, lev);
    }
    return found;
}

int32_t UINewBPCampaignMgr::MaxLevel(int32_t groupId) {
    InitCfg();
    const auto group = Cfgs.find(groupId);
    // This is a count, which equals the top level only while the levels run from 1 without gaps:
    // levels 1, 2 and 3 give 3, but so do 1, 2 and 4.
    return group != Cfgs.end() ? static_cast<int32_t>(group->second.size()) : 0;
}

void UINewBPCampaignMgr::UpdateRedPoint() {
    const int32_t funcID = CampaignMgr::Instance()->GetCurCampaignFuncID();
    // The cast gives null both for a missing function and for one of another type, and the badge
    // then stays as last written.
    auto* function = dynamic_cast<FunctionData_11000*>(FunctionMgr::Instance()->GetFunctionData(funcID));
    if (!function || !function->GetCampaignOpen()) {
        return;
    }
    RedDotPort::Current()->UpdateRedDotInfo(funcID, kRedDotKey, RedDotMgr::Instance()->CheckBPCampaignRedDot());
}

}  // namespace wendle

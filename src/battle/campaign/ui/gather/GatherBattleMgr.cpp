// The gathering battle's manager.
#include "battle/campaign/ui/gather/GatherBattleMgr.h"

#include <memory>

#include "app/ports/RedDotPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/world/ports/GatherBattleMgrPort.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionDataSpecials.h"
#include "guide/FunctionMgr.h"
#include "net/records/CampaignRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

/// The campaign manager's way to this manager.
class GatherBattlePort final : public GatherBattleMgrPort {
public:
    // Forwards through Instance() on each call and keeps no pointer to the manager, so the port
    // holds no state of its own.
    void UpdateRedDotCnt() override { GatherBattleMgr::Instance()->UpdateRedDotCnt(); }
};

}  // namespace

void GatherBattleMgr::InstallPort() { GatherBattleMgrPort::Install(std::make_shared<GatherBattlePort>()); }

// The handler captures `this` and is registered under `this` as owner, which is the key
// Uninitialize removes it by; without that removal an update could call into a manager already
// shut down.
void GatherBattleMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::CampaignUpdate>(
        this, [this](const EventSender&, const CEvent::CampaignUpdate&) { UpdateRedDotCnt(); });
}

void GatherBattleMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// Without a current campaign, or when its function id is 0, there is no badge to address, so the
// method returns and leaves the last written value alone. Past those two checks it writes either 1
// or 0, so a claimed reward also clears the dot. Time is compared only while this runs: a
// settlement that passes between two calls shows at the next one.
void GatherBattleMgr::UpdateRedDotCnt() {
    CampaignMgr* campaigns = CampaignMgr::Instance();
    const std::shared_ptr<CampaignData> campaign = campaigns->GetCurCampaignData();
    if (!campaign) {
        return;
    }
    const int32_t funcID = campaigns->GetCampaignFuncID(campaign->ID);
    if (funcID == 0) {
        return;
    }
    // The cast gives null when the function is absent or of another type; the count is then 0 and
    // is still written.
    auto* function = dynamic_cast<FunctionData_11000*>(FunctionMgr::Instance()->GetFunctionData(funcID));
    const int32_t count = function && function->GetCampaignOpen() && GatherReward() ? 1 : 0;
    RedDotPort::Current()->UpdateRedDotInfo(funcID, "1", count);
}

// A settlement time of 1000 with one unit donated gives false at server time 999 (left is 1) and
// true from 1000 on (left is 0). The `>= 1` test keeps an unset time of 0 from passing as one long
// gone.
bool GatherBattleMgr::GatherReward() const {
    const std::shared_ptr<CampaignData> campaign = CampaignMgr::Instance()->GetCurCampaignData();
    const std::shared_ptr<CJsonCampaignStageData> stage = campaign ? campaign->CurStageData() : nullptr;
    if (!stage) {
        return false;
    }
    // The difference in 64 bits: a settlement time far from now cannot wrap round to a past one.
    const int64_t left = stage->gatheringUnitsSettlementTime - Utility::GetServerTime();
    return stage->gatheringUnitsSettlementTime >= 1 && left <= 0 && stage->gatheringUnitNum > 0;
}

}  // namespace wendle

// The arena cards: the own rank from a fresh rank list, the challenges left, and the red dot cleared on a click.
#include "battle/ui/modes/BattleCenterArena.h"

#include "activities/ActivityMgr.h"
#include "app/ports/RankMgrPort.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RankMgr.h"
#include "player/RedDotMgr.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

namespace {

/// The challenges shown while the player has no challenge variable yet.
constexpr int32_t kDefaultChallenges = 20;

RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

void BattleCenterArena::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    SetInfo1("");
    ActivityMgr* activities = ActivityMgr::Instance();
    const JCActivityData* config = activities->GetConfigFromType(activityType_);
    if (!config) {
        return;
    }
    if (activities->IsShowTime(config->id)) {
        SetInfo1(Localization::GetText("ui_battle_center_jjc_tip"));
        return;
    }
    if (RankMgr* ranks = Ranks()) {
        eng::Ref<BattleCenterArena> self(this);
        ranks->_ReqRankData(
            static_cast<ERankType>(rankType_),
            [self](const std::shared_ptr<CSTcpMsg>& msg) {
                if (BattleCenterArena* card = self.get()) {
                    card->OnRankSuccess(msg);
                }
            },
            false);
    }
    const std::shared_ptr<CJsonVar> var = activities->GetChallengeCount(activityType_);
    SetInfo2(CountText("ui_battle_center_jjc_count", var ? var->value : kDefaultChallenges));
}

void BattleCenterArena::OnRankSuccess(const std::shared_ptr<CSTcpMsg>& msg) {
    UIBattleCenter* center = UIBattleCenter::Instance();
    if (!center || !center->IsShow()) {
        return;
    }
    const std::shared_ptr<MsgRspRank> reply = msg ? msg->RspAs<MsgRspRank>() : nullptr;
    if (!reply || reply->code != 0 || !reply->data || reply->data->type != rankType_) {
        OnRankFailed();
        return;
    }
    ActivityMgr* activities = ActivityMgr::Instance();
    const JCActivityData* config = activities->GetConfigFromType(activityType_);
    if (config && activities->IsShowTime(config->id)) {
        SetInfo1(Localization::GetText("ui_battle_center_jjc_tip"));
        return;
    }
    // The own place is read from this reply: its callback runs before the rank cache takes the reply, so the cache
    // would still hold the previous reply's place.
    const int32_t rank = reply->data->rank;
    SetInfo1(
        Localization::GetText("ui_battle_center_jjc_rank", rank < 0 ? std::string("--") : std::to_string(rank + 1)));
}

void BattleCenterArena::OnClickJump() {
    RedDotMgr::Instance()->ClickRedDot(ShownFuncID());
    BattleCenterBase::OnClickJump();
}

}  // namespace wendle

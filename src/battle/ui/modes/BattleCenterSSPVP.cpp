// The cross-server PvP card: the daily progress, the own score from a fresh rank list and its rank band.
#include "battle/ui/modes/BattleCenterSSPVP.h"

#include <algorithm>

#include "activities/ActivityMgr.h"
#include "app/ports/RankMgrPort.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

namespace {

// Fills the cross-server PvP card in two steps. Show keeps the activity row in _config, sends the
// rank request and sets the daily progress at once; OnRankSuccess later uses _config and the reply
// to set the score, the band text and the icon. The reply can come after the card or the center
// has gone, so both are checked before anything is written.
constexpr int32_t kStraddlePvP = 20009;  ///< `BattleGroupStraddlePVP`
constexpr int32_t kRankType = 12;        ///< `RANK_TYPE_STRADDLE_PVP`
constexpr const char* kRankAtlas = "Assets/ArtResources/Textures/Atlas/Activity/";

// Null when the port is empty or holds another implementation; Show then sends no request, and
// only the progress is filled.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

void BattleCenterSSPVP::InitBase() {
    BattleCenterBase::InitBase();
    _info3 = WidgetOf<eng::Text>("txtInfo3");
    _imgRank = WidgetOf<eng::Image>("imgRankIcon");
}

void BattleCenterSSPVP::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    SetInfo1("");
    // Cleared first so that a missing activity row does not leave the row of an earlier Show for
    // the reply to use.
    _config.reset();
    if (const JCActivityData* row = ActivityMgr::Instance()->GetConfigFromType(kStraddlePvP)) {
        _config = *row;
    }
    if (RankMgr* ranks = Ranks()) {
        // The callback holds a Ref instead of the bare this pointer and tests it when the reply
        // arrives, as the card may be gone by then.
        eng::Ref<BattleCenterSSPVP> self(this);
        ranks->_ReqRankData(
            static_cast<ERankType>(kRankType),
            [self](const std::shared_ptr<CSTcpMsg>& msg) {
                if (BattleCenterSSPVP* card = self.get()) {
                    card->OnRankSuccess(msg);
                }
            },
            false);
    }
    // This does not wait for the reply. A negative counter is shown as 0, and the cap is 0 when
    // the constants are not loaded.
    const int32_t done = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVarValues("g_daily", 4);
    const std::shared_ptr<JCNormal> constants = JCNormal::Instance();
    widget_show::SetText(_info3.get(), Localization::GetText("ui_battle_center_yellowriver_progress", std::max(done, 0),
                                                             constants ? constants->normal.straddlepvpdailycap : 0));
}

void BattleCenterSSPVP::OnRankSuccess(const std::shared_ptr<CSTcpMsg>& msg) {
    UIBattleCenter* center = UIBattleCenter::Instance();
    if (!center || !center->IsShow()) {
        return;
    }
    // The rows are read from this reply: its callback runs before the rank cache takes the reply, so the cache would
    // still hold the previous reply's rows.
    const std::shared_ptr<MsgRspRank> reply = msg ? msg->RspAs<MsgRspRank>() : nullptr;
    // Emptied even when the reply is missing or has a non-zero code, so rows of an earlier reply
    // are not searched for the player. Null rows are left out, which lets the loop below read each
    // row without a check.
    _itemList.clear();
    if (reply && reply->code == 0 && reply->data) {
        for (const auto& row : reply->data->members) {
            if (row) {
                _itemList.push_back(row);
            }
        }
    }
    _mineRank = 0;
    SelfPlayerInfo* self = SelfPlayerInfo::Instance();
    for (const auto& row : _itemList) {
        if (self->IsSelfWithPlayerID(row->playerId)) {
            // Despite its name, _mineRank holds the player's score, not a place in the list. There
            // is no break, so the last matching row would win.
            _mineRank = static_cast<int32_t>(row->score);
        }
    }
    const int32_t type = _config ? _config->ActivityType() : 0;
    // Zero stands for not found, so a listed score of 0 also takes the value of the player
    // variable. Its name ends in the activity type: type 7 reads "arena_rank_7", and without an
    // activity row the type is 0.
    if (_mineRank == 0) {
        _mineRank = self->GetPlayerInfo().GetVarValue("arena_rank_" + std::to_string(type), 0);
    }
    SetInfo2(std::to_string(_mineRank));
    const std::shared_ptr<JCRankReward> bands = JCManager::Instance()->GetConfig<JCRankReward>();
    // The band is looked up with the score, after the fallback above, and only when an activity
    // row is present.
    const JCRankRewardData* row = bands && _config ? bands->GetRankRewardCfg(type, _mineRank) : nullptr;
    // The icon is hidden without a band, so one set by an earlier reply does not stay next to an
    // empty line.
    widget_show::SetShown(_imgRank.get(), row != nullptr);
    if (!row) {
        SetInfo1("");
        return;
    }
    // A band row may lack its extra data; the text and the sprite name are then empty strings
    // instead of a read through null.
    SetInfo1(row->extraData ? Localization::GetText(row->extraData->rankdesc) : std::string());
    ImageRefHelperExt::SetSpriteDynamic(_imgRank.get(), row->extraData ? row->extraData->icon : std::string(),
                                        kRankAtlas, false, 1);
}

}  // namespace wendle

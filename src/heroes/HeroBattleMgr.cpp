// The hero-arena season, score, season shop and red dot.
#include "heroes/HeroBattleMgr.h"

#include <string>

#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

// Answers hero-arena questions from the player variables, looked up anew at each call, and from
// the season table that InitCfg keeps. There are two notions of the current season:
// GetJCAreaSeasonData follows the number recorded for the player, while GetDataFromTime and
// GetStoreGroup follow the server clock, so the two can differ. Initialize subscribes to variable
// updates, which keep the red dot current.
constexpr int32_t kHeroBattleRedDot = 10011;  // function `HeroBattle`
constexpr const char* kScoreVar = "hero_area_score";
constexpr int32_t kSeasonEntry = 1;  // the entry of the score variable's map that holds the season

std::shared_ptr<CJsonVar> Var(const std::string& key) {
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(key);
}

}  // namespace

// The update handler captures this, so the subscriptions must not outlive the object, even when
// Uninitialize was not called.
HeroBattleMgr::~HeroBattleMgr() { CEventManager::UnregEventHandler(this); }

void HeroBattleMgr::Initialize() {
    InitCfg();
    // The manager holds no player state, so logging out leaves it as it is.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [](const EventSender&, const CEvent::LogoutEvent&) {});
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { UpdateRedDot(); });
}

void HeroBattleMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void HeroBattleMgr::InitCfg() { _jcAreaSeason = JCManager::Instance()->GetConfig<JCAreaSeason>(); }

void HeroBattleMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!_jcAreaSeason) {
        InitCfg();  // made before the tables were loaded
    }
    // The login message only gates the refresh; the dot itself is worked out from SelfPlayerInfo,
    // so the player's variables must be filled before this step.
    if (login && login->data && login->data->player) {
        UpdateRedDot();
    }
}

void HeroBattleMgr::UpdateRedDot() {
    // The key is "hero_battle_9". A missing variable counts like a zero: both give "num" 1, while
    // a value of 3 gives 0.
    const auto fought = Var("hero_battle_" + std::to_string(BattleGroupHeroArena));
    RedDotMgr::Instance()->UpdateRedDotInfo(kHeroBattleRedDot, "num", !fought || fought->value == 0 ? 1 : 0);
}

int32_t HeroBattleMgr::GetAreaSeasonId() const {
    const auto score = Var(kScoreVar);
    if (!score || !score->values) {
        return 0;
    }
    // One variable carries both facts: its plain value is the score, and entry 1 of its map is the
    // season.
    const int32_t* season = score->values->Find(kSeasonEntry);
    return season ? *season : 0;
}

int32_t HeroBattleMgr::GetHeroBattleScore() const {
    const auto score = Var(kScoreVar);
    return score ? score->value : 0;
}

const JCAreaSeasonData* HeroBattleMgr::GetJCAreaSeasonData(bool isBz) const {
    if (!_jcAreaSeason) {
        return nullptr;
    }
    const int32_t season = GetAreaSeasonId();
    for (const JCAreaSeasonData& row : _jcAreaSeason->area_season) {
        // With rows 1 and 2 and a recorded season 5, nothing matches, so the caller gets row 1
        // when isBz is set and null otherwise. The result points into the table that _jcAreaSeason
        // holds.
        if (row.id == season) {
            return &row;
        }
    }
    return isBz && !_jcAreaSeason->area_season.empty() ? &_jcAreaSeason->area_season.front() : nullptr;
}

const JCAreaSeasonData* HeroBattleMgr::GetDataFromTime() const {
    if (!_jcAreaSeason) {
        return nullptr;
    }
    const int64_t now = Utility::GetServerTime();
    for (const JCAreaSeasonData& row : _jcAreaSeason->area_season) {
        // The end is excluded so that adjoining seasons do not overlap: if one ends and the next
        // starts at 1000, then at 1000 only the second matches.
        if (row.GetStartTime() <= now && now < row.GetEndTime()) {
            return &row;
        }
    }
    return nullptr;
}

std::shared_ptr<std::vector<std::shared_ptr<JCShopData>>> HeroBattleMgr::GetStoreGroup() const {
    const JCAreaSeasonData* season = GetDataFromTime();
    return season ? StoreMgr::Instance()->GetAutoShopDataByGroup(season->shopGroup) : nullptr;
}

}  // namespace wendle

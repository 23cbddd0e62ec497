// The battle session: the entry requests and their replies, the phase notices and simulated
// phases, the finish and leave with its re-sending, and the look-ups over the two players.
#include "battle/session/BattleMgr.h"

#include <string_view>
#include <utility>

#include "app/BattleState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SessionMgrPorts.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/OresWarPort.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "battle/world/PlaybackCodec.h"
#include "battle/world/ports/BattleMapPort.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/ServiceSlotImpl.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroData.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/messages/CampaignMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

// Runs one battle at a time from the entry request to the return to the city. An entry clears the
// old state, sets the mode, then builds both sides and fires `GoFightEvent`; from there `__phase`
// follows either the server's notices or, in the modes fought without it, `SimulatePhaseChange`.
// The mode steers nearly every later step, so it has to be set after `Clear` and before the battle
// info is initialised. Two stateless adapters at the top pass calls from the simulation and the
// game flow to the manager. `Tick` sends the periodic reports, repeats an unanswered finish and
// watches for a missing end notice.
constexpr const char* kEnterCmd = "game.enterBattle";
constexpr const char* kNoUnitsKey = "no_available_units_to_attack";

std::shared_ptr<CSTcpMsg> Envelope(std::shared_ptr<CSTcpMsgReq> req) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    return msg;
}

// Report and finish times are kept on this real-time clock, so only differences between two
// readings mean anything.
float Now() { return static_cast<float>(eng::Time::RealtimeSinceStartup()); }

void Warn(std::string_view text) { eng::Logger::Write(eng::LogType::Warning, std::string("battle session: ") += text); }

bool HasBattleUnits() { return SelfPlayerInfo::Instance()->PlayerInfoCache().GetBattleUnitsCount() >= 1; }

// `serverCopy` is the server's version of the player's own record and may be null, as in the modes
// where the server sends none or is not asked.
std::shared_ptr<CJsonPlayer> OwnRecordFor(EBattleGroupType mode, const CJsonPlayer* serverCopy) {
    return SelfPlayerInfo::Instance()->CloneInfo(static_cast<int32_t>(mode), serverCopy);
}

void ShowNoUnits() { UIPopupTips::Show(Localization::GetText(kNoUnitsKey), 0); }

// The battle's view of the session: every call goes to the manager of the moment.
class SessionFront final : public BattleSessionPort {
public:
    BattlePhase CurrentPhase() const override { return Mgr().CurrentPhase(); }
    EBattleGroupType BattleMode() const override { return Mgr().BattleMode(); }
    void ReqBeReady() override { Mgr().ReqBeReady(); }
    void SimulatePhaseChange(BattlePhase phase) override { Mgr().SimulatePhaseChange(phase); }
    void ReqBeFinish(bool tryKill) override { Mgr().ReqBeFinish(tryKill); }
    void Tick() override { Mgr().Tick(); }
    void Replayback() override { Mgr().Replayback(); }
    // The input log is recorded by the replay steps, which are not part of the session yet.
    void PushInput(std::string_view kind, std::string_view data, int frameCount) override {
        Mgr().PushInput(kind, data, frameCount);
    }
    bool IsCanContrl() const override { return BattleMgr::IsCanContrl(); }
    // The plain int is cast without a range check; a number that matches no `ItemType` falls
    // through the manager's switch and comes back as false.
    bool CheckInstanceIDValid(int64_t id, bool isAttacker, int itemType) const override {
        return Mgr().CheckInstanceIDValid(id, isAttacker, static_cast<BattleMgr::ItemType>(itemType));
    }
    int64_t GetInstanceId(bool isAttacker, int unitType, int index) const override {
        return Mgr().GetInstanceId(isAttacker, unitType, index);
    }
    int GetHeroStar(int64_t id, bool isAttacker) const override { return Mgr().GetHeroStar(id, isAttacker); }
    bool GetHeroIsUnlockSecondTalent(int64_t id, bool isAttacker) const override {
        return Mgr().GetHeroIsUnlockSecondTalent(id, isAttacker);
    }
    int GetHeroSkillLv(int64_t id, bool isAttacker) const override { return Mgr().GetHeroSkillLv(id, isAttacker); }
    int GetSuperWeaponLv(bool isAttacker, int weaponType) const override {
        return Mgr().GetSuperWeaponLv(isAttacker, weaponType);
    }
    // The manager answers in 32 bits. Widening keeps the sign, so its -1 for an unknown building
    // is still -1 here.
    int64_t GetEnemyBuildingHp(int64_t id) const override { return Mgr().GetEnemyBuildingHp(id); }
    bool CheckMineFill(int64_t id) const override { return Mgr().CheckMineFill(id); }
    bool TryGetPillboxPosition(int64_t id, eng::Vector2& position) const override {
        return Mgr().TryGetPillboxPosition(id, position);
    }
    bool GetPillboxUnitInfo(int64_t id, bool isAttacker, std::vector<int64_t>& units, int32_t& level) const override {
        return Mgr().GetPillboxUnitInfo(id, isAttacker, units, level);
    }
    bool GetHeroBaseInfo(int64_t id, bool isAttacker, int64_t& heroId, eng::ecs::Entity& hero,
                         int32_t& baseLv) const override {
        return Mgr().GetHeroBaseInfo(id, isAttacker, heroId, hero, baseLv);
    }
    bool NeedCheckAttackerUnitsOutRetreatArea() const override { return Mgr().NeedCheckAttackerUnitsOutRetreatArea(); }
    std::vector<eng::ecs::Entity> GetAttackerUnitsInRetreatArea() const override {
        return Mgr().GetAttackerUnitsInRetreatArea();
    }
    void OnUnitDead(int64_t id, bool isAttacker, int configId) override {
        // The argument order differs: the port passes the instance id first, the manager takes the
        // config id first. Both are integers, so swapping them by mistake would still compile.
        if (isAttacker) {
            Mgr().OnAttackerUnitDead(configId, id);
        } else {
            Mgr().OnDefenderUnitDead(configId, id);
        }
    }
    void OnBuildingDestroy(int64_t id) override { Mgr().OnBuildingDestroy(id); }
    void SetInjureProgress(int percent) override { Mgr().SetInjureProgress(percent); }
    void OnBuildingInjured(int64_t id) override { Mgr().OnBuildingInjured(id); }
    void OnAttackerUnitDieout(int state, bool heroDieout) override {
        // The port carries the die-out state as a plain int of bits; it is unpacked here so that
        // the manager deals only in `UnitDieoutState`.
        Mgr().OnAttackerUnitDieout(UnitDieoutState::FromBits(state), heroDieout);
    }
    void OnDefenderUnitDieout(int state, bool heroDieout) override {
        Mgr().OnDefenderUnitDieout(UnitDieoutState::FromBits(state), heroDieout);
    }
    void ReqReportBattleHP(std::span<const BattleUnitHpEvent> events) override {
        // The span only borrows the caller's events, so they are copied into a vector that the
        // manager can take over.
        Mgr().ReqReportBattleHP(std::vector<BattleUnitHpEvent>(events.begin(), events.end()));
    }
    // The integer's width picks the manager's overload: a 32-bit value is a unit type, a 64-bit
    // value a hero instance id. The braces keep the first call on the 32-bit one and reject a
    // narrowing conversion.
    void ReqPlaceUnit(int unitType, int x, int y) override { Mgr().ReqPlaceUnit(int32_t{unitType}, x, y); }
    void ReqPlaceUnit(int64_t heroInstanceId, int x, int y) override { Mgr().ReqPlaceUnit(heroInstanceId, x, y); }
    void ReqDeployUnit(int unitType, int x, int y) override { Mgr().ReqDeployUnit(unitType, x, y); }
    bool ReqPlaceUnits(const std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>>& waves) override {
        return Mgr().ReqPlaceUnits(waves);
    }
    void ReqStartArena(const std::map<int32_t, int64_t>& deploy) override { Mgr().ReqStartArena(deploy); }
    void ReqPlaceReinforce(int x, int y) override { Mgr().ReqPlaceReinforce(x, y); }
    void ReqPlaceSuperWeapon(int weaponType, int x, int y) override { Mgr().ReqPlaceSuperWeapon(weaponType, x, y); }
    bool TryGetSelfPlaceUnit(int type, int& placed, int& count) const override {
        const auto& table = Mgr().SelfPlaceUnits();
        const auto found = table.find(type);
        // On a type the player cannot place, `placed` and `count` keep whatever the caller had in
        // them, so they may be read only after true.
        if (found == table.end()) {
            return false;
        }
        placed = found->second->placed;
        count = found->second->count;
        return true;
    }
    bool CanPlaceUnit() const override { return Mgr().CanPlaceUnit(); }

    // What the simulation needs of the managers above it.
    bool TagNewBattle() const override { return PlatformBridge::TagNewBattle(); }
    void SwitchBackground(int32_t mapId) override {
        SceneMgrPort::Current()->SwitchBackground(SceneMgrPort::Normal, mapId);
    }
    void ShowTip(const std::string& textKey, BattleTipStyle style) override {
        UIPopupMessage::Show(Localization::GetText(textKey),
                             style == BattleTipStyle::Error ? EMessageTipsStyle::ERROR : EMessageTipsStyle::WARING);
    }
    std::vector<int32_t> MilitaryRankEffectIds(int32_t experience) const override {
        VipMgr& vip = *VipMgr::Instance();
        // Experience is first turned into a level and the level into a table row; a level without
        // a row yields an empty list, meaning no effects.
        const std::optional<JCVipJX> row = vip.GetVipJX(vip.JXExp2Lv(experience));
        return row ? row->effectIds : std::vector<int32_t>{};
    }
    int64_t HeroInstanceId(const HeroData& hero) const override { return hero.ID(); }
    const JCAreaSeasonData* ArenaSeasonData() const override {
        return HeroBattleMgr::Instance()->GetJCAreaSeasonData(true);
    }
    int32_t UnionBossGroup() const override {
        const std::shared_ptr<AlliancePort> alliance = AlliancePort::Current();
        // Without an alliance service the group is 0, and the level below follows the same rule.
        return alliance ? alliance->GetCurUnionBossGroup() : 0;
    }
    int32_t UnionBossLevel() const override {
        const std::shared_ptr<AlliancePort> alliance = AlliancePort::Current();
        return alliance ? alliance->GetCurUnionBossLevel() : 0;
    }
    const JCPVEDefenseData* PVEDefenseConfigNow(int32_t mode) const override {
        return BattlePlayerMgr::Instance()->GetPVEDefenseConfigNow(mode);
    }

private:
    // The manager is looked up on every call and never stored, so this adapter keeps no pointer
    // that could outlive it.
    static BattleMgr& Mgr() { return *BattleMgr::Instance(); }
};

// The game flow's view of the battle manager.
class FlowFront final : public BattleMgrPort {
public:
    std::optional<int32_t> BattleMode() override { return static_cast<int32_t>(BattleMgr::Instance()->BattleMode()); }
    int32_t ModeOf(const BattleCreateInfo& createInfo) override { return static_cast<int32_t>(createInfo.mode); }
    int64_t PlayerDefenderId() override {
        const auto& defender = BattleMgr::Instance()->PlayerDefender().PlayerData;
        // 0 stands for "no defender yet", as after `Clear`.
        return defender ? defender->player_id : 0;
    }
    std::string ModeName(int32_t mode) override {
        const std::string_view name = ToString(static_cast<EBattleGroupType>(mode));
        // A mode without a name is shown as its number, so the result is never empty: an unnamed
        // mode 250 gives "250".
        return name.empty() ? std::to_string(mode) : std::string(name);
    }
    int32_t CurrentPhase() override { return static_cast<int32_t>(BattleMgr::Instance()->CurrentPhase()); }
    bool IsCanContrl() override { return BattleMgr::IsCanContrl(); }
    void Clear() override { BattleMgr::Instance()->Clear(); }
    void ExitBattle() override { BattleMgr::Instance()->ExitBattle(); }
    void ReqEnterBattle(int32_t group) override {
        // The flow's short entry names no enemy (id 0) and leaves `ignoreUnit` false, so a player
        // without units is still refused.
        BattleMgr::Instance()->ReqEnterBattle(0, static_cast<EBattleGroupType>(group), false, "", 0, 0);
    }
    void SimulatePhaseChange(int32_t phase) override {
        BattleMgr::Instance()->SimulatePhaseChange(static_cast<BattlePhase>(phase));
    }
    std::shared_ptr<BattleCreateInfo> MakeCreateInfo(int32_t mode, uint32_t randomSeed,
                                                     std::shared_ptr<CJsonPlayer> attack,
                                                     std::shared_ptr<CJsonPlayer> defense) override {
        // Only the mode, seed and two sides are filled in. Times, stage and server resources keep
        // the defaults of `BattleCreateInfo`; a caller that needs others must set them on the
        // result.
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = static_cast<EBattleGroupType>(mode);
        info->randomSeed = randomSeed;
        info->playerAttack.PlayerData = std::move(attack);
        info->playerDefense.PlayerData = std::move(defense);
        return info;
    }
    void ReqEnterGuide() override { BattleMgr::Instance()->ReqEnterGuide(); }
    void InitializeBattleInfo(const BattleCreateInfo& info) override {
        BattleMgr::Instance()->InitializeBattleInfo(info);
    }
    void RequseGetBattleLogHandler(int32_t group, int32_t type, CSTcpMsg::Callback callback) override {
        BattleMgr::Instance()->RequseGetBattleLogHandler(group, type, std::move(callback));
    }
    void ReqSavePlayerBattleData(const std::map<int64_t, std::shared_ptr<CJsonUnit>>& units,
                                 const std::map<int64_t, std::shared_ptr<CJsonBuilding>>& buildings) override {
        BattleMgr::Instance()->ReqSavePlayerBattleData(units, buildings);
    }
};

}  // namespace

// Instantiates the slot's members for this port in this source file, where the template's
// implementation header is included.
template struct ServiceSlot<OresWarPort>;

BattleMgr::Settings& BattleMgr::Settings::Current() { return eng::Global<Settings>(); }

BattleMgr::BattleMgr() = default;

// Both handlers capture `this` and are registered under it as owner, which is how `Uninitialize`
// finds them again. The phase is not set here; `Clear` is what puts it to `Exit`.
void BattleMgr::Initialize() {
    __battleMode = EBattleGroupType::None;
    __globalHpReportCache = CSTcpMsgReq::Create<MsgReqBattleHPEvent>();
    __hpReportCache = CSTcpMsgReq::Create<MsgReqBattleHPEvent>();
    __defensePlaceUnits.clear();
    __playbackBytes.clear();
    __waitFinishRsp = false;
    __sendFinishTimestamp = 0;
    CEventManager::RegEventHandler<CMessageEvent::MsgNtfEventBattleState>(
        this, [this](const EventSender&, const CMessageEvent::MsgNtfEventBattleState& e) { OnBattleStateNtf(e.msg); });
    // After a reconnection during the fight the server hears the whole picture again.
    CEventManager::RegEventHandler<CEvent::LoginSuccessEvent>(
        this, [this](const EventSender&, const CEvent::LoginSuccessEvent&) {
            if (__phase == BattlePhase::Fighting) {
                TrySendGlobalHpReportImmediately();
            }
        });
}

// Drops both handlers from `Initialize` in one call. It has to run before the manager is
// destroyed, since the handlers hold a raw `this`.
void BattleMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void BattleMgr::InstallPorts() {
    BattleSessionPort::Install(std::make_shared<SessionFront>());
    BattleMgrPort::Install(std::make_shared<FlowFront>());
}

// ---- properties ----

bool BattleMgr::IsDefenseMode() const { return BattleModeExtension::IsDefense(__battleMode); }
bool BattleMgr::IsDefenseModeWithDeploy() const { return BattleModeExtension::IsDefenseWithDeploy(__battleMode); }
bool BattleMgr::IsBossMode() const {
    return __battleMode == EBattleGroupType::CampaignBoss || __battleMode == EBattleGroupType::BattleGroupBoss;
}

bool BattleMgr::AttackerHasReinforce() const {
    // An exercise offers no reinforcements even when the player's record lists some. In other
    // modes they count until `__reinforcementsPlaced` is set, and `Clear` makes them available
    // again for the next battle.
    if (__battleMode == EBattleGroupType::Exercise || !__playerAttacker.PlayerData) {
        return false;
    }
    return !__playerAttacker.PlayerData->reinforcements.empty() && !__reinforcementsPlaced;
}

bool BattleMgr::IsAutoBattle() { return BattleWorld::IsAuto(); }
bool BattleMgr::IsAllIn() { return BattleWorld::UnitAllIn(); }
bool BattleMgr::IsCanContrl() { return BattleWorld::CanContrl(); }
void BattleMgr::SetIsCanContrl(bool value) { BattleWorld::SetCanContrl(value); }
bool BattleMgr::PlaybackEnable() const { return BattleModeExtension::IsPlayback(__battleMode); }

// ---- entering ----

void BattleMgr::ReqEnterBattle(int64_t enemyId, EBattleGroupType type, bool ignoreUnit, const std::string& revengeId,
                               int32_t banditCardId, int32_t intelligenceId) {
    // Has to stay ahead of the unit count below, which decides whether the entry is refused.
    CEventManager::FireEvent(EventSender(), CEvent::UnitSync{});
    // `ignoreUnit` waives only the player's general unit count. The bandit check that follows
    // still applies: a bandit entry with `ignoreUnit` true and a record of 0 units is refused.
    bool noUnits = !HasBattleUnits() && !ignoreUnit;
    if (!noUnits && type == EBattleGroupType::BattleGroupBandit) {
        const std::shared_ptr<CJsonPlayer> bandit = OwnRecordFor(type, nullptr);
        noUnits = !bandit || bandit->GetUnitsCount() == 0;
    }
    if (noUnits) {
        ShowNoUnits();
        return;
    }
    // Comes after the refusals, so a refused entry leaves the present battle state alone, and
    // before the mode and id are stored, because it resets them to `None` and 0.
    Clear();
    __battleMode = type;
    __battleId = enemyId;
    CampaignMgrPort::Current()->SetLastBattleID(enemyId);
    ActivityMgrPort::Current()->SetLastBattleVictory(false);
    auto req = CSTcpMsgReq::Create<MsgReqEnterBattle>();
    req->group = static_cast<int32_t>(type);
    req->arg = enemyId;
    req->revengeId = std::make_shared<std::string>(revengeId);
    req->banditCardId = banditCardId;
    req->campaignIntelligenceId = intelligenceId;
    // The lock is taken under the same key that `OnEnterBattleRsp` uses to release it; the two
    // must stay equal.
    ScreenLockPort::Current()->AddLock(kEnterCmd, 5);
    GameConnector::SendMsg(Envelope(std::move(req)),
                           Reply([this](const std::shared_ptr<CSTcpMsg>& msg) { OnEnterBattleRsp(msg); }), false, true,
                           false);
}

// Finishes what `ReqEnterBattle` began: releases the lock, sorts out refusals, puts the two sides
// together and starts the fight. The mode is not read from the reply but from `__battleMode`, so
// the value set with the request must still stand when the answer arrives.
void BattleMgr::OnEnterBattleRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    // Released before anything is checked, so that an empty, refused or incomplete reply does not
    // leave the screen locked.
    ScreenLockPort::Current()->RemoveLock(kEnterCmd);
    if (!msg || !msg->Rsp) {
        return;
    }
    const int32_t code = msg->Rsp->code;
    switch (code) {
        case 0:
            break;
        case 1006:
            CEventManager::FireEvent(EventSender(this), CEvent::BattleTimesLimit{});
            UIPopupTips::ShowNetErrorCode(code);
            return;
        case 1059:
            UIPopupDialog::Open1(Localization::GetText("tip"), Localization::GetText("oreswar_inproject"),
                                 Localization::GetText("btn_ok"), nullptr);
            return;
        // The server's refusal is shown with the same tip as the local unit check in
        // `ReqEnterBattle`.
        case 1066:
            ShowNoUnits();
            return;
        // The mine window is hidden and the mine map requested again before the error is shown, so
        // the player does not go on from the data that led to the refusal.
        case 4019: {
            CEvent::MineHideWindow hide;
            hide.success = true;
            CEventManager::FireEvent(EventSender(this), hide);
            OresWarPort::Current()->ReqMineMapData(1, nullptr);
            UIPopupTips::ShowNetErrorCode(code);
            return;
        }
        default:
            UIPopupTips::ShowNetErrorCode(code);
            return;
    }
    const auto rsp = msg->RspAs<MsgRspEnterBattle>();
    if (!rsp || !rsp->data) {
        Warn("an enter reply without its battle data is dropped");
        return;
    }
    const MsgRspEnterBattle_EnemyData& data = *rsp->data;
    auto info = std::make_shared<BattleCreateInfo>();
    // Who supplies each side depends on the mode. In defence with deployment both records come
    // from the server. In `BattleGroupPolishDefense` the player's own record defends against the
    // server's attacker. Otherwise the player attacks with their own record, made with the
    // server's attacker copy at hand, against the server's defender.
    if (IsDefenseModeWithDeploy()) {
        info->playerDefense.PlayerData = data.defender;
        info->playerAttack.PlayerData = data.attacker;
    } else if (__battleMode == EBattleGroupType::BattleGroupPolishDefense) {
        info->playerDefense.PlayerData = OwnRecordFor(__battleMode, nullptr);
        info->playerAttack.PlayerData = data.attacker;
    } else {
        info->playerDefense.PlayerData = data.defender;
        info->playerAttack.PlayerData = OwnRecordFor(__battleMode, data.attacker.get());
    }
    if (!info->playerDefense.PlayerData || !info->playerAttack.PlayerData) {
        // A battle without both sides cannot be built; the manager stays as the refusal leaves it.
        Warn("an enter reply without both players is dropped");
        return;
    }
    info->randomSeed = GetRandomSeed();
    info->mode = __battleMode;
    info->stage = data.stage;
    info->serverRes = {data.r1, data.r2, data.r5};
    // Reads `info->mode`, so it must follow the assignment above; called earlier, a boss battle
    // would get the common limit of 300.
    SetBattleTime(*info);
    // The manager's tables and sides are filled before `GoFightEvent` goes out, so handlers of the
    // event can already query them.
    InitializeBattleInfo(*info);
    // A battle entered where no map is shown (the sea view's) is fought on the map root's ground, which takes the
    // player's taps; a shown map keeps its own.
    MapDefinePort::Current()->OpenBattleGround();
    CEvent::BattleEvt::GoFightEvent go;
    go.createInfo = info;
    CEventManager::FireEvent(EventSender(this), go);
}

void BattleMgr::ReqEnterExercise() {
    CEventManager::FireEvent(EventSender(), CEvent::UnitSync{});
    if (!HasBattleUnits()) {
        ShowNoUnits();
        return;
    }
    Clear();
    __battleMode = EBattleGroupType::Exercise;
    auto info = std::make_shared<BattleCreateInfo>();
    // The player fights their own base: the own record is requested once for each side, without a
    // server copy. No request is sent either, so this method fires `GoFightEvent` itself, and
    // `fightTime` and `observeTime` keep their defaults.
    info->playerDefense.PlayerData = OwnRecordFor(EBattleGroupType::None, nullptr);
    info->playerAttack.PlayerData = OwnRecordFor(EBattleGroupType::None, nullptr);
    info->randomSeed = GetRandomSeed();
    info->mode = EBattleGroupType::Exercise;
    InitializeBattleInfo(*info);
    CEvent::BattleEvt::GoFightEvent go;
    go.createInfo = info;
    CEventManager::FireEvent(EventSender(this), go);
}

void BattleMgr::ReqEnterAlliancePK(const CJsonPlayer& target) {
    if (!HasBattleUnits()) {
        UIPopupMessage::Show(Localization::GetText(kNoUnitsKey), EMessageTipsStyle::ERROR);
        return;
    }
    Clear();
    __battleMode = EBattleGroupType::AlliancePK;
    auto info = std::make_shared<BattleCreateInfo>();
    // The target belongs to the caller and is taken by const reference; the deep clone gives the
    // battle a record of its own that it can change without touching the caller's.
    info->playerDefense.PlayerData = std::make_shared<CJsonPlayer>(target.DeepClone());
    info->playerAttack.PlayerData = OwnRecordFor(EBattleGroupType::None, nullptr);
    info->randomSeed = GetRandomSeed();
    info->mode = EBattleGroupType::AlliancePK;
    InitializeBattleInfo(*info);
    CEvent::BattleEvt::GoFightEvent go;
    go.createInfo = info;
    CEventManager::FireEvent(EventSender(this), go);
}

// Only resets the session and marks the mode. No sides, seed or `GoFightEvent` are made here; they
// come through `InitializeBattleInfo` and the flow. In this mode `ReqBeReady` and `ReqBeFinish` do
// nothing, and the phase moves through `SimulatePhaseChange` alone.
void BattleMgr::ReqEnterGuide() {
    Clear();
    __battleMode = EBattleGroupType::Guide;
}

uint32_t BattleMgr::GetRandomSeed() { return static_cast<uint32_t>(eng::RandomSource::Current().Range(1, 65535)); }

// Starts from the common limit and lets boss modes replace it: `CampaignBoss` gets 60, an alliance
// boss the `battle_time` of its table row. The observe time is 30 in every case.
void BattleMgr::SetBattleTime(BattleCreateInfo& info) const {
    info.fightTime = 300;
    if (info.mode == EBattleGroupType::CampaignBoss) {
        info.fightTime = 60;
    } else if (info.mode == EBattleGroupType::BattleGroupBoss && __battleMode == EBattleGroupType::BattleGroupBoss) {
        AlliancePort& alliance = *AlliancePort::Current();
        const int32_t group = alliance.GetCurUnionBossGroup();
        const int32_t level = alliance.GetCurUnionBossLevel();
        try {
            // A missing row can show up as an empty result or as a `ConfigKeyNotFound`; both end
            // in a warning and keep the 300 set above, so a gap in the table does not stop the
            // entry.
            if (const auto row = ConfigHelper::GetBossData(group, level)) {
                info.fightTime = row->battle_time;
            } else {
                // Left open: a boss without a row keeps the common limit.
                Warn("no alliance boss row for group " + std::to_string(group) + " level " + std::to_string(level));
            }
        } catch (const ConfigKeyNotFound& e) {
            Warn(e.what());
        }
    }
    info.observeTime = 30;
}

// Prepares what the chosen mode needs before both sides are stored: the units the player may place
// and, in ordinary attacks, the resources held by the defender's buildings. `__battleMode` must
// already be set, because the playback check at the end reads it and not `info.mode`.
void BattleMgr::InitializeBattleInfo(const BattleCreateInfo& info) {
    switch (info.mode) {
        case EBattleGroupType::BattleGroupHeroArena:
            // The hero arena takes neither the table of placeable units nor the building
            // resources; its heroes are sent by slot in `ReqStartArena`.
            break;
        case EBattleGroupType::CampaignDefense:
        case EBattleGroupType::CampaignDefenseMulti: {
            battle::PlayerInfo own;
            // The player defends here, so the placeable units come from their own record and not
            // from `info.playerAttack`, which holds the enemy.
            own.PlayerData = OwnRecordFor(info.mode, nullptr);
            SetPlayerSelfPlaceInfo(own);
            break;
        }
        case EBattleGroupType::CampaignBoss:
        case EBattleGroupType::BattleGroupBoss:
            SetPlayerSelfPlaceInfo(info.playerAttack);
            // Boss battles fill no building resources and mark the injure progress as custom.
            __injureProgress.isCustomProgress = true;
            break;
        default:
            SetPlayerSelfPlaceInfo(info.playerAttack);
            SetDefenseBuildingResInfo(info.playerDefense, info.serverRes);
            break;
    }
    __playerAttacker = info.playerAttack;
    __playerDefender = info.playerDefense;
    if (PlaybackEnable()) {
        // The recording starts with the creation command, so it must be opened here, ahead of any
        // input of the fight.
        __playInput = NewPlaybackInput(0, 0);
        PushCreateCmd(info);
    }
}

// Puts the session back to phase `Exit` and mode `None` and empties everything collected during a
// battle. The event handlers stay registered. Each entry method calls it first and sets its mode
// afterwards; calling it later would wipe the new mode.
void BattleMgr::Clear() {
    MapDefinePort::Current()->CloseBattleGround();
    __playerAttacker = {};
    __playerDefender = {};
    // Both caches get new request objects instead of being emptied, so events of the last battle
    // cannot reach the next one's reports.
    __globalHpReportCache = CSTcpMsgReq::Create<MsgReqBattleHPEvent>();
    __hpReportCache = CSTcpMsgReq::Create<MsgReqBattleHPEvent>();
    __defenderBuildingRes.clear();
    __defenderBuildingHp.clear();
    __selfPlaceUnits.clear();
    __defensePlaceUnits.clear();
    __injureProgress = {};
    __phase = BattlePhase::Exit;
    __pillageRes = {};
    _maxPopulation = 0;
    _currentPopulation = 0;
    __battleMode = EBattleGroupType::None;
    __battleId = 0;
    __reinforcementsPlaced = false;
    __sendFinishTimestamp = 0;
    __lastReportTime = 0;
    __waitFinishRsp = false;
    __maxAirPopulation = 0;
    __currentAirPopulation = 0;
    __curDeadAirPopulation = 0;
    __curDeadLandPopulation = 0;
    __playbackBytes.clear();
    // -1 means that no accepted leave is being timed. Without this reset the watchdog in `Tick`
    // could end the next battle because of the previous one's leave.
    leaveAnsweredAt_ = -1;
    destroyedBuildings_.clear();
}

// ---- phases ----

void BattleMgr::ReqBeReady() {
    // The way to the next phase depends on who runs the battle. Modes fought without the server go
    // straight to `Observe`; the rest only tell the server that they are ready, and the phase
    // changes when its notice reaches `OnBattleStateNtf`.
    switch (__battleMode) {
        case EBattleGroupType::None:
        case EBattleGroupType::Guide:
            return;
        case EBattleGroupType::Playback:
        case EBattleGroupType::AlliancePK:
        case EBattleGroupType::Exercise:
            SimulatePhaseChange(BattlePhase::Observe);
            return;
        default:
            GameConnector::SendMsg(Envelope(CSTcpMsgReq::Create<MsgReqBattleReady>()), {}, false, true, false);
            return;
    }
}

// Takes over the server's phase, with the side effects of a fight starting or ending, and then
// announces the change. Refused, incomplete or unknown notices are dropped before `__phase` is
// touched.
void BattleMgr::OnBattleStateNtf(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgNtfRspBattleState>() : nullptr;
    if (!rsp || rsp->code != 0) {
        return;
    }
    if (!rsp->data) {
        Warn("a battle state notice without its data is dropped");
        return;
    }
    const int32_t state = rsp->data->state;
    // Checked before the cast to `BattlePhase`, so the enum never holds a number outside these
    // five.
    if (state != 0 && state != 1 && state != 2 && state != 3 && state != 99) {
        Warn("a battle state notice with the unknown state " + std::to_string(state) + " is dropped");
        return;
    }
    const BattlePhase last = __phase;
    __phase = static_cast<BattlePhase>(state);
    if (__phase == BattlePhase::Fighting && NeedCheckAttackerUnitsOutRetreatArea()) {
        if (BattleMapPort* map = BattleMapPort::Current()) {
            map->RenderRetreatArea(true);
        }
    }
    if (__phase == BattlePhase::Over) {
        UIPopupMessage::Clear(true);
        if (BattleMapPort* map = BattleMapPort::Current()) {
            map->RenderRetreatArea(false);
        }
        // The awaited end notice has come, so the watchdog armed by `OnLeaveBattleRsp` is switched
        // off.
        leaveAnsweredAt_ = -1;
        // A settlement is shown only when there was a fight to settle, or in the hero arena
        // whatever the phase before. A battle that goes from `Observe` to `Over` in another mode
        // returns to the city directly.
        if (last == BattlePhase::Fighting || __battleMode == EBattleGroupType::BattleGroupHeroArena) {
            if (BattleClearSystem* clear = BattleClearSystem::Instance()) {
                clear->ClearAll();
            }
            CEvent::BattleEvt::OnSettlementEvent settle;
            settle.result = rsp->data->result;
            CEventManager::FireEvent(EventSender(this), settle);
        } else {
            LeaveToCity();
        }
    }
    // Sent for every accepted notice, even a repeated one: a second `Fighting` notice arrives with
    // `phase` and `lastPhase` both `Fighting`, so listeners that want a real change must compare
    // the two.
    CEvent::BattleEvt::OnPhaseChangeEvent change;
    change.phase = __phase;
    change.lastPhase = last;
    CEventManager::FireEvent(EventSender(this), change);
}

void BattleMgr::SimulatePhaseChange(BattlePhase phase) {
    switch (__battleMode) {
        case EBattleGroupType::Playback:
            if (phase == BattlePhase::Over) {
                const BattleWorld* world = BattleWorld::Instance();
                CEvent::BattleEvt::OnSettlementEvent settle;
                // The result of a playback is the recorded one and is not worked out anew. Without
                // playback data the event goes out with its default result.
                if (world && world->CreateInfo().playbackData) {
                    settle.result = world->CreateInfo().playbackData->result;
                }
                CEventManager::FireEvent(EventSender(this), settle);
            }
            // After its settlement a playback also needs the phase stored and announced, just as
            // the two other local modes do.
            [[fallthrough]];
        case EBattleGroupType::AlliancePK:
        case EBattleGroupType::Exercise: {
            const BattlePhase last = __phase;
            __phase = phase;
            CEvent::BattleEvt::OnPhaseChangeEvent change;
            change.phase = phase;
            change.lastPhase = last;
            // The change is queued in the battle's own event system, not fired through
            // `CEventManager` like a server notice. With no battle running, `__phase` has still
            // changed but listeners hear nothing.
            if (BattleEventSystem* events = BattleEventSystem::Instance()) {
                events->Push(EventSender(this), change);
            } else {
                Warn("a simulated phase change outside a battle is not announced");
            }
            return;
        }
        case EBattleGroupType::Guide:
            __phase = phase;
            return;
        // In the other modes the server alone sets the phase, so a simulated change is ignored.
        default:
            return;
    }
}

// ---- finish and leave ----

void BattleMgr::ReqBeFinish(bool tryKillUnitsInRetreatArea) {
    if (__battleMode == EBattleGroupType::None || __battleMode == EBattleGroupType::Guide) {
        return;
    }
    // In modes fought without the server, or once the battle is over, there is nobody to ask, so
    // the player leaves at once.
    if (__battleMode == EBattleGroupType::Playback || __battleMode == EBattleGroupType::AlliancePK ||
        __battleMode == EBattleGroupType::Exercise || __phase == BattlePhase::Over) {
        LeaveToCity();
        return;
    }
    // A finish is already on its way. Repeating it is left to `Tick`, so pressing the button again
    // neither saves the log nor reports the kills twice.
    if (__waitFinishRsp) {
        return;
    }
    // The boss's remaining health is reported while the phase is still `Fighting`, ahead of the
    // last health report and the leave request.
    if (__phase == BattlePhase::Fighting && IsBossMode()) {
        BattleLogicHelper::TryReportBossHp();
    }
    LogRecording::ClientIsOver(true);
    LogRecording::Save();
    if (__phase == BattlePhase::Fighting && tryKillUnitsInRetreatArea) {
        std::vector<BattleUnitHpEvent> killed;
        BattleLogicHelper::TryKillAttackerUnitsInRetreatArea(killed);
        if (!killed.empty()) {
            // The kills are entered in both caches: the running report and the global one, which
            // is the picture sent again after a reconnection. This has to precede the send below,
            // or the final report would lack them.
            FillHpEventsForCache(*__hpReportCache, killed, false);
            FillHpEventsForCache(*__globalHpReportCache, killed, false);
        }
    }
    SendHpReportImmediately();
    if (PlaybackEnable()) {
        // Saved once, after the last kills, and kept in the member, so that every repeat of the
        // leave request carries the same recording.
        __playbackBytes = TrySavePlaybackToBytes();
    }
    TrySendFinishImmediately(true);
}

void BattleMgr::TrySendFinishImmediately(bool force) {
    // Without `force`, a request is repeated only when more than 5 seconds have passed. After a
    // send at 100.0, a call at 105.0 returns here and one at 105.5 sends again. `ReqBeFinish`
    // forces the first send, so an old timestamp cannot hold it back.
    if (!force && Now() - __sendFinishTimestamp <= 5) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqLeaveBattle>();
    if (PlaybackEnable()) {
        req->data = __playbackBytes;
    }
    GameConnector::SendMsg(Envelope(std::move(req)),
                           Reply([this](const std::shared_ptr<CSTcpMsg>& msg) { OnLeaveBattleRsp(msg); }), false, true,
                           false);
    __waitFinishRsp = true;
    __sendFinishTimestamp = Now();
}

void BattleMgr::OnLeaveBattleRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    // `__waitFinishRsp` stays set on an empty reply, which is what makes `Tick` send the leave
    // request again.
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::Show(Localization::GetText("connection_unavailable"), 0);
        LeaveToCity();
    } else if (__phase != BattlePhase::Over) {
        leaveAnsweredAt_ = eng::Time::RealtimeSinceStartup();
    }
    __waitFinishRsp = false;
}

// Checks the watchdog first, ahead of the phase and connection tests, so it also works when the
// connection is lost or the fight has not begun. The health reports and the repeated finish need
// both a running fight and an online connection.
void BattleMgr::Tick() {
    if (leaveAnsweredAt_ >= 0 &&
        eng::Time::RealtimeSinceStartup() - leaveAnsweredAt_ >= Settings::Current().leaveWatchdogSeconds) {
        // The server accepted the leave but never ended the battle: leave as on a refused leave.
        Warn("no end notice after the accepted leave; leaving the battle");
        // Cleared before leaving, so that the next tick does not show the tip and leave a second
        // time.
        leaveAnsweredAt_ = -1;
        UIPopupTips::Show(Localization::GetText("connection_unavailable"), 0);
        LeaveToCity();
        return;
    }
    if (__phase != BattlePhase::Fighting ||
        GameConnector::Instance()->State() != GameConnector::ConnectionState::Online) {
        return;
    }
    // The cooling time also paces the repeated finish below, so a repeat can come somewhat later
    // than its own 5 seconds.
    if (Now() - __lastReportTime <= __reportCooling) {
        return;
    }
    SendHpReportImmediately();
    // The health report goes out first, so that the server has the latest losses before it is
    // asked again to end the battle.
    if (__waitFinishRsp) {
        TrySendFinishImmediately(false);
    }
}

void BattleMgr::ExitBattle() {
    // Leaving this way is allowed only after the end. In an earlier phase the call logs an error
    // and changes nothing; the way out then is `ReqBeFinish`.
    if (__phase == BattlePhase::Over) {
        LeaveToCity();
        return;
    }
    eng::Logger::Write(eng::LogType::Error, "battle session: leaving refused outside the end of the battle");
}

void BattleMgr::LeaveToCity() { BattleState::ExitToCity(); }

// Uses the same message as an entry but keeps the running session: no `Clear`, no unit check, no
// screen lock and no change of `__battleMode`. Only the group and the enemy's id are filled in.
void BattleMgr::ReqNextEnemy(int64_t enemyId, EBattleGroupType type) {
    auto req = CSTcpMsgReq::Create<MsgReqEnterBattle>();
    req->group = static_cast<int32_t>(type);
    req->arg = enemyId;
    GameConnector::SendMsg(Envelope(std::move(req)),
                           Reply([this](const std::shared_ptr<CSTcpMsg>& msg) { OnNextEnemyRsp(msg); }), false, true,
                           false);
}

void BattleMgr::OnNextEnemyRsp(const std::shared_ptr<CSTcpMsg>& msg) {
    // A missing reply also yields code 0, so success is judged only inside the block that has
    // checked the reply. Without that check an empty answer would pass for an accepted one; as it
    // is, it goes straight to opening the clouds.
    const int32_t code = msg && msg->Rsp ? msg->Rsp->code : 0;
    if (msg && msg->Rsp) {
        if (code == 1059) {
            UIPopupDialog::Open1(Localization::GetText("tip"), Localization::GetText("oreswar_inproject"),
                                 Localization::GetText("btn_ok"), nullptr);
            return;
        }
        if (code == 1006) {
            CEventManager::FireEvent(EventSender(this), CEvent::BattleTimesLimit{});
            UIPopupTips::ShowNetErrorCode(code);
        } else if (code != 0) {
            UIPopupTips::ShowNetErrorCode(code);
        } else {
            const auto rsp = msg->RspAs<MsgRspEnterBattle>();
            if (!rsp || !rsp->data || !rsp->data->defender) {
                Warn("a next-opponent reply without its defender is dropped");
            } else {
                battle::PlayerInfo enemy;
                enemy.PlayerData = rsp->data->defender;
                // The building tables are filled for the new opponent before the world switches to
                // it and before the change is announced, so whoever reacts to the event finds the
                // new values.
                SetDefenseBuildingResInfo(enemy, {rsp->data->r1, rsp->data->r2, rsp->data->r5});
                BattleWorld::ChangeEnemy(enemy);
                CEventManager::FireEvent(EventSender(this), CEvent::BattleEvt::OnEnemyPlayerChange{});
            }
        }
    }
    DialogsPort::Current()->CloudsOpen(nullptr);
}

void BattleMgr::ReqStartArena(const std::map<int32_t, int64_t>& deploy) {
    if (__battleMode != EBattleGroupType::BattleGroupHeroArena) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqArenaStart>();
    // Copies the choice slot by slot, with the slot as key and the hero's id as value. An empty
    // deployment is sent as it is.
    for (const auto& [slot, hero] : deploy) {
        req->arena_heroes_deploy[slot] = hero;
    }
    GameConnector::SendMsg(Envelope(std::move(req)), {}, false, true, false);
}

void BattleMgr::ReqCampaignDefendRunningBattle() {
    // Only defence modes with deployment send this. The reply is taken by an empty callback, so a
    // refusal has no effect here.
    if (!IsDefenseModeWithDeploy()) {
        return;
    }
    GameConnector::SendMsg(
        Envelope(CSTcpMsgReq::Create<MsgReqCampaignDefendBattleRunning>()), [](const std::shared_ptr<CSTcpMsg>&) {},
        false, true, false);
}

// ---- participant queries ----

bool BattleMgr::CheckInstanceIDValid(int64_t id, bool isAttacker, ItemType kind) const {
    const battle::PlayerInfo& side = Side(isAttacker);
    // Id 0 means "no instance" and is refused before any look-up, as is a side whose record has
    // not been set.
    if (id == 0 || !side.PlayerData) {
        return false;
    }
    switch (kind) {
        case ItemType::Army:
            return side.PlayerData->units.Find(id) != nullptr;
        case ItemType::Hero:
            return side.PlayerData->hero.Find(id) != nullptr;
        case ItemType::Building:
            return side.PlayerData->building.Find(id) != nullptr;
    }
    // Reached when the port hands over a number that is no `ItemType`.
    return false;
}

bool BattleMgr::CheckMineFill(int64_t id) const {
    const CJsonBuilding* building = __playerDefender.FindBuilding(id);
    // Only the exact value 1 counts as filled; an unknown building counts as not filled.
    return building && building->is_filled == 1;
}

int32_t BattleMgr::GetEnemyBuildingHp(int64_t id) const {
    const CJsonBuilding* building = __playerDefender.FindBuilding(id);
    // -1 tells an unknown building apart from a destroyed one, whose hit points may be 0.
    return building ? building->hit_point : -1;
}

bool BattleMgr::TryGetPillboxPosition(int64_t unitId, eng::Vector2& position) const {
    // Set first, so every failing path leaves the position at (0, 0) and not at the caller's old
    // value.
    position = eng::Vector2{0, 0};
    if (unitId == 0 || !__playerDefender.PlayerData) {
        return false;
    }
    const auto* unit = __playerDefender.PlayerData->units.Find(unitId);
    if (!unit || !*unit) {
        return false;
    }
    const CJsonBuilding* building = __playerDefender.FindBuilding((*unit)->container);
    // The link must hold in both directions: the unit names the building as its container, and the
    // building lists the unit. If only one side says so, the unit is not treated as stationed
    // there.
    if (!building || !building->units.Find(unitId)) {
        return false;
    }
    // Stored coordinates are hundredths, with y pointing the other way. For a building at (1000,
    // 500), x is 10 and y is -5, so u is -0.6 and v is -10.6. The result is (10, -5.6): x
    // unchanged and y lowered by 0.6.
    const float x = static_cast<float>(building->x) * 0.01f;
    const float y = static_cast<float>(building->y) * -0.01f;
    const float u = 0.5f * x + y - 0.6f;
    const float v = y - 0.5f * x - 0.6f;
    position = eng::Vector2{u - v, (u + v) * 0.5f};
    return true;
}

bool BattleMgr::GetPillboxUnitInfo(int64_t id, bool isAttacker, std::vector<int64_t>& units, int32_t& level) const {
    return Side(isAttacker).PillboxUnits(id, units, level);
}

bool BattleMgr::GetHeroBaseInfo(int64_t id, bool isAttacker, int64_t& heroId, eng::ecs::Entity& hero,
                                int32_t& baseLv) const {
    return Side(isAttacker).HeroBase(id, isAttacker, heroId, hero, baseLv);
}

int32_t BattleMgr::GetHeroSkillLv(int64_t id, bool isAttacker) const {
    const CJsonHero* hero = Side(isAttacker).FindHero(id);
    // An unknown hero counts as skill level 1, and as star 1 in the next method, so callers get a
    // usable value but cannot tell from it that the hero is missing.
    return hero ? hero->skillLv() : 1;
}

int32_t BattleMgr::GetHeroStar(int64_t id, bool isAttacker) const {
    const CJsonHero* hero = Side(isAttacker).FindHero(id);
    return hero ? hero->hero_color : 1;
}

bool BattleMgr::GetHeroIsUnlockSecondTalent(int64_t id, bool isAttacker) const {
    const CJsonHero* hero = Side(isAttacker).FindHero(id);
    // The second talent counts as unlocked as soon as the spare talent list has an entry; an
    // unknown hero has none.
    return hero && !hero->spare_talent.empty();
}

int32_t BattleMgr::GetSuperWeaponLv(bool isAttacker, int32_t weaponType) const {
    const battle::PlayerInfo& side = Side(isAttacker);
    if (!side.PlayerData) {
        return -1;
    }
    const auto* weapon = side.PlayerData->super_weapon.Find(weaponType);
    // Unlike the hero look-ups, a missing weapon gives -1, whether the side has no record, the
    // type is not listed or its entry is null.
    return weapon && *weapon ? (*weapon)->lev : -1;
}

}  // namespace wendle

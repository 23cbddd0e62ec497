// The player model's scalar answers, server variables, account state and commander experience.
#include "player/PlayerInfo.h"

#include <algorithm>
#include <utility>

#include "app/ports/VipMgrPort.h"
#include "engine/core/GlobalState.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// The total experience at which each level from 1 to 60 begins; values past 2^31 need 64 bits.
constexpr int64_t kBuiltInLvExps[] = {
    0,           1400,        10500,       14700,       20580,       28812,       40337,       56472,       79060,
    110684,      154958,      216941,      303717,      425204,      595286,      833401,      1166761,     1633465,
    2286851,     3201591,     4482228,     6275119,     8785167,     12299234,    17218927,    24106498,    33749097,
    47248736,    66148230,    92607522,    129650530,   181510743,   254115040,   355761056,   498065478,   697291669,
    976208337,   1366691671,  1913368339,  2678715675,  3750201945,  5250282723,  7025202235,  8955883901,  10969500010,
    13025909877, 15104056472, 17193157441, 19287757231, 21385111857, 23483845259, 25583268389, 27683036468, 29782977042,
    31882977042, 33982977042, 36082977042, 38182977042, 40282977042, 42382977042};

// The thresholds shared by every model; a reset brings back the built-in table.
struct LvExpState {
    // Index i holds the experience at which level i + 1 begins, so the values must ascend: Exp2Lv
    // stops at the first one above the given experience.
    std::vector<int64_t> _lvExps{std::begin(kBuiltInLvExps), std::end(kBuiltInLvExps)};
    bool _bPlayerExpUpdated = false;  ///< the thresholds were replaced from config
};

// The experience functions go through this one object, so a replaced table changes the levels and
// progress of every PlayerInfo at once, not just one player's.
LvExpState& LvExp() { return eng::Global<LvExpState>(); }

}  // namespace

PlayerInfo::PlayerInfo() = default;
PlayerInfo::~PlayerInfo() = default;

// ---- identity and progress

int64_t PlayerInfo::RegistTime() const { return PlayerData && PlayerData->user ? PlayerData->user->timestamp : 0; }

int64_t PlayerInfo::PlayerId() const { return PlayerData ? PlayerData->player_id : 0; }
void PlayerInfo::SetPlayerId(int64_t v) {
    if (PlayerData) {
        PlayerData->player_id = v;
    }
}

int64_t PlayerInfo::UserId() const { return PlayerData && PlayerData->user ? PlayerData->user->id : 0; }
void PlayerInfo::SetUserId(int64_t v) {
    if (PlayerData && PlayerData->user) {
        PlayerData->user->id = v;
    }
}

std::string PlayerInfo::Puid() const { return AccountData ? AccountData->puid : std::string(); }

// Defines a getter and setter pair over one `base2` field. The getter casts to the public type and
// the setter casts back to the field's own type, so a field narrower than Type can't keep a value
// outside its range.
#define WENDLE_BASE_FIELD(Getter, Setter, Type, field)                                                 \
    Type PlayerInfo::Getter() const {                                                                  \
        return PlayerData && PlayerData->base2 ? static_cast<Type>(PlayerData->base2->field) : Type{}; \
    }                                                                                                  \
    void PlayerInfo::Setter(Type v) {                                                                  \
        if (PlayerData && PlayerData->base2) {                                                         \
            PlayerData->base2->field = static_cast<decltype(PlayerData->base2->field)>(v);             \
        }                                                                                              \
    }
// The same getter without a setter, for values that callers may read here but not write through
// this class.
#define WENDLE_BASE_GETTER(Getter, Type, field)                                                        \
    Type PlayerInfo::Getter() const {                                                                  \
        return PlayerData && PlayerData->base2 ? static_cast<Type>(PlayerData->base2->field) : Type{}; \
    }
// No casts here, unlike the `base2` variant: Type and the field's type must convert to each other
// implicitly.
#define WENDLE_USER_FIELD(Getter, Setter, Type, field)                                                            \
    Type PlayerInfo::Getter() const { return PlayerData && PlayerData->user ? PlayerData->user->field : Type{}; } \
    void PlayerInfo::Setter(Type v) {                                                                             \
        if (PlayerData && PlayerData->user) {                                                                     \
            PlayerData->user->field = v;                                                                          \
        }                                                                                                         \
    }
// The three checks run from the outside in and stop at the first null, so `vip2` is never touched
// through a missing `base2`.
#define WENDLE_VIP_FIELD(Getter, Setter, Type, field)                                                                \
    Type PlayerInfo::Getter() const {                                                                                \
        return PlayerData && PlayerData->base2 && PlayerData->base2->vip2 ? PlayerData->base2->vip2->field : Type{}; \
    }                                                                                                                \
    void PlayerInfo::Setter(Type v) {                                                                                \
        if (PlayerData && PlayerData->base2 && PlayerData->base2->vip2) {                                            \
            PlayerData->base2->vip2->field = v;                                                                      \
        }                                                                                                            \
    }

// Each line expands to whole member definitions, so its names and type must match the declarations
// in the class. A new field needs both places changed.
WENDLE_BASE_FIELD(UserLv, SetUserLv, int32_t, level)
WENDLE_BASE_FIELD(R1, SetR1, int64_t, r1)
WENDLE_BASE_FIELD(R2, SetR2, int64_t, r2)
WENDLE_BASE_FIELD(R5, SetR5, int64_t, r5)
WENDLE_BASE_FIELD(R6, SetR6, int64_t, r6)
WENDLE_BASE_FIELD(R1Max, SetR1Max, int64_t, r1max)
WENDLE_BASE_FIELD(R2Max, SetR2Max, int64_t, r2max)
WENDLE_BASE_FIELD(R5Max, SetR5Max, int64_t, r5max)
WENDLE_BASE_FIELD(R6Max, SetR6Max, int64_t, r6max)
WENDLE_BASE_GETTER(CurExp, int64_t, exp)
WENDLE_BASE_GETTER(UnionId, int64_t, union_id)
WENDLE_BASE_GETTER(ResCompress, int32_t, compress)
WENDLE_BASE_GETTER(BaseExpansion, int32_t, ex_pansion)
WENDLE_BASE_GETTER(WeaponScore, int32_t, coupon_score)
WENDLE_BASE_GETTER(Honor, int64_t, honor)
WENDLE_BASE_GETTER(HeroHonor, int64_t, hero_honor)
WENDLE_BASE_GETTER(AttackVictory, int64_t, attack_victory)
WENDLE_BASE_GETTER(DefendVictory, int64_t, defend_victory)
WENDLE_BASE_GETTER(CompleteFirstPay, bool, isFirstCharge)
WENDLE_BASE_GETTER(BaseMapId, int32_t, bgPic)
WENDLE_USER_FIELD(Credits, SetCredits, int64_t, credits)
WENDLE_USER_FIELD(Credits2, SetCredits2, int64_t, credits2)
WENDLE_USER_FIELD(Ticket, SetTicket, int32_t, coupons)
void PlayerInfo::SetCurVipLv(int32_t v) {
    // Written by hand because the matching getter CurVipLv is already defined inline in the class;
    // the macro would define it a second time.
    if (PlayerData && PlayerData->base2 && PlayerData->base2->vip2) {
        PlayerData->base2->vip2->level = v;
    }
}
WENDLE_VIP_FIELD(CurVipR1, SetCurVipR1, int64_t, r1)
WENDLE_VIP_FIELD(CurVipR2, SetCurVipR2, int64_t, r2)
WENDLE_VIP_FIELD(CurVipDay, SetCurVipDay, int32_t, day)

#undef WENDLE_BASE_FIELD
#undef WENDLE_BASE_GETTER
#undef WENDLE_USER_FIELD
#undef WENDLE_VIP_FIELD

std::string PlayerInfo::UserName() const {
    // UserId answers 0 without a `user` section, so with both sections missing the name is "0". An
    // empty name in an existing `base2` is returned as it is.
    return PlayerData && PlayerData->base2 ? PlayerData->base2->name : std::to_string(UserId());
}
void PlayerInfo::SetUserName(const std::string& v) {
    if (PlayerData && PlayerData->base2) {
        PlayerData->base2->name = v;
    }
}

// With the built-in table, experience 5000 is level 2: base 1400, span 10500 - 1400 = 9100, and
// 3600 * 100 / 9100 truncates to 39, which gives 0.39.
float PlayerInfo::CurExpPec() const {
    const int64_t exp = CurExp();
    const int32_t lv = Exp2Lv(exp);
    const int64_t base = Lv2ExpBase(lv);
    const int64_t span = Lv2ExpBase(lv + 1) - base;
    // At the top level Lv2ExpBase clamps lv + 1 back to the last threshold, so the span is 0.
    // Leaving here avoids a division by zero.
    if (span < 1) {
        return 0;
    }
    // Whole percent: the division truncates as 64-bit integers do.
    return static_cast<float>((exp - base) * 100 / span) * 0.01f;
}

// ---- VIP

int64_t PlayerInfo::VipRemainingTime() const {
    if (!PlayerData || !PlayerData->base2 || !PlayerData->base2->vip2) {
        return 0;
    }
    // Starting at 0 means an entry of level 0 can't win. The times 1: 500, 2: 900, 3: 0 give 900,
    // since level 3 has no positive time. The result isn't compared with the present time, so a
    // stamp already past is still returned.
    int32_t best = 0;
    int64_t result = 0;
    for (const auto& [level, time] : PlayerData->base2->vip2->time) {
        if (level > best && time > 0) {
            best = level;
            result = time;
        }
    }
    return result;
}

// Uses none of this object's records, so the answer doesn't depend on which player's info is
// asked. The port is dereferenced unchecked and must be in place before the call.
int32_t PlayerInfo::GetVipFreeTime() const { return VipMgrPort::Current()->GetFreeTime(); }

// ---- alliance and chat

std::string PlayerInfo::UnionName() const {
    return PlayerData && PlayerData->base2 ? PlayerData->base2->union_name : std::string();
}

std::string PlayerInfo::UnionIcon() const {
    if (!PlayerData || !PlayerData->base2) {
        return "u_f1";
    }
    // A write inside a const method: constness covers the pointer, not the record, so everyone who
    // shares this record sees the icon become 1.
    if (PlayerData->base2->union_icon == 0) {
        PlayerData->base2->union_icon = 1;
    }
    return "u_f" + std::to_string(PlayerData->base2->union_icon);
}

std::string PlayerInfo::WorldChatChannel() const {
    return PlayerData && PlayerData->user ? PlayerData->user->worldChatChannelId : std::string();
}

std::string PlayerInfo::UnionChatChannel() const {
    // Two sections are involved: the alliance id comes from `base2`, the channel is stored in
    // `user`. Without `base2` the id is 0, which counts as outside an alliance and ends here.
    if (!PlayerData || !PlayerData->user || !IsInUnion()) {
        return {};
    }
    std::string channel = "chat_u_" + std::to_string(UnionId());
    // Alliance 42 gives "chat_u_42". After a change of alliance the stored id no longer matches
    // and is replaced here.
    if (channel != PlayerData->user->unionChatChannelId) {
        PlayerData->user->unionChatChannelId = std::move(channel);
    }
    // Reads the stored field, not the local string, which may have been moved from just above.
    return PlayerData->user->unionChatChannelId;
}

std::string PlayerInfo::CampaignChatChannel() const {
    return PlayerData && PlayerData->user ? PlayerData->user->campaignSysNtfChannelId : std::string();
}

std::string PlayerInfo::SlgChatChannel() const {
    return PlayerData && PlayerData->user ? PlayerData->user->slgChatChannelId : std::string();
}

int64_t PlayerInfo::GetDeployTime(int32_t groupId) const {
    if (!PlayerData || !PlayerData->base2) {
        return 0;
    }
    // A lookup that adds nothing: asking for an unknown group leaves the record unchanged.
    const int64_t* t = PlayerData->base2->saveBattleDataTime.Find(groupId);
    return t ? *t : 0;
}

int64_t PlayerInfo::GetBuildingAttribute(int32_t t) const {
    if (!PlayerData || !PlayerData->base2) {
        return 0;
    }
    const int64_t* v = PlayerData->base2->building_attr.Find(t);
    return v ? *v : 0;
}

void PlayerInfo::NotifyChange() {
    // Calling an empty std::function throws, so an unset hook has to be skipped.
    if (ChangeCallback) {
        ChangeCallback(*this);
    }
}

// ---- server variables

std::shared_ptr<CJsonVar> PlayerInfo::GetVar(const std::string& varKey) const {
    if (!PlayerData) {
        return nullptr;
    }
    const auto* v = PlayerData->time_vars.Find(varKey);
    // Null stands for a missing key as well as for a key stored with a null record; callers can't
    // tell them apart.
    return v ? *v : nullptr;
}

int32_t PlayerInfo::GetVarValue(const std::string& key, int32_t defaultValue) const {
    const std::shared_ptr<CJsonVar> v = GetVar(key);
    // `expire_time` plays no part here: a variable past its expiry still answers its value, and a
    // caller that cares must check it through GetVar.
    return v ? v->value : defaultValue;
}

int32_t PlayerInfo::GetVarValues(const std::string& key, int32_t index) const {
    const std::shared_ptr<CJsonVar> v = GetVar(key);
    if (!v || !v->values) {
        return -1;
    }
    const int32_t* value = v->values->Find(index);
    return value ? *value : 0;
}

void PlayerInfo::SetVarValue(const std::string& key, int32_t value, int64_t et) {
    // An unknown key is left alone: this overload never creates a variable, while the one that
    // takes a record does.
    if (const std::shared_ptr<CJsonVar> v = GetVar(key)) {
        v->value = value;
        v->expire_time = et;
    }
}

void PlayerInfo::SetVarValue(const std::string& key, const std::shared_ptr<CJsonVar>& value) {
    if (!PlayerData || !value) {
        return;
    }
    auto* stored = PlayerData->time_vars.Find(key);
    // An entry that holds a null record is treated like a missing key and gets the new record.
    if (!stored || !*stored) {
        // From here on the caller's object is the stored one. Later changes by either side are
        // visible to both, and the same record given to two players is shared between them.
        PlayerData->time_vars.InsertOrAssign(key, value);
        return;
    }
    // The fields are overwritten in place instead of swapping the pointer, so anyone holding the
    // result of GetVar keeps seeing current values.
    CJsonVar& s = **stored;
    if (&s == value.get()) {
        return;  // the one object already shared by both models
    }
    s.value = value->value;
    s.values = value->values;
    s.i64Values = value->i64Values;
    s.I64MapValues = value->I64MapValues;
    s.last_time = value->last_time;
    s.expire_time = value->expire_time;
}

void PlayerInfo::SetVarValue(const RecordMap<std::string, CJsonVar>* vars) {
    if (!vars || !PlayerData) {
        return;
    }
    // This merges and doesn't replace: variables whose keys are absent from `vars` stay, and
    // entries with a null record are skipped by the overload called here.
    for (const auto& [key, value] : *vars) {
        SetVarValue(key, value);
    }
}

void PlayerInfo::RemoveVar(const std::string& key) {
    if (PlayerData) {
        PlayerData->time_vars.Remove(key);
    }
}

void PlayerInfo::RemoveVar(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        RemoveVar(key);
    }
}

// ---- account and server state

std::shared_ptr<CJsonServer> PlayerInfo::ServerInfo() const {
    if (AccountData) {
        // Created once and then reused, so callers share one object. One handed in through
        // SetServerInfo is reused too, but its id, code and name are overwritten below while there
        // is an account.
        if (!_serverInfo) {
            _serverInfo = std::make_shared<CJsonServer>();
        }
        _serverInfo->id = AccountData->server_id;
        _serverInfo->code = AccountData->server_code;
        _serverInfo->name = AccountData->server_name;
    }
    return _serverInfo;
}

std::shared_ptr<CJsonPlayedInfo> PlayerInfo::GetPlayedInfo(int32_t serverId) const {
    if (!AccountData) {
        return nullptr;
    }
    const auto* found = AccountData->played_servers.Find(serverId);
    // Covers both an unknown server and an entry that holds a null record.
    if (!found || !*found) {
        return nullptr;
    }
    const std::shared_ptr<CJsonServer> server = ServerInfo();
    // UserLv answers 0 while `base2` is missing, and that must not wipe the stored level: with 12
    // stored, a UserLv of 0 leaves 12, and 13 makes it 13. Entries of other servers keep their
    // level, since UserLv belongs to the current one.
    if (server && serverId == server->id && UserLv() >= 1) {
        (*found)->level = UserLv();
    }
    return *found;
}

bool PlayerInfo::IsBaned() const {
    const std::shared_ptr<CJsonServer> server = ServerInfo();
    // Without an account ServerInfo can be null, so it is tested before its id is read. No server
    // or no character there means not banned.
    const auto played = server ? GetPlayedInfo(server->id) : nullptr;
    // The comparison is strict: at the very second of `block_expire` the ban is already over.
    return played && Utility::GetServerTime() < played->block_expire;
}

// Tests only that a time is set and doesn't compare it with the server time.
bool PlayerInfo::IsUnregister() const { return UnregisterEndTime() > 0; }

int64_t PlayerInfo::UnregisterEndTime() const {
    const std::shared_ptr<CJsonServer> server = ServerInfo();
    // The lookup goes through GetPlayedInfo, so asking for this time can also refresh the entry's
    // stored level.
    const auto played = server ? GetPlayedInfo(server->id) : nullptr;
    return played ? played->unregister_at : 0;
}

// ---- commander experience

int32_t PlayerInfo::Exp2Lv(int64_t exp) {
    const std::vector<int64_t>& exps = LvExps();
    // Level 1 is the floor: negative experience or an empty table leaves it unchanged.
    int32_t lv = 1;
    for (size_t i = 0; i < exps.size(); ++i) {
        // Strictly greater, so a level begins exactly at its threshold: 1399 is level 1 and 1400
        // is level 2. Past the last threshold the loop runs out and the level is the table's size.
        if (exps[i] > exp) {
            break;
        }
        lv = static_cast<int32_t>(i + 1);
    }
    return lv;
}

int64_t PlayerInfo::Lv2ExpBase(int32_t lv) {
    const std::vector<int64_t>& exps = LvExps();
    // Has to come before the clamp: an empty table would make the upper bound -1, below the lower
    // one, which std::clamp doesn't allow.
    if (exps.empty()) {
        return 0;
    }
    // `lv` is widened before the subtraction so the smallest int32 can't overflow. With 60
    // thresholds, level 0 uses index 0 and level 61 uses index 59, the same as level 60.
    const int64_t index = std::clamp<int64_t>(int64_t{lv} - 1, 0, static_cast<int64_t>(exps.size()) - 1);
    return exps[static_cast<size_t>(index)];
}

void PlayerInfo::UpdatePlayerExp(const std::vector<int64_t>& datas) {
    // An empty list keeps the table in force, so the thresholds can't be emptied this way.
    if (datas.empty()) {
        return;
    }
    LvExpState& s = LvExp();
    // Nothing sorts or checks the list, so the caller must pass ascending thresholds starting with
    // level 1. The new length also sets the top level.
    s._lvExps.assign(datas.begin(), datas.end());
    s._bPlayerExpUpdated = true;
}

bool PlayerInfo::PlayerExpUpdated() { return LvExp()._bPlayerExpUpdated; }

// A reference to the shared table, not a copy: UpdatePlayerExp changes its contents and can
// invalidate iterators and element references taken from it.
const std::vector<int64_t>& PlayerInfo::LvExps() { return LvExp()._lvExps; }

}  // namespace wendle

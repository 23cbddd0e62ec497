// The PvE chapter manager: chapters from the tables and the level variables, red dots and the
// enemy player lists.
#include "battle/pve/BattlePlayerListMgr.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "app/ports/BattlePlayerListMgrPort.h"
#include "battle/pve/ChapterData.h"
#include "battle/pve/PveDayLimit.h"
#include "config/JCManager.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

// The PvE group a function's open parameter names; none when it names no number.
std::optional<int32_t> GroupOf(const FunctionData& function) {
    const std::string text = function.openparam();
    int32_t group = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading space and reports a missing or too large number through `ec`,
    // while `ptr` shows where reading stopped. "12" gives 12; "12a" stops before the "a", so `ptr`
    // differs from `end` and the whole text is refused instead of being read as 12.
    const auto [ptr, ec] = std::from_chars(text.data(), end, group);
    if (text.empty() || ec != std::errc() || ptr != end) {
        eng::Logger::Write(eng::LogType::Error, "BattlePlayerListMgr: function " + std::to_string(function.funcID()) +
                                                    " names no PvE group");
        return std::nullopt;
    }
    return group;
}

// The function's object when it exists and is unlocked.
FunctionData* Unlocked(int32_t funcID) {
    FunctionMgr* functions = FunctionMgr::Instance();
    if (!functions->IsFuncUnlock(funcID, false)) {  // builds the table when it is not yet
        return nullptr;
    }
    return functions->GetFunctionData(funcID);
}

// An absent variable reads as 0 here, without the floor of 1 that GetCurLevels gives. The attempt
// counter needs that: no variable means no attempt used yet.
int32_t VarValue(const std::string& key) {
    const std::shared_ptr<CJsonVar> var = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(key);
    return var ? var->value : 0;
}

/// The game flow's view of the manager.
class BattlePlayerListGate final : public BattlePlayerListMgrPort {
public:
    // The manager is looked up at each call, so the installed port holds no pointer to it that
    // could go stale.
    int32_t GetUnlockPvE() override { return BattlePlayerListMgr::Instance()->GetUnlockPvE(); }
};

}  // namespace

BattlePlayerListMgr::BattlePlayerListMgr() = default;

// The handler from Initialize captures `this`, so it must be gone before the object is. This
// covers a manager destroyed without Uninitialize.
BattlePlayerListMgr::~BattlePlayerListMgr() { CEventManager::UnregEventHandler(this); }

void BattlePlayerListMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { OnVarUpdate(); });
}

void BattlePlayerListMgr::Uninitialize() {
    // Only the player lists are dropped. The chapters and the ladder table stay until InitPveData
    // runs again.
    members.clear();
    CEventManager::UnregEventHandler(this);
}

void BattlePlayerListMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    (void)login;
    // The chapters must exist before the dots are computed: UpdateRedDot skips an entry whose
    // group has no chapter, so the other order would leave out the chapter entries at a first
    // login.
    InitPveData();
    UpdateRedDot();
}

eng::Subscription BattlePlayerListMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("BattlePlayerListMgr.InitByLogin", [](const std::shared_ptr<MsgRspLogin>& login) {
        BattlePlayerListMgr::Instance()->InitByLogin(login);
    });
}

void BattlePlayerListMgr::InstallPort() { BattlePlayerListMgrPort::Install(std::make_shared<BattlePlayerListGate>()); }

void BattlePlayerListMgr::OnVarUpdate() {
    // The dots read the level straight from the variable, but pick the chapter by the completion
    // states of the previous update, since UpdateLevelsInfo runs afterwards.
    UpdateRedDot();
    UpdateLevelsInfo();
}

std::string BattlePlayerListMgr::LevelKey(int32_t stageGroup) const {
    std::string key = _playerValueKey;
    // Only the first placeholder is filled, and 3 is its length: stage group 7 turns
    // "pve_lev_{0}_0" into "pve_lev_7_0". A template without the placeholder comes back unchanged.
    if (const size_t at = key.find("{0}"); at != std::string::npos) {
        key.replace(at, 3, std::to_string(stageGroup));
    }
    return key;
}

// ---- chapters and levels

void BattlePlayerListMgr::InitPveData() {
    // Loaded once and then kept, because GetPVEConfig hands out pointers into this table. A load
    // that gave null is tried again at the next call.
    if (!pveData) {
        pveData = JCManager::Instance()->GetConfig<JCPVEStage>();
    }
    // Both maps must start empty: the level counts are summed with +=, so a second login would
    // otherwise double them.
    _chapterInfo.clear();
    _maxLevelsCount.clear();

    const std::shared_ptr<JCPVEChapterLevels> levelTable = JCManager::Instance()->GetConfig<JCPVEChapterLevels>();
    std::map<int32_t, ChapterData::LevelRows> levelsOf;  // chapter id -> its level rows in table order
    if (levelTable) {
        for (const auto& [id, row] : levelTable->chapter_level) {
            (void)id;
            // The aliasing constructor makes a pointer to the row that shares ownership of the
            // whole table. The row is not copied and stays valid for as long as a chapter holds
            // it.
            levelsOf[row.ChapterID].push_back(std::shared_ptr<const JCPVEChapterLevelsData>(levelTable, &row));
        }
    }
    const std::shared_ptr<JCPVEChapter> chapterTable = JCManager::Instance()->GetConfig<JCPVEChapter>();
    if (chapterTable) {
        const ChapterData::LevelRows none;
        for (const auto& [id, row] : chapterTable->chapter) {
            const int32_t group = row.group();
            const auto rows = levelsOf.find(id);
            // A chapter without level rows is still created, with an empty list, and adds 0 to its
            // group's count. `none` is declared outside the loop so that this reference has
            // something to bind to.
            const ChapterData::LevelRows& levels = rows == levelsOf.end() ? none : rows->second;
            _chapterInfo[group][id] = std::make_shared<ChapterData>(
                std::shared_ptr<const JCPVEChapterData>(chapterTable, &row), levels, pveData, 1);
            // The count covers the whole group, not one chapter: chapters of 10 and 8 levels give
            // 18.
            _maxLevelsCount[group] += static_cast<int32_t>(levels.size());
        }
    }
    // UpdateLevelsInfo walks this list and not `_chapterInfo`, so it has to be refilled before
    // that call. The map's order makes it ascending.
    _chapterGroupMap.clear();
    for (const auto& [group, chapters] : _chapterInfo) {
        (void)chapters;
        _chapterGroupMap.push_back(group);
    }
    UpdateLevelsInfo();
}

void BattlePlayerListMgr::UpdateLevelsInfo() {
    for (int32_t group : _chapterGroupMap) {
        // The chapter to read the stage group from is taken by the states before this step.
        const std::shared_ptr<ChapterData> current = GetChapter(group, GetUnCompleteChapter(group));
        // The id comes from the same group's map, so the lookup fails only for a group with no
        // chapters.
        if (!current) {
            continue;
        }
        // One value serves the whole group: it is read for the stage group of the chapter picked
        // above and given to each chapter, so the chapters of a group are taken to share one
        // ladder.
        const int32_t v = GetCurLevels(current->StageGroup);
        for (const auto& [id, chapter] : _chapterInfo[group]) {
            (void)id;
            chapter->SetSvrData(v);
        }
    }
}

BattlePlayerListMgr::ChapterMap BattlePlayerListMgr::GetGroutChapter(int32_t group) const {
    const auto it = _chapterInfo.find(group);
    // The map is copied but the chapters are shared. A caller may keep iterating its copy across a
    // rebuild, though it then still holds the old chapters.
    return it == _chapterInfo.end() ? ChapterMap() : it->second;
}

std::vector<int32_t> BattlePlayerListMgr::GetAllChapter(int32_t group) const {
    std::vector<int32_t> ids;
    if (const auto it = _chapterInfo.find(group); it != _chapterInfo.end()) {
        for (const auto& [id, chapter] : it->second) {
            (void)chapter;
            ids.push_back(id);
        }
    }
    return ids;
}

std::shared_ptr<ChapterData> BattlePlayerListMgr::GetChapter(int32_t group, int32_t chapterID) const {
    const auto it = _chapterInfo.find(group);
    if (it == _chapterInfo.end()) {
        return nullptr;
    }
    const auto chapter = it->second.find(chapterID);
    return chapter == it->second.end() ? nullptr : chapter->second;
}

int32_t BattlePlayerListMgr::GetUnCompleteChapter(int32_t group) const {
    const auto it = _chapterInfo.find(group);
    if (it == _chapterInfo.end() || it->second.empty()) {
        return 0;
    }
    // The map iterates by ascending id, so the lowest open chapter wins: with 1 complete and 2 and
    // 3 open, the result is 2.
    for (const auto& [id, chapter] : it->second) {
        if (!chapter->IsComplete()) {
            return id;
        }
    }
    // Reached only when all chapters are complete; the emptiness check above is what makes
    // rbegin() valid here.
    return it->second.rbegin()->first;
}

int32_t BattlePlayerListMgr::GetCurLevels(int32_t stageGroup) const {
    return SelfPlayerInfo::Instance()->GetPVEState(LevelKey(stageGroup));
}

int32_t BattlePlayerListMgr::GetMaxLevelsCount(int32_t group) const {
    const auto it = _maxLevelsCount.find(group);
    return it == _maxLevelsCount.end() ? 0 : it->second;
}

std::vector<PVEStageData> BattlePlayerListMgr::GetPVEConfig(int32_t groupID) const {
    const std::vector<PVEStageData>* rows = pveData ? pveData->pve_stage.Find(groupID) : nullptr;
    return rows ? *rows : std::vector<PVEStageData>();
}

const PVEStageData* BattlePlayerListMgr::GetPVEConfig(int32_t groupID, int32_t pveLv) const {
    const std::vector<PVEStageData>* rows = pveData ? pveData->pve_stage.Find(groupID) : nullptr;
    // Levels count from 1: with three rows, levels 1 to 3 give rows 0 to 2, and 0 or 4 gives null.
    // The lower bound is tested first, so the cast to size_t never sees a negative number.
    if (!rows || pveLv < 1 || static_cast<size_t>(pveLv) > rows->size()) {
        return nullptr;
    }
    // The pointer leads into the table held by `pveData`, so it must not outlive the manager's
    // hold on it.
    return &(*rows)[static_cast<size_t>(pveLv) - 1];
}

int32_t BattlePlayerListMgr::GetUnlockPvE() const {
    // The list's order is the priority: kBasePve is returned even when kBasePve2 is unlocked too.
    for (int32_t func : _allBasePveFunc) {
        if (Unlocked(func)) {
            return func;
        }
    }
    // The caller gets an entry in every case, so the result alone does not prove that the entry is
    // unlocked.
    return kBasePve;
}

// ---- red dots

void BattlePlayerListMgr::UpdateRedDot() {
    // Runs ahead of the loop because its conditions are its own, and the loop may stop early.
    UpdateNormalPVERedDot();
    for (int32_t func : _allBasePveFunc) {
        FunctionData* function = Unlocked(func);
        if (!function) {
            continue;
        }
        const std::optional<int32_t> group = GroupOf(*function);
        const std::shared_ptr<ChapterData> chapter = group ? GetChapter(*group, GetUnCompleteChapter(*group)) : nullptr;
        if (!chapter) {
            continue;  // a group without chapters has no level to offer
        }
        // The comparison is strict because the level is the one to play next: with 18 levels, 18
        // means the last is still open and 19 means all are passed.
        if (GetCurLevels(chapter->StageGroup) > GetMaxLevelsCount(*group)) {
            break;  // every level passed: no dot for this entry nor for a later one
        }
        RedDotMgr::Instance()->SetDayRedDot(func);
    }
}

void BattlePlayerListMgr::UpdateNormalPVERedDot() {
    // Stays false when the entry is locked or names no group. The value is sent at the end on
    // every path, so a dot that was on is also switched off.
    bool on = false;
    FunctionData* function = Unlocked(_allNormalPveFunc.front());
    const std::optional<int32_t> group = function ? GroupOf(*function) : std::nullopt;
    if (group) {
        const std::vector<PVEStageData>* rows = pveData ? pveData->pve_stage.Find(*group) : nullptr;
        const int32_t count = rows ? static_cast<int32_t>(rows->size()) : 0;
        if (VarValue(LevelKey(*group)) < count) {
            const int32_t used = VarValue("arena_times_" + std::to_string(*group));
            const PveDayLimit limit = PveDayLimit::Read(function->param());
            // With a limit of 5, 3 used attempts leave 2 and allow the dot, while 5 used leave 0
            // and do not. A negative limitType keeps it off whatever is left.
            on = limit.levelsLimit - used > 0 && limit.limitType >= 0;
        }
    }
    RedDotMgr::Instance()->UpdateRedDotInfo(kNormalPve, "base", on ? 1 : 0);
}

// ---- enemy player lists

void BattlePlayerListMgr::RequseGetBattlePlayerList(int32_t battleType) {
    // Emptying the entry makes GetMembers return null while the request is out, so an old list is
    // not taken for the new answer. A type without an entry already reads as null.
    if (auto it = members.find(battleType); it != members.end()) {
        it->second = nullptr;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    auto req = CSTcpMsgReq::Create<MsgReqGetBattlePlayerList>();
    req->battleType = battleType;
    msg->Req = req;
    // The asked type travels with the callback because a time-out or a bare refusal does not say
    // which type it concerns.
    GameConnector::SendMsg(
        msg,
        [battleType](const std::shared_ptr<CSTcpMsg>& rsp) {
            if (HasInstance()) {  // the manager may have gone while the request waited
                Instance()->_OnProssNetMsg(rsp, battleType);
            }
        },
        true, true, false);
}

void BattlePlayerListMgr::_OnProssNetMsg(const std::shared_ptr<CSTcpMsg>& msg, int32_t askedType) {
    if (!msg || !msg->Rsp) {
        // A time-out: the asked type's list stays unset until the next request.
        members[askedType] = nullptr;
        eng::Logger::Write(eng::LogType::Error, "BattlePlayerListMgr: the player list of battle type " +
                                                    std::to_string(askedType) + " timed out");
        return;
    }
    const int32_t code = msg->Rsp->code;
    const auto rsp = msg->RspAs<MsgRspGetBattlePlayerList>();
    // Among the failures only this code fires the event; a time-out, a reply without data and
    // other codes are just logged.
    if (code == kListLimitCode) {
        // A refusal may come without its data: it then concerns the type that was asked for.
        const int32_t type = rsp && rsp->data ? rsp->data->battleType : askedType;
        if (auto it = members.find(type); it != members.end()) {
            it->second = nullptr;
        }
        CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventBattlePlayList(msg));
        return;
    }
    if (code == 0) {
        // The type to store under comes from the data, so without it nothing can be filed, and the
        // entry stays as the request left it.
        if (!rsp || !rsp->data) {
            eng::Logger::Write(eng::LogType::Error, "BattlePlayerListMgr: a player list reply came without its data");
            return;
        }
        // Stored before the event fires, so a handler that calls GetMembers already finds the new
        // list. The key is the reply's own type, not `askedType`.
        members[rsp->data->battleType] = rsp->data->members;
        CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventBattlePlayList(msg));
        return;
    }
    eng::Logger::Write(eng::LogType::Error,
                       "BattlePlayerListMgr: the player list request failed with code " + std::to_string(code));
}

// Null covers both a type never stored and an entry that was emptied. The shared pointer keeps a
// list alive for its reader even after a later request drops it from the map.
std::shared_ptr<const BattlePlayerListMgr::MemberList> BattlePlayerListMgr::GetMembers(int32_t battleType) const {
    const auto it = members.find(battleType);
    return it == members.end() ? nullptr : it->second;
}

}  // namespace wendle

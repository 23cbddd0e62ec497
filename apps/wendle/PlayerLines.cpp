// The own player's lines of the client.
#include "PlayerLines.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "app/ports/SessionMgrPorts.h"
#include "engine/core/PeerText.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RankMgr.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/ServerMgr.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "player/VipMgr.h"
#include "util/text/CompositeFormat.h"

namespace wendle::app {
namespace {

// The server's texts, made fit for one line of the console.
std::string Peer(const std::string& s) { return eng::PeerText(s, 64); }

/// The entries of a list the server sends that its line names; the rest are counted.
constexpr size_t kListedEntries = 10;

/// Passes the hall's task calls on and, after each build, prints every non-empty task list with its group count.
class TaskLines final : public TaskMgrPort {
public:
    TaskLines(std::shared_ptr<TaskMgrPort> inner, PlayerLines::PrintFn print)
        : inner_(std::move(inner)), print_(std::move(print)) {}
    void Clear() override { inner_->Clear(); }
    // The wrapped port builds first, because the counts below are read back from TaskMgr and would
    // otherwise describe the lists as they stood before the build.
    void InitConfig() override {
        inner_->InitConfig();
        TaskMgr& tasks = *TaskMgr::Instance();
        Line(static_cast<int32_t>(EGroupIDType::Achievement), tasks.GetSelfAchievement().size());
        Line(static_cast<int32_t>(EGroupIDType::DailyTask), tasks.GetSelfDailyTasks().size());
        Line(static_cast<int32_t>(EGroupIDType::LevelReward), tasks.GetSelfLevelTasks().size());
        // These groups are looked up by id; an id without a list gives null and is passed over, so
        // it prints nothing, just as an empty list does.
        for (int32_t id :
             {10,    11,    12,    13,    14,    15,    103,   20000, 20009, 20020, 20021, 20035, 20038, 20039,
              20046, 20100, 20110, 20122, 20304, 20402, 20403, 20404, 20405, 20701, 20900, 21002, 21003, 21006}) {
            if (const TaskGroupList* list = tasks.GetTaskListGroupData(id)) {
                Line(id, list->size());
            }
        }
    }
    void UpdateFestivalRedDot() override { inner_->UpdateFestivalRedDot(); }
    bool CanShowDefendTargetFace() override { return inner_->CanShowDefendTargetFace(); }

private:
    void Line(int32_t group, size_t count) const {
        if (count > 0) {
            print_("task list " + std::to_string(group) + ": " + std::to_string(count) + " groups");
        }
    }
    std::shared_ptr<TaskMgrPort> inner_;
    PlayerLines::PrintFn print_;
};

}  // namespace

// The current port is saved in tasks_ before the wrapper is installed over it. Taken afterwards,
// it would be the wrapper itself, and the destructor would put that back instead of the original.
// The body uses the member print_, since the parameter has been moved from.
PlayerLines::PlayerLines(PrintFn print) : print_(std::move(print)), tasks_(TaskMgrPort::Current()) {
    TaskMgrPort::Install(std::make_shared<TaskLines>(tasks_, print_));
    CEventManager::RegEventHandler<CEvent::PlayerLvUpdate>(this, [this](const EventSender&, CEvent::PlayerLvUpdate e) {
        print_("player level " + std::to_string(e.Level));
    });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(this, [this](const EventSender&,
                                                                            CEvent::PlayerVarUpdateEnd e) {
        if (!e.update) {
            return;
        }
        // Each changed variable is one record for the hold-back. A null entry is printed with the
        // value 0, so it reads the same as a variable that is really 0.
        for (const auto& [key, var] : *e.update) {
            Record("player variable", "player variable " + Peer(key) + " = " + std::to_string(var ? var->value : 0));
        }
    });
    CEventManager::RegEventHandler<CEvent::ServerInfoUpdate>(
        this, [this](const EventSender&, CEvent::ServerInfoUpdate) {
            // The count and the first few: a reply listing every server of the world would make one line of
            // megabytes.
            const auto& servers = ServerMgr::Instance()->GetServerList();
            // With 12 servers the line becomes "servers: 12: ", ten entries of id and name, then "
            // and 2 more"; with none it stays "servers: none", as both steps below are skipped.
            std::string line =
                servers.empty() ? std::string("servers: none") : "servers: " + std::to_string(servers.size());
            const size_t shown = std::min(servers.size(), kListedEntries);
            for (size_t i = 0; i < shown; ++i) {
                const auto& s = servers[i];
                // A null server still takes its place in the row as "?", so the listed entries and
                // the remainder add up to the count.
                line += (i == 0 ? ": " : ", ") +
                        (s ? std::to_string(s->id) + " " + Peer(s->ServerCodeName()) : std::string("?"));
            }
            if (servers.size() > shown) {
                line += " and " + text::ToText(text::FormatArg(static_cast<uint64_t>(servers.size() - shown)), "N0") +
                        " more";
            }
            print_(line);
        });
    CEventManager::RegEventHandler<CEvent::RankSuccess>(this, [this](const EventSender& sender, CEvent::RankSuccess e) {
        // The numbers are read from the manager that raised the event; an event from any other
        // kind of sender is dropped.
        RankMgr* ranks = sender.As<RankMgr>();
        if (!ranks) {
            return;
        }
        const auto type = static_cast<ERankType>(e.rankType);
        const RankMgr::PlayerList* list = ranks->GetRankDatas(type);
        print_("rank type " + std::to_string(e.rankType) + ": " + std::to_string(list ? list->size() : 0) +
               " entries, own rank " + std::to_string(ranks->GetOwnRank(type)) + ", score " +
               std::to_string(ranks->GetOwnScore(type)));
    });
    CEventManager::RegEventHandler<CEvent::RedDotRefresh>(this, [this](const EventSender&, CEvent::RedDotRefresh e) {
        // The store total is tied to the event with an empty key and is printed at every such
        // event, even when it is 0 or unchanged. It goes straight to print_, so the hold-back does
        // not thin it out.
        if (e.funcID == StoreMgr::kMultiStoreDot && e.redDotKey.empty()) {
            print_("store red dots: " + std::to_string(RedDotMgr::Instance()->GetCountFromType(e.funcID, "")));
        }
        // A write's own event carries its key; the empty-key events after it are its ancestors recounting.
        if (!e.redDotKey.empty()) {
            // A count that drops to 0 prints nothing, so the lines show badges that are set but
            // not their clearing.
            if (const int32_t count = RedDotMgr::Instance()->GetCountFromType(e.funcID, e.redDotKey); count != 0) {
                Record("badge", "badge " + std::to_string(e.funcID) + " \"" + Peer(e.redDotKey) +
                                    "\" = " + std::to_string(count));
            }
        }
    });
}

// The handlers go first, so no event can add a record after the flush. The flush then tells the
// held-back counts while print_ is still alive. Putting tasks_ back replaces whatever port is
// installed at that moment, so anything that installed one over this object's port has to be gone
// before it.
PlayerLines::~PlayerLines() {
    CEventManager::UnregEventHandler(this);
    TaskMgrPort::Install(tasks_);
    holdBack_.Flush([this](eng::LogType, std::string_view text) { print_(std::string(text)); });
}

// Lines are counted by `kind` and not by their text, so a flood of badges does not use up the
// first few lines left to player variables.
void PlayerLines::Record(std::string_view kind, const std::string& line) {
    // One line per record of a push: a server that pushes a hundred thousand records must not flood the console,
    // so the console's hold-back counts the lines past the first few of a kind.
    holdBack_.Write(eng::LogType::Log, line, kind,
                    [this](eng::LogType, std::string_view text) { print_(std::string(text)); });
}

// Reads the shared player info at the time of the call and needs no PlayerLines object. Without a
// server record the name is "?"; outside an alliance the line ends in "alliance none", otherwise
// in the id and the quoted name, such as alliance 12 "Wolves".
std::string PlayerLines::Describe() {
    PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const std::shared_ptr<CJsonServer> server = p.ServerInfo();
    std::string line = "player " + std::to_string(p.PlayerId()) + " \"" + Peer(p.UserName()) + "\" level " +
                       std::to_string(p.UserLv()) + ", server " +
                       (server ? Peer(server->ServerCodeName()) : std::string("?")) + ", resources " +
                       std::to_string(p.R1()) + "/" + std::to_string(p.R2()) + "/" + std::to_string(p.R5()) + "/" +
                       std::to_string(p.R6()) + ", credits " + std::to_string(p.TotalCredits()) + ", VIP " +
                       std::to_string(p.CurVipLv()) + ", alliance ";
    line += p.IsInUnion() ? std::to_string(p.UnionId()) + " \"" + Peer(p.UnionName()) + "\"" : std::string("none");
    return line;
}

void PlayerLines::PrintPlayer() const {
    print_(Describe());
    VipMgr& vip = *VipMgr::Instance();
    // Kept in a local so that the test and the printed seconds come from one reading; 0 or less is
    // shown as inactive.
    const int32_t remain = vip.JXActiveRemainTime();
    print_("VIP level " + std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().CurVipLv()) + ", free speed-up " +
           std::to_string(vip.GetFreeTime()) + " s, military rank " + std::to_string(vip.JXLv()) +
           (remain > 0 ? ", active for " + std::to_string(remain) + " s" : std::string(", inactive")));
}

}  // namespace wendle::app

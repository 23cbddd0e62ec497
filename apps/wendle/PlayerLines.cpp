// The own player's lines of the client.
#include "PlayerLines.h"

#include <memory>
#include <utility>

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
#include "player/VipMgr.h"

namespace wendle::app {
namespace {

// The server's texts, made fit for one line of the console.
std::string Peer(const std::string& s) { return eng::PeerText(s, 64); }

}  // namespace

PlayerLines::PlayerLines(PrintFn print) : print_(std::move(print)) {
    CEventManager::RegEventHandler<CEvent::PlayerLvUpdate>(this, [this](const EventSender&, CEvent::PlayerLvUpdate e) {
        print_("player level " + std::to_string(e.Level));
    });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, CEvent::PlayerVarUpdateEnd e) {
            if (!e.update) {
                return;
            }
            for (const auto& [key, var] : *e.update) {
                print_("player variable " + Peer(key) + " = " + std::to_string(var ? var->value : 0));
            }
        });
    CEventManager::RegEventHandler<CEvent::ServerInfoUpdate>(
        this, [this](const EventSender&, CEvent::ServerInfoUpdate) {
            std::string list;
            for (const auto& s : ServerMgr::Instance()->GetServerList()) {
                list += (list.empty() ? "" : ", ") + std::to_string(s->id) + " " + Peer(s->ServerCodeName());
            }
            print_("servers: " + (list.empty() ? std::string("none") : list));
        });
    CEventManager::RegEventHandler<CEvent::RankSuccess>(this, [this](const EventSender& sender, CEvent::RankSuccess e) {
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
        if (e.funcID == StoreMgr::kMultiStoreDot && e.redDotKey.empty()) {
            print_("store red dots: " + std::to_string(RedDotMgr::Instance()->GetCountFromType(e.funcID, "")));
        }
    });
}

PlayerLines::~PlayerLines() { CEventManager::UnregEventHandler(this); }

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
    const int32_t remain = vip.JXActiveRemainTime();
    print_("VIP level " + std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().CurVipLv()) + ", free speed-up " +
           std::to_string(vip.GetFreeTime()) + " s, military rank " + std::to_string(vip.JXLv()) +
           (remain > 0 ? ", active for " + std::to_string(remain) + " s" : std::string(", inactive")));
}

}  // namespace wendle::app

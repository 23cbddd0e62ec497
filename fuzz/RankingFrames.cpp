// Fuzz target: the ranking replies ("game.getRank", "union.getRank"), mapped as the connection maps a received frame
// and fired through the connection's own event table to a rank manager of the target's own. The input is one frame a
// line, its command, a space and its body. Whatever comes, after each frame a type's list is the one object it was
// made as, every hero or equipment entry listed points back at its owner, the own scores are never negative and a
// type the server answered is known as answered.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "support/FrameLines.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

bool Known(std::string_view command) { return command == "game.getRank" || command == "union.getRank"; }

/// The types the fixture's hall asks for and those with their own reply rules.
constexpr ERankType kTypes[] = {ERankType::RANK_TYPE_ZONE,
                                ERankType::RANK_TYPE_ZONE_WEEK,
                                ERankType::RANK_TYPE_UNION,
                                ERankType::RANK_TYPE_HERO_INERGRAL,
                                ERankType::RANK_TYPE_BATTLE_ZONE_ARENA,
                                ERankType::RANK_TYPE_STRADDLE_MINING_WARFARE,
                                ERankType::RANK_TYPE_UNION_BOSS,
                                ERankType::RANK_TYPE_HERO_SCORE,
                                ERankType::RANK_TYPE_HERO_EQUIP,
                                ERankType::RANK_TYPE_SLG_GLOBAL,
                                ERankType::RANK_TYPE_SLG_GLOBAL_UNION};

void CheckRanks(RankMgr& mgr, std::map<ERankType, const RankMgr::PlayerList*>& made, const MsgRspRank* answered) {
    for (ERankType type : kTypes) {
        const RankMgr::PlayerList* list = mgr.GetRankDatas(type);
        if (const auto it = made.find(type); it != made.end()) {
            fuzz::Check(list == it->second, "a type's list is made again");
        } else if (list) {
            made[type] = list;
        }
        fuzz::Check(mgr.GetOwnScore(type) >= 0, "an own score below zero");
        if (!list) {
            continue;
        }
        for (const auto& role : *list) {
            if (type == ERankType::RANK_TYPE_HERO_SCORE) {
                // The owner holds its ranked hero; the hero holds no owner back (the two would never be freed).
                fuzz::Check(role && role->HeroRankData && !role->HeroRankData->role,
                            "a ranked hero is not its owner's alone");
            } else if (type == ERankType::RANK_TYPE_HERO_EQUIP) {
                fuzz::Check(role && role->RankHeroQuip, "a ranked piece is not its owner's");
            }
        }
    }
    if (answered && answered->code == 0 && answered->data) {
        fuzz::Check(mgr.GetOwnRank(static_cast<ERankType>(answered->data->type)) == answered->data->rank,
                    "an answered type does not keep its own rank");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Engine engine;
    static bool ready = [] {
        fuzz::QuietLog();
        return true;
    }();
    (void)ready;
    // Each input is a session of its own: a new manager whose hall refresh asks for its types (the requests go
    // nowhere), then the replies.
    RankMgr mgr([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
    mgr.InitAndUpdateRankData();
    std::map<ERankType, const RankMgr::PlayerList*> made;
    fuzz::ForEachFrame(fuzz::AsText(data, size), Known, [&](const std::string& command, const auto& msg) {
        fuzz::FireEvent(command, msg);
        CheckRanks(mgr, made, msg->template RspAs<MsgRspRank>().get());
    });
    mgr.Clear();
    return 0;
}

// The resource front's amounts.
#include "player/items/BagMgrFront.h"

#include <memory>

#include "config/items/JCItemData.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

// Answers amount queries by reading the live player model and the item store at the moment of each
// call, so no amount is kept here that could go stale. Queries by kind end in GetResNum or the
// item store, and queries by cost key read the model directly. An unknown kind or key gives 0,
// which a caller can't tell from owning none.
PlayerInfo& Live() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

}  // namespace

void BagMgrFront::Install() { BagMgrPort::Install(std::make_shared<BagMgrFront>()); }

int64_t BagMgrFront::AnyCredit() { return Live().Credits() + Live().Credits2(); }

int64_t BagMgrFront::Ticket() { return Live().Ticket(); }

// TYPE_VIPACTIVE has to be answered here, because GetResNum has no case for it and would give 0.
int64_t BagMgrFront::GetGoodsCount(EType type, int32_t id) {
    switch (type) {
        case EType::TYPE_ITEM:
        case EType::TYPE_VIPACTIVE:
            return PropMgr::Instance()->GetPropsCountById(id);
        case EType::TYPE_R1:
        case EType::TYPE_R2:
        case EType::TYPE_R5:
        case EType::TYPE_R6:
        case EType::TYPE_CHANGE_CREDIT:
        case EType::TYPE_CREDIT:
            return GetResNum(type, id);
        default:
            return 0;
    }
}

int64_t BagMgrFront::GetResNum(EType kind, int32_t id) {
    switch (kind) {
        case EType::TYPE_ITEM:
        case EType::TYPE_TALENT_PROP:
            return PropMgr::Instance()->GetPropsCountById(id);
        case EType::TYPE_HERO_HONOR:
            return Live().HeroHonor();
        case EType::TYPE_R1:
            return Live().R1();
        case EType::TYPE_R2:
            return Live().R2();
        case EType::TYPE_R5:
            return Live().R5();
        case EType::TYPE_R6:
            return Live().R6();
        case EType::TYPE_CHANGE_CREDIT:
            return Live().Credits2();
        // With 30 in Credits and 20 in Credits2, this kind gives 50 while TYPE_CHANGE_CREDIT gives
        // 20.
        case EType::TYPE_CREDIT:
            return AnyCredit();
        case EType::TYPE_TICKET:
            return Live().Ticket();
        case EType::TYPE_HONOR:
            return Live().Honor();
        default:
            return 0;
    }
}

// Keys match exactly and by case, so "R1" gives 0. The r14 amount comes from SelfPlayerInfo
// itself, not from the live model.
int64_t BagMgrFront::OwnedOfCostKey(std::string_view key) {
    if (key == "r1") {
        return Live().R1();
    }
    if (key == "r2") {
        return Live().R2();
    }
    if (key == "r5") {
        return Live().R5();
    }
    if (key == "r6") {
        return Live().R6();
    }
    if (key == "r14") {
        return SelfPlayerInfo::Instance()->R14();
    }
    return 0;
}

}  // namespace wendle

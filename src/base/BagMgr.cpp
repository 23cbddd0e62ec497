// The wallet front: amounts, checks, pop-ups and local adjustments.
#include "base/BagMgr.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Reads and writes the wallet through the live player model, takes item counts from PropMgr, and
// builds the cost checks, shortage pop-ups and local adjustments on top. The model is fetched anew
// for each access, so no amount is cached here. A failed check may lead through
// ShowResNotEnoughPop or ResNotEnoughPopData to ShowPop, which picks the window. Adjustments read
// the owned amount, add a signed change and write it back through the setters. AwardConsumeHandler
// works on the same wallet through the BagMgr singleton.
PlayerInfo& Live() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

/// a x b, saturating at the 64-bit bounds.
int64_t SatMul(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) {
        // A product with a zero factor cannot overflow, so comparing the two signs is enough to
        // choose the bound.
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return r;
}

int64_t SatAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
        // A sum overflows only when both operands have the same sign, so the sign of b alone tells
        // which bound was crossed.
        return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return r;
}

/// The cost key and storage texts of a base resource kind.
struct StoreTexts {
    const char* key;
    const char* title;
    const char* desc;
    // Handed to ShowBaseResTip, which looks up the icon of the owned building of this model.
    int32_t model;
};

// Callers also use the empty result as the test for "not a base resource". A kind added here needs
// its own branch in ShowResNotEnoughPop, where the maximum is chosen.
std::optional<StoreTexts> StoreOf(EType et) {
    switch (et) {
        case EType::TYPE_R1:
            return StoreTexts{"r1", "increase_metal_storage_title", "increase_metal_storage_des", 3};
        case EType::TYPE_R2:
            return StoreTexts{"r2", "increase_oil_storage_title", "increase_oil_storage_des", 4};
        case EType::TYPE_R5:
            return StoreTexts{"r5", "increase_uranium_storage_title", "increase_uranium_storage_des", 7};
        case EType::TYPE_R6:
            return StoreTexts{"r6", "increase_li_storage_title", "increase_li_storage_des", 4};
        default:
            return std::nullopt;
    }
}

}  // namespace

// The shared pointer is built from an empty owner, so it has no control block and releasing the
// slot never deletes the singleton.
void BagMgr::Install() {
    // The singleton lives in the global state registry; the slot only points at it.
    BagMgrPort::Install(std::shared_ptr<BagMgrPort>(std::shared_ptr<void>(), Instance()));
}

void BagMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }

// ---- wallet

int64_t BagMgr::R1() const { return Live().R1(); }
void BagMgr::SetR1(int64_t v) { Live().SetR1(v); }
int64_t BagMgr::R1Max() const { return Live().R1Max(); }
void BagMgr::SetR1Max(int64_t v) { Live().SetR1Max(v); }
int64_t BagMgr::R2() const { return Live().R2(); }
void BagMgr::SetR2(int64_t v) { Live().SetR2(v); }
int64_t BagMgr::R2Max() const { return Live().R2Max(); }
void BagMgr::SetR2Max(int64_t v) { Live().SetR2Max(v); }
int64_t BagMgr::R5() const { return Live().R5(); }
void BagMgr::SetR5(int64_t v) { Live().SetR5(v); }
int64_t BagMgr::R5Max() const { return Live().R5Max(); }
void BagMgr::SetR5Max(int64_t v) { Live().SetR5Max(v); }
int64_t BagMgr::R6() const { return Live().R6(); }
void BagMgr::SetR6(int64_t v) { Live().SetR6(v); }
int64_t BagMgr::R6Max() const { return Live().R6Max(); }
void BagMgr::SetR6Max(int64_t v) { Live().SetR6Max(v); }
// This amount comes from the alliance port instead of the player model, and the port is asked only
// while the player is in a union.
int64_t BagMgr::R14() const { return Live().IsInUnion() ? AlliancePort::Current()->R14() : 0; }
int64_t BagMgr::Credits() const { return Live().Credits(); }
void BagMgr::SetCredits(int64_t v) { Live().SetCredits(v); }
int64_t BagMgr::Credits2() const { return Live().Credits2(); }
void BagMgr::SetCredits2(int64_t v) { Live().SetCredits2(v); }
int64_t BagMgr::AnyCredit() { return SatAdd(Credits(), Credits2()); }
int64_t BagMgr::Ticket() { return Live().Ticket(); }
void BagMgr::SetTicket(int32_t v) { Live().SetTicket(v); }
int64_t BagMgr::Honor() const { return Live().Honor(); }
int64_t BagMgr::HeroHonor() const { return Live().HeroHonor(); }

// ---- counts

int64_t BagMgr::GetGoodsCount(EType type, int32_t id) {
    // TYPE_CREDIT means Credits() alone here, while GetResNum answers the sum of both balances.
    // With Credits() at 30 and Credits2() at 20, this gives 30 and GetResNum gives 50. AdjustGoods
    // changes the same single balance that is counted here.
    switch (type) {
        case EType::TYPE_ITEM:
        case EType::TYPE_VIPACTIVE:
            return PropMgr::Instance()->GetPropsCountById(id);
        case EType::TYPE_R1:
            return R1();
        case EType::TYPE_R2:
            return R2();
        case EType::TYPE_R5:
            return R5();
        case EType::TYPE_R6:
            return R6();
        case EType::TYPE_CHANGE_CREDIT:
            return Credits2();
        case EType::TYPE_CREDIT:
            return Credits();
        default:
            return 0;
    }
}

int64_t BagMgr::GetResNum(const CItemData& data) { return GetResNum(data.Type(), data.ID); }

int64_t BagMgr::GetResNum(EType et, int32_t id) {
    switch (et) {
        case EType::TYPE_ITEM:
        case EType::TYPE_TALENT_PROP:
            return PropMgr::Instance()->GetPropsCountById(id);
        case EType::TYPE_HERO_HONOR:
            return HeroHonor();
        case EType::TYPE_R1:
            return R1();
        case EType::TYPE_R2:
            return R2();
        case EType::TYPE_R5:
            return R5();
        case EType::TYPE_R6:
            return R6();
        case EType::TYPE_CHANGE_CREDIT:
            return Credits2();
        case EType::TYPE_CREDIT:
            return AnyCredit();
        case EType::TYPE_TICKET:
            return Ticket();
        case EType::TYPE_HONOR:
            return Honor();
        default:
            return 0;
    }
}

// Keys are compared exactly, case included, and an unknown key gives 0 just like an empty balance.
int64_t BagMgr::OwnedOfCostKey(std::string_view key) {
    if (key == "r1") {
        return R1();
    }
    if (key == "r2") {
        return R2();
    }
    if (key == "r5") {
        return R5();
    }
    if (key == "r6") {
        return R6();
    }
    if (key == "r14") {
        return R14();
    }
    return 0;
}

bool BagMgr::HasAcceleratorCard() {
    return PropMgr::Instance()->GetPropsCountById(4106) > 0 || PropMgr::Instance()->GetPropsCountById(4107) > 0;
}

bool BagMgr::CheckGiftClaim(int64_t id) {
    const std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropData(id);
    // A missing stack and one that was never received both count as claimable.
    if (!prop || prop->LastReceiveTime() <= 0) {
        return true;
    }
    const DateTime last = Utility::UtcToDateTime(prop->LastReceiveTime(), true);
    const DateTime now = Utility::UtcToDateTime(Utility::GetServerTime(), true);
    // Calendar days are compared, not elapsed hours: a gift taken at 23:59 can be claimed again at
    // 00:00. Both times pass through the same conversion, so their dates are comparable.
    return !(last.Year() == now.Year() && last.Month() == now.Month() && last.Day() == now.Day());
}

// ---- checks

bool BagMgr::CheckResEnough(EType et, int64_t needV, int32_t id) { return BagMgrPort::CheckResEnough(et, needV, id); }

bool BagMgr::CheckResEnough(EType et, int64_t needV, const ShowPopAction& showPopAction) {
    // The literal 0 selects the overload with an item id; the pop-up overload would call itself.
    // Items need their real id, so they should come through the JCItemData form.
    if (CheckResEnough(et, needV, 0)) {
        return true;
    }
    ShowResNotEnoughPop(et, needV, showPopAction);
    return false;
}

bool BagMgr::CheckResEnough(const JCItemData* data) { return BagMgrPort::CheckResEnough(data); }

bool BagMgr::CheckResEnough(const JCItemData* data, const ShowPopAction& showPopAction) {
    if (!data) {
        return true;
    }
    const EType et = data->BigType();
    // These kinds are told apart by id, which the pop-up overload does not take, so they go
    // straight to the plain check and showPopAction is not called.
    if (et == EType::TYPE_ITEM || et == EType::TYPE_TALENT_PROP) {
        return CheckResEnough(et, data->number, data->id);
    }
    return CheckResEnough(et, data->number, showPopAction);
}

bool BagMgr::CheckResEnough(const std::vector<JCItemData>* datas, const ShowPopAction& showPopAction) {
    // No list means no cost, so the check passes; an empty list passes as well.
    if (!datas) {
        return true;
    }
    for (const JCItemData& d : *datas) {
        if (!CheckResEnough(&d)) {
            if (showPopAction) {
                // The data is rebuilt from the whole list, not just the element that failed, so
                // one pop-up can cover several short resources. A short item adds nothing to it,
                // because it has no storage key.
                ShowPop(*ResNotEnoughPopData(*datas), showPopAction);
            }
            return false;
        }
    }
    return true;
}

bool BagMgr::CheckResEnough(const JCBuildingCost* cost) { return CheckResEnough(cost, 1); }

bool BagMgr::CheckResEnough(const JCBuildingCost* cost, int32_t multiple) {
    if (!cost) {
        return true;
    }
    // Saturation matters in the comparisons below: a product that wrapped to a negative number
    // would make a huge cost look affordable.
    const int64_t m = multiple < 0 ? 1 : multiple;
    return R1() >= SatMul(cost->r1, m) && R2() >= SatMul(cost->r2, m) && R5() >= SatMul(cost->r5, m) &&
           R6() >= SatMul(cost->r6, m);
}

// ---- pop-ups

void BagMgr::ShowResNotEnoughPop(EType et, int64_t needV, const ShowPopAction& showPopAction) {
    if (const std::optional<StoreTexts> store = StoreOf(et)) {
        // The last branch can stand for R6 without a test, because StoreOf gives a value for just
        // these four kinds.
        const int64_t max = et == EType::TYPE_R1   ? R1Max()
                            : et == EType::TYPE_R2 ? R2Max()
                            : et == EType::TYPE_R5 ? R5Max()
                                                   : R6Max();
        // When the storage could hold the need, buying more can help. Otherwise the tip about
        // enlarging the storage is shown, unless the caller passed an action. With a maximum of
        // 400 and a need of 500, no action leads to the tip, while an action still leads to the
        // buy pop-up.
        if (max >= needV || showPopAction) {
            Data node(DATA_TYPE::Type_Dictionary);
            // The pop-up receives the shortfall, not the full need: needing 500 with 120 owned
            // stores 380.
            node.set(store->key, SatAdd(needV, -GetResNum(et, 0)));
            ShowPop(node, showPopAction);
        } else {
            ShowBaseResTip(store->model, Localization::GetText(store->title),
                           Localization::GetText(store->desc, max, needV));
        }
        return;
    }
    // Kinds outside this group and the base resources, items among them, end here without a
    // pop-up.
    if (et == EType::TYPE_CHANGE_CREDIT || et == EType::TYPE_CREDIT || et == EType::TYPE_TICKET) {
        JCItemData item;
        item.type = static_cast<int32_t>(et);
        item.id = static_cast<int32_t>(et);
        item.number = needV;
        // The action is captured by copy, so the callback does not depend on the caller's
        // reference staying alive. It reports false whenever it runs.
        Global::ShowPayRec(&item, false, [showPopAction] {
            if (showPopAction) {
                showPopAction(false);
            }
        });
    }
}

std::unique_ptr<Data> BagMgr::ResNotEnoughPopData(const std::vector<JCItemData>& datas) {
    auto node = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    for (const JCItemData& d : datas) {
        const std::optional<StoreTexts> store = StoreOf(d.BigType());
        // Elements that pass are left out, so an empty dictionary means that no base resource is
        // short.
        if (store && !CheckResEnough(&d)) {
            node->set(store->key, SatAdd(d.number, -GetResNum(d.BigType(), 0)));
        }
    }
    return node;
}

void BagMgr::ShowPop(const Data& resNeed, const ShowPopAction& showPopAction) {
    // resNeed reaches the buy pop-up only; the store opens without the missing amounts.
    if (showPopAction) {
        UIPopupBuyResource::Show(resNeed, showPopAction, false);
        return;
    }
    DialogContext context;
    context.tabIndex = 1;
    DialogsPort::Current()->OpenUI("UIStore", &context, true);
}

void BagMgr::ShowBaseResTip(int32_t type, const std::string& title, const std::string& desc) {
    // The source stays empty until SetBuildingIconSource is called, and calling an empty
    // std::function throws, so it is tested first.
    const auto icon = buildingIcons_ ? buildingIcons_(type) : std::nullopt;
    if (!icon) {
        return;
    }
    CommonTextDialogData data(title, desc);
    data.Icon = icon->first;
    data.IconRoot = icon->second;
    DialogContext context;
    context.customContex = data;
    DialogsPort::Current()->OpenUI("UICommonTextDialog", &context, false);
}

// ---- local adjustments

void BagMgr::Adjust(const JCBuildingCost* cost, int64_t multiple, int64_t sign) {
    if (!cost) {
        return;
    }
    // A zero or negative amount is skipped, so that resource's setter is not called at all. For
    // amount 50, multiple 3, sign -1 and 200 owned, the change is -150 and 50 is written.
    const auto step = [&](int64_t amount, int64_t owned, auto set) {
        if (amount > 0) {
            (this->*set)(SatAdd(owned, SatMul(SatMul(amount, multiple), sign)));
        }
    };
    step(cost->r1, R1(), &BagMgr::SetR1);
    step(cost->r2, R2(), &BagMgr::SetR2);
    step(cost->r5, R5(), &BagMgr::SetR5);
    step(cost->r6, R6(), &BagMgr::SetR6);
}

void BagMgr::AddByCost(const JCBuildingCost* cost, int32_t multiple) { Adjust(cost, multiple, 1); }

void BagMgr::ConsumeCost(const JCBuildingCost* cost, int32_t multiple) { Adjust(cost, multiple, -1); }

void BagMgr::AdjustGoods(const JCItemData* item, int64_t sign) {
    if (!item) {
        return;
    }
    // One signed change serves both adding and consuming: a number of 20 becomes 20 or -20.
    const int64_t delta = SatMul(item->number, sign);
    switch (item->BigType()) {
        case EType::TYPE_R1:
            SetR1(SatAdd(R1(), delta));
            break;
        case EType::TYPE_R2:
            SetR2(SatAdd(R2(), delta));
            break;
        case EType::TYPE_R5:
            SetR5(SatAdd(R5(), delta));
            break;
        case EType::TYPE_R6:
            SetR6(SatAdd(R6(), delta));
            break;
        case EType::TYPE_CHANGE_CREDIT:
            // Each credit kind changes its own balance; a consumption of one is never taken from
            // the other.
            SetCredits2(SatAdd(Credits2(), delta));
            break;
        case EType::TYPE_CREDIT:
            SetCredits(SatAdd(Credits(), delta));
            break;
        // Items and the remaining kinds change nothing here, so their counts do not move with
        // AddGoods or ConsumeGoods.
        default:
            break;
    }
}

void BagMgr::AddGoods(const JCItemData* item) { AdjustGoods(item, 1); }

void BagMgr::ConsumeGoods(const JCItemData* item) { AdjustGoods(item, -1); }

// ---- awards and consumptions

std::shared_ptr<AwardConsumeHandler::AppendAward> AwardConsumeHandler::AddAward(const JCItemData& award) {
    auto applied = std::make_shared<AppendAward>();
    // The returned record holds its own clone, so it stays usable after the caller's award is
    // gone.
    applied->award = std::make_shared<JCItemData>(award.DeepClone());
    // The count must be read before AddGoods. With 100 R1 and an award of 20, OldVal1 is 100 while
    // the wallet moves to 120.
    applied->OldVal1 = BagMgr::Instance()->GetGoodsCount(award.type, award.id);
    BagMgr::Instance()->AddGoods(&award);
    return applied;
}

std::vector<std::shared_ptr<AwardConsumeHandler::AppendAward>> AwardConsumeHandler::AddAward(
    const std::vector<JCItemData>& awards, bool needNotifyDataChange) {
    (void)needNotifyDataChange;
    std::vector<std::shared_ptr<AppendAward>> applied;
    applied.reserve(awards.size());
    // Awards are applied in list order, so a later one of the same kind sees the earlier one. R1
    // awards of 20 and 30 on 100 record 100 and then 120.
    for (const JCItemData& a : awards) {
        applied.push_back(AddAward(a));
    }
    return applied;
}

bool AwardConsumeHandler::CheckCanConsume(const JCItemData& con, bool showTips) {
    (void)showTips;
    // A kind that GetGoodsCount does not know counts as 0, so it passes only when the number is 0
    // or less.
    return BagMgr::Instance()->GetGoodsCount(con.type, con.id) >= con.number;
}

bool AwardConsumeHandler::CheckCanConsume(const std::vector<JCItemData>* cons, bool showTips) {
    if (!cons) {
        return true;
    }
    // Stops at the first record that fails; an empty list passes.
    return std::all_of(cons->begin(), cons->end(), [&](const JCItemData& c) { return CheckCanConsume(c, showTips); });
}

void AwardConsumeHandler::Consume(const JCItemData* con) {
    if (con) {
        BagMgr::Instance()->ConsumeGoods(con);
    }
}

// Nothing is checked before the amounts are taken. A caller that must not overdraw the wallet asks
// CheckCanConsume first.
void AwardConsumeHandler::Consume(const std::vector<JCItemData>* cons) {
    if (cons) {
        for (const JCItemData& c : *cons) {
            Consume(&c);
        }
    }
}

}  // namespace wendle

// The new standard pool's recruitment page: the free and sale blocks with the free countdown, the draw-item or
// currency prices and draws, today's count, the guarantee counter and the exchange reward.
#include "heroes/ui/recruit/UIHeroLotNormal.h"

#include <algorithm>
#include <string>

#include "activities/LotteryMgr.h"
#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "heroes/ui/recruit/HeroLotRules.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// The block names double as path prefixes: Bindings joins them with a child name, so "goFree"
// becomes "goFree/btnFree". A rename here therefore has to match the layout's node names.
constexpr const char* kFreeBlock = "goFree";  ///< the draw blocks
constexpr const char* kSingleBlock = "goSingle";
constexpr const char* kSaleBlock = "goSale";
constexpr const char* kFiveBlock = "goFive";

/// The free block's next-free label, and the sale block's next-sale label.
std::string NextFree() { return std::string(kFreeBlock) + "/txtNextFree"; }
// Bindings and LayoutHints both take the path from this helper, so the hint and the bound label
// cannot drift apart.
std::string NextSale() { return std::string(kSaleBlock) + "/txtNextSale"; }

using widget_show::SetShown;
using widget_show::SetText;
using Type = LotteryMgr::ELotteryType;

// One and Five are the rows paid with currency, OneP and FiveP the same draws paid with the draw
// item. FreeSale is a single row behind both the free and the sale block, so those two draws share
// one id and one count of today.
constexpr int32_t kOne = static_cast<int32_t>(Type::NewNormal_One);
constexpr int32_t kFive = static_cast<int32_t>(Type::NewNormal_Five);
constexpr int32_t kOneP = static_cast<int32_t>(Type::NewNormal_OneP);
constexpr int32_t kFiveP = static_cast<int32_t>(Type::NewNormal_FiveP);
constexpr int32_t kFreeSale = static_cast<int32_t>(Type::NewNormal_FreeSale);
constexpr const char* kPage = "UIHeroLotNormal";
constexpr const char* kInfoDialog = "UIHeroLotInfo";
constexpr size_t kCurrencyPicture = 0;   // the link's picture of a currency payment
constexpr size_t kDrawItemPicture = 1;   // the link's picture of a payment with the draw item
constexpr float kDrawItemScale = 1.75f;  // the draw item's picture is drawn smaller than the currency's

// RefreshPrice and DrawWithItemOrCurrency both ask this about the draw item's cost, which keeps
// the shown price in step with what a click spends.
bool Owns(const JCItemData& cost) { return BagMgr::Instance()->CheckResEnough(&cost); }

/// The draw count of the row's guarantee group still to go, never below 0.
int32_t GuaranteeLeft(const JCLotteryData& row) {
    // Without a record nothing has been drawn yet and the full number of steps is left. With 10
    // steps, 7 drawn leaves 3, and 12 drawn gives 0 instead of -2.
    const std::shared_ptr<CJsonVar> drawn = LotteryMgr::Instance()->GetDrawVar(row.group);
    return drawn ? std::max(0, row.guaranteeSteps - drawn->value) : row.guaranteeSteps;
}

}  // namespace

// The page's widgets, each named once: the free block, the single block with its price picture, the sale block with
// its countdown, the five-draw block with its price picture, today's count, the guarantee, the exchange reward's bar,
// count and item, and the pool information's button.
const BindTable<UIHeroLotNormal>& UIHeroLotNormal::Bindings() {
    // Built on the first call and shared by every page object; the rows hold member pointers, not
    // addresses of one page's widgets.
    static const BindTable<UIHeroLotNormal> table = [] {
        using U = UIHeroLotNormal;
        using K = eng::WidgetKind;
        // std::string copies, because two C strings cannot be joined with + to form the paths
        // below.
        const std::string free = kFreeBlock;
        const std::string single = kSingleBlock;
        const std::string sale = kSaleBlock;
        const std::string five = kFiveBlock;
        return BindTable<U>{
            Bind::Object(free, &U::goFree),
            Bind::Button(free + "/btnFree", &U::btnFree, &U::OnClickFree),
            Bind::Text(free + "/txtFreeConfine", &U::txtFreeConfine),
            Bind::Text(NextFree(), &U::txtNextFree),
            Bind::OnClick(single + "/btnSingle", &U::OnClickSingle),
            Bind::Text(single + "/txtSinglePrice", &U::txtSinglePrice),
            Bind::Text(single + "/txtSingleConfine", &U::txtSingleConfine),
            Bind::Image(single + "/imgGemSingle", &U::imgGemSingle),
            Bind::Object(sale, &U::goSale),
            Bind::OnClick(sale + "/btnSale", &U::OnClickSale),
            Bind::Text(sale + "/txtSalePriceORI", &U::txtSalePriceORI),
            Bind::Text(sale + "/txtSalePrice", &U::txtSalePrice),
            Bind::Text(sale + "/txtSaleConfine", &U::txtSaleConfine),
            Bind::Text(NextSale(), &U::txtNextSale),
            Bind::OnClick(five + "/btnFive", &U::OnClickFive),
            Bind::Text(five + "/txtFivePrice", &U::txtFivePrice),
            Bind::Text(five + "/txtFiveConfine", &U::txtFiveConfine),
            Bind::Image(five + "/imgGemFive", &U::imgGemFive),
            Bind::Text("txtLotTimes", &U::txtLotTimes),
            Bind::Text("txtRTMust", &U::txtRTMust),
            Bind::Widget(eng::WidgetRow{"sliderAwd", K::Slider, {}}, &U::sliderAwd),
            Bind::Text("txtLotCnt", &U::txtLotCnt),
            Bind::Part("uiPropItem", &U::uiPropItem),
            Bind::OnClick("btnInfo", &U::OnClickInfo),
        };
    }();
    return table;
}

// How the widgets are laid out: the single and five-draw blocks' own nodes.
const LayoutHintTable& UIHeroLotNormal::LayoutHints() {
    // The two block nodes have no row of their own in Bindings, which binds only children of the
    // single and five-draw blocks, so they are declared here as plain objects.
    static const LayoutHintTable hints{
        HintFor(NextFree()),
        eng::WidgetRow{kSingleBlock, eng::WidgetKind::Go, {}},
        HintFor(NextSale()),
        eng::WidgetRow{kFiveBlock, eng::WidgetKind::Go, {}},
    };
    return hints;
}

void UIHeroLotNormal::RegisterClass() {
    RegisterBoundWithHints<UIHeroLotNormal, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

// The two limit labels are hidden once, here; none of the refreshes shows them again.
void UIHeroLotNormal::Awake() {
    UIAttach::Awake();
    SetShown(txtSingleConfine, false);
    SetShown(txtFiveConfine, false);
}

void UIHeroLotNormal::OnEnable() {
    UIAttach::OnEnable();
    RefreshContent();
    // The handler is registered under this page's address and captures a bare pointer to it. Each
    // registration must therefore be undone, which OnDisable does on hiding and Dispose does again
    // before the page goes away.
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess& e) {
            OnBuyAwdProp(e.data, e.buyShopID);
        });
}

void UIHeroLotNormal::OnDisable() {
    UIAttach::OnDisable();
    CEventManager::UnregEventHandler(this);
}

// The timer's callback also holds a bare pointer to the page, and OnDisable leaves it running, so
// it has to be stopped here before the base class takes the page down.
void UIHeroLotNormal::Dispose(bool disposing) {
    StopFreeTimer();
    CEventManager::UnregEventHandler(this);
    UIAttach::Dispose(disposing);
}

// Run on every showing and handed to the reply handler after a draw. The four parts don't depend
// on each other's results, so each may return early on a missing row without holding up the rest.
void UIHeroLotNormal::RefreshContent() {
    RefreshFreeSale();
    RefreshSingle();
    RefreshFive();
    RefreshOther();
}

// Chooses between the free and the sale block from the two used-up counts, then starts the
// countdown if the free block has to wait. RefreshFreeTime calls it again when the countdown ends.
// A missing row leaves both blocks as they were.
void UIHeroLotNormal::RefreshFreeSale() {
    const JCLotteryData* row = hero_lot::Row(kFreeSale, kPage);
    if (!row) {
        return;
    }
    LotteryMgr& lottery = *LotteryMgr::Instance();
    const std::shared_ptr<CJsonVar> sales = lottery.GetFreeConfig(kFreeSale);  // "lot_quota_": the paid sale draws
    const std::shared_ptr<CJsonVar> frees = lottery.GetSaleConfig(kFreeSale);  // "lotdis_quota_": the free draws
    // Kept in the page because RefreshFreeTime needs the refill time on later ticks, when the row
    // is no longer at hand.
    _freeCD = row->DiscountCD();
    _freeCountMax = row->DiscountCount();
    _saleCountMax = row->LimitCount();
    // A missing record counts as nothing used, so a player without any draws gets the free block
    // with its button enabled.
    const bool freeUsedUp = frees && frees->value >= _freeCountMax;
    const bool saleUsedUp = sales && sales->value >= row->LimitCount();
    // The sale block shows only between the two limits: free draws gone, sale draws left. With 1
    // free and 2 sale draws allowed, 1 free and 1 sale used shows the sale; after the second sale
    // the free block returns, now with a disabled button and the countdown.
    const bool freeShows = !freeUsedUp || saleUsedUp;
    SetShown(goFree, freeShows);
    SetShown(goSale, !freeShows);
    SetShown(txtFreeConfine, false);
    // Any earlier countdown ends before the state is rebuilt. Otherwise each refresh would add a
    // timer, and one could go on ticking while the sale block shows.
    StopFreeTimer();
    if (freeShows) {
        if (btnFree) {
            // With the free draws used up the block is visible only as a waiting display, so its
            // button must not react.
            btnFree->SetInteractable(!freeUsedUp);
        }
        SetShown(txtNextFree, freeUsedUp);
        if (freeUsedUp) {
            // freeUsedUp is true only when the record exists, so frees needs no null check here.
            _lastFreeTime = frees->last_time;
            // This guard also keeps the two methods from calling each other without end:
            // RefreshFreeTime comes back here once less than one second remains, and with no time
            // left no new countdown begins.
            if (_freeCD + _lastFreeTime - Utility::GetServerTime() > 0) {
                // Fills the label right away, before the timer is started, so no old text stays
                // visible.
                RefreshFreeTime();
                _freeTimer = GameTimer::StartTimer(0, 0.5f, false, true, "RefreshFreeTime",
                                                   [this](GameTimer&) { RefreshFreeTime(); });
            }
        }
    } else {
        SetShown(txtSaleConfine, false);
        SetShown(txtNextSale, false);
        // The original price is shown as the text kept in the row's extra data; without extra data
        // the label is emptied.
        SetText(txtSalePriceORI, row->extraData ? row->extraData->heroid : std::string());
        SetText(txtSalePrice, std::to_string(row->Price()));
    }
}

// Works the remaining time out afresh from the server time on each tick instead of counting down,
// so late or skipped ticks cause no drift. With a refill of 3600 seconds and a last draw 600
// seconds ago, 3000 remain.
void UIHeroLotNormal::RefreshFreeTime() {
    const int64_t remaining = _freeCD + _lastFreeTime - Utility::GetServerTime();
    if (remaining < 1) {
        // Stopped from inside its own tick; the refresh that follows then decides anew which block
        // shows.
        StopFreeTimer();
        RefreshFreeSale();
        return;
    }
    SetText(txtNextFree, Utility::ToDHM(static_cast<int32_t>(remaining)));
}

void UIHeroLotNormal::RefreshSingle() { RefreshPrice(kOneP, kOne, txtSinglePrice, imgGemSingle); }

void UIHeroLotNormal::RefreshFive() { RefreshPrice(kFiveP, kFive, txtFivePrice, imgGemFive); }

// Shared by the single and the five-draw block. The draw item is tried first, in the same order as
// in DrawWithItemOrCurrency. If the item row can't be used and the currency row is missing, both
// price and picture stay unchanged.
void UIHeroLotNormal::RefreshPrice(int32_t itemRow, int32_t currencyRow, eng::Text* price, eng::Image* gem) {
    const JCLotteryData* byItem = hero_lot::Row(itemRow, kPage);
    size_t picture = kCurrencyPicture;
    // Set for currency as well, so that a picture enlarged for the draw item returns to normal
    // size once the items run out.
    float scale = 1.0f;
    if (byItem && Owns(byItem->cost)) {
        SetText(price, std::to_string(byItem->cost.number));
        picture = kDrawItemPicture;
        scale = kDrawItemScale;
    } else if (const JCLotteryData* byCurrency = hero_lot::Row(currencyRow, kPage)) {
        SetText(price, std::to_string(byCurrency->Price()));
    } else {
        return;
    }
    const UILink* link = GameObject().GetComponent<UILink>();
    // The price is already written at this point, so a missing picture costs only the icon. The
    // draw item's picture has index 1 and needs at least two sprites in the link.
    if (!gem || !link || link->sprites.size() <= picture) {
        return;
    }
    gem->SetSprite(link->sprites[picture]);
    gem->GameObject().transform().SetLocalScale({scale, scale, 1.0f});
}

void UIHeroLotNormal::RefreshOther() {
    LotteryMgr& lottery = *LotteryMgr::Instance();
    // Counts heroes, not clicks: a five-draw weighs 5. One free or sale draw, two single draws and
    // one five-draw make 1 + 2 + 5 = 8.
    const int32_t today = lottery.GetTodayCountFromType(kFreeSale) + lottery.GetTodayCountFromType(kOne) +
                          lottery.GetTodayCountFromType(kOneP) + 5 * lottery.GetTodayCountFromType(kFive) +
                          5 * lottery.GetTodayCountFromType(kFiveP);
    SetText(txtLotTimes, Localization::GetText("new_lottery_20", today));
    if (const JCLotteryData* one = hero_lot::Row(kOne, kPage)) {
        SetText(txtRTMust, Localization::GetText("new_lottery_10", GuaranteeLeft(*one)) + " " +
                               Localization::GetText("new_lottery_11"));
    }
    const JCShopData* award = AwardRow();
    // Without the reward row there is no target to measure against; the count and the guarantee
    // above are already up to date.
    if (!award) {
        return;
    }
    const int64_t need = award->cost.number;
    if (!award->rewards.empty() && uiPropItem) {
        // The icon gets a copy, not the shared shop row's own entry.
        JCItemData first = award->rewards.front();
        uiPropItem->Show(first);
        // The icon may call back after the page is gone. The reference turns null when the page no
        // longer exists, and disposed() covers one that still exists but is already closed down.
        uiPropItem->SetCallback([page = eng::Ref<UIHeroLotNormal>(this)](const std::shared_ptr<ItemIconData>& d) {
            if (UIHeroLotNormal* p = page.get(); p && !p->disposed()) {
                p->OnClickAwdProp(d);
            }
        });
    }
    const int64_t have = lottery.GetNewNormalLotCnt();
    if (sliderAwd) {
        // Full at or beyond the target, which also settles a target of 0 and keeps it out of the
        // division. 30 of 50 gives 0.6, and 60 of 50 stays at 1.
        sliderAwd->SetValue(have >= need ? 1.0f
                            : need < 1   ? 0.0f
                                         : static_cast<float>(have) / static_cast<float>(need));
    }
    // Unlike the bar, the text is not capped: it can read "60/50".
    SetText(txtLotCnt, std::to_string(have) + "/" + std::to_string(need));
}

// Asks for no payment and only needs the row to exist. A used-up free draw is held back by the
// disabled button, not by a check here.
void UIHeroLotNormal::OnClickFree() {
    if (hero_lot::Row(kFreeSale, kPage)) {
        Draw(kFreeSale, true);
    }
}

// Sends the same id as the free draw; what differs is the check of the cost beforehand.
void UIHeroLotNormal::OnClickSale() {
    const JCLotteryData* row = hero_lot::Row(kFreeSale, kPage);
    if (!row) {
        return;
    }
    if (Owns(row->cost)) {
        Draw(kFreeSale, true);
    } else {
        ShowPayRec(row->cost, &UIHeroLotNormal::OnClickSale);
    }
}

void UIHeroLotNormal::OnClickSingle() { DrawWithItemOrCurrency(kOneP, kOne, &UIHeroLotNormal::OnClickSingle); }

void UIHeroLotNormal::OnClickFive() { DrawWithItemOrCurrency(kFiveP, kFive, &UIHeroLotNormal::OnClickFive); }

// Each path ends in exactly one of a draw or a purchase offer. The offer is for the currency cost,
// never for the draw item, and `again` starts the whole choice over, so an item gained in the
// meantime is spent first.
void UIHeroLotNormal::DrawWithItemOrCurrency(int32_t itemRow, int32_t currencyRow, void (UIHeroLotNormal::*again)()) {
    if (const JCLotteryData* byItem = hero_lot::Row(itemRow, kPage); byItem && Owns(byItem->cost)) {
        Draw(itemRow, false);
        return;
    }
    const JCLotteryData* byCurrency = hero_lot::Row(currencyRow, kPage);
    if (!byCurrency) {
        return;
    }
    if (Owns(byCurrency->cost)) {
        Draw(currencyRow, true);
    } else {
        ShowPayRec(byCurrency->cost, again);
    }
}

void UIHeroLotNormal::ShowPayRec(const JCItemData& cost, void (UIHeroLotNormal::*again)()) {
    // The offer can outlast the page, hence the reference instead of a bare pointer. cost is
    // passed by address and not captured; the repeated click looks its row up again.
    Global::ShowPayRec(&cost, false, [page = eng::Ref<UIHeroLotNormal>(this), again] {
        if (UIHeroLotNormal* p = page.get(); p && !p->disposed()) {
            (p->*again)();
        }
    });
}

void UIHeroLotNormal::OnClickInfo() {
    DialogContext ctx;
    ctx.funcID = kInfoFuncID;
    DialogsPort::Current()->OpenUI(kInfoDialog, &ctx, false);
}

void UIHeroLotNormal::OnClickAwdProp(const std::shared_ptr<ItemIconData>& data) {
    (void)data;
    // Reads the row kept by AwardRow without a new lookup, because RefreshOther had to find it
    // before it could attach this click.
    const JCShopData* award = _awdShopData.get();
    if (!award) {
        return;
    }
    // Reaching the target exactly is enough to exchange. Below it, the click only explains the
    // item.
    if (LotteryMgr::Instance()->GetNewNormalLotCnt() < award->cost.number) {
        if (uiPropItem) {
            uiPropItem->ShowDesc();
        }
        return;
    }
    StoreMgr::Instance()->ReqShopPurchase(award->id, EStoreBuyType::Unknown, 1);
}

void UIHeroLotNormal::OnBuyAwdProp(const std::shared_ptr<MsgRspShopPurchase_Data>& data, int32_t buyShopID) {
    // The event reports shop purchases in general, so those with another id are ignored, as is
    // everything before the reward row is known.
    if (!_awdShopData || _awdShopData->id != buyShopID) {
        return;
    }
    // A reply without data still opens the popup, with an empty reward list.
    UIPopupReward::Show(data ? data->rewards : std::vector<JCItemData>{}, {}, EUIPopupRewardBgType::Gold,
                        EUIPopupRewardType::None, 0, nullptr);
    LotteryMgr::Instance()->UpdateRedData();
    RefreshOther();
}

void UIHeroLotNormal::OnLotteryCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    hero_lot::HandleDrawReply(
        msg, [this] { RefreshContent(); }, 0, this);
}

// The reply comes back later, possibly after the page has been closed. The callback therefore
// checks for a vanished and for a disposed page before it touches any widget.
void UIHeroLotNormal::Draw(int32_t id, bool report) {
    hero_lot::RequestDraw(
        id,
        [page = eng::Ref<UIHeroLotNormal>(this)](const std::shared_ptr<CSTcpMsg>& msg) {
            if (UIHeroLotNormal* p = page.get(); p && !p->disposed()) {
                p->OnLotteryCallback(msg);
            }
        },
        report);
}

// Looks the row up until it is found and keeps it from then on. A failed lookup is repeated on the
// next call, but logged only once, since RefreshOther runs on each refresh. The returned pointer
// lives as long as _awdShopData holds the row.
const JCShopData* UIHeroLotNormal::AwardRow() {
    if (!_awdShopData) {
        _awdShopData = StoreMgr::Instance()->GetOnlyLocalShopDataByGroup(kAwardShopGroup);
        if (!_awdShopData && !_awardRowMissing) {
            _awardRowMissing = true;
            DebugLogger::LogError(std::string(kPage) + ": no shop row of group " + std::to_string(kAwardShopGroup) +
                                  "; the exchange reward stays idle");
        }
    }
    return _awdShopData.get();
}

// May be called with no timer running. Clearing the reference matters as much as stopping, because
// FreeTimerRunning judges by it alone.
void UIHeroLotNormal::StopFreeTimer() {
    if (GameTimer* t = _freeTimer.get()) {
        t->Stop();
    }
    _freeTimer = nullptr;
}

}  // namespace wendle

// One card of the base store's goods page: its texts, price and cooldown line, its building state, its faces and
// its clicks.
#include "player/ui/UIStoreBuyItem.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "config/legacy/Data.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIStoreBuyItem;
using widget_show::SetShown;
using widget_show::SetText;

// Ties each layout field name to the member that receives it. The strings are matched as text, so
// renaming a member here leaves the layout name as it was, and a new widget member stays unbound
// until it gets an entry.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIStoreBuyItem",
                      {MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDescribe>("_txtDescribe", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgIconBg>("_imgIconBg", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtCredit>("_txtCredit", "Text"),
                       MemberObjectRef<&T::_goCredits>("_goCredits"), MemberObjectRef<&T::_goMetalOil>("_goMetalOil"),
                       MemberComponentRef<eng::Text, &T::_txtMetal>("_txtMetal", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtOil>("_txtOil", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnTip>("_btnTip", "Button"),
                       MemberObjectRef<&T::_goBuildingTimeAndNum>("_goBuildingTimeAndNum"),
                       MemberComponentRef<eng::Text, &T::_buildingTime>("_buildingTime", "Text"),
                       MemberComponentRef<eng::Text, &T::_buildingNum>("_buildingNum", "Text"),
                       MemberComponentRef<eng::Image, &T::_buildingLock>("_buildingLock", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtTips>("_txtTips", "Text")});
    // The card takes its object's own button when it wakes.
    eng::DeclareCarriedWidgets("UIStoreBuyItem", {"Button"});
}

// Its value is never read. The initialiser is what matters: it hands `RegisterFields` to the type
// table during static initialisation, before `main` uses any layout.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// White is the normal text colour, and red marks a credit price the player cannot pay.
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kRed{1, 0, 0, 1};

/// An `int` formatter's argument: the value saturated to the 32-bit range.
int32_t Saturate(int64_t v) {
    // Clamping has to come before the cast, since narrowing first would wrap. 3,000,000,000
    // becomes 2,147,483,647 here instead of a negative number.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void SetColor(eng::Text* t, const eng::Color& c) {
    if (t) {
        t->SetColor(c);
    }
}

/// The row's gap time when it has the 4-entry quota rule of a purchase cooldown, else 0.
int32_t GapTime(const JCShopData* local) { return local && local->quota_rule.size() == 4 ? local->QuotaGapTime() : 0; }

void Tip(std::string_view key) { DialogsPort::Current()->ShowTips(Localization::GetText(key)); }

void Buy(int32_t goodsId) { StoreMgr::Instance()->ReqShopPurchase(goodsId, EStoreBuyType::BaseStore, 1); }

}  // namespace

// Fetches the optional grey-out and wires both buttons. The card's own button is emptied first, so
// that `OnClick` is its one listener; the tip button only gains one. `SetGray` does nothing until
// this has run.
void UIStoreBuyItem::Awake() {
    _gray = eng::Ref<GrayGraphics>(GameObject().GetComponent<GrayGraphics>());
    if (eng::Button* own = GameObject().GetComponent<eng::Button>()) {
        own->onClick.RemoveAllListeners();
        own->onClick.AddListener(eng::Delegate<void()>(this, &UIStoreBuyItem::OnClick));
    }
    if (eng::Button* tip = _btnTip.get()) {
        tip->onClick.AddListener(eng::Delegate<void()>(this, &UIStoreBuyItem::OnTipClick));
    }
}

void UIStoreBuyItem::OnDisable() {
    // A page fill deactivates spare cards; a turn cut short must not leave one askew or locked.
    flip_.Abort(transform());
}

// Sameness is judged by pointer, not by content: a goods object changed in place is not redrawn,
// while a new object with the same id is. The building is dropped before that test, so it goes
// even when `data` is null or already shown.
void UIStoreBuyItem::Initialize(const std::shared_ptr<JCShopData>& data) {
    _buildingData.reset();
    if (!data || data == _serverData) {
        return;
    }
    // Must precede `UpdateChildUI`, whose last step picks the visible widgets from this flag.
    _isFlipped = false;
    UpdateChildUI(data);
}

// Order matters: the fill reads `_serverData` and `_localData`, and the visibility step reads
// `_itemType`. The face is left as it is, so a direct caller refreshes a turned card without
// turning it back.
void UIStoreBuyItem::UpdateChildUI(const std::shared_ptr<JCShopData>& data) {
    _serverData = data;
    _localData = data ? StoreMgr::Instance()->GetLocalShopDataById(data->id) : nullptr;
    _itemType = data ? static_cast<EStoreItemType>(data->group) : EStoreItemType::None;
    UpdateChildUIData();
    UpdateChildUIVisible();
}

// Goods are cleared first because `OnClick` tests `_serverData` before `_buildingData`; a leftover
// goods object would take the clicks of a building card. It also lets the same goods object be
// filled in again later.
void UIStoreBuyItem::Initialize(const std::shared_ptr<BuildingData>& bdata, EStoreItemType itype) {
    _serverData.reset();
    _localData.reset();
    if (!bdata) {
        return;
    }
    // The same building keeps its face, name, icon and build time. Only the count, lock, costs and
    // grey-out are worked out again, and `itype` is not looked at.
    if (bdata == _buildingData) {
        RefreshBuildingState();
        return;
    }
    _itemType = itype;
    _isFlipped = false;
    _buildingData = bdata;
    RefreshByBuilding();
    UpdateChildUIVisible();
}

// Combines two sources: the local row gives the text keys, icon and cooldown rule, while the
// supplied goods give the id, group, price and the numbers in a resource description.
void UIStoreBuyItem::UpdateChildUIData() {
    if (!_serverData) {
        return;
    }
    const JCShopData& goods = *_serverData;
    const JCShopData* local = _localData.get();
    GameObject().SetName(std::to_string(goods.id));

    // A goods id without a local row shows empty texts and no picture: every text and the picture come from it.
    std::string title;
    std::string describe;
    const int32_t group = goods.group;
    // Both VIP texts depend on the config found for the first reward's level. Without a local row,
    // a reward or that config, title and description stay empty.
    if (group == static_cast<int32_t>(EStoreItemType::EVIP)) {
        if (local && !local->rewards.empty()) {
            if (const std::optional<JCVip> vip = VipMgr::Instance()->GetVipConfig(local->rewards[0].lev)) {
                // These are integer divisions, so remainders are dropped: 90000 / 86400 shows 1.
                title = Localization::GetText(local->Title(), vip->vip / 86400, vip->value);
                describe = Localization::GetText(local->Describe(), vip->r1, vip->r2, vip->instant / 60, vip->st);
            }
        }
    } else {
        if (group == static_cast<int32_t>(EStoreItemType::EResource)) {
            if (local && !local->rewards.empty()) {
                JCItemData first = local->rewards[0];
                title = Localization::GetText(local->Title(), first.number, first.Name());
            }
        } else if (local) {
            title = Localization::GetText(local->Title());
        }
        if (group == static_cast<int32_t>(EStoreItemType::EBase)) {
            if (local && !local->rewards.empty()) {
                describe = Localization::GetText(local->Describe());
                PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
                int64_t n = 0;
                // Picks the player's running total for the kind of the first reward. An expansion
                // value of 3 gives n = 30; other kinds leave n at 0, and then no total line is
                // added.
                switch (local->rewards[0].BigType()) {
                    case EType::TYPE_COMPRESS:
                        n = player.ResCompress();
                        break;
                    case EType::TYPE_EXPANSION:
                        n = static_cast<int64_t>(player.BaseExpansion()) * 10;
                        break;
                    default:
                        break;
                }
                if (n > 0) {
                    describe += "\n" + Localization::GetText("total_increase_label", n);
                }
            }
        } else if (group == static_cast<int32_t>(EStoreItemType::EResource)) {
            // Needs both sides: the key comes from the local row, the amount and name from the
            // supplied goods. The title above takes its amount from the local row instead.
            if (local && !goods.rewards.empty()) {
                JCItemData first = goods.rewards[0];
                describe = Localization::GetText(local->Describe(), first.i64Number, first.Name());
            }
        } else if (local) {
            describe = Localization::GetText(local->Describe());
        }
    }
    // Written even when empty, so that a reused card does not keep the texts of what it showed
    // before.
    SetText(_txtTitle.get(), title);
    SetText(_txtDescribe.get(), describe);

    if (eng::Image* icon = _imgIcon.get()) {
        if (local) {
            ImageRefHelperExt::SetSpriteDynamic(icon, local->Icon().value_or(std::string()), kIconFolder);
        }
        // `RefreshByBuilding` shrinks this same image to 0.7, so a card that turns from building
        // to goods needs its full size back.
        icon->transform().SetLocalScale({1, 1, 1});
    }

    // Cleared first, because goods without a cooldown skip the block below and would otherwise
    // keep the previous line.
    SetText(_txtTips.get(), {});
    if (const int32_t gap = GapTime(local); gap > 0) {
        std::string line = Localization::GetText("cooldown") + Utility::ToDHM(gap);
        if (const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(goods.id)) {
            // Time left is the gap plus the last purchase time minus server time. With a gap of
            // 3600, a last time of 1000 and a server time of 2200, 2400 remain and the countdown
            // text is used; at 0 or below the plain cooldown line stays.
            const int64_t left = gap + var->last_time - Utility::GetServerTime();
            if (left >= 1) {
                line = Localization::GetText("cooldown_coundown") + Utility::ToDayHourMin(Saturate(left));
            }
        }
        SetText(_txtTips.get(), line);
    }

    const int32_t price = goods.cost.AnyCredit();
    // Depends on the price alone. Goods the player cannot afford get a red price but are not
    // greyed, and a click on them offers credits.
    _canBuy = price > 0;
    if (price < 1) {
        SetText(_txtCredit.get(), Localization::GetText("str_prob_soldout"));
        SetColor(_txtCredit.get(), kWhite);
    } else {
        SetText(_txtCredit.get(), std::to_string(price));
        SetColor(_txtCredit.get(), BagMgrPort::Current()->CheckResEnough(&goods.cost) ? kWhite : kRed);
    }
    SetGray(!_canBuy);
}

// Fills everything a building card shows, ending with the changeable part. `_buildingData` must be
// set, as it is dereferenced unchecked.
void UIStoreBuyItem::RefreshByBuilding() {
    BuildingData& b = *_buildingData;
    _canBuy = b.CanBuild();
    GameObject().SetName(std::to_string(b.TypeID()));
    SetText(_txtTitle.get(), b.Name());
    SetText(_txtDescribe.get(), b.Des());
    if (eng::Image* icon = _imgIcon.get()) {
        ImageRefHelperExt::SetSpriteDynamic(icon, b.Icon(), std::string(BuildingData::RootPath));
        icon->transform().SetLocalScale({0.7f, 0.7f, 0.7f});
    }
    SetText(_buildingTime.get(), Utility::ToSampleDayHourMin(BuildSeconds()));
    RefreshBuildingState();
    SetGray(!_canBuy);
}

// Recomputes what may change while the same building stays on the card. It also needs
// `_buildingData` to be set.
void UIStoreBuyItem::RefreshBuildingState() {
    BuildingData& b = *_buildingData;
    _canBuy = b.CanBuild();
    const int32_t max = b.MaxBuildingCount();
    // A count of 2 with a maximum of 5 shows "2/5". A maximum below 1 shows no number, and the
    // lock appears instead.
    SetText(_buildingNum.get(),
            max < 1 ? std::string() : std::to_string(b.BuildingCount()) + "/" + std::to_string(max));
    SetShown(_buildingLock.get(), max < 1);
    const int64_t metal = BuildingData::BuffTotalResReduce(b.GetCostByLvType(1, static_cast<int32_t>(EType::TYPE_R1)));
    const int64_t oil = BuildingData::BuffTotalResReduce(b.GetCostByLvType(1, static_cast<int32_t>(EType::TYPE_R2)));
    Global::SetTextContent(_txtMetal.get(), EType::TYPE_R1, metal, _canBuy, "N0");
    Global::SetTextContent(_txtOil.get(), EType::TYPE_R2, oil, _canBuy, "N0");
    // Has to follow the two cost calls, so that white replaces whatever colour they left on a
    // building that cannot be built.
    if (!_canBuy) {
        SetColor(_txtMetal.get(), kWhite);
        SetColor(_txtOil.get(), kWhite);
    }
    SetGray(!_canBuy);
}

// Derives visibility from `_isFlipped` and `_itemType` only. The title stays on both faces, the
// description belongs to the back and the rest to the front. A type in neither mask leaves the
// cost and time objects as they were.
void UIStoreBuyItem::UpdateChildUIVisible() {
    const bool front = !_isFlipped;
    SetShown(_txtTitle.get(), true);
    SetShown(_txtDescribe.get(), _isFlipped);
    SetShown(_imgIconBg.get(), front);
    SetShown(_imgIcon.get(), front);
    SetShown(_btnTip.get(), front);
    if (IsGoods(_itemType)) {
        SetShown(_goCredits.get(), front);
        SetShown(_goMetalOil.get(), false);
        SetShown(_goBuildingTimeAndNum.get(), false);
    } else if (IsBuilding(_itemType)) {
        SetShown(_txtTips.get(), false);
        SetShown(_goCredits.get(), false);
        SetShown(_goMetalOil.get(), front);
        SetShown(_goBuildingTimeAndNum.get(), front);
    }
    // Comes last and decides for every type: the cooldown line appears only on the front of
    // `EBase` goods, although the fill writes it for other groups too.
    SetShown(_txtTips.get(), front && _itemType == EStoreItemType::EBase);
}

void UIStoreBuyItem::PlayFlip() {
    if (flip_.Busy()) {
        return;  // a second turn would fight the running one over the rotation
    }
    // Toggled before the turn starts, because the callback chooses the widgets by this flag. If
    // `Play` refuses, the flag is set back so that it still matches the visible face.
    _isFlipped = !_isFlipped;
    if (!flip_.Play(*this, transform(), [this] { UpdateChildUIVisible(); })) {
        _isFlipped = !_isFlipped;
    }
}

// On the back, a click only turns the card to its front; buying and building start from the front
// alone.
void UIStoreBuyItem::OnClick() {
    if (flip_.Busy()) {
        return;
    }
    if (_isFlipped) {
        PlayFlip();
    } else if (_serverData) {
        OnClickShop();
    } else if (_buildingData) {
        OnClickBuilding();
    }
}

// Checks run from kind to stock, credits and quota, and the first failure ends the click. Price
// and balance are read afresh, so the outcome does not hang on the `_canBuy` of the last fill.
void UIStoreBuyItem::OnClickShop() {
    if (!IsGoods(_itemType)) {
        return;
    }
    const JCShopData& goods = *_serverData;
    if (goods.cost.AnyCredit() < 1) {
        Tip("str_prob_soldout");
        return;
    }
    if (!BagMgrPort::Current()->CheckResEnough(&goods.cost)) {
        DialogsPort::Current()->ShowBuyCredits(
            [](int32_t button) {
                if (button == DialogsPort::Button1) {
                    Global::ShowPay(false, false);
                }
            },
            &goods.cost);
        return;
    }
    const JCShopData* local = _localData.get();
    // A positive gap proves that `local` exists and its rule has four entries, which makes the
    // `quota_rule[2]` read below valid.
    if (const int32_t gap = GapTime(local); gap > 0) {
        const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(goods.id);
        const int32_t mode = local->quota_rule[2];
        // Mode 2 refuses while time is left, by the same sum as the card's cooldown line. Mode 1
        // refuses by count, without a tip: with a quota of 3, a value of 2 passes and 3 stops.
        // Goods with no stored record pass both.
        if (mode == 2 && var && gap + var->last_time - Utility::GetServerTime() > 0) {
            Tip("store_item_cooldown");
            return;
        }
        if (mode == 1 && var && var->value >= local->QuotaNumber()) {
            return;
        }
    }
    // Copied so that the confirming callback holds a plain number; it may run after the card has
    // been refilled or destroyed.
    const int32_t id = goods.id;
    switch (goods.group) {
        case static_cast<int32_t>(EStoreItemType::EResource):
        case static_cast<int32_t>(EStoreItemType::EBase):
            Buy(id);
            break;
        case static_cast<int32_t>(EStoreItemType::EVIP): {
            if (SelfPlayerInfo::Instance()->CurVipLv() < 1) {
                Buy(id);
            } else {
                // Only the confirming button buys: closing the dialog must not spend credits.
                DialogsPort::Current()->Open1("VIP", Localization::GetText("vip_change"),
                                              Localization::GetText("btn_ok"), [id](int32_t button) {
                                                  if (button == DialogsPort::Button1) {
                                                      Buy(id);
                                                  }
                                              });
            }
            // The VIP reward need not be the first one, hence the search. Goods without one send
            // no event.
            const auto vip = std::find_if(goods.rewards.begin(), goods.rewards.end(),
                                          [](const JCItemData& r) { return r.BigType() == EType::TYPE_VIP; });
            if (vip != goods.rewards.end()) {
                PlatformBridge::Instance()->SetEvent("buyVip",
                                                     std::vector<std::string>{"level", std::to_string(vip->lev)});
            }
            break;
        }
        default:
            break;
    }
}

// Feeds both the time shown on the card and the queue check of a click, so the two use the same
// reduced value. Gives 0 without a building.
int32_t UIStoreBuyItem::BuildSeconds() {
    return _buildingData ? BuildingData::BuffTotalTimeReduce(_buildingData->GetCostTime(1)) : 0;
}

void UIStoreBuyItem::OnClickBuilding() {
    const Data* result = _buildingData->UpgradeResult();
    if (!result) {
        return;
    }
    const int32_t e = result->getInteger("error");
    // Error 6 is let through: its result may carry a `resource` entry, which is dealt with once a
    // queue is known to be free. Any other positive code shows its message and stops.
    if (e >= 1 && e != 6) {
        DialogsPort::Current()->ShowMessage(result->getString("errorMsg"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    std::vector<std::shared_ptr<BuildingData>>* queue = nullptr;
    int32_t state = 0;
    const bool free = BuildingMgr::Instance()->GetBuildingFreeQueueCnt2(queue, BuildSeconds(), state);
    // Tested before `free`, so state 2 ends the click whatever the queue answer was.
    if (state == 2) {
        Tip("newvip_desc27");
        return;
    }
    if (free) {
        // A total above 0 opens the purchase pop-up, and placing waits for its answer; -1 stops
        // here. Any other total, or no `resource` entry, goes straight on to placing.
        if (const Data* resource = e == 6 ? result->getItem("resource") : nullptr) {
            const int32_t total = resource->getInteger("total");
            if (total > 0) {
                // The pop-up can outlive the card, so the callback holds a reference and checks it
                // before calling back.
                eng::Ref<UIStoreBuyItem> self(this);
                UIPopupBuyResource::Show(
                    *resource,
                    [self](bool success) {
                        if (UIStoreBuyItem* card = self.get()) {
                            card->OnResBuyResult(success);
                        }
                    },
                    true);
                return;
            }
            if (total == -1) {
                return;
            }
        }
        FirePrebuild();
        return;
    }
    // Reached when no queue is free: the dialog gets the buildings that occupy it. A null or empty
    // list shows nothing.
    if (queue && !queue->empty()) {
        UIQueueBusyDialog::Show(*queue, nullptr);
    }
}

// The building is tested again because the card may have been given goods while the pop-up was
// open, which clears `_buildingData`.
void UIStoreBuyItem::OnResBuyResult(bool success) {
    if (success && _buildingData) {
        FirePrebuild();
    }
}

// Only announces the wish to place the building; the card itself places nothing. Callers must make
// sure that `_buildingData` is set.
void UIStoreBuyItem::FirePrebuild() const {
    CEventManager::FireEvent(EventSender(this), CEvent::Prebuild(_buildingData->TypeID(), 0, false, {0, 0}));
}

void UIStoreBuyItem::SetGray(bool gray) {
    if (GrayGraphics* g = _gray.get()) {
        g->SetGray(gray);
    }
}

}  // namespace wendle

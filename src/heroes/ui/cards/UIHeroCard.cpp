// The hero cards dialog.
#include "heroes/ui/cards/UIHeroCard.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cards/UIHeroCardItem.h"
#include "heroes/ui/cards/UIHeroCardPropItem.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Lets the player page through heroes and put cards from the bag into a hero's slots or take them
// out. ReadContext turns the payload into a hero list and a start index, and ShowContent draws the
// hero at that index: slots first, then the bag list, then the pack strip. Double-clicking a bag
// card leads to WearEquip and clicking a slot to UnloadCard; both only send requests, and events
// bring the redraw. Bag cells reach the dialog through a static callback, which Awake sets and
// Dispose must clear.
constexpr const char* kCell = "goHeroEquipItem";  ///< the pack cell template
constexpr const char* kRight = "btnRight";        ///< the next-hero button
constexpr const char* kStrip = "goPropStrip";     ///< the pack strip

/// The strip's view.
std::string PropView() { return std::string(kStrip) + "/goPropView"; }

using widget_show::SetShown;

constexpr int32_t kGroupSlots = 3;
constexpr const char* kGroups[2] = {"goTactics", "goLogistics"};
constexpr const char* kAllRounds[2] = {"goEquipL", "goEquipR"};

void Tip(const std::string& text) { UIPopupTips::Show(text, 0); }

// Slot names count from 1, so the first is "goEquip1", while the slot vectors count from 0.
std::string SlotName(int32_t i) { return "goEquip" + std::to_string(i); }

/// A slot of `slots` that is neither locked nor holds a card.
bool HasFree(const std::vector<UIHeroCardItem*>& slots) {
    // A slot whose widget is missing is null here and does not count as free.
    return std::any_of(slots.begin(), slots.end(), [](const UIHeroCardItem* s) { return s && s->IsEmpty(); });
}

}  // namespace

// The cards dialog's widgets, each named once: the portrait, the two slot groups, the all-round slots, the hidden
// bag cell, the bag list, the two arrows, the pack strip and its icon, and the three ways out (each destroys the
// dialog).
const BindTable<UIHeroCard>& UIHeroCard::Bindings() {
    static const BindTable<UIHeroCard> table = [] {
        using U = UIHeroCard;
        using K = eng::WidgetKind;
        // The arrays run parallel to kGroups and kAllRounds: the same index must mean the same
        // widget in both, or the left group would be bound to the right one's field.
        eng::Ref<eng::SceneObject> U::*const groups[] = {&U::_goTactics, &U::_goLogistics};
        eng::Ref<UIHeroCardItem> U::*const allRounds[] = {&U::_goEquipL, &U::_goEquipR};
        BindTable<U> widgets = {Bind::Image("imgIcon", &U::_imgHeroIcon)};
        for (size_t g = 0; g < std::size(kGroups); ++g) {
            widgets.push_back(Bind::Object(kGroups[g], groups[g]));
        }
        for (size_t a = 0; a < std::size(kAllRounds); ++a) {
            widgets.push_back(Bind::Part(kAllRounds[a], allRounds[a]));
        }
        Append(widgets, {
                            Bind::Part(kCell, &U::_itemTemplate),
                            Bind::Part("svfScrollView", &U::_svfScrollView),
                            Bind::Button("btnLeft", &U::_btnLeft, &U::OnChangeLeft),
                            Bind::Button(kRight, &U::_btnRight, &U::OnChangeRight),
                            Bind::Object(PropView() + "/goPropContent", &U::_goPropContent),
                            Bind::Object("goItemIcon", &U::_goPropItem),
                            Bind::OnClick("btnClose", &U::Dispose),
                            Bind::OnClick("btnReturn", &U::Dispose),
                            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}},
                                         static_cast<eng::SceneObject * U::*>(nullptr), &U::Dispose),
                        });
        return widgets;
    }();
    return table;
}

// How the widgets are laid out: each group's slots below it, the all-round slots and the pack cell template (saved
// hidden) with their lock buttons, and the pack strip two levels above its content node.
const LayoutHintTable& UIHeroCard::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable out;
        for (const char* group : kGroups) {
            out.push_back(HintFor(group));
            // Gives paths such as "goTactics/goEquip1" to "goTactics/goEquip3", the same names
            // that Awake looks up below each group.
            for (int32_t i = 1; i <= kGroupSlots; ++i) {
                Append(out, UIHeroCardItem::Widgets(std::string(group) + "/" + SlotName(i)));
            }
        }
        for (const char* allRound : kAllRounds) {
            Append(out, PartHints(UIHeroCardItem::Widgets(allRound), allRound));
        }
        LayoutHintTable cell = PartHints(UIHeroCardItem::Widgets(kCell, "UIHeroCardPropItem"), kCell);
        // front() needs at least one row, so the cell's widget list must not become empty.
        cell.front().inactive = true;
        Append(out, std::move(cell));
        out.push_back(HintFor(kRight));
        out.push_back(eng::WidgetRow{kStrip, K::Go, {}});
        out.push_back(eng::WidgetRow{PropView(), K::Go, {}});
        return out;
    }();
    return hints;
}

// The two cell types are registered before the dialog whose layout uses them.
void UIHeroCard::RegisterClass() {
    UIHeroCardItem::RegisterClass();
    UIHeroCardPropItem::RegisterClass();
    RegisterBoundWithHints<UIHeroCard, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroCard::Awake() {
    CGameUI::Awake();
    if (ScrollViewFiller* svf = _svfScrollView.get(); svf && _itemTemplate) {
        svf->SetTemplate(&_itemTemplate->GameObject());
    }
    // The callback is a static member shared by all pack cells, and it captures this dialog. Of
    // two open dialogs, the one that woke last would get the double-clicks.
    UIHeroCardPropItem::DoubleClickAction = [this](const std::shared_ptr<HeroCardData>& card) { WearEquip(card); };

    // Copied into each slot, group and all-round alike, so they all unload the same way.
    const auto unload = [this](const std::shared_ptr<HeroCardData>& card) { UnloadCard(card); };
    for (int32_t i = 1; i <= kGroupSlots; ++i) {
        // A missing group or child gives a null slot instead of ending the setup.
        UIHeroCardItem* left =
            _goTactics ? widget_show::ChildComponent<UIHeroCardItem>(*_goTactics, SlotName(i)) : nullptr;
        UIHeroCardItem* right =
            _goLogistics ? widget_show::ChildComponent<UIHeroCardItem>(*_goLogistics, SlotName(i)) : nullptr;
        for (UIHeroCardItem* slot : {left, right}) {
            if (slot) {
                slot->clickAction = unload;
                slot->posIndex = i;
            }
        }
        // Null slots are stored too, which keeps index i - 1 tied to "goEquip" + i in both
        // vectors.
        _leftEquip.emplace_back(left);
        _rightEquip.emplace_back(right);
    }
    // The all-round slots share kAllRoundPos as their position, whereas group slots carry 1 to 3.
    for (UIHeroCardItem* slot : {_goEquipL.get(), _goEquipR.get()}) {
        if (slot) {
            slot->clickAction = unload;
            slot->posIndex = kAllRoundPos;
        }
    }
    // The dialog is destroyed when closed, so the warning shows at every opening.
    UIPopupMessage::Show(Localization::GetText("heroweapon_16"), EMessageTipsStyle::WARING);
}

void UIHeroCard::OnUIEnable() {
    // Clearing first keeps a repeated enable from stacking handlers and drawing the dialog several
    // times for one event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroEquip>([this](const EventSender&, const CEvent::HeroEquip& e) {
        if (e.type == CEvent::HeroEquip::eType::Wear) {
            ShowContent();
        }
    });
    RegEventHandler<CEvent::OpenGifts>([this](const EventSender&, const CEvent::OpenGifts&) { ShowContent(); });
    ReadContext();
    // A negative index means that no usable payload has been read, so there is nothing to draw
    // yet.
    if (_showBuildingIndex >= 0) {
        ShowContent();
    }
}

void UIHeroCard::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// The static callback holds a raw pointer to this dialog, so it is cleared here; a later
// double-click would otherwise call into a destroyed object. The index goes back to -1 so that
// ReadContext accepts a payload again.
void UIHeroCard::Dispose(bool /*disposing*/) {
    UIHeroCardPropItem::DoubleClickAction = nullptr;
    _showBuildingIndex = -1;
    for (const eng::Ref<eng::SceneObject>& icon : _listItem) {
        if (icon) {
            // The icons are destroyed before the list is cleared, since the list is what leads to
            // them here.
            eng::Destroy(icon.get());
        }
    }
    _listItem.clear();
}

void UIHeroCard::ReadContext() {
    // An index already set wins over the context, so enabling the dialog again keeps the hero the
    // player paged to.
    if (_showBuildingIndex >= 0 || !uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    const std::any& payload = uicontext->customContex;
    std::vector<std::shared_ptr<UIHeroBagItemData>> heroes;
    // The payload may be one of two list types. The pointer form of any_cast returns null on a
    // mismatch, so they can be tried in turn; any other type leaves the dialog's state unchanged.
    if (const auto* list = std::any_cast<std::vector<std::shared_ptr<UIHeroBagItemData>>>(&payload)) {
        heroes = *list;
    } else if (const auto* bag = std::any_cast<std::vector<BagHeroPtr>>(&payload)) {
        // The quest jump hands over the bag heroes that stand on a building.
        for (const BagHeroPtr& hero : *bag) {
            if (hero) {
                heroes.push_back(std::make_shared<UIHeroBagItemData>(hero->HeroId, true));
            }
        }
    } else {
        return;
    }
    // The list and the index are set together, after the payload's type is known. The index is not
    // checked here but in ShowContent.
    _allHeroBagDatas = std::move(heroes);
    _showBuildingIndex = uicontext->tabIndex;
}

void UIHeroCard::ShowContent() {
    if (_allHeroBagDatas.empty()) {
        return;
    }
    _heroMgr = HeroMgr::Instance();
    // The index comes from the caller's tabIndex and may not fit the list. With 3 heroes, 0 to 2
    // are valid and 3 falls back to 0.
    if (_showBuildingIndex < 0 || _showBuildingIndex >= static_cast<int32_t>(_allHeroBagDatas.size())) {
        DebugLogger::LogError("UIHeroCard: hero index " + std::to_string(_showBuildingIndex) + " is past the " +
                              std::to_string(_allHeroBagDatas.size()) + " heroes; the first is shown");
        _showBuildingIndex = 0;
    }
    _showParam = _allHeroBagDatas[static_cast<size_t>(_showBuildingIndex)];
    const bool paging = _allHeroBagDatas.size() > 1;
    // Set before the hero is looked up, so the player can still page away from an entry whose hero
    // is not held.
    SetShown(_btnLeft.get(), paging);
    SetShown(_btnRight.get(), paging);
    _heroData = _showParam ? _showParam->GetHeroData() : nullptr;
    if (!_heroData) {
        DebugLogger::LogError("UIHeroCard: the hero of the entry shown is not held");
        return;
    }
    // Must run before the scroll list is filled, as it rebuilds _listData, which the filler is
    // given next.
    ShowSlotsAndBag();
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetItemsParams(ScrollItemList(_listData));
        svf->RefreshItems(true);
    }
    ShowPackStrip();
}

// Needs _heroData and _heroMgr, both set by ShowContent. It resets each slot, then deals the cards
// out in one pass: unworn ones to the bag list, this hero's to their slots.
void UIHeroCard::ShowSlotsAndBag() {
    HeroData& hero = *_heroData;
    if (_imgHeroIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgHeroIcon.get(), hero.Icon(), hero.BigIconPath());
    }
    for (size_t i = 0; i < kGroupSlots; ++i) {
        for (const auto* group : {&_leftEquip, &_rightEquip}) {
            // All slots are emptied before any card is placed, so a card taken off or worn by the
            // hero shown before does not linger. The all-round placement below also asks IsEmpty
            // and needs this clean start.
            if (UIHeroCardItem* slot = i < group->size() ? (*group)[i].get() : nullptr) {
                slot->SetEmpty();
                // Quality decides how many group slots are open: at quality 2, indexes 0 and 1 are
                // open and index 2 is locked. The same number holds for both groups.
                slot->SetLock(static_cast<int32_t>(i) >= hero.Quality(), -1);
            }
        }
    }
    if (UIHeroCardItem* l = _goEquipL.get()) {
        l->SetEmpty();
        l->SetLock(!hero.IsLeftAllRoundUnlock(), hero.LeftAllRoundUnlockLevel());
    }
    if (UIHeroCardItem* r = _goEquipR.get()) {
        r->SetEmpty();
        r->SetLock(!hero.IsRightAllRoundUnlock(), hero.RightAllRoundUnlockLevel());
    }

    _listData.clear();
    size_t left = 0;
    size_t right = 0;
    for (const int64_t id : _heroMgr->GetAllHeroCardIDs()) {
        const std::shared_ptr<HeroCardData> card = _heroMgr->GetHeroCardData(id);
        if (!card) {
            continue;
        }
        // A wearer id below 1 means that no hero wears the card, which puts it in the bag list.
        if (card->WearHero() < 1) {
            _listData.push_back(card);
            continue;
        }
        if (card->WearHero() != hero.ID()) {
            continue;  // another hero's
        }
        // The card's level is limited by the hero's stars: with 4 stars a level 3 card can go up,
        // a level 4 card cannot.
        const bool canUp = card->Level() < hero.Star();
        // Cards fill the group in the order in which HeroMgr lists them. With three already
        // placed, a fourth of the group matches no branch and is not shown.
        if (card->Group() == 1 && left < kGroupSlots) {
            if (UIHeroCardItem* slot = left < _leftEquip.size() ? _leftEquip[left].get() : nullptr) {
                slot->Show(card, true, static_cast<int32_t>(left), canUp);
            }
            // Counts even when the slot's widget is missing, so the next card moves on to its own
            // slot.
            ++left;
        } else if (card->Group() == 2 && right < kGroupSlots) {
            if (UIHeroCardItem* slot = right < _rightEquip.size() ? _rightEquip[right].get() : nullptr) {
                slot->Show(card, true, static_cast<int32_t>(right), canUp);
            }
            ++right;
        } else if (card->Group() == 3) {
            // The left slot is tried first and the right one takes the card if the left is locked
            // or already filled.
            if (UIHeroCardItem* l = _goEquipL.get(); l && l->IsEmpty()) {
                l->Show(card, true, 1, canUp);
            } else if (UIHeroCardItem* r = _goEquipR.get(); r && r->IsEmpty()) {
                r->Show(card, true, 2, canUp);
            }
            // A third all-round card has no slot and is not shown.
        }
    }
    // Best cards come first: quality, then level, then ability, each from high to low. A quality 5
    // card of level 1 stands before a quality 4 card of level 9. The stable sort keeps full ties
    // in HeroMgr's order, so they don't change places between refreshes.
    std::stable_sort(_listData.begin(), _listData.end(), [](const auto& a, const auto& b) {
        if (a->Quality() != b->Quality()) {
            return a->Quality() > b->Quality();
        }
        if (a->Level() != b->Level()) {
            return a->Level() > b->Level();
        }
        return a->Ability() > b->Ability();
    });
}

void UIHeroCard::ShowPackStrip() {
    for (const eng::Ref<eng::SceneObject>& icon : _listItem) {
        SetShown(icon.get(), false);
    }
    _propList.clear();
    PropMgr& props = *PropMgr::Instance();
    // Keeps the configured pack ids of which the player holds at least one. OnClickProp later
    // reads this same list.
    for (const int32_t id : props.GetShowPropConfig(kPackBagType)) {
        if (props.GetPropsCountById(id) >= 1) {
            _propList.push_back(id);
        }
    }
    // Each step up is checked, because the content node or its parent may be absent from the
    // layout.
    eng::SceneObject* view = _goPropContent ? _goPropContent->parent() : nullptr;
    eng::SceneObject* strip = view ? view->parent() : nullptr;
    SetShown(strip, false);
}

// The clicked icon's data is not used: one request covers each id in _propList. The config ids are
// first turned into the ids of the held props, and an id without prop data is left out.
void UIHeroCard::OnClickProp(const ItemIconData& /*data*/) {
    PropMgr& props = *PropMgr::Instance();
    auto ids = std::make_shared<std::vector<int64_t>>();
    for (const int32_t id : _propList) {
        if (const std::shared_ptr<PropData> prop = props.GetPropDataWithDefault(id)) {
            ids->push_back(prop->ID());
        }
    }
    props.ReqOpenGift(std::move(ids));
}

// Refuses on the first failed check, in the order of free slot, card level and the slots' own
// CheckWeapon, so the player gets one tip at a time. A bag card can be double-clicked while no
// hero is shown, hence the guard at the top.
void UIHeroCard::WearEquip(const std::shared_ptr<HeroCardData>& card) {
    if (!card || !_heroData || !_heroMgr) {
        return;
    }
    std::vector<UIHeroCardItem*> group;
    // Group 2 uses the right slots and the others start from the left; group 3 then ignores this
    // choice and takes the two all-round slots.
    const std::vector<eng::Ref<UIHeroCardItem>>* slots = card->Group() == 2 ? &_rightEquip : &_leftEquip;
    if (card->Group() == 3) {
        group = {_goEquipL.get(), _goEquipR.get()};
    } else {
        for (const eng::Ref<UIHeroCardItem>& s : *slots) {
            group.push_back(s.get());
        }
    }
    if (!HasFree(group)) {
        if (card->Group() == 3) {
            // For all-round cards, a slot that is still locked gets a different tip from two slots
            // that are simply full.
            const bool locked = std::any_of(group.begin(), group.end(), [](auto* s) { return s && s->IsLock(); });
            Tip(Localization::GetText(locked ? "herocard_text_2" : "heroweapon_17"));
        } else {
            Tip(Localization::GetText(card->Group() == 2 ? "heroweapon_8" : "heroweapon_7"));
        }
        return;
    }
    // A card may equal the hero's stars but not exceed them: with 3 stars, level 3 passes and
    // level 4 is refused.
    if (card->Level() > _heroData->Star()) {
        Tip(Localization::GetText("heroweapon_6", card->Level()));
        return;
    }
    if (std::any_of(group.begin(), group.end(), [&](auto* s) { return s && s->CheckWeapon(card); })) {
        Tip(Localization::GetText("wc_tip5"));
        return;
    }
    // Nothing is moved in the dialog here; the slots change when the HeroEquip event of type Wear
    // calls ShowContent.
    _heroMgr->ReqHeroWearEquip(_heroData->ID(), card->ID());
}

// Does not depend on the hero shown: the card's id is enough for the request, and a null card is
// ignored.
void UIHeroCard::UnloadCard(const std::shared_ptr<HeroCardData>& card) {
    if (card) {
        HeroMgr::Instance()->ReqHeroUnloadEquip(card->ID());
    }
}

void UIHeroCard::OnChangeLeft() {
    if (_allHeroBagDatas.empty()) {
        return;
    }
    const auto n = static_cast<int32_t>(_allHeroBagDatas.size());
    // Wraps at the end: with 3 heroes, index 2 goes to 0. The empty check above also prevents a
    // modulo by zero.
    _showBuildingIndex = (_showBuildingIndex + 1) % n;
    ShowContent();
}

void UIHeroCard::OnChangeRight() {
    if (_allHeroBagDatas.empty()) {
        return;
    }
    const auto n = static_cast<int32_t>(_allHeroBagDatas.size());
    // Adding n first keeps the value from going negative, since % keeps the sign in C++. With 3
    // heroes, index 0 gives (0 - 1 + 3) % 3 = 2.
    _showBuildingIndex = (_showBuildingIndex - 1 + n) % n;
    ShowContent();
}

}  // namespace wendle

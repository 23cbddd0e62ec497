// The multi-tab exchange store: its widgets, the store features as tabs, the pages of goods cards, the countdowns,
// the counters and the paid refresh.
#include "base/dialogs/UIMultiStoreDialog.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <limits>
#include <string>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/ConfigHelper.h"
#include "config/items/CItemData.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "heroes/HeroBattleMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIMultiStoreItem.h"
#include "ui/shared/UIResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr eng::Color kTabSelected{1.0f, 1.0f, 1.0f, 1.0f};
// Written as 0 to 255 components over 255: 84, 190 and 244 become about 0.33, 0.75 and 0.96.
constexpr eng::Color kTabIdle{84.0f / 255.0f, 190.0f / 255.0f, 244.0f / 255.0f, 1.0f};

/// A store group written as a decimal number; 0 (no group) for anything else.
int32_t Group(const std::string& text) {
    int32_t v = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it can't use, so the end must be reached as well:
    // "12a" reads 12 but gives 0. "-4" fails the test for a positive value, and a number too large
    // for int32 sets an error.
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && at == end && v > 0 ? v : 0;
}

// Null when the tab has no label child or the child has no text; both callers then leave the label
// out.
eng::Text* Label(eng::SceneObject& tab) {
    eng::SceneObject* t = tab.FindChild(UIMultiStoreDialog::kTabLabel);
    return t ? t->GetComponent<eng::Text>() : nullptr;
}

/// The daily page's paid refresh costs, in order.
std::vector<JCItemData> RefreshCosts() {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    // Without the configuration the list is empty, which UpdateView and OnClickUpdate treat as no
    // refresh left.
    return normal ? normal->dailystorerefreshcost : std::vector<JCItemData>{};
}

/// The current hero-arena season, as a copy the dialog may keep across a config reload.
std::shared_ptr<JCAreaSeasonData> CurrentSeason() {
    const JCAreaSeasonData* row = HeroBattleMgr::Instance()->GetDataFromTime();
    return row ? std::make_shared<JCAreaSeasonData>(*row) : nullptr;
}

/// The regular-store row's sort key of a slot; 0 without one.
int32_t SlotOrder(const CJsonStores* slot) {
    if (!slot) {
        return 0;
    }
    // A slot whose row is missing gets the same key as an empty one, 0.
    const std::shared_ptr<JCRegularstoreData> row = StoreMgr::Instance()->GetRegularstoreData(slot->configId);
    return row ? row->Order() : 0;
}

}  // namespace

namespace {

constexpr const char* kBar = "goTab";              ///< the tab bar
constexpr const char* kCard = "UIMultiStoreItem";  ///< the card template
constexpr const char* kUpdate = "btnUpdate";       ///< the refresh button

/// The tab button template in the bar.
std::string TabTemplate() { return std::string(kBar) + "/" + UIMultiStoreDialog::kTabName; }

}  // namespace

// The dialog's widgets, each named once: the tab bar with its button template (its label and red dot below it), the
// goods cards' parent and template, the page's texts and buttons and the three resource counters.
const BindTable<UIMultiStoreDialog>& UIMultiStoreDialog::Bindings() {
    // Built on the first call and shared by later ones.
    static const BindTable<UIMultiStoreDialog> table = [] {
        using D = UIMultiStoreDialog;
        return BindTable<D>{
            Bind::OnClick<D>("btnClose", &D::Close),
            Bind::Object(kBar, &D::_goTab),
            Bind::Button(TabTemplate(), &D::_btnTab),
            Bind::Object("goContent", &D::_goContent),
            Bind::Part(kCard, &D::_storeItem),
            Bind::Text("txtTime", &D::_txtTime),
            Bind::Text("txtTip2", &D::_txtTip2),
            Bind::Button(kUpdate, &D::_btnUpdate, &D::OnClickUpdate),
            Bind::Button("btnHeroStore", &D::_btnHeroStore, &D::OnClickHeroStore),
            Bind::Part("goGoldRes", &D::_goGoldRes),
            Bind::Part("goMoneyRes", &D::_goMoneyRes),
            Bind::Part("goOtherRes", &D::_goOtherRes),
            Bind::Image("imgMoney", &D::_imgMoney),
            Bind::Text("txtUpdateCost", &D::_txtUpdateCost),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab bar in a row, the tab template saved hidden with its label and red dot, the
// card template saved hidden and greyable, the refresh button greyable.
const LayoutHintTable& UIMultiStoreDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // The label and dot rows hang below the template's path, so the path is formed once and
        // used for all three rows.
        const std::string tab = TabTemplate();
        eng::WidgetRow tabRow = HiddenHint(tab);
        // The card needs both traits: the hint makes it greyable, and the flag set next saves it
        // hidden.
        eng::WidgetRow cardRow = GreyHint(kCard);
        cardRow.inactive = true;
        return LayoutHintTable{
            // The tabs stand side by side: without a layout every copy kept the template's place, one over the other,
            // and a press reached only the last tab.
            HintWithParts(kBar, {"HorizontalLayoutGroup"}),
            std::move(tabRow),
            eng::WidgetRow{tab + "/" + kTabLabel, K::Txt, {}},
            eng::WidgetRow{tab + "/" + kTabDot, K::Registered, "RedDotCom"},
            std::move(cardRow),
            GreyHint(kUpdate),
        };
    }();
    return hints;
}

void UIMultiStoreDialog::RegisterClass() {
    RegisterBoundWithHints<UIMultiStoreDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Handlers are registered first, then the tabs are built, then the timer starts. A user data
// update touches only the resource counters, while the store events redraw the whole page.
// OnUIDisable undoes the registration and the timer, so the pair must stay in step.
void UIMultiStoreDialog::OnUIEnable() {
    RegEventHandler<CEvent::RefreshStoreSuccess>(
        [this](const EventSender&, const CEvent::RefreshStoreSuccess&) { UpdateView(); });
    RegEventHandler<CEvent::MultiStoreUpdate>(
        [this](const EventSender&, const CEvent::MultiStoreUpdate&) { UpdateView(); });
    RegEventHandler<CEvent::UserDataUpdate>([this](const EventSender&, const CEvent::UserDataUpdate&) { UpdateRes(); });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { UpdateView(); });
    InitConfig();
    // InitConfig has already called Close in this case, but that doesn't end this method. Without
    // the return, tabs and a timer would be set up for a closing dialog.
    if (_listFuncID.empty()) {
        return;
    }
    InitTab();
    // Any earlier timer is cancelled first, so showing the dialog again can't leave two running.
    // The new one starts with delay 0 and repeats at an interval of 1.
    CancelInvoke(&UIMultiStoreDialog::OnTimer);
    InvokeRepeating(&UIMultiStoreDialog::OnTimer, 0, 1);
}

void UIMultiStoreDialog::OnUIDisable() {
    Clear();
    // The handlers capture `this`, so they are dropped as soon as the dialog is hidden and can't
    // redraw it afterwards.
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UIMultiStoreDialog::OnTimer);
}

// Destroys the tab copies and forgets them. The goods cards in `_storeList` are left alone, and
// UpdateView uses them again at the next showing.
void UIMultiStoreDialog::Clear() {
    for (const auto& tab : _btnTabList) {
        if (tab) {
            eng::Destroy(&tab->GameObject());
        }
    }
    _btnTabList.clear();
}

void UIMultiStoreDialog::InitConfig() {
    _listFuncID = FunctionMgr::Instance()->GetAllChildFunc(kMultiStore, true);
    // Taken afresh at each showing; OnTimer looks it up again when there was none or when it has
    // run out.
    _areaConfig = CurrentSeason();
    if (_listFuncID.empty()) {
        Close();
    }
}

void UIMultiStoreDialog::InitTab() {
    // The old copies go first, or each showing would add a second set of tabs to the bar.
    Clear();
    int32_t wanted = 0;
    if (uicontext) {
        // The opener may name a store group as text, such as "3". Another context type or an
        // unreadable text leaves 0, and the tab chosen last is then kept.
        if (const auto* text = std::any_cast<std::string>(&uicontext->customContex)) {
            wanted = Group(*text);
        }
    }
    FunctionMgr* functions = FunctionMgr::Instance();
    eng::Button* temp = _btnTab.get();
    for (size_t i = 0; i < _listFuncID.size() && temp; ++i) {
        // The copy is placed under the template's own parent, so the bar's layout arranges it with
        // the others.
        eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), temp->GameObject().transform().parent());
        auto* button = copy ? copy->GetComponent<eng::Button>() : nullptr;
        if (!button) {
            continue;
        }
        copy->SetName(kTabName + std::to_string(i));
        // The template is saved hidden, so its copy has to be switched on.
        copy->SetActive(true);
        _btnTabList.emplace_back(button);
        const auto index = static_cast<int32_t>(_btnTabList.size() - 1);
        button->onClick.RemoveAllListeners();
        // The index is captured by value, so each handler keeps its own tab after the loop has
        // moved on.
        button->onClick.AddListener([this, index] { OnClickTab(index); });
        const JCFunctionData* row = functions->GetFunctionCfg(_listFuncID[i]);
        const int32_t group = row ? Group(row->uiOpenParam()) : 0;
        if (eng::Text* label = Label(*copy)) {
            label->SetText(row ? row->name() : std::string());
        }
        if (eng::SceneObject* dot = copy->FindChild(kTabDot)) {
            if (auto* badge = dot->GetComponent<RedDotCom>()) {
                // The red dot is told the tab's store group, or 0 when the function row is missing
                // or its parameter is no number.
                badge->SetInfo(group, "");
            }
        }
        // Matches on the group the opener asked for. The loop goes on building the remaining tabs,
        // so with two tabs of one group the later one is selected.
        if (wanted > 0 && group == wanted) {
            _indexClicking = index;
        }
    }
    // A tab kept from a showing with more tabs than now falls back to the first.
    OnClickTab(_indexClicking < static_cast<int32_t>(_btnTabList.size()) ? _indexClicking : 0);
}

// Used both by a press and by InitTab for the first page. The index is stored first because
// UpdateTab and UpdateView both read it.
void UIMultiStoreDialog::OnClickTab(int32_t index) {
    _indexClicking = index;
    UpdateTab();
    UpdateView();
}

void UIMultiStoreDialog::UpdateTab() {
    for (size_t i = 0; i < _btnTabList.size(); ++i) {
        SetTabImg(_btnTabList[i].get(), static_cast<int32_t>(i) == _indexClicking);
    }
}

void UIMultiStoreDialog::SetTabImg(eng::Button* button, bool isActive) {
    if (!button) {
        return;
    }
    // The selected tab can't be pressed again, which also spares a redraw of the page already
    // open.
    button->SetInteractable(!isActive);
    if (eng::Text* label = Label(button->GameObject())) {
        label->SetColor(isActive ? kTabSelected : kTabIdle);
    }
}

JCFunctionData* UIMultiStoreDialog::SelectedFunc() {
    // The index outlives a showing while the list is read anew, so it is checked against the
    // present list. Callers must handle the null.
    if (_indexClicking < 0 || _indexClicking >= static_cast<int32_t>(_listFuncID.size())) {
        return nullptr;
    }
    return FunctionMgr::Instance()->GetFunctionCfg(_listFuncID[static_cast<size_t>(_indexClicking)]);
}

int32_t UIMultiStoreDialog::SelectedGroup() {
    const JCFunctionData* row = SelectedFunc();
    return row ? Group(row->uiOpenParam()) : 0;
}

int32_t UIMultiStoreDialog::GetUpdateNumber(int32_t group) const {
    const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetRefreshVar(group);
    // A group without a stored refresh variable counts as not refreshed yet.
    return var ? var->value : 0;
}

// Redraws the page of the selected tab. The slots are gathered and sorted, local goods are added
// for season groups, the cards are matched to the slots by position, and then the refresh price,
// the countdown and the counters follow. It can be called at any time, since cards are reused
// rather than added again.
void UIMultiStoreDialog::UpdateView() {
    const JCFunctionData* fun = SelectedFunc();
    if (!fun) {
        DebugLogger::LogError("funConfig is null.");
        return;
    }
    const int32_t g = Group(fun->uiOpenParam());
    SetShown(_btnUpdate.get(), g == DAILY_ID);
    SetShown(_btnHeroStore.get(), g == HERO_ID);

    StoreMgr* store = StoreMgr::Instance();
    std::vector<std::shared_ptr<CJsonStores>> slots = store->GetStoresFromGroup(g);
    // Higher keys come first. The sort is stable, so slots with equal keys keep the order the
    // store manager gave them and don't change places between redraws.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const auto& a, const auto& b) { return SlotOrder(a.get()) > SlotOrder(b.get()); });

    const bool seasonStyle = g >= AREA_ID && g <= kSeasonGroupEnd;
    std::shared_ptr<StoreMgr::ShopList> local;
    if (seasonStyle) {
        local = g == AREA_ID ? HeroBattleMgr::Instance()->GetStoreGroup() : store->GetAutoShopDataByGroup(g);
        // The local goods are appended after the sort, so they follow the server's slots. With 2
        // slots and 3 local goods the page has 5 entries, and entries 2 to 4 stand for the local
        // ones.
        if (local) {
            for (size_t i = 0; i < local->size(); ++i) {
                slots.push_back(std::make_shared<CJsonStores>());  // an empty slot per local goods (config id 0)
            }
        }
    }

    size_t nextLocal = 0;
    // The loop covers the longer of the two lists. With 7 cards and 5 slots, cards 5 and 6 are
    // switched off and kept for a fuller page.
    const size_t count = std::max(slots.size(), _storeList.size());
    for (size_t i = 0; i < count; ++i) {
        if (i >= slots.size()) {
            if (UIMultiStoreItem* card = _storeList[i].get()) {
                card->GameObject().SetActive(false);
            }
            continue;
        }
        const std::shared_ptr<CJsonStores>& slot = slots[i];
        std::shared_ptr<JCShopData> config;
        std::shared_ptr<CJsonStores> server = slot;
        // A config id below 1 marks a slot without server data, which takes the next local goods
        // in turn and passes null as its server record. The bounds test gives a null config once
        // the local goods run out.
        if (seasonStyle && slot && slot->configId < 1) {
            config = local && nextLocal < local->size() ? (*local)[nextLocal] : nullptr;
            ++nextLocal;
            server = nullptr;
        } else if (slot) {
            config = store->GetLocalShopDataById(slot->id);
        }
        if (i < _storeList.size()) {
            UIMultiStoreItem* card = _storeList[i].get();
            if (!card) {
                continue;
            }
            // Read before the card is switched on, because afterwards it could no longer be told
            // whether it had been hidden. A newly made card passes true in the same place.
            const bool wasInactive = !card->GameObject().ActiveSelf();
            card->GameObject().SetActive(true);
            card->SetConfig(std::move(config), std::move(server), wasInactive);
            continue;
        }
        UIMultiStoreItem* temp = _storeItem.get();
        eng::SceneObject* parent = _goContent.get();
        // Without a template or parent no further card can be made, and no existing cards remain
        // to be hidden at this point, so the loop ends.
        if (!temp || !parent) {
            break;
        }
        eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), &parent->transform());
        UIMultiStoreItem* card = copy ? copy->GetComponent<UIMultiStoreItem>() : nullptr;
        if (!card) {
            break;
        }
        copy->SetActive(true);
        card->SetConfig(std::move(config), std::move(server), true);
        // Cards are appended in slot order, which keeps card i matched to slot i on the next
        // redraw.
        _storeList.emplace_back(card);
    }

    const std::vector<JCItemData> costs = RefreshCosts();
    // The number of refreshes used is also the index of the next price. With 3 prices, 0 to 2 pick
    // one and 3 means none is left. A negative count is raised to 0 before the cast, which would
    // otherwise turn it into a huge index.
    const auto n = static_cast<size_t>(std::max(0, GetUpdateNumber(DAILY_ID)));
    eng::Button* refresh = _btnUpdate.get();
    GrayGraphics* gray = refresh ? refresh->GameObject().GetComponent<GrayGraphics>() : nullptr;
    if (n < costs.size()) {
        if (refresh) {
            refresh->SetInteractable(true);
        }
        if (gray) {
            gray->SetGray(false);
        }
        ImageRefHelperExt::SetSpriteFromReward(_imgMoney.get(), costs[n]);
        SetText(_txtUpdateCost.get(), std::to_string(costs[n].number));
    } else {
        if (refresh) {
            refresh->SetInteractable(false);
        }
        if (gray) {
            gray->SetGray(true);
        }
        // With the refreshes used up, the last price stays on the greyed button. An empty list has
        // no last entry, so the text is then left alone.
        if (!costs.empty()) {
            SetText(_txtUpdateCost.get(), std::to_string(costs.back().number));
        }
    }

    // Writes the countdown at once, so a newly chosen tab doesn't show the previous tab's time
    // until the next tick.
    OnTimer();
    UpdateRes();

    std::string tip = Localization::GetText("store_text_11");
    if (g == WORLD_ID) {
        tip += Localization::GetText("slg_world_battle_text_61");
    }
    SetText(_txtTip2.get(), tip);
}

void UIMultiStoreDialog::UpdateRes() {
    if (UIResItem* gold = _goGoldRes.get()) {
        gold->SetConfig(static_cast<int32_t>(EType::TYPE_TICKET), 0, false);
    }
    if (UIResItem* money = _goMoneyRes.get()) {
        money->SetConfig(static_cast<int32_t>(EType::TYPE_CHANGE_CREDIT), 0, true);
    }
    UIResItem* other = _goOtherRes.get();
    if (!other) {
        return;
    }
    // The third counter depends on the tab: three groups have fixed item ids, and the others take
    // the id from their function row.
    const int32_t g = SelectedGroup();
    int32_t item = 0;
    if (g == HERO_ID) {
        item = 17200;
    } else if (g == MEDAL_ID) {
        item = 16003;
    } else if (g == AREA_ID) {
        item = 32217;
    } else {
        const JCFunctionData* fun = SelectedFunc();
        item = fun ? fun->param() : 0;
        // For these groups an id below 1, or a missing row, hides the counter, and there is
        // nothing to set up.
        other->GameObject().SetActive(item >= 1);
        if (item < 1) {
            return;
        }
    }
    other->SetConfig(static_cast<int32_t>(EType::TYPE_ITEM), item, false);
}

// Writes the time left for the selected tab, on each tick and at the end of UpdateView. Daily and
// world pages count to the next day, the arena page to the end of its season, and the rest to the
// next week.
void UIMultiStoreDialog::OnTimer() {
    const JCFunctionData* fun = SelectedFunc();
    if (!fun) {
        DebugLogger::LogError("funConfig is null.");
        return;
    }
    const int32_t g = Group(fun->uiOpenParam());
    eng::Text* time = _txtTime.get();
    if (g == DAILY_ID || g == WORLD_ID) {
        SetText(time, Utility::ToDHM(Utility::ToNextDay()));
        return;
    }
    if (g == AREA_ID) {
        if (!_areaConfig) {
            // Without a season the lookup is tried again on each tick, so the page fills in once
            // one begins. Until then the text is a row of dashes.
            _areaConfig = CurrentSeason();
            if (_areaConfig) {
                // The goods depend on the season, so the page is redrawn. UpdateView calls OnTimer
                // again, which now finds the season and writes the time, so this call can stop.
                UpdateView();
                return;
            }
            SetText(time, "--:--:--");
            return;
        }
        const int64_t r = _areaConfig->GetEndTime() - Utility::GetServerTime();
        if (r < 1) {
            _areaConfig = CurrentSeason();
            if (_areaConfig) {
                UpdateView();
            }
        }
        // The 64-bit difference is held between 0 and the int32 limit before the cast, so it can't
        // wrap.
        SetText(time,
                Utility::ToDHM(static_cast<int32_t>(std::clamp<int64_t>(r, 0, std::numeric_limits<int32_t>::max()))));
        return;
    }
    SetText(time, Utility::ToDHM(Utility::ToNextWeekTime()));
}

void UIMultiStoreDialog::OnClickUpdate() {
    const int32_t g = SelectedGroup();
    const std::vector<JCItemData> costs = RefreshCosts();
    // Same indexing as in UpdateView: the count of used refreshes picks the next price. The limit
    // is tested before the list is read.
    const int32_t n = std::max(0, GetUpdateNumber(g));
    if (static_cast<size_t>(n) >= costs.size()) {
        DialogsPort::Current()->ShowTips(Localization::GetText("system_tips_49"));
        return;
    }
    // A copy, since the checks below are handed its address and `costs` is constant.
    JCItemData cost = costs[static_cast<size_t>(n)];
    if (!BagMgrPort::Current()->CheckResEnough(&cost)) {
        // When the resource is short, the player is sent to the recharge prompt and no
        // confirmation is opened.
        Global::ShowPayRec(&cost, false, nullptr);
        return;
    }
    std::string name;
    // Credit takes its name from the texts, other costs from their item data. With neither, the
    // name stays empty and the message is shown without it.
    if (cost.BigType() == EType::TYPE_CREDIT) {
        name = Localization::GetText("resource_type60");
    } else if (const std::shared_ptr<CItemData> data = cost.GetItemData()) {
        name = data->Name();
    }
    // Counts the refresh now offered as well: with 5 prices and 2 used, 3 are left. The test above
    // keeps this at 1 or more.
    const int32_t left = static_cast<int32_t>(costs.size()) - n;
    DialogsPort::Current()->Open1(Localization::GetText("store_text_7"),
                                  Localization::GetText("store_text_8", name, left), Localization::GetText("btn_ok"),
                                  [g](int32_t button) {
                                      // Only the group is captured, by value. The answer therefore
                                      // refreshes the store that was open at the press, even if
                                      // the tab has changed or the dialog is gone. Any other
                                      // button does nothing.
                                      if (button == DialogsPort::Button1) {
                                          StoreMgr::Instance()->ReqRefreshStore(g);
                                      }
                                  });
}

void UIMultiStoreDialog::OnClickHeroStore() { DialogsPort::Current()->OpenUI(kHeroPacksDialog, nullptr, false); }

}  // namespace wendle

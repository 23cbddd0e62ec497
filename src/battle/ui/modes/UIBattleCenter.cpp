// The battle center: its widget table and card table, the tabs, the card list fed to the recycling list with pools
// per function id, and the show and close rules.
#include "battle/ui/modes/UIBattleCenter.h"

#include <algorithm>
#include <any>
#include <iterator>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/BattleCenterCardTable.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills a dialog with tabs and, under the selected tab, a recycled list of function cards. Showing
// it runs ShowTab, which collects the unlocked child functions of _baseFuncID as tabs, then
// OnTabClick, which selects one and calls InitShowList to rebuild _listData. The scroll list pulls
// sizes, items and contents through the callbacks set in Awake, all addressed by an index into
// _listData. That vector must stay in step with the list, so it changes only between resetting the
// list and telling it the new count.
constexpr const char* kTab = "btnTab";  ///< the tab template

[[maybe_unused]] const bool kRegistered = [] {
    UIBattleCenter::RegisterClass();
    return true;
}();

constexpr int32_t kPvEFunc = 10005;            ///< first card while the fight guide runs
constexpr int32_t kGuideStepBattleCenter = 7;  ///< the fight guide's step that waits for this dialog

// LayoutHints picks these by position to add the extra widgets, so reordering the names would give
// a template another one's extras. The card table in the constructor refers to them by name.
const char* const kTemplates[] = {"goBaseTemp", "goHeroJJCTemp", "goSSPVP", "goOresWarTemp", "goCampaignTemp"};

/// The card widgets every template holds, and the extra ones of some templates.
void AddCardTemplate(std::vector<eng::WidgetRow>& w, const std::string& name, std::vector<eng::WidgetRow> extra) {
    using K = eng::WidgetKind;
    eng::WidgetRow root{name, K::Go, ""};
    // The template root starts hidden; GetItemTemp activates the copies made from it.
    root.inactive = true;
    w.push_back(std::move(root));
    for (eng::WidgetRow widgetRow : std::vector<eng::WidgetRow>{{"imgBG", K::Img, ""},
                                                                {"imgBannar", K::Img, ""},
                                                                {"txtTitle", K::Txt, ""},
                                                                {"txtInfo1", K::Txt, ""},
                                                                {"txtInfo2", K::Txt, ""},
                                                                {"goTimer", K::Go, ""},
                                                                {"goTimer/txtTime", K::Txt, ""},
                                                                {"goRedDot", K::Registered, "RedDotCom"},
                                                                {"goLock", K::Go, "", {}, 0, {}, true},
                                                                {"btnJump", K::Btn, ""}}) {
        // Child names become paths under the template: "imgRankIcon" of "goSSPVP" turns into
        // "goSSPVP/imgRankIcon".
        widgetRow.name = name + "/" + widgetRow.name;
        w.push_back(std::move(widgetRow));
    }
    for (eng::WidgetRow widgetRow : extra) {
        widgetRow.name = name + "/" + widgetRow.name;
        w.push_back(std::move(widgetRow));
    }
}

// Gives null for a null object and for one whose transform is not a RectTransform, so callers test
// one result for both cases.
eng::RectTransform* RectOf(eng::SceneObject* o) {
    return o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr;
}

}  // namespace

// The dialog's widgets, each named once: the mask first (it lies under every other widget), the tab bar with its
// hidden tab template, the card list and the close button, then the hidden card templates.
const BindTable<UIBattleCenter>& UIBattleCenter::Bindings() {
    static const BindTable<UIBattleCenter> table = [] {
        using K = eng::WidgetKind;
        using U = UIBattleCenter;
        BindTable<U> rows{
            Bind::OnClick("imgMask", &U::OnClickMask),
            Bind::Part("goTab", &U::_tabBtns),
            Bind::Widget(eng::WidgetRow{kTab, K::Btn, ""}, &U::_tabBtnTemp),
            Bind::Part("goList", &U::_scrollView),
            Bind::OnClick("btnClose", &U::OnClose),
        };
        for (const char* name : kTemplates) {
            // The setter keeps its own copy of the name and files the widget under it in _tempObj,
            // where GetTemp later looks up a card's tempName.
            rows.emplace_back(eng::WidgetRow{name, K::Go, ""},
                              [name = std::string(name)](U& u, UILink& link) { u._tempObj[name] = link.Get(name); });
        }
        return rows;
    }();
    return table;
}

// How the widgets are laid out: the tab template saved hidden with its label and red dot; each card template saved
// hidden with the card widgets every template holds and the extra ones of some templates.
const LayoutHintTable& UIBattleCenter::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string tab = kTab;
        eng::WidgetRow tabTemplate = HintWithParts(tab, {"TabButton"});
        tabTemplate.inactive = true;
        LayoutHintTable cards{
            std::move(tabTemplate),
            eng::WidgetRow{tab + "/txtTab", K::Txt, ""},
            eng::WidgetRow{tab + "/goRedDot", K::Registered, "RedDotCom"},
        };
        AddCardTemplate(cards, kTemplates[0], {});
        AddCardTemplate(cards, kTemplates[1], {{"btnDef", K::Btn, ""}});
        AddCardTemplate(cards, kTemplates[2], {{"txtInfo3", K::Txt, ""}, {"imgRankIcon", K::Img, ""}});
        AddCardTemplate(cards, kTemplates[3], {{"txtInfo3", K::Txt, ""}});
        AddCardTemplate(cards, kTemplates[4], {{"btnShop", K::Btn, ""}, {"btnRank", K::Btn, ""}});
        return cards;
    }();
    return hints;
}

// The card classes are registered along with the dialog, because UpdateList creates cards by class
// name.
void UIBattleCenter::RegisterClass() {
    RegisterBoundWithHints<UIBattleCenter, CGameUI>(kResKey, true, Bindings(), LayoutHints());
    BattleCenterCardTable::RegisterAll();
}

UIBattleCenter::UIBattleCenter() {
    // The card table, in this order; ids not in it take their base function's entry.
    const TempData rows[] = {
        {10005, "goBaseTemp", "BattleCenterPvE"},          {10068, "goBaseTemp", "BattleCenterPvE"},
        {10066, "goBaseTemp", "BattleCenterNormalPvE"},    {10006, "goBaseTemp", "BattleCenterRevengeWar"},
        {10007, "goBaseTemp", "BattleCenterRevengeWar"},   {10008, "goBaseTemp", "BattleCenterRevengeWar"},
        {10009, "goBaseTemp", "BattleCenterOresDefense"},  {10010, "goBaseTemp", "BattleCenterSeaMap"},
        {10011, "goHeroJJCTemp", "BattleCenterJJC"},       {10012, "goBaseTemp", "BattleCenterArena"},
        {10013, "goBaseTemp", "BattleCenterArenaGlobal"},  {10014, "goOresWarTemp", "BattleCenterOresWar"},
        {10015, "goSSPVP", "BattleCenterSSPVP"},           {10016, "goOresWarTemp", "BattleCenterOresSSWar"},
        {10017, "goBaseTemp", "BattleCenterBandit"},       {10018, "goBaseTemp", "BattleCenterAllianceWar"},
        {11000, "goCampaignTemp", "BattleCenterCampaign"}, {10072, "goBaseTemp", "BattleCenterGVG"},
    };
    for (const TempData& row : rows) {
        // The map serves lookups by id, while funcTempOrder_ keeps the rows in the order written
        // above.
        _funcTemp[row.funcID] = row;
        funcTempOrder_.push_back(row);
    }
    for (const char* name : kTemplates) {
        _tempObj[name] = nullptr;
    }
}

UIBattleCenter::~UIBattleCenter() = default;

void UIBattleCenter::Awake() {
    SingleInstanceUI<UIBattleCenter>::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    _uiLink = link;
    if (!link) {
        return;
    }
    // Templates are only sources for copies, so they are hidden here whatever state the layout
    // left them in.
    for (auto& [name, temp] : _tempObj) {
        widget_show::SetShown(temp.get(), false);
    }
    widget_show::SetShown(_tabBtnTemp.get(), false);
    if (TabButtonGroup* bar = _tabBtns.get()) {
        bar->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
    }
    if (ScrollViewEx* list = _scrollView.get()) {
        // The list calls back with indices into _listData. The fetch and recycle functions form a
        // pair: what RecycleItem puts into a pool, GetItemTemp hands out again.
        list->SetUpdateFunc([this](int32_t i, eng::RectTransform* item) { UpdateList(i, item); });
        list->SetItemSizeFunc([this](int32_t i) { return ListSize(i); });
        list->SetItemGetAndRecycleFunc([this](int32_t i) { return GetItemTemp(i); },
                                       [this](int32_t i, eng::RectTransform* item) { RecycleItem(i, item); });
    }
}

void UIBattleCenter::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::FunctionUnlock>([this](const EventSender&, const auto&) { OnFunctionUnlock(); });
    // The pointer form of any_cast yields null for a context of another type, which then counts as
    // no tab request.
    const int32_t* tab = uicontext ? std::any_cast<int32_t>(&uicontext->customContex) : nullptr;
    if (tab) {
        _showTabIndex = *tab;
        // The request is used up here, so a later showing with the same context keeps the tab the
        // player last chose.
        uicontext->customContex.reset();
    } else if (_showTabIndex == -1) {
        // Tab numbers count from 1, and -1 means none has been chosen yet. OnTabClick takes an
        // index from 0, hence the subtraction below.
        _showTabIndex = 1;
    }
    // This must come before the clamp and the click: it fills _tabFuncList and clears the bar's
    // selection.
    ShowTab();
    // A tab number past the unlocked tabs (a stale one, or a context's) selects the last tab instead of reading past
    // the tab list.
    _showTabIndex = std::clamp(_showTabIndex, 1, std::max<int32_t>(1, static_cast<int32_t>(_tabFuncList.size())));
    OnTabClick(_showTabIndex - 1);
    // With no tabs OnTabClick returns early, so the list is rebuilt here to drop the cards of an
    // earlier showing.
    if (_tabFuncList.empty()) {
        InitShowList();
    }
    GuideMgr* guide = GuideMgr::Instance();
    // The tutorial moves on only if it is at the step that waits for this dialog, and only once
    // the tabs and cards are in place.
    if (guide && guide->IsGuideFight() && guide->GuideFightIndex() == kGuideStepBattleCenter) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{""});
    }
}

void UIBattleCenter::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIBattleCenter::OnClose() {
    CEventManager::FireEvent(EventSender(this), CEvent::SelectGateway{false});
    Dispose();
}

// A press on the mask closes the dialog without the SelectGateway event that OnClose sends.
void UIBattleCenter::OnClickMask() { Dispose(); }

// Refreshes the cards of the current tab. The tabs themselves are collected by ShowTab, which runs
// when the dialog is shown.
void UIBattleCenter::OnFunctionUnlock() { InitShowList(); }

void UIBattleCenter::ShowTab() {
    FunctionMgr* functions = FunctionMgr::Instance();
    _tabFuncList = functions->GetAllChildFunc(_baseFuncID, false);
    // Walking from the back keeps the indices still to be visited valid while entries are erased.
    for (size_t i = _tabFuncList.size(); i-- > 0;) {
        JCFunctionData* row = functions->GetFunctionCfg(_tabFuncList[i]);
        // A child without a config row is dropped like a locked one, so the tabs that remain have
        // a row.
        if (!row || !functions->IsFuncUnlock(row->funcID(), false)) {
            _tabFuncList.erase(_tabFuncList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    TabButtonGroup* bar = _tabBtns.get();
    if (!bar) {
        return;
    }
    (void)bar->Btns();  // collects the buttons the bar holds so far
    for (size_t i = 0; i < _tabFuncList.size(); ++i) {
        // Buttons from an earlier showing are reused; a new one is cloned only where the bar has
        // none at this index.
        TabButton* tab = bar->GetTabButton(static_cast<int32_t>(i));
        if (!tab && _tabBtnTemp) {
            eng::SceneObject* copy = eng::Instantiate(*_tabBtnTemp, &bar->GameObject().transform());
            if (copy) {
                // Named after the position, not the function, because the same button may carry
                // another function at the next showing.
                copy->SetName("btnTab" + std::to_string(i));  // a name of its own, to be found by
                tab = copy->GetComponent<TabButton>();
            }
        }
        if (!tab) {
            continue;
        }
        eng::SceneObject& object = tab->GameObject();
        widget_show::SetShown(&object, true);
        const int32_t funcID = _tabFuncList[i];
        const JCFunctionData* row = functions->GetFunctionCfg(funcID);
        const std::string label = row ? row->name() : std::string();
        if (eng::Text* txt = tab->Txt.get()) {
            // If the button has no bound text, the label is looked up by its child name instead.
            txt->SetText(label);
        } else if (eng::SceneObject* t = object.FindChild("txtTab")) {
            widget_show::SetText(t->GetComponent<eng::Text>(), label);
        }
        if (eng::SceneObject* dot = object.FindChild("goRedDot")) {
            if (auto* badge = dot->GetComponent<RedDotCom>()) {
                badge->SetInfo(funcID, "");
            }
        }
    }
    // Clears the selection so that the OnTabClick that follows in OnUIEnable isn't ignored as a
    // press on the current tab.
    bar->SetCurIndex(-1);
    bar->ReInit();
    // Buttons left over from an earlier show with more tabs are hidden: a click on one would name a tab past the
    // list.
    const std::vector<eng::Ref<TabButton>>& all = bar->Btns();
    for (size_t i = _tabFuncList.size(); i < all.size(); ++i) {
        widget_show::SetShown(all[i].get(), false);
    }
    SpreadTabs(_tabFuncList.size());
}

void UIBattleCenter::SpreadTabs(size_t count) const {
    TabButtonGroup* bar = _tabBtns.get();
    if (!bar || bar->GameObject().GetComponent<eng::LayoutGroup>() || count == 0) {
        return;
    }
    // A bar without a layout group of its own (a synthesised layout) gets its tabs side by side across its width, so
    // each stays where a press finds it.
    const float share = 1.0f / static_cast<float>(count);
    const std::vector<eng::Ref<TabButton>>& all = bar->Btns();
    for (size_t i = 0; i < count && i < all.size(); ++i) {
        if (eng::RectTransform* rt = all[i] ? RectOf(&all[i]->GameObject()) : nullptr) {
            // Anchors are fractions of the bar's width: with 4 tabs, share is 0.25 and tab 1 spans
            // 0.25 to 0.5. Zero size delta and position make the button fill exactly that span.
            rt->SetAnchorMin({share * static_cast<float>(i), 0});
            rt->SetAnchorMax({share * static_cast<float>(i + 1), 1});
            rt->SetSizeDelta({0, 0});
            rt->SetAnchoredPosition({0, 0});
        }
    }
}

void UIBattleCenter::OnTabClick(int32_t index) {
    TabButtonGroup* bar = _tabBtns.get();
    // A press on the selected tab does nothing, which avoids a needless rebuild of the list.
    if (!bar || index == bar->CurIndex() || index < 0 || static_cast<size_t>(index) >= _tabFuncList.size()) {
        return;
    }
    // The index is set before InitShowList, which reads the bar's current index to decide whose
    // children to list.
    bar->SetCurIndex(index);
    _showTabIndex = index + 1;
    curTabFuncID_ = _tabFuncList[static_cast<size_t>(index)];
    InitShowList();
}

// Null until a tab has been selected, as 0 stands for no function.
JCFunctionData* UIBattleCenter::CurTabFuncCfg() const {
    return curTabFuncID_ != 0 ? FunctionMgr::Instance()->GetFunctionCfg(curTabFuncID_) : nullptr;
}

void UIBattleCenter::InitShowList() {
    ScrollViewEx* list = _scrollView.get();
    // The live items go back to their pools while the list still names their function ids.
    if (list) {
        list->ResetScorll();
    }
    _listData.clear();
    TabButtonGroup* bar = _tabBtns.get();
    // Without a bar or a selected tab the index is -1, so _listData stays empty and the list is
    // told to show 0 items.
    const int32_t index = bar ? bar->CurIndex() : -1;
    if (index >= 0 && static_cast<size_t>(index) < _tabFuncList.size()) {
        FunctionMgr* functions = FunctionMgr::Instance();
        GuideMgr* guide = GuideMgr::Instance();
        const bool fightGuide = guide && guide->IsGuideFight();
        for (int32_t id : functions->GetAllChildFunc(_tabFuncList[static_cast<size_t>(index)], false)) {
            if (!functions->IsFuncUnlock(id, false)) {
                continue;
            }
            // During the fight guide this card goes to the front: children 10068, 10005 are listed
            // as 10005, 10068. At other times the order from FunctionMgr is kept.
            if (id == kPvEFunc && fightGuide) {
                _listData.insert(_listData.begin(), id);
            } else {
                _listData.push_back(id);
            }
        }
    }
    if (list) {
        // The count is passed on last, when _listData is complete, since the list's callbacks
        // index into it.
        list->UpdateData(static_cast<int32_t>(_listData.size()), true);
    }
}

const UIBattleCenter::TempData* UIBattleCenter::FuncTemp(int32_t funcID) const {
    const auto it = _funcTemp.find(funcID);
    return it == _funcTemp.end() ? nullptr : &it->second;
}

// Looks for the function's own row first, then for that of its base function, and otherwise
// returns TempData's defaults with the id filled in. A bad index is treated as id 0 and takes the
// same path. The result is a copy, so callers may keep it.
UIBattleCenter::TempData UIBattleCenter::GetTempData(int32_t index) const {
    const int32_t funcID =
        index >= 0 && static_cast<size_t>(index) < _listData.size() ? _listData[static_cast<size_t>(index)] : 0;
    if (const TempData* own = FuncTemp(funcID)) {
        return *own;
    }
    if (FunctionData* function = FunctionMgr::Instance()->GetFunctionData(funcID)) {
        if (const TempData* base = FuncTemp(function->baseFuncID())) {
            // The row keeps the base function's funcID, so a caller that needs the card's own id
            // has to read it from _listData.
            return *base;
        }
    }
    TempData plain;
    plain.funcID = funcID;
    return plain;
}

eng::SceneObject* UIBattleCenter::GetTemp(int32_t index) const {
    const auto it = _tempObj.find(GetTempData(index).tempName);
    // Null has two causes: a template name not in _tempObj, or a template widget that was never
    // bound.
    return it == _tempObj.end() ? nullptr : it->second.get();
}

// Sizes are taken from the hidden template, so the list can lay out an entry before an item for it
// exists.
eng::Vector2 UIBattleCenter::ListSize(int32_t index) const {
    const eng::RectTransform* rt = RectOf(GetTemp(index));
    return rt ? eng::Vector2{rt->rect().width, rt->rect().height} : eng::Vector2{};
}

eng::RectTransform* UIBattleCenter::GetItemTemp(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _listData.size()) {
        return nullptr;
    }
    // Pools are kept per function id, so a reused item already carries the right template and card
    // class. A first lookup creates an empty pool.
    std::vector<eng::Ref<eng::RectTransform>>& pool = _listPool[_listData[static_cast<size_t>(index)]];
    while (!pool.empty()) {
        eng::RectTransform* item = pool.back().get();
        pool.pop_back();
        // A pooled reference may have gone null because its object was destroyed; such entries are
        // discarded and the next is tried.
        if (item) {
            item->GameObject().SetActive(true);
            return item;
        }
    }
    eng::SceneObject* temp = GetTemp(index);
    ScrollViewEx* list = _scrollView.get();
    if (!temp || !list || !list->content()) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(*temp, list->content());
    if (!copy) {
        return nullptr;
    }
    // Counts clones, not reuses from the pool.
    ++itemsMade_;
    copy->SetActive(true);
    return RectOf(copy);
}

void UIBattleCenter::RecycleItem(int32_t index, eng::RectTransform* item) {
    if (!item) {
        return;
    }
    // Hidden before pooling; GetItemTemp switches the item on again when it is reused.
    item->GameObject().SetActive(false);
    if (index < 0 || static_cast<size_t>(index) >= _listData.size()) {
        eng::Destroy(&item->GameObject());  // no function id to pool it under
        return;
    }
    // The id is read from the current _listData, which is why InitShowList resets the list before
    // clearing the vector. Otherwise items would be destroyed or filed under another function's
    // id.
    _listPool[_listData[static_cast<size_t>(index)]].emplace_back(item);
}

void UIBattleCenter::UpdateList(int32_t index, eng::RectTransform* item) {
    if (!item || index < 0 || static_cast<size_t>(index) >= _listData.size()) {
        return;
    }
    eng::SceneObject& object = item->GameObject();
    // Cards are remembered by their scene object, so an item back from its pool finds the
    // component it was given the first time. A new object gets an empty entry, filled just below.
    eng::Ref<BattleCenterBase>& card = _listItem[&object];
    if (!card) {
        BattleCenterBase* added = BattleCenterCardTable::AddTo(GetTempData(index).className, object);
        card = added;
        // InitBase runs once, when the component is added; Show runs at each update.
        if (added) {
            added->InitBase();
        }
    }
    BattleCenterBase* shown = card.get();
    if (!shown) {
        return;
    }
    const int32_t funcID = _listData[static_cast<size_t>(index)];
    object.SetName(std::to_string(funcID));
    shown->Show(funcID);
    if (const FunctionData* function = FunctionMgr::Instance()->GetFunctionData(funcID);
        function && function->DialogMissing()) {
        // Comes after Show so that this lock is applied last.
        shown->SetLock(true);  // its dialog is missing: a press would open nothing
    }
    const JCFunctionData* tab = CurTabFuncCfg();
    // Cards take their background from the selected tab's row, not their own; without a row the
    // name is empty.
    shown->SetBackground(tab ? tab->imgIcon() : std::string());
}

BattleCenterBase* UIBattleCenter::ShownCard(int32_t funcID) const {
    const ScrollViewEx* list = _scrollView.get();
    if (!list) {
        return nullptr;
    }
    for (size_t i = 0; i < _listData.size(); ++i) {
        if (_listData[i] != funcID) {
            continue;
        }
        // An entry may have no live item in the recycling list, for instance when it is scrolled
        // out of view, so null doesn't mean the function is absent from the tab.
        eng::RectTransform* item = list->GetItem(static_cast<int32_t>(i));
        if (!item) {
            return nullptr;
        }
        const auto it = _listItem.find(&item->GameObject());
        return it == _listItem.end() ? nullptr : it->second.get();
    }
    return nullptr;
}

}  // namespace wendle

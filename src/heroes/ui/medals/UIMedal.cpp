// The medal dialog.
#include "heroes/ui/medals/UIMedal.h"

#include <algorithm>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/effects/EffectReplay.h"
#include "heroes/ui/medals/UIMedalCom.h"
#include "heroes/ui/medals/UIMedalComData.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "heroes/ui/PlainTemplateRows.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// A type tab's widgets, bound through the tab's own link.
struct TypeTab {
    eng::Ref<eng::Text> label;   ///< the type
    eng::Ref<RedDotCom> redDot;  ///< its red dot

    static const BindTable<TypeTab>& Bindings() {
        static const BindTable<TypeTab> table = {
            Bind::Text("txtTab", &TypeTab::label),
            Bind::Part("goRedDot", &TypeTab::redDot),
        };
        return table;
    }
};

/// A row whose widget's rect fills `member` (nothing for a widget without one).
BoundWidget<UIMedal> RectRow(eng::WidgetRow row, eng::Ref<eng::RectTransform> UIMedal::*member) {
    // The name is read before `row` is moved into the result and is kept by the lambda, which runs
    // later, when a dialog is bound. If the link has no such widget, the member stays as it was.
    std::string name = bind_detail::LastName(row.name);
    return {std::move(row), [name = std::move(name), member](UIMedal& dialog, UILink& link) {
                if (eng::SceneObject* o = link.Get(name)) {
                    dialog.*member = o->GetComponent<eng::RectTransform>();
                }
            }};
}

constexpr const char* kTemplateA = "goMedalTempLateA";  ///< the title line template
constexpr const char* kTemplateB = "goMedalTempLateB";  ///< the medal line template
constexpr const char* kTab = "btnTabTemp";              ///< the type tab template
constexpr const char* kTabBar = "goTab";                ///< the type tabs' bar
constexpr const char* kLight = "goLight";               ///< the light's frame

// Gives the list a row's size from its template. A missing template yields a default Vector2
// instead of a null access.
eng::Vector2 SizeOf(const eng::RectTransform* rt) {
    return rt ? eng::Vector2{rt->rect().width, rt->rect().height} : eng::Vector2{};
}

}  // namespace

UIMedal::UIMedal() = default;

// The medal list's widgets, each named once: the filter, the empty tip, the two resources, the medal list with its two
// hidden row templates (a title line and a line of medals), the hidden type tab with its label and red dot, the tab
// bar, the light, the hidden medal cell, the two ways out (each destroys the dialog) and the three buttons.
const BindTable<UIMedal>& UIMedal::Bindings() {
    static const BindTable<UIMedal> table = [] {
        using U = UIMedal;
        using K = eng::WidgetKind;
        // The binder below captures this string by value, because the static table outlives this
        // local. That binder stores the cell in UIMedalCom's shared Template() rather than in a
        // member of the dialog.
        const std::string cell = "UIMedalItem";
        return BindTable<U>{
            Bind::Part("goDropDown", &U::_dropdown),
            Bind::Text("txtNullTip", &U::_txtNullTip),
            Bind::Part("goAResItem", &U::_honorItem),
            Bind::Part("goBResItem", &U::_fightItem),
            Bind::Part("goMedalList", &U::_scrollView),
            RectRow(eng::WidgetRow{kTemplateA, K::Registered, "UILink"}, &U::_heroMedalComTemplateA),
            RectRow(eng::WidgetRow{kTemplateB, K::Registered, "UILink"}, &U::_heroMedalComTemplateB),
            Bind::Widget(eng::WidgetRow{kTab, K::Registered, "UILink"}, &U::_goTypeTemp),
            Bind::Part(kTabBar, &U::_goTypeContent),
            Bind::Object(std::string(kLight) + "/effectLight", &U::_effectLight),
            {eng::WidgetRow{cell, K::Registered, "UIMedalItem"},
             [cell](U&, UILink& link) { UIMedalCom::Template() = link.Get(cell); }},
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
            Bind::OnClick("btnAddValue", &U::OnClickValue),
            Bind::OnClick("btnMedalDraw", &U::OnClickDraw),
            Bind::OnClick("btnMedalShop", &U::OnClickShop),
        };
    }();
    return table;
}

// How the widgets are laid out: the three hidden templates with their own widgets (the type tab a tab button), the
// type tabs copied into the bar standing side by side along it, and the light's frame.
const LayoutHintTable& UIMedal::LayoutHints() {
    // The type tab's part reuses TypeTab::Bindings(), so the label and red dot are named in one
    // place for both layout and binding. The light has its own row because its effect is bound by
    // the path "goLight/effectLight".
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable out = PlainTemplateRows(kTemplateA, {{"imgTitle", K::Img, {}}, {"txtTitle", K::Txt, {}}});
        Append(out, PlainTemplateRows(kTemplateB, {{"goList", K::Go, {}}}));
        Append(out, PlainTemplateRows(kTab, WidgetRows(TypeTab::Bindings()), {"Image", "Button", "TabButton"}));
        out.push_back(HintWithParts(kTabBar, {"HorizontalLayoutGroup"}));
        out.push_back(eng::WidgetRow{kLight, K::Go, {}});
        return out;
    }();
    return hints;
}

void UIMedal::RegisterClass() { RegisterBoundWithHints<UIMedal, CGameUI>(kResKey, true, Bindings(), LayoutHints()); }

// One-time setup: it hides the templates and connects the tab bar and the list to this dialog. No
// data is loaded here; the first OnUIEnable does that. Without a UILink on the object it stops
// early and connects nothing.
void UIMedal::Awake() {
    CGameUI::Awake();
    _medalMgr = MedalMgr::Instance();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    widget_show::SetShown(UIMedalCom::Template().get(), false);
    widget_show::SetShown(_goTypeTemp.get(), false);
    widget_show::SetShown(_effectLight.get(), true);
    if (TabButtonGroup* tabs = _goTypeContent.get()) {
        // The listener is added here and not in OnUIEnable, so showing the dialog again does not
        // add a second one.
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIMedal::OnTabTypeClick));
        tabs->SetCurIndex(-1);  // not built yet
    }
    if (ScrollViewEx* list = _scrollView.get()) {
        // The list asks for its rows through these callbacks, and each of them looks its index up
        // in _listData. The size and the template both follow RowType, so a title and a line of
        // medals can differ in height.
        list->SetUpdateFunc([this](int32_t i, eng::RectTransform* row) { UpdateList(i, row); });
        list->SetItemSizeFunc([this](int32_t i) {
            return SizeOf(RowType(i) == UIMedalComData::kTitle ? _heroMedalComTemplateA.get()
                                                               : _heroMedalComTemplateB.get());
        });
        list->SetItemGetAndRecycleFunc([this](int32_t i) { return GetItemTemp(i); },
                                       [this](int32_t i, eng::RectTransform* row) { RecycleItem(i, row); });
    }
}

// Builds the content on the first showing only, which it recognises by the tab index -1 set in
// Awake. Events are registered before that check, because OnUIDisable drops them at each hiding.
void UIMedal::OnUIEnable() {
    // Dropping old handlers first keeps a repeated enable from registering the same event twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::MedalActive>(
        [this](const EventSender&, const CEvent::MedalActive& e) { OnMedalActive(e.id); });
    RegEventHandler<CEvent::MedalChange>(
        [this](const EventSender&, const CEvent::MedalChange& e) { OnMedalChange(e.id); });
    TabButtonGroup* tabs = _goTypeContent.get();
    if (!tabs || tabs->CurIndex() != -1) {
        return;  // shown again: the list stays as it was
    }
    _isScorll = true;
    if (eng::Dropdown* d = _dropdown.get()) {
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener([this](int value) { OnDropDownChange(value); });
    }
    // The order matters. The filter functions and the tabs must exist before OnTabTypeClick(0),
    // which runs through ShowContent and OnDropDownChange into the chosen filter. With no filter
    // functions the list would stay empty.
    InitDropDownInfo();
    IntTypeTab();
    OnTabTypeClick(0);
}

// Only the handlers and a pending scroll are dropped. The tab index, filter and rows stay, so the
// next OnUIEnable finds an index other than -1 and leaves the list alone.
void UIMedal::OnUIDisable() {
    _isScorll = false;
    CEventManager::UnregEventHandler(this);
}

// Fills two parallel vectors: the dropdown's value is the index into _optionSortFunc, so text and
// function must be added in the same order. Value 2, for example, shows "medal_text_9" and runs
// the filter for medals that are not active.
void UIMedal::InitDropDownInfo() {
    _optionDatas.clear();
    _optionSortFunc.clear();
    // Each filter tests hasData first, since `medal(id)` is dereferenced right after it and may be
    // null. The stored functions hold copies of both helpers. The inner filters may capture by
    // reference because RunFilter uses them before it returns.
    const auto hasData = [this](int32_t id) { return _medalMgr->GetMedalData(id) != nullptr; };
    const auto medal = [this](int32_t id) { return _medalMgr->GetMedalData(id); };
    _optionDatas.push_back(Localization::GetText("medal_text_7"));
    // The first option passes every id and has no hint, so an empty tab shows no tip under it.
    _optionSortFunc.emplace_back([this] {
        RunFilter(
            0, [](int32_t) { return true; }, nullptr);
    });
    _optionDatas.push_back(Localization::GetText("medal_text_8"));
    _optionSortFunc.emplace_back([this, hasData, medal] {
        RunFilter(
            1, [&](int32_t id) { return hasData(id) && medal(id)->IsActive(); }, "medal_text_14");
    });
    _optionDatas.push_back(Localization::GetText("medal_text_9"));
    _optionSortFunc.emplace_back([this, hasData, medal] {
        RunFilter(
            2, [&](int32_t id) { return hasData(id) && !medal(id)->IsActive(); }, "medal_text_15");
    });
    _optionDatas.push_back(Localization::GetText("medal_text_10"));
    // Passes a medal that can either be upgraded or be unlocked, so this one option gathers both
    // kinds of medal the player can act on.
    _optionSortFunc.emplace_back([this, hasData, medal] {
        RunFilter(
            3, [&](int32_t id) { return hasData(id) && (medal(id)->IsCanUp() || medal(id)->IsCanUnlock()); },
            "medal_text_16");
    });
    if (eng::Dropdown* d = _dropdown.get()) {
        d->ClearOptions();
        d->AddOptions(_optionDatas);
        d->RefreshShownValue();
    }
}

// Narrows _allMedalID to _showMedalID and rebuilds the rows. The full list stays untouched, so
// another filter can start from it without asking the manager again.
void UIMedal::RunFilter(int32_t index, const std::function<bool(int32_t)>& pass, const char* hintKey) {
    (void)index;
    _showMedalID.clear();
    for (const int32_t id : _allMedalID) {
        if (pass(id)) {
            _showMedalID.push_back(id);
        }
    }
    // The tip is written on every run. An empty string clears the one an earlier filter left once
    // there are medals to show.
    widget_show::SetText(_txtNullTip.get(),
                         _showMedalID.empty() && hintKey ? Localization::GetText(hintKey) : std::string());
    ShowMedal();
}

// Reuses the tabs made before and copies the template only for missing ones. All tabs are hidden
// first, so with five tabs and three types the tabs at 3 and 4 stay hidden.
void UIMedal::IntTypeTab() {
    const std::vector<int32_t>& types = _medalMgr->GetMedalTabTypeList();
    for (const eng::Ref<UILink>& tab : _listTabItem) {
        widget_show::SetShown(tab.get(), false);
    }
    TabButtonGroup* bar = _goTypeContent.get();
    for (size_t i = 0; i < types.size(); ++i) {
        while (_listTabItem.size() <= i && _goTypeTemp && bar) {
            eng::SceneObject* copy = eng::Instantiate(*_goTypeTemp, &bar->transform());
            if (copy) {
                // The size is read before the copy is added, so the names run tab0, tab1 and so
                // on, matching the positions in the list.
                copy->SetName("tab" + std::to_string(_listTabItem.size()));
            }
            // A failed copy still takes its place as a null entry. Otherwise the loop would never
            // reach size `i + 1`.
            _listTabItem.emplace_back(copy ? copy->GetComponent<UILink>() : nullptr);
        }
        UILink* tab = i < _listTabItem.size() ? _listTabItem[i].get() : nullptr;
        if (!tab) {
            continue;
        }
        widget_show::SetShown(tab, true);
        const TypeTab widgets = BindRow<TypeTab>(tab);
        widget_show::SetText(widgets.label.get(), Localization::GetText("ui_medal_tab_{0}", types[i]));
        if (RedDotCom* red = widgets.redDot.get()) {
            // The key carries the type and not the position: a type 3 in the first tab listens to
            // "tabRedDot3".
            red->SetInfo(kMedalFuncId, "tabRedDot" + std::to_string(types[i]));
        }
    }
    if (bar) {
        // Runs after the loop, when the copied tabs already hang under the bar.
        bar->ReInit();
    }
}

// Both a player's click and the first showing come through here. Choosing another tab asks for a
// scroll to the first red dot; clicking the current tab only rebuilds its list, which then returns
// to the top.
void UIMedal::OnTabTypeClick(int32_t idx) {
    TabButtonGroup* tabs = _goTypeContent.get();
    if (!tabs) {
        return;
    }
    if (idx != tabs->CurIndex()) {
        tabs->SetCurIndex(idx);
        _isScorll = true;
    }
    ShowContent();
}

void UIMedal::ShowContent() {
    const std::vector<int32_t>& types = _medalMgr->GetMedalTabTypeList();
    const int32_t index = _goTypeContent ? _goTypeContent->CurIndex() : -1;
    // An index without a type, such as -1 or one past the end, falls back to type 0.
    const int32_t tabType =
        index >= 0 && static_cast<size_t>(index) < types.size() ? types[static_cast<size_t>(index)] : 0;
    _allMedalID = _medalMgr->GetAllMedal(tabType);
    // The filter survives a change of tab: the dropdown's present value is applied to the new
    // tab's ids.
    OnDropDownChange(_dropdown ? _dropdown->value() : 0);
}

// Runs the filter at `value`, which ends in ShowMedal. A value outside the filter list still
// resets the scroll and refreshes the resources but leaves the rows as they are.
void UIMedal::OnDropDownChange(int32_t value) {
    if (ScrollViewEx* list = _scrollView.get()) {
        list->ResetScorll();
    }
    InitResInfo();
    if (value >= 0 && static_cast<size_t>(value) < _optionSortFunc.size()) {
        _optionSortFunc[static_cast<size_t>(value)]();
    }
}

void UIMedal::InitResInfo() {
    if (_honorItem) {
        JCItemData item = _medalMgr->HonorPropID;
        _honorItem->SetBagData(item);
    }
    if (_fightItem) {
        JCItemData item = _medalMgr->FightPropID;
        _fightItem->SetBagData(item);
    }
}

// Turns the filtered ids into the flat rows the list shows: for each quality a title, then lines
// of up to kPerRow medals. If kPerRow were 4, a quality with six medals would give a title, a line
// of four and a line of two. Ids without medal data are left out, and a quality without medals
// gets no title.
void UIMedal::ShowMedal() {
    std::map<int32_t, std::vector<std::shared_ptr<MedalData>>> byQuality;
    for (const int32_t id : _showMedalID) {
        if (std::shared_ptr<MedalData> medal = _medalMgr->GetMedalData(id)) {
            byQuality[medal->Quality()].push_back(std::move(medal));
        }
    }
    _listData.clear();
    // The map is sorted by ascending quality, so walking it backwards puts the highest quality on
    // top.
    for (auto it = byQuality.rbegin(); it != byQuality.rend(); ++it) {
        auto title = std::make_shared<UIMedalComData>();
        title->type = UIMedalComData::kTitle;
        title->quality = it->first;
        _listData.push_back(title);
        std::vector<std::shared_ptr<MedalData>>& medals = it->second;
        // Higher Order() comes first. The stable sort keeps medals of equal order in the sequence
        // of _showMedalID, so they do not swap places between rebuilds.
        std::stable_sort(medals.begin(), medals.end(),
                         [](const std::shared_ptr<MedalData>& a, const std::shared_ptr<MedalData>& b) {
                             return a->Order() > b->Order();
                         });
        for (const std::shared_ptr<MedalData>& medal : medals) {
            const std::shared_ptr<UIMedalComData>& last = _listData.back();
            // A title or a full line cannot take the medal, so a new line starts. The title test
            // also keeps each quality's medals off the last line of the quality above.
            if (last->type == UIMedalComData::kTitle || last->showID.size() >= UIMedalComData::kPerRow) {
                auto row = std::make_shared<UIMedalComData>();
                row->type = UIMedalComData::kMedals;
                _listData.push_back(row);
            }
            // The last row is fetched again because the push_back above may have moved the
            // vector's storage and left `last` dangling.
            _listData.back()->showID.push_back(medal->TypeID());
        }
    }
    ScrollViewEx* list = _scrollView.get();
    if (!list) {
        return;
    }
    // Must come after _listData is complete, since the list's callbacks read types and content
    // from it by index.
    list->UpdateData(static_cast<int32_t>(_listData.size()), true);
    // The request is used up once. The first build after a tab change goes to the first row with a
    // red dot, or to row 0 if there is none; later builds, such as after a new filter, go back to
    // the top.
    if (_isScorll) {
        _isScorll = false;
        int32_t target = 0;
        for (size_t i = 0; i < _listData.size(); ++i) {
            if (_listData[i]->IsHaveRed()) {
                target = static_cast<int32_t>(i);
                break;
            }
        }
        list->ScrollTo(target);
    } else if (!_listData.empty()) {
        list->ScrollTo(0);
    }
}

// An index outside the data counts as a title, so the size and template callbacks get a usable
// type for it too.
int32_t UIMedal::RowType(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < _listData.size() ? _listData[static_cast<size_t>(index)]->type
                                                                       : UIMedalComData::kTitle;
}

void UIMedal::UpdateList(int32_t index, eng::RectTransform* row) {
    if (!row || index < 0 || static_cast<size_t>(index) >= _listData.size()) {
        return;
    }
    // The component is added on a row's first use and stays with it through recycling. _listItem
    // therefore gets one entry per row object and not one per displayed index.
    UIMedalCom* com = row->GetComponent<UIMedalCom>();
    if (!com) {
        com = row->GameObject().AddComponent<UIMedalCom>();
        com->InitBase();
        _listItem.emplace_back(com);
    }
    com->Show(_listData[static_cast<size_t>(index)]);
}

// Takes a hidden row of the right type from the pool before making a new one. Null is returned
// when the template, the list or its content is missing, or when the copy fails.
eng::RectTransform* UIMedal::GetItemTemp(int32_t index) {
    const int32_t type = RowType(index);
    auto pool = _listPool.find(type);
    while (pool != _listPool.end() && !pool->second.empty()) {
        eng::RectTransform* row = pool->second.top().get();
        // The entry is popped before it is tested, so a null one is thrown away and the loop moves
        // on to the next.
        pool->second.pop();
        if (row) {
            row->GameObject().SetActive(true);
            return row;
        }
    }
    eng::RectTransform* tmpl =
        type == UIMedalComData::kTitle ? _heroMedalComTemplateA.get() : _heroMedalComTemplateB.get();
    ScrollViewEx* list = _scrollView.get();
    if (!tmpl || !list || !list->content()) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), list->content());
    if (!copy) {
        return nullptr;
    }
    // The copy is switched on explicitly because the templates it comes from are hidden ones.
    copy->SetActive(true);
    return copy->GetComponent<eng::RectTransform>();
}

void UIMedal::RecycleItem(int32_t index, eng::RectTransform* row) {
    if (!row) {
        return;
    }
    row->GameObject().SetActive(false);  // a hidden row stops filling its cells
    // The pools are separate per type because the two templates hold different widgets.
    // GetItemTemp looks a row up under the same key.
    _listPool[RowType(index)].emplace(row);
}

// Returns plain pointers for the rows that still exist. This includes rows waiting hidden in the
// pool, as _listItem keeps them too.
std::vector<UIMedalCom*> UIMedal::Rows() const {
    std::vector<UIMedalCom*> rows;
    for (const eng::Ref<UIMedalCom>& row : _listItem) {
        if (row) {
            rows.push_back(row.get());
        }
    }
    return rows;
}

void UIMedal::OnClickValue() { DialogsPort::Current()->OpenUI("UIMedalAttr", nullptr, false); }

void UIMedal::OnClickDraw() { FunctionMgrPort::Current()->JumpFunc(kDrawFuncId, {}); }

void UIMedal::OnClickShop() { FunctionMgrPort::Current()->JumpFunc(kShopFuncId, {}); }

void UIMedal::OnMedalActive(int32_t id) {
    InitResInfo();
    ShowPropAnim(id);
}

// Finds the cell that shows the medal, plays the light on it and redraws its row. If no row has
// such a cell, nothing plays and no row is redrawn.
void UIMedal::ShowPropAnim(int32_t id) {
    for (const eng::Ref<UIMedalCom>& row : _listItem) {
        eng::SceneObject* cell = row ? row->IsSelf(id) : nullptr;
        if (!cell) {
            continue;
        }
        if (eng::SceneObject* light = _effectLight.get()) {
            if (eng::SceneObject* holder = light->parent()) {
                // The frame around the effect is moved, not the effect itself, so the light keeps
                // its offset inside the frame. The move comes before the replay so that it starts
                // at the cell.
                holder->transform().SetPosition(cell->transform().position());
            }
            effect_replay::Replay(light);
        }
        row->UpdateMedal();
        // The single light can mark one cell, so the search ends at the first match.
        return;
    }
}

// The id is not used: every row on show is redrawn, whichever medal changed. Recycled rows are
// inactive and skipped, as UpdateList gives them fresh data before they are shown again.
void UIMedal::OnMedalChange(int32_t id) {
    (void)id;
    for (const eng::Ref<UIMedalCom>& row : _listItem) {
        if (row && row->GameObject().ActiveSelf()) {
            row->UpdateMedal();
        }
    }
    InitResInfo();
}

}  // namespace wendle

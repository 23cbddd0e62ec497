// The dismantle panel.
#include "heroes/ui/equipment/UIHeroEquipResolvePanel.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/ui/equipment/HeroEquipResolveData.h"
#include "heroes/ui/equipment/UIHeroEquipResolveItem.h"
#include "heroes/ui/PanelRows.h"
#include "heroes/ui/PlainTemplateRows.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;
using Entry = std::shared_ptr<HeroEquipResolveData>;

constexpr int kPartTabs = 5;                      ///< all parts, then parts 1 to 4
constexpr const char* kCell = "goEquip";          ///< a list row's cell template
constexpr const char* kRowContent = "goContent";  ///< a list row's cells' parent

void RegisterFields(eng::UiTypeTable& table) { table.Register<UIHeroEquipResolvePanel>("UIHeroEquipResolvePanel", {}); }

/// The list's order: quality, part, score, suit, star and level, higher first; then the id, lower first.
bool EntryBefore(const Entry& a, const Entry& b) {
    // Both entries must hold a piece, because the key dereferences `equipData`. Entries lying in
    // the pool have none and must not be sorted.
    const auto key = [](const HeroEquipResolveData& e) {
        const HeroEquipData& p = *e.equipData;
        return std::make_tuple(p.Quality(), p.Part(), p.EquipScore, p.Suit(), p.Star(), p.Level());
    };
    const auto ka = key(*a);
    const auto kb = key(*b);
    // The tuple compares field by field, so quality 4 with part 1 stands before quality 3 with
    // part 4. On equal keys the lower id wins, which gives a fixed order although `std::sort` is
    // not stable. An entry compared with itself yields false, as the sort requires.
    return ka != kb ? ka > kb : a->ID() < b->ID();
}

/// A return row's widgets, bound through the row's own link.
struct RewardRow {
    eng::Ref<UIPropItem> item;  ///< the returned item
    eng::Ref<eng::Text> name;   ///< its name

    static const BindTable<RewardRow>& Bindings() {
        // Paths here are relative to one return row, since each copy is bound through its own link
        // and not through the panel's.
        static const BindTable<RewardRow> table = {
            Bind::Part("goPropItem", &RewardRow::item),
            Bind::Text("txtName", &RewardRow::name),
        };
        return table;
    }
};

}  // namespace

void UIHeroEquipResolvePanel::RegisterClass() {
    UIHeroEquipResolveItem::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterFields);
}

// The panel's widgets at `path`, each named once: the select-all button with its label, the bag count, the hidden
// return row (its own link naming its item and name) with the returns' parent, the part tabs, the empty tip, the
// hidden list row with its cells' parent, the list, the quality choice, the dismantle currency, the dismantle button
// and the list row's hidden cell.
BindTable<UIHeroEquipResolvePanel> UIHeroEquipResolvePanel::Table(const std::string& path) {
    using P = UIHeroEquipResolvePanel;
    using K = eng::WidgetKind;
    const std::string all = RowPath(path, "btnAll");
    const std::string reward = RowPath(path, "goResolveProp");
    const std::string row = RowPath(path, "goEquipBagItem");
    eng::WidgetRow tabs{RowPath(path, "goTabs"), K::Registered, "TabButtonGroup"};
    tabs.tabs = kPartTabs;
    tabs.tabType = "TabButton";
    eng::WidgetRow rowEntry{row, K::Go, {}};
    // The row is only a source for copies and stays hidden; `GetItemTemp` activates each copy it
    // makes.
    rowEntry.inactive = true;
    BindTable<P> t{
        Bind::OnClick(all, &P::OnClickSelectAll),
        Bind::Text(all + "/txtButton", &P::_txtAllBtn),
        Bind::Text(RowPath(path, "txtBagSize"), &P::_txtBagSize),
    };
    Append(t, Bind::PartRows(PlainTemplateRows(reward, WidgetRows(RewardRow::Bindings())), reward,
                             &P::_resolveRewardTemp));
    Append(t, {
                  Bind::Widget(eng::WidgetRow{RowPath(path, "goResolveContent"), K::Go, {}, {"VerticalLayoutGroup"}},
                               &P::_resolveRewardContent),
                  Bind::Widget(std::move(tabs), &P::_tabEquipPartGroup),
                  Bind::Text(RowPath(path, "txtNullTip"), &P::_txtNullTip),
                  Bind::Widget(std::move(rowEntry), &P::_equipTemp),
                  eng::WidgetRow{row + "/" + kRowContent, K::Go, {}, {"HorizontalLayoutGroup"}},
                  Bind::Part(RowPath(path, "goEquipList"), &P::_scrollView),
                  Bind::Part(RowPath(path, "goDropDown"), &P::_dropdown),
                  Bind::Part(RowPath(path, "goResolveItem"), &P::_goResolveItem),
                  Bind::OnClick(RowPath(path, "btnResolve"), &P::OnClickResolve),
              });
    // The cell is saved hidden, a template of its own, so its piece cell stands inside its rect in every clone the
    // row's layout group moves.
    for (eng::WidgetRow& cell : UIHeroEquipResolveItem::Widgets(row + "/" + kCell, true)) {
        t.emplace_back(std::move(cell));
    }
    return t;
}

const BindTable<UIHeroEquipResolvePanel>& UIHeroEquipResolvePanel::Bindings() {
    static const BindTable<UIHeroEquipResolvePanel> table = Table("");
    return table;
}

std::vector<eng::WidgetRow> UIHeroEquipResolvePanel::Widgets(const std::string& path) {
    return PanelRows(path, Table(path), "UIHeroEquipResolvePanel");
}

std::string UIHeroEquipResolvePanel::PrefsKey() {
    // The player id in the key keeps the choices of several accounts on one device apart: player
    // 1001 uses "1001_resolve_quality".
    return std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) + "_resolve_quality";
}

// Connects the bound widgets to the panel. Each one is optional, and a missing widget just loses
// its function. The list pulls its rows through the callbacks set here, so they must be in place
// before `RefreshList` first gives it a row count.
void UIHeroEquipResolvePanel::OnBound() {
    _uiLink = GameObject().GetComponent<UILink>();
    if (TabButtonGroup* tabs = _tabEquipPartGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHeroEquipResolvePanel::OnTabClick));
    }
    if (eng::Dropdown* d = _dropdown.get()) {
        // Clears earlier listeners first, so that one change of the choice runs this panel's
        // handler once.
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener(eng::Delegate<void(int)>(this, &UIHeroEquipResolvePanel::OnDropDownChange));
    }
    if (ScrollViewEx* list = _scrollView.get()) {
        list->SetUpdateFunc([this](int32_t i, eng::RectTransform* view) { UpdateList(i, view); });
        list->SetItemSizeFunc([this](int32_t) {
            // Every row has the size of the hidden template; without a template the size is zero.
            const auto* rt = _equipTemp ? dynamic_cast<const eng::RectTransform*>(&_equipTemp->transform()) : nullptr;
            return rt ? eng::Vector2{rt->rect().width, rt->rect().height} : eng::Vector2{};
        });
        list->SetItemGetAndRecycleFunc([this](int32_t) { return GetItemTemp(); },
                                       [this](int32_t, eng::RectTransform* view) { RecycleItem(view); });
    }
}

void UIHeroEquipResolvePanel::OnEnable() {
    // The rebuild has to be followed at once by `ShowPanel`. `InitAllEquipData` empties and reuses
    // the very entry objects that `_showEquipData` still points to, so the shown list is stale
    // until it is filtered again. The current tab stays, while marks and scroll position are
    // reset.
    CEventManager::RegEventHandler<CEvent::HeroEquipResolve>(this, [this](const EventSender&, const auto&) {
        InitAllEquipData();
        ShowPanel();
    });
}

// The handler captures `this`, so it must not stay registered while the panel is disabled.
void UIHeroEquipResolvePanel::OnDisable() { CEventManager::UnregEventHandler(this); }

// The quality is loaded first because the select-all state depends on it, and the entries are
// built before the tab click, which filters and draws them.
void UIHeroEquipResolvePanel::Show() {
    InitDropDownInfo();
    InitAllEquipData();
    OnTabClick(0);
}

void UIHeroEquipResolvePanel::InitDropDownInfo() {
    _optionDatas = {Localization::GetText("hero_equip_text_89"), Localization::GetText("hero_equip_text_90"),
                    Localization::GetText("hero_equip_text_91")};
    // The option's position is used directly as the highest quality that select-all marks:
    // position 2 covers qualities up to 2. Adding or reordering options therefore changes what
    // gets marked.
    _resolveQuality = Util::GetLocalPrefsNumber<int32_t>(PrefsKey());
    if (eng::Dropdown* d = _dropdown.get()) {
        // The options are filled again at each showing, so the old ones go first or they would
        // pile up.
        d->ClearOptions();
        d->AddOptions(_optionDatas);
        // Set silently, because a notification would run `OnDropDownChange` and write the value
        // just read back to the preferences.
        d->SetValueWithoutNotify(_resolveQuality);
        d->RefreshShownValue();
    }
}

// Rebuilds the entries of all unworn pieces in display order. It does not touch `_showEquipData`,
// so a caller has to run `ShowPanel` afterwards.
void UIHeroEquipResolvePanel::InitAllEquipData() {
    const auto normal = JCNormal::Instance();
    HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    SetText(_txtBagSize.get(),
            text::Format("{0}/{1}", equips.EquipCount(), normal ? normal->normal.equipBackpackMaximum : 0));
    for (Entry& e : _allEquipData) {
        // A pooled entry lets go of its piece, so the pool does not keep dismantled equipment
        // alive.
        e->equipData = nullptr;
        _equipDataPool.push_back(std::move(e));
    }
    _allEquipData.clear();
    for (const auto& piece : equips.GetHeroEquipData(0, true)) {
        // Worn pieces are left out here, so the list offers free ones.
        if (!piece || piece->IsWear()) {
            continue;
        }
        Entry e;
        if (!_equipDataPool.empty()) {
            e = std::move(_equipDataPool.back());
            _equipDataPool.pop_back();
        } else {
            e = std::make_shared<HeroEquipResolveData>();
        }
        // A pooled entry still carries its former callback and mark, so all three fields are set
        // again whichever way the entry was obtained.
        e->equipData = piece;
        // The index passed in is a position in `_showEquipData`, not in `_allEquipData`.
        e->clickCallback = [this](int32_t index) { OnClickEquip(index); };
        e->isSelect = false;
        _allEquipData.push_back(std::move(e));
    }
    // Sorting once is enough: `ShowPanel` copies the entries in sequence, so every tab keeps this
    // order.
    std::sort(_allEquipData.begin(), _allEquipData.end(), EntryBefore);
}

// Filters the entries by the current tab and redraws from the top. It relies on each entry in
// `_allEquipData` having a piece, which `InitAllEquipData` ensures.
void UIHeroEquipResolvePanel::ShowPanel() {
    if (ResItem* owned = _goResolveItem.get()) {
        JCItemData currency = HeroEquipMgr::Instance()->ResolvePropID;
        owned->SetPropBagData(currency);
    }
    const int32_t tab = _tabEquipPartGroup ? _tabEquipPartGroup->CurIndex() : 0;
    _showEquipData.clear();
    for (const Entry& e : _allEquipData) {
        // Marks are cleared on every entry, also on those outside the tab, so no mark made on one
        // tab survives a switch to another.
        e->isSelect = false;
        // Tab 0, or a missing tab group, shows all parts; any higher tab index equals the part
        // number, so tab 2 shows part 2.
        if (tab <= 0 || e->equipData->Part() == tab) {
            _showEquipData.push_back(e);
        }
    }
    RefreshList(true);
}

// The common redraw after the shown entries or their marks change. The preview and the select-all
// state are derived from the marks, so a change of marks has to end here or both go out of date.
void UIHeroEquipResolvePanel::RefreshList(bool isScroll) {
    SetShown(_txtNullTip.get(), _showEquipData.empty());
    if (ScrollViewEx* list = _scrollView.get()) {
        // Rounds up so that a partly filled row counts: 9 entries give (9 + 4 - 1) / 4 = 3 rows,
        // and none give 0.
        const auto rows = static_cast<int32_t>((_showEquipData.size() + _layCount - 1) / _layCount);
        list->UpdateData(rows, true);
        if (isScroll) {
            list->ScrollTo(0);
        }
    }
    ShowResolvePreview();
    SetAllBtnState();
}

std::vector<UIHeroEquipResolveItem*> UIHeroEquipResolvePanel::CellsOf(const eng::RectTransform* row) const {
    std::vector<UIHeroEquipResolveItem*> out;
    // Looks the row up with `find`, because `operator[]` would insert an empty record for a row
    // that was never drawn.
    const auto it = _listItem.find(row);
    if (it != _listItem.end()) {
        for (const auto& cell : it->second) {
            out.push_back(cell.get());
        }
    }
    return out;
}

void UIHeroEquipResolvePanel::UpdateList(int32_t index, eng::RectTransform* row) {
    if (!row) {
        return;
    }
    // Cells are kept per row object. A recycled row comes back with the cells it already has, and
    // copies are made just for a row without any.
    auto& cells = _listItem[row];
    if (cells.empty()) {
        eng::SceneObject* temp = Utility::FindDeepChild(row->GameObject(), kCell);
        eng::SceneObject* content = Utility::FindDeepChild(row->GameObject(), kRowContent);
        // If the row lacks its template or its parent, no cells are made and the next update tries
        // again.
        for (int32_t i = 0; temp && content && i < _layCount; ++i) {
            eng::SceneObject* copy = eng::Instantiate(*temp, &content->transform());
            auto* cell = copy ? copy->GetComponent<UIHeroEquipResolveItem>() : nullptr;
            if (cell) {
                // The copy comes from a hidden template, so its widgets are bound here explicitly
                // instead of relying on it having woken before `Show` needs them.
                cell->InitBase();
            }
            // A null is stored too, so that a cell's position in the vector remains its column.
            cells.emplace_back(cell);
        }
        SetShown(temp, false);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        UIHeroEquipResolveItem* cell = cells[i].get();
        // Row 2, column 1 is entry 2 * 4 + 1 = 9. With 9 entries the last one is 8, so row 2 shows
        // its first cell and hides the other three.
        const size_t at = static_cast<size_t>(index) * _layCount + i;
        SetShown(cell, at < _showEquipData.size());
        if (cell && at < _showEquipData.size()) {
            cell->Show(_showEquipData[at], static_cast<int32_t>(at));
        }
    }
}

eng::RectTransform* UIHeroEquipResolvePanel::GetItemTemp() {
    // Pooled rows may have been destroyed in the meantime; those are dropped until a living one
    // turns up or the pool is empty.
    while (!_listPool.empty()) {
        eng::RectTransform* view = _listPool.back().get();
        _listPool.pop_back();
        if (view) {
            return view;
        }
    }
    ScrollViewEx* list = _scrollView.get();
    if (!_equipTemp || !list || !list->content()) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(*_equipTemp, list->content());
    if (!copy) {
        return nullptr;
    }
    // The counter only goes up, so no two rows made by this panel share a name.
    copy->SetName("row" + std::to_string(_rowsMade++));  // a name of its own, to be found by
    copy->SetActive(true);
    return dynamic_cast<eng::RectTransform*>(&copy->transform());
}

void UIHeroEquipResolvePanel::RecycleItem(eng::RectTransform* row) {
    if (!row) {
        return;
    }
    // The row is hidden, not destroyed, and its record in `_listItem` stays valid for its next
    // use.
    row->GameObject().SetActive(false);
    _listPool.emplace_back(row);
}

// Adds up what the marked entries return and draws one row per distinct item. Rows are pooled:
// existing ones are reused and new ones are made only when the preview grows beyond them.
void UIHeroEquipResolvePanel::ShowResolvePreview() {
    _preview.clear();
    for (const Entry& e : _showEquipData) {
        if (!e->isSelect) {
            continue;
        }
        for (const JCItemData& item : e->ResolveReward()) {
            // Id and type must both match to merge. Two marked pieces that each return 10 of one
            // item give a single row of 20.
            auto same = std::find_if(_preview.begin(), _preview.end(),
                                     [&item](const JCItemData& p) { return p.id == item.id && p.type == item.type; });
            if (same != _preview.end()) {
                same->number += item.number;
            } else {
                _preview.push_back(item);
            }
        }
    }
    // Hiding everything first takes care of a shrinking preview: going from 5 items to 2 leaves
    // the last three rows hidden.
    for (const auto& row : _previewListItem) {
        SetShown(row.get(), false);
    }
    for (size_t n = 0; n < _preview.size(); ++n) {
        // `n` rises by one and a failed copy ends the loop, so a single new row per pass is enough
        // to make index `n` valid.
        if (n >= _previewListItem.size()) {
            eng::SceneObject* copy =
                _resolveRewardTemp
                    ? eng::Instantiate(*_resolveRewardTemp,
                                       _resolveRewardContent ? &_resolveRewardContent->transform() : nullptr)
                    : nullptr;
            if (!copy) {
                break;
            }
            // Stored even when the copy has no link, which keeps row `n` paired with preview item
            // `n`; such a row is skipped below.
            _previewListItem.emplace_back(copy->GetComponent<UILink>());
        }
        UILink* row = _previewListItem[n].get();
        if (!row) {
            continue;
        }
        SetShown(row, true);
        const RewardRow widgets = BindRow<RewardRow>(row);
        if (UIPropItem* cell = widgets.item.get()) {
            cell->Show(_preview[n]);
            cell->SetDescEnable(true);
        }
        const auto prop = PropMgr::Instance()->GetPropDataWithDefault(_preview[n].id);
        SetText(widgets.name.get(), prop ? prop->Name() : std::string());
    }
}

void UIHeroEquipResolvePanel::SetAllBtnState() {
    // True when no eligible piece is left unmarked, which includes an empty list and one where
    // every piece is above the chosen quality. With the choice at 2 and marked pieces of quality 1
    // and 2, an unmarked piece of quality 4 does not count against it.
    _isAll = std::none_of(_showEquipData.begin(), _showEquipData.end(), [this](const Entry& e) {
        return !e->isWear() && !e->isSelect && e->quality() <= _resolveQuality;
    });
    SetText(_txtAllBtn.get(), Localization::GetText(_isAll ? "hero_equip_text_62" : "hero_equip_text_14"));
}

void UIHeroEquipResolvePanel::OnTabClick(int32_t index) {
    // `ShowPanel` reads the tab from the group, so the index must be in place first. A real click
    // arrives with it already set, and then it is not set again.
    if (TabButtonGroup* tabs = _tabEquipPartGroup.get(); tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    ShowPanel();
}

void UIHeroEquipResolvePanel::OnDropDownChange(int32_t value) {
    Util::SetLocalPrefsData(PrefsKey(), std::to_string(value));
    _resolveQuality = value;
    // Marks already made stay as they are; the new limit only changes what the button will do
    // next.
    SetAllBtnState();
}

void UIHeroEquipResolvePanel::OnClickEquip(int32_t index) {
    // The index was handed out when the cell was drawn, and the answer can come after the list has
    // become shorter, so it is checked again.
    if (index < 0 || static_cast<size_t>(index) >= _showEquipData.size()) {
        return;
    }
    Entry& e = _showEquipData[static_cast<size_t>(index)];
    e->isSelect = !e->isSelect;
    // Keeps the scroll position, so the tapped piece stays in view.
    RefreshList(false);
}

void UIHeroEquipResolvePanel::MarkAll(bool mark) {
    for (const Entry& e : _showEquipData) {
        // Assigns every shown entry, so marks set by hand are overwritten. With the limit at 1, a
        // piece of quality 3 marked by hand loses its mark in either case.
        e->isSelect = mark && !e->isWear() && e->quality() <= _resolveQuality;
    }
}

void UIHeroEquipResolvePanel::OnClickSelectAll() {
    // `_isAll` must be read before `RefreshList`, which recomputes it from the new marks.
    MarkAll(!_isAll);
    RefreshList(false);
    const auto first =
        std::find_if(_showEquipData.begin(), _showEquipData.end(), [](const Entry& e) { return e->isSelect; });
    if (first != _showEquipData.end() && _scrollView) {
        // Brings the first marked piece into view; entry 9 lies in row 9 / 4 = 2. After unmarking
        // there is none and the list stays where it is.
        _scrollView->ScrollTo(static_cast<int32_t>((first - _showEquipData.begin()) / _layCount));
    }
}

// Gathers the marked ids and sends them at once, unless a marked piece is worn or above
// `kAskAboveQuality`; then the player has to confirm first.
void UIHeroEquipResolvePanel::OnClickResolve() {
    if (_showEquipData.empty()) {
        return;
    }
    std::vector<int64_t> ids;
    bool worn = false;
    bool valuable = false;
    for (const Entry& e : _showEquipData) {
        if (e->isSelect) {
            ids.push_back(e->ID());
            worn = worn || e->isWear();
            // The limit itself does not ask: quality 2 goes straight through, quality 3 brings up
            // the question.
            valuable = valuable || e->quality() > kAskAboveQuality;
        }
    }
    if (!worn && !valuable) {
        HeroEquipForgeMgr::Instance()->ReqResolve(ids);
        return;
    }
    DialogsPort::Current()->Open2(
        Localization::GetText("tip"), Localization::GetText(worn ? "hero_equip_text_20" : "hero_equip_text_76"),
        Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"), [ids](int32_t button) {
            if (button == DialogsPort::Button1) {
                // The ids were copied into the handler, so the request covers what was marked at
                // the click, even if marks or list change while the question is open.
                HeroEquipForgeMgr::Instance()->ReqResolve(ids);
            }
        });
}

}  // namespace wendle

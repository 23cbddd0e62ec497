// The world map's search panel: the kinds from the tables, the tabs, the level picker, the request and the visits.
#include "worldmap/ui/hud/UISlgMapSearch.h"

#include <algorithm>
#include <memory>
#include <set>

#include "config/JCManager.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ExecuteUIEvents.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonSlider.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/hud/UISlgMapSearchItem.h"

namespace wendle {
namespace {

using widget_show::SetShown;

// The group numbers belong to the monster table's rows and are not ESearchType values: group 1 is
// searched as type 3 and group 2 as type 5.
constexpr int32_t kSkippedGroup = 3;  ///< monster rows of this group are never searched
constexpr int32_t kMonsterGroup = 1;  ///< monsters
constexpr int32_t kBossGroup = 2;     ///< monster bosses
constexpr const char* kMonsterName = "slg_map_text_97";
constexpr const char* kBossName = "slg_map_text_98";
constexpr const char* kMonsterIcon = "yg_a_08";
constexpr const char* kBossIcon = "yg_b_05";
constexpr const char* kTabTemplate = "goResTemp";  ///< the kind tab template
constexpr const char* kTabs = "goResContent";      ///< the kind tabs

/// The entry of `key` among `keys` (made with `make` from the first row of the key), counted once more.
template <class Make>
void Count(std::vector<UISlgMapSearch::SearchItemData>& items, std::vector<std::pair<int32_t, size_t>>& keys,
           int32_t key, Make make) {
    // `keys` pairs each key with its entry's index in `items`. An index stays valid when the
    // vector grows, where a pointer or reference would not.
    auto at = std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.first == key; });
    if (at == keys.end()) {
        items.push_back(make());
        keys.emplace_back(key, items.size() - 1);
        // Adding to `keys` may move its storage, so the iterator is taken again before it is used
        // below.
        at = keys.end() - 1;
    }
    // A new entry starts at 0, so its first row makes it 1. Rows with keys 1, 1, 2 give two
    // entries, with `maxLevel` 2 and 1. The rows are counted and no level is read from them, so a
    // kind needs one row for each level from 1 up.
    ++items[at->second].maxLevel;
}

}  // namespace

// The panel's widgets, each named once: the mask, the panel, the kind tab template, the tabs, the level picker and
// the search and next buttons.
const BindTable<UISlgMapSearch>& UISlgMapSearch::Bindings() {
    static const BindTable<UISlgMapSearch> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgMapSearch;
        return BindTable<U>{
            Bind::Image("imgMask", &U::_imgMask),
            Bind::Object("goRoot", &U::rootContent),
            Bind::Widget(eng::WidgetRow{kTabTemplate, K::Registered, "UISlgMapSearchItem"}, &U::_tabResTemp),
            Bind::Widget(eng::WidgetRow{kTabs, K::Registered, "TabButtonGroup"}, &U::_tabResGroup),
            Bind::Part("goCommonSlider", &U::_selectCom),
            Bind::Button("btnSearch", &U::_btnSearch, &U::OnClickSearch),
            Bind::Button("btnNext", &U::_btnNext, &U::OnClickNext),
        };
    }();
    return table;
}

// How the widgets are laid out: the kind tab template (saved hidden) is a tab button, and the kind tabs stand side by
// side in the middle of the screen: the panel lies under the hall's face, whose corner groups would take the presses
// meant for a tab at the screen's edge.
const LayoutHintTable& UISlgMapSearch::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow tmpl = HintWithParts(kTabTemplate, {"TabButton"});
        tmpl.inactive = true;
        eng::WidgetRow tabs = HintWithParts(kTabs, {"HorizontalLayoutGroup"});
        tabs.place = eng::GridPlace{2, 6};
        return LayoutHintTable{std::move(tmpl), std::move(tabs)};
    }();
    return hints;
}

void UISlgMapSearch::RegisterClass() {
    // The tab template is bound by the registered type name "UISlgMapSearchItem", so that type is
    // declared along with the panel.
    UISlgMapSearchItem::RegisterClass();
    RegisterBoundWithHints<UISlgMapSearch, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgMapSearch::Awake() {
    SingleInstanceUI::Awake();
    if (_tabResGroup) {
        // No tab is chosen yet. The index is set before the listener is added, so this call cannot
        // reach OnTabClick.
        _tabResGroup->SetCurIndex(-1);
        _tabResGroup->TabClickEvent.AddListener(
            eng::Delegate<void(int32_t)>([this](int32_t index) { OnTabClick(index); }));
    }
    ExecuteUIEventHelp::AddExecuteEventsCom(_imgMask, rootContent, [this] { Close(); });
}

void UISlgMapSearch::OnUIEnable() {
    RegEventHandler<CEvent::SlgMapSearch>([this](const EventSender&, const CEvent::SlgMapSearch& e) {
        // An answer without a list is handled as an empty one, which ends in the message and not
        // in a jump.
        OnSearchResult(e.unitsPos ? *e.unitsPos : std::vector<int32_t>{});
    });
    SetShown(rootContent, true);
    // The kinds come first: BuildTabs makes one tab per entry and then selects from the same list.
    BuildItems();
    BuildTabs();
}

// Pairs with the subscription in OnUIEnable. A cached panel that is hidden therefore ignores a
// late answer, and showing it again does not add a second handler.
void UISlgMapSearch::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgMapSearch::BuildItems() {
    // The panel is kept between showings, so without this the counts and kinds of the last showing
    // would be added to.
    _searchItemDatas.clear();
    // Each pass has its own keys, so a resource row whose type equals a monster type's number
    // still gets an entry of its own.
    std::vector<std::pair<int32_t, size_t>> resourceKeys;
    if (const auto resources = JCManager::Instance()->GetConfig<JCSlgResource>()) {
        for (const auto& entry : resources->slg_resource) {
            const auto& row = entry.second;  // a named reference: the lambda below captures it
            // Runs only for the first row of a type, so that row supplies the picture and name for
            // the whole kind. Count calls it before returning, so capturing `row` by reference is
            // enough.
            Count(_searchItemDatas, resourceKeys, row.type, [&row] {
                SearchItemData d;
                d.searchType = static_cast<ESearchType>(row.type);
                d.icon = row.extraData ? row.extraData->icon : std::string();
                d.iconPath = kResourceIconPath;
                d.name = row.extraData ? Localization::GetText(row.extraData->name) : std::string();
                return d;
            });
        }
    }
    std::vector<std::pair<int32_t, size_t>> monsterKeys;
    if (const auto enemies = JCManager::Instance()->GetConfig<JCSlgMapEnemy>()) {
        for (const auto& entry : enemies->slg_map_enemy) {
            const auto& row = entry.second;  // a named reference: the lambda below captures it
            if (row.group == kSkippedGroup) {
                continue;
            }
            const bool boss = row.group == kBossGroup;
            const ESearchType type = boss ? ESearchType::MonsterBoss : ESearchType::Monster;
            // The key is the search type and not the group. Rows of groups 1, 1, 2 and 3 give a
            // monster entry with `maxLevel` 2 and a boss entry with 1; the last row was skipped
            // above.
            Count(_searchItemDatas, monsterKeys, static_cast<int32_t>(type), [&row, boss, type] {
                SearchItemData d;
                d.searchType = type;
                d.icon = boss ? kBossIcon : kMonsterIcon;
                d.iconPath = kMonsterIconPath;
                // Only the two known groups have a name; any other counts as a monster without one.
                if (boss) {
                    d.name = Localization::GetText(kBossName);
                } else if (row.group == kMonsterGroup) {
                    d.name = Localization::GetText(kMonsterName);
                }
                return d;
            });
        }
    }
}

void UISlgMapSearch::BuildTabs() {
    // Tabs from earlier showings are reused. All are hidden first, and the loop below shows as
    // many as there are kinds now: with five tabs and four kinds, the fifth stays hidden.
    for (UISlgMapSearchItem* item : _listItem) {
        SetShown(item, false);
    }
    for (size_t i = 0; i < _searchItemDatas.size(); ++i) {
        // Tabs are added one at a time and in order, so after this block `_listItem[i]` exists.
        // When a tab cannot be made the loop ends, and the remaining kinds get none.
        if (i >= _listItem.size()) {
            if (!_tabResTemp || !_tabResGroup) {
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(*_tabResTemp, &_tabResGroup->GameObject().transform());
            auto* item = copy ? copy->GetComponent<UISlgMapSearchItem>() : nullptr;
            if (!item) {
                break;
            }
            _listItem.push_back(item);
        }
        UISlgMapSearchItem* item = _listItem[i];
        SetShown(item, true);
        const SearchItemData& d = _searchItemDatas[i];
        if (d.maxLevel > 0) {
            item->Show(d.name, d.icon, d.iconPath);
        }
    }
    if (_tabResGroup) {
        _tabResGroup->ReInit();
        // A tab chosen in an earlier showing stays chosen if the group still reports it; -1, for
        // no choice, becomes the first tab.
        OnTabClick(std::max(_tabResGroup->CurIndex(), 0));
    }
}

void UISlgMapSearch::OnTabClick(int32_t index) {
    if (!_tabResGroup) {
        return;
    }
    // Only a real change of tab resets the level. A rebuild that passes the current index keeps
    // the level chosen before, except for monsters, whose level is set again below.
    if (index != _tabResGroup->CurIndex()) {
        _tabResGroup->SetCurIndex(index);
        _selectLevel = 1;
    }
    SetSearchState(true);
    const int32_t current = _tabResGroup->CurIndex();
    // Without kinds, or with an index beyond the list, `_selectItems` keeps its former value.
    if (current < 0 || static_cast<size_t>(current) >= _searchItemDatas.size()) {
        return;
    }
    // A copy, so the chosen kind survives the clearing of the list in BuildItems.
    _selectItems = _searchItemDatas[static_cast<size_t>(current)];
    if (_selectItems.maxLevel < 1) {
        return;
    }
    if (_selectItems.searchType == ESearchType::Monster) {
        _selectLevel = SlgCityInfoManager::Instance()->GetSelfCityInfo().passedMonsterLevel;
    }
    // The picker starts at 1, so a player who has passed no monster level (0) begins at 1.
    _selectLevel = std::max(_selectLevel, 1);
    if (_selectCom) {
        auto data = std::make_shared<UICommonSliderData>();
        data->deafultValue = _selectLevel;
        data->min = 1;
        data->max = _selectItems.maxLevel;
        data->isCanInput = true;
        data->callback = [this](int64_t value) { OnLevelChange(value); };
        // OnLevelChange writes `_selectLevel`, so this copy keeps the intended level should the
        // picker call back during Show.
        const int32_t level = _selectLevel;
        _selectCom->Show(data);
        _selectCom->SetInputInfo(level);
    }
}

void UISlgMapSearch::OnLevelChange(int64_t value) {
    // The picker's bounds, 1 and `maxLevel`, are 32-bit values, so a value between them survives
    // the cast.
    _selectLevel = static_cast<int32_t>(value);
    // The last answer was for another level, so the search button replaces the next button.
    SetSearchState(true);
}

// Shows exactly one of the two buttons, so a new search and a step through the answer are not
// offered together.
void UISlgMapSearch::SetSearchState(bool search) {
    SetShown(_btnSearch, search);
    SetShown(_btnNext, !search);
}

void UISlgMapSearch::OnClickSearch() {
    // Drops the old cells at once, so OnClickNext has nothing to visit until a new answer fills
    // the list.
    _searchPos.clear();
    SLGMainMgr::Instance()->ReqMapSearch(static_cast<int32_t>(_selectItems.searchType), _selectLevel);
}

void UISlgMapSearch::OnSearchResult(const std::vector<int32_t>& unitsPos) {
    _searchPos = unitsPos;
    // The index may point past the end of a shorter new answer, so it is reset before OnClickNext
    // uses it.
    _jumpPosIndex = 0;
    if (_searchPos.empty()) {
        UIPopupMessage::Show(Localization::GetText(kEmptyKey), EMessageTipsStyle::IDLE);
        return;
    }
    SetSearchState(false);
    // The first cell is visited without a press; the first press on the next button goes to the
    // second cell, or to the same one if the answer holds just one.
    OnClickNext();
}

void UISlgMapSearch::OnClickNext() {
    // Also keeps the remainder below from dividing by zero.
    if (_searchPos.empty()) {
        return;
    }
    const int32_t pos = _searchPos[static_cast<size_t>(_jumpPosIndex)];
    // Wraps at the end: with three cells the index runs 0, 1, 2, 0.
    _jumpPosIndex = (_jumpPosIndex + 1) % static_cast<int32_t>(_searchPos.size());
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // The answer holds each cell as a single number, which the map turns into a grid cell before
    // the jump.
    map->JumpPos(map->GetGridPos(pos));
}

}  // namespace wendle

// The campaign reward preview.
#include "battle/campaign/ui/rank/UICampaignRankReward.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/rank/CampaignRankTabs.h"
#include "battle/campaign/ui/rank/UICampaignRankRewardItem.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Previews the rewards of one campaign, as rank rewards or score rewards, with a list of tiers per
// tab. Opening copies the payload and finds the campaign; control then runs from the type tab
// through SetType, which rebuilds the tab data and keys, to the stage tab and ShowReward. All the
// data comes from the campaign object, so nothing here waits for an answer. The two tab groups
// hold the selection, and ShowReward and UpdateList read it back from them, so a group's index
// must be set before the list is refreshed.
constexpr const char* kTypes = "goTypeTab";    ///< the type group
constexpr const char* kTabTemp = "goTabTemp";  ///< the tab template
constexpr const char* kRow = "goRankItem";     ///< the rank row template
constexpr const char* kRank = "btnRank";       ///< the type buttons
constexpr const char* kScore = "btnScore";

/// The type button `name` in the type group.
std::string TypeTab(const char* name) { return std::string(kTypes) + "/" + name; }

std::string FuncName(int32_t funcID) {
    const JCCampaignFunctionData* row = CampaignFuncMgr::Instance()->GetFunctionCfg(funcID);
    return row ? row->name() : std::string();
}

/// Argument `i` of a payload as an int (null when absent or of another type).
const int* ArgOf(const CampaignUIData& payload, size_t i) {
    return i < payload.args.size() ? std::any_cast<int>(&payload.args[i]) : nullptr;
}

}  // namespace

// The dialog's widgets, each named once: the title and the two column titles, the type group with its rank and score
// tabs, the hidden reward tab template with its name, the reward tabs, the hidden rank row template with its hidden
// reward cell template and cells' content, the player list, and the close button and mask.
const BindTable<UICampaignRankReward>& UICampaignRankReward::Bindings() {
    static const BindTable<UICampaignRankReward> table = [] {
        using U = UICampaignRankReward;
        using K = eng::WidgetKind;
        const std::string rowName = kRow;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtRankTitle", &U::_txtRankTitle),
            Bind::Text("txtScoreTitle", &U::_txtScoreTitle),
            Bind::Part(kTypes, &U::_taTypeGroup),
            Bind::Button(TypeTab(kRank), &U::_btnRank),
            Bind::Button(TypeTab(kScore), &U::_btnScore),
            Bind::Widget(eng::WidgetRow{kTabTemp, K::Btn, ""}, &U::_goTabTemp),
            Bind::Part("goTabs", &U::_tabButtonGroup),
            BoundWidget<U>(eng::WidgetRow{rowName, K::Registered, "UICampaignRankRewardItem"},
                           [rowName](U& u, UILink& link) {
                               // The list takes a RectTransform as its template, so the scene
                               // object from the link is converted here. A missing row leaves the
                               // field unset.
                               if (eng::SceneObject* temp = link.Get(rowName)) {
                                   u._goPlayerTemp = temp->GetComponent<eng::RectTransform>();
                               }
                           }),
            Bind::Part("goPlayerList", &U::_scrollView),
            Bind::OnClick("btnClose", &U::Close),
            Bind::OnClick(eng::WidgetRow{"imgMask", K::Img, {}}, &U::Close),
        };
    }();
    return table;
}

// How the widgets are laid out: the type buttons are the type group's two tabs; the tab template saved hidden with its
// label; the rank row saved hidden with its hidden reward cell and the rewards' parent.
const LayoutHintTable& UICampaignRankReward::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // A tab group's buttons need the TabButton part, so the two type buttons and the tab
        // template share this hint.
        const auto tab = [](std::string name) {
            eng::WidgetRow row = HintWithParts(std::move(name), {"TabButton"});
            return row;
        };
        eng::WidgetRow tabTemp = tab(kTabTemp);
        tabTemp.inactive = true;
        eng::WidgetRow row = HiddenHint(kRow);
        // The paths nest: goRankItem/goPropTemp is the cell template inside the row template, and
        // goRankItem/goPropTemp/goProp is the item widget inside that cell.
        const std::string propTemp = std::string(kRow) + "/goPropTemp";
        eng::WidgetRow prop{propTemp, K::Go, ""};
        prop.inactive = true;
        return LayoutHintTable{
            tab(TypeTab(kRank)),
            tab(TypeTab(kScore)),
            std::move(tabTemp),
            eng::WidgetRow{std::string(kTabTemp) + "/txtName", K::Txt, {}},
            std::move(row),
            std::move(prop),
            eng::WidgetRow{propTemp + "/goProp", K::Registered, "UIPropItem"},
            eng::WidgetRow{std::string(kRow) + "/goPropContent", K::Go, {}},
        };
    }();
    return hints;
}

void UICampaignRankReward::RegisterClass() {
    RegisterBoundWithHints<UICampaignRankReward, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UICampaignRankReward::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (TabButtonGroup* types = _taTypeGroup.get()) {
        types->TabClickEvent.AddListener([this](int32_t index) { OnTypeTabClick(index); });
    }
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
    }
    if (ScrollViewEx* list = _scrollView.get()) {
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* element) { UpdateList(index, element); });
        // Uses the template found by the binder, so the bindings must have been applied by now.
        list->UseItemTemplate(_goPlayerTemp);
    }
}

void UICampaignRankReward::OnUIEnable() {
    const CampaignUIData* payload = Payload<CampaignUIData>();
    if (!payload) {
        return;
    }
    _openParam = std::make_shared<CampaignUIData>(*payload);
    ShowContent();
}

const CampaignRankRewardData* UICampaignRankReward::TabData(int32_t key) const {
    // find leaves the map unchanged for an unknown key, where operator[] would add an empty entry.
    auto it = _showInfo.find(key);
    return it == _showInfo.end() ? nullptr : &it->second;
}

// Reads the arguments by position: 0 is the campaign id, 1 the type; SetType reads the stage tab
// from 2. Without a campaign the method stops before changing the title or tabs.
void UICampaignRankReward::ShowContent() {
    const int* id = _openParam ? ArgOf(*_openParam, 0) : nullptr;
    _campaignData = id ? CampaignMgr::Instance()->GetCampaignData(*id) : nullptr;
    if (!_campaignData) {
        return;
    }
    widget_show::SetText(_txtTitle.get(), FuncName(kFuncID));
    const int* type = ArgOf(*_openParam, 1);
    // Goes the same way as a click, so the type group's index and the shown type agree. A missing
    // type, or one that is not an int, opens the rank rewards.
    OnTypeTabClick(type ? *type : 0);
}

void UICampaignRankReward::OnTypeTabClick(int32_t index) {
    TabButtonGroup* types = _taTypeGroup.get();
    // Skips the set when the group already has this index, as after a direct click; SetType below
    // still rebuilds the content.
    if (types && types->CurIndex() != index) {
        types->SetCurIndex(index);
    }
    SetType(index);
}

void UICampaignRankReward::SetType(int32_t type) {
    // A type tab can be clicked while no campaign is set. Past this check _openParam is not null
    // either, because a campaign is found just through its id.
    if (!_campaignData) {
        return;
    }
    _showInfoKey.clear();
    widget_show::SetShown(_txtRankTitle.get(), type == 0);
    widget_show::SetShown(_txtScoreTitle.get(), type != 0);
    // Type 0 means rank rewards; any other value is treated as score rewards, which have no
    // overall tab.
    const std::vector<int32_t>& groups = type == 0 ? _campaignData->RankReward() : _campaignData->ScoreReward();
    if (type == 0) {
        _showInfoKey.push_back(kAllTab);
        if (!_showInfo.contains(kAllTab)) {
            _showInfo[kAllTab] = CampaignRankRewardData{kAllTab, _campaignData->AllRankReward()};
        }
    }
    for (size_t k = 0; k < groups.size(); ++k) {
        const auto key = static_cast<int32_t>(k);
        _showInfoKey.push_back(key);
        // Both types use the same keys, 0 up to the number of groups less one, so the entries are
        // overwritten at each change of type; otherwise the score tabs would show rank tiers.
        _showInfo[key] = CampaignRankRewardData{key, groups[k]};
    }
    // Moves the overall key, pushed first, to the end: with three groups 999, 0, 1, 2 becomes 0,
    // 1, 2, 999. A stage's number is then also its tab index, which the call with CurSvrStage
    // below relies on, and the overall tab has index 3.
    std::sort(_showInfoKey.begin(), _showInfoKey.end());
    InitTab();
    // Read again at every change of type, so switching between rank and score returns to the tab
    // from the payload, or to the current stage, not to the tab last clicked.
    const int* tab = ArgOf(*_openParam, 2);
    OnTabClick(tab ? *tab : _campaignData->CurSvrStage());
}

void UICampaignRankReward::InitTab() {
    std::vector<std::string> names;
    for (const int32_t key : _showInfoKey) {
        // Each key was given an entry in SetType, so operator[] finds it and adds nothing.
        names.push_back(_showInfo[key].Name());
    }
    // Position i in the names is position i in _showInfoKey; ShowReward depends on that match to
    // turn a tab index into a key.
    CampaignRankTabs::Fill(_listTabItem, _goTabTemp.get(), _tabButtonGroup.get(), names);
}

void UICampaignRankReward::OnTabClick(int32_t index) {
    TabButtonGroup* tabs = _tabButtonGroup.get();
    if (tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    ShowReward();
}

void UICampaignRankReward::ShowReward() {
    const int32_t index = _tabButtonGroup ? _tabButtonGroup->CurIndex() : -1;
    // An index outside the keys gives null, and the list is then emptied. The pointer is set
    // before UpdateData because UpdateList takes its tiers from it.
    _rewardData = index >= 0 && static_cast<size_t>(index) < _showInfoKey.size()
                      ? TabData(_showInfoKey[static_cast<size_t>(index)])
                      : nullptr;
    if (ScrollViewEx* list = _scrollView.get()) {
        list->UpdateData(_rewardData ? static_cast<int32_t>(_rewardData->rewards().size()) : 0, true);
        list->ScrollTo(0);
    }
}

void UICampaignRankReward::UpdateList(int32_t index, eng::RectTransform* element) {
    UICampaignRankRewardItem* item = element ? element->GetComponent<UICampaignRankRewardItem>() : nullptr;
    if (!item || !_rewardData) {
        return;
    }
    // Kept in a local so that the bounds check and the read below use the same list.
    const auto tiers = _rewardData->rewards();
    if (index < 0 || static_cast<size_t>(index) >= tiers.size()) {
        return;
    }
    // The row template is laid out hidden, so a row is switched on when it gets its data.
    widget_show::SetShown(item, true);
    // True for the score type. It is taken from the group, not from a field, and a missing group
    // counts as rank.
    const bool isStart = _taTypeGroup && _taTypeGroup->CurIndex() != 0;
    item->Show(tiers[static_cast<size_t>(index)], isStart);
}

}  // namespace wendle

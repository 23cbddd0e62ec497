// The alliance war's description: the two pages, the reward entries and their pooled rows.
#include "alliance/ui/war/UIAllianceWarDesc.h"

#include <span>
#include <string>

#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceDescItem.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows two pages behind two tabs, the rules at index 0 and the rewards at index 1. BuildListData
// flattens the tiers' reward configs into one list of titles, headers and lines, and the scroll
// list works on it by index through the callbacks set in Awake: size, row, filling and recycling.
// An entry's type ties these together, as it selects the template, the pool of spare rows and the
// way a row is filled. The entries are built when the reward page is first opened and then kept.
constexpr const char* kTabs = "goTabContent";      ///< the two tabs
constexpr const char* kDesc = "goDesc";            ///< the rules page
constexpr const char* kTitleA = "txtTitleA";       ///< a tier title's template
constexpr const char* kTitleB = "txtTitleB";       ///< a header's template
constexpr const char* kLineTemp = "goRewardTemp";  ///< a reward line's template

// The entry types of _listData. They also key _listPool, so a spare row is reused for entries made
// from the same template.
constexpr int32_t kTitle = 1;
constexpr int32_t kHeader = 2;
constexpr int32_t kLine = 3;

// The children a tier title's row and a header's row are filled through.
constexpr const char* kTitleText = "txtTitle";
constexpr const char* kWin = "goWin";
constexpr const char* kFail = "goFail";

}  // namespace

// The dialog's widgets, each named once: the two ways out, the two tabs, the rules page, the reward list and the
// hidden templates of its three entry types.
const BindTable<UIAllianceWarDesc>& UIAllianceWarDesc::Bindings() {
    static const BindTable<UIAllianceWarDesc> table = [] {
        using U = UIAllianceWarDesc;
        using K = eng::WidgetKind;
        const auto nested = [](const char* name) { return eng::WidgetRow{name, K::Registered, "UILink"}; };
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("imgMask", &U::OnClickClose),
            Bind::Part(kTabs, &U::_goTapGroup),
            Bind::Object(kDesc, &U::_goDesc),
            Bind::Text(std::string(kDesc) + "/txtDesc", &U::_txtDesc),
            Bind::Part("goReward", &U::_goReward),
            Bind::Widget(nested(kTitleA), &U::_rectTitleA),
            Bind::Widget(nested(kTitleB), &U::_rectTitleB),
            Bind::Widget(eng::WidgetRow{kLineTemp, K::Registered, "UIAllianceDescItem"}, &U::_rectRewardPreview),
        };
    }();
    return table;
}

// How the widgets are laid out: two tabs; the tier title's, header's and reward line's templates saved hidden, each
// with the link its rows are filled through, the line's with its reward cell (a cell and a count).
const LayoutHintTable& UIAllianceWarDesc::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string titleA = kTitleA;
        const std::string titleB = kTitleB;
        // The path "goRewardTemp/goPropTemp" serves twice, as the value of the line's _goProp
        // field and as the name of the nested row below; both must name the same object.
        const std::string prop = std::string(kLineTemp) + "/goPropTemp";
        const std::string propCell = "goProp";
        const std::string propCount = "txtCount";
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = 2;
        tabs.tabType = "TabButton";
        eng::WidgetRow line = HiddenHint(kLineTemp);
        line.values = {{"_goProp", eng::LayoutValue::String(prop)}};
        return LayoutHintTable{
            std::move(tabs),
            UILink::NestedRow(titleA, {kTitleText}, {}, true),
            eng::WidgetRow{titleA + "/" + kTitleText, K::Txt, {}},
            UILink::NestedRow(titleB, {kWin, kFail}, {}, true),
            eng::WidgetRow{titleB + "/" + kWin, K::Go, {}},
            eng::WidgetRow{titleB + "/" + kFail, K::Go, {}},
            std::move(line),
            UILink::NestedRow(prop, {propCell, propCount}, {}, true),
            eng::WidgetRow{prop + "/" + propCell, K::Registered, "UIPropItem"},
            eng::WidgetRow{prop + "/" + propCount, K::Txt, {}},
        };
    }();
    return hints;
}

void UIAllianceWarDesc::RegisterClass() {
    RegisterBoundWithHints<UIAllianceWarDesc, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceWarDesc::Awake() {
    CGameUI::Awake();
    if (_goTapGroup) {
        // Connected here and not in OnUIEnable, which runs at each opening and would add the
        // listener again.
        _goTapGroup->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
    }
    if (ScrollViewEx* list = _goReward) {
        // The callbacks have to be in place before UpdateData, which OnTabClick calls once the
        // reward page is shown.
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* row) { UpdateList(index, row); });
        list->SetItemSizeFunc([this](int32_t index) {
            const eng::RectTransform* temp = TemplateOf(index);
            // The size comes from the template and not from a row, so it can be answered for
            // entries that have no row yet; a missing template gives a zero size.
            return temp ? eng::Vector2{temp->rect().width, temp->rect().height} : eng::Vector2{};
        });
        list->SetItemGetAndRecycleFunc([this](int32_t index) { return GetItemTemp(index); },
                                       [this](int32_t index, eng::RectTransform* row) { RecycleItem(index, row); });
    }
}

void UIAllianceWarDesc::OnClickClose() { Dispose(); }

// Takes the same path as a tab click with the remembered index, so the page's visibility and its
// content are set at each opening.
void UIAllianceWarDesc::OnUIEnable() { OnTabClick(_curShowIndex); }

void UIAllianceWarDesc::OnTabClick(int32_t index) {
    // The group is moved when it stands elsewhere; a call for the index it already holds leaves it
    // alone. The remembered index is read back from the group, so it follows what the group
    // accepted.
    if (_goTapGroup && index != _goTapGroup->CurIndex()) {
        _goTapGroup->SetCurIndex(index);
        _curShowIndex = _goTapGroup->CurIndex();
    }
    widget_show::SetShown(_goDesc, index == 0);
    widget_show::SetShown(_goReward, index == 1);
    if (index == 0) {
        if (_txtDesc) {
            // Comes after the page has been shown, so the text is laid out while it is active.
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_txtDesc.get());
        }
    } else if (index == 1) {
        // Later openings reuse the entries with the texts localised back then. If no tier had a
        // config the list is still empty, and the next opening tries again.
        if (_listData.empty()) {
            BuildListData();
        }
        if (_goReward) {
            _goReward->UpdateData(static_cast<int32_t>(_listData.size()), true);
        }
    }
}

// Appends to _listData, so it expects an empty list. Each tier with a config gives 9 entries: a
// title, then for the win and for the loss a header and three lines (1 + 2 * 4). Three such tiers
// make 27 entries, with the titles at 0, 9 and 18.
void UIAllianceWarDesc::BuildListData() {
    AllianceWarMgr* mgr = AllianceWarMgr::Instance();
    // The order must match that of won and lost below, as one index picks both the text and the
    // rewards.
    static constexpr const char* kLines[] = {"ui_alliance_war_80", "ui_alliance_war_81", "ui_alliance_war_82"};
    for (const int32_t person : mgr->GetPersonMap()) {
        const JCAllianceWarConfigData* cfg = mgr->GetRewardCfg(person);
        // A tier without a reward config is left out whole, its title included.
        if (!cfg) {
            continue;
        }
        const text::FormatArg args[] = {text::FormatArg(person)};
        _listData.push_back(
            {kTitle, false, Localization::GetText("ui_alliance_war_79", std::span<const text::FormatArg>(args)), {}});
        const std::vector<JCItemData>* won[] = {&cfg->rewardsWin, &cfg->campaignRewardsWin,
                                                &cfg->campaignInactiveRewardsWin};
        const std::vector<JCItemData>* lost[] = {&cfg->rewardsLose, &cfg->campaignRewardsLose,
                                                 &cfg->campaignInactiveRewardsLose};
        for (const bool win : {true, false}) {
            _listData.push_back({kHeader, win, {}, {}});
            for (size_t i = 0; i < 3; ++i) {
                // The table is chosen first, then entry i is taken and dereferenced: for the loss,
                // i = 1 gives campaignRewardsLose. The line's own win flag stays false, as the
                // choice is already made here.
                _listData.push_back({kLine, false, Localization::GetText(kLines[i]), *(win ? won : lost)[i]});
            }
        }
    }
}

// An index outside the list counts as a title, so callers get a usable type without a range check
// of their own.
int32_t UIAllianceWarDesc::TypeOf(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < _listData.size() ? _listData[static_cast<size_t>(index)].type
                                                                       : kTitle;
}

eng::RectTransform* UIAllianceWarDesc::TemplateOf(int32_t index) const {
    switch (TypeOf(index)) {
        case kLine:
            return _rectRewardPreview.get();
        case kHeader:
            return _rectTitleB.get();
        default:
            return _rectTitleA.get();
    }
}

// Takes a spare row of the entry's type before it copies the template, so scrolling reuses rows.
// Null is returned when the template is missing or cannot be copied.
eng::RectTransform* UIAllianceWarDesc::GetItemTemp(int32_t index) {
    auto& spare = _listPool[TypeOf(index)];
    // Spare entries whose reference has become empty are dropped on the way until a usable row
    // turns up.
    while (!spare.empty()) {
        eng::RectTransform* row = spare.back().get();
        spare.pop_back();
        if (row) {
            row->GameObject().SetActive(true);
            return row;
        }
    }
    eng::RectTransform* temp = TemplateOf(index);
    // The copy is made without a parent; placing it is left to the caller.
    eng::SceneObject* copy = temp ? eng::Instantiate(temp->GameObject(), nullptr) : nullptr;
    if (!copy) {
        return nullptr;
    }
    // The template is saved hidden and a copy takes over that state, so it has to be switched on.
    copy->SetActive(true);
    return copy->GetComponent<eng::RectTransform>();
}

// The pool is found through the entry's type, so the index must still mean the entry the row was
// made for. That holds because the list is not changed once it has been filled. The row is not
// hidden here.
void UIAllianceWarDesc::RecycleItem(int32_t index, eng::RectTransform* row) {
    if (row) {
        _listPool[TypeOf(index)].emplace_back(row);
    }
}

void UIAllianceWarDesc::UpdateList(int32_t index, eng::RectTransform* row) {
    // TypeOf accepts an index outside the list, but there is no entry to read for it, so the row
    // is left as it is.
    if (!row || index < 0 || static_cast<size_t>(index) >= _listData.size()) {
        return;
    }
    const WarDescData& data = _listData[static_cast<size_t>(index)];
    // A title's and a header's rows are copies of their templates, which carry no component of their own: their
    // children are found by the names the table gives them.
    eng::SceneObject& copy = row->GameObject();
    if (data.type == kTitle) {
        eng::SceneObject* title = copy.FindChild(kTitleText);
        widget_show::SetText(title ? title->GetComponent<eng::Text>() : nullptr, data.lang);
    } else if (data.type == kHeader) {
        // Both children are set each time, because a reused row may still show the result of the
        // header it served before.
        widget_show::SetShown(copy.FindChild(kWin), data.win);
        widget_show::SetShown(copy.FindChild(kFail), !data.win);
    } else if (auto* item = row->GetComponent<UIAllianceDescItem>()) {
        // A reward line fills itself through its own component; a row without that component stays
        // unchanged.
        item->Show(data);
    }
}

}  // namespace wendle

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
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr int32_t kTitle = 1;
constexpr int32_t kHeader = 2;
constexpr int32_t kLine = 3;

eng::RectTransform* RectOf(UILink* link, std::string_view name) {
    eng::SceneObject* o = link ? link->Get(name) : nullptr;
    return o ? o->GetComponent<eng::RectTransform>() : nullptr;
}

}  // namespace

void UIAllianceWarDesc::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow tabs{"goTabContent", K::Registered, "TabButtonGroup"};
    tabs.tabs = 2;
    tabs.tabType = "TabButton";
    eng::WidgetRow line{"goRewardTemp", K::Registered, "UIAllianceDescItem"};
    line.inactive = true;
    line.values = {{"_goProp", V::String("goRewardTemp/goPropTemp")}};
    DialogRegistry::Register<UIAllianceWarDesc, CGameUI>(
        kResKey, true,
        {{"btnClose", K::Btn, {}},
         {"imgMask", K::Img, {}},
         tabs,
         {"goDesc", K::Go, {}},
         {"goDesc/txtDesc", K::Txt, {}},
         {"goReward", K::Registered, "ScrollViewEx"},
         UILink::NestedRow("txtTitleA", {"txtTitle"}, {}, true),
         {"txtTitleA/txtTitle", K::Txt, {}},
         UILink::NestedRow("txtTitleB", {"goWin", "goFail"}, {}, true),
         {"txtTitleB/goWin", K::Go, {}},
         {"txtTitleB/goFail", K::Go, {}},
         line,
         UILink::NestedRow("goRewardTemp/goPropTemp", {"goProp", "txtCount"}, {}, true),
         {"goRewardTemp/goPropTemp/goProp", K::Registered, "UIPropItem"},
         {"goRewardTemp/goPropTemp/txtCount", K::Txt, {}}});
}

void UIAllianceWarDesc::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _goTapGroup = _uiLink->Get<TabButtonGroup>("goTabContent");
    _goDesc = _uiLink->Get("goDesc");
    _goReward = _uiLink->Get<ScrollViewEx>("goReward");
    _rectTitleA = RectOf(_uiLink, "txtTitleA");
    _rectTitleB = RectOf(_uiLink, "txtTitleB");
    _rectRewardPreview = RectOf(_uiLink, "goRewardTemp");
    _txtDesc = RectOf(_uiLink, "txtDesc");
    _uiLink->AddClickEvent("btnClose", UILink::ClickHandler([this] { Dispose(); }));
    _uiLink->AddClickEvent("imgMask", UILink::ClickHandler([this] { Dispose(); }));
    if (_goTapGroup) {
        _goTapGroup->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
    }
    if (ScrollViewEx* list = _goReward) {
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* row) { UpdateList(index, row); });
        list->SetItemSizeFunc([this](int32_t index) {
            const eng::RectTransform* temp = TemplateOf(index);
            return temp ? eng::Vector2{temp->rect().width, temp->rect().height} : eng::Vector2{};
        });
        list->SetItemGetAndRecycleFunc([this](int32_t index) { return GetItemTemp(index); },
                                       [this](int32_t index, eng::RectTransform* row) { RecycleItem(index, row); });
    }
}

void UIAllianceWarDesc::OnUIEnable() { OnTabClick(_curShowIndex); }

void UIAllianceWarDesc::OnTabClick(int32_t index) {
    if (_goTapGroup && index != _goTapGroup->CurIndex()) {
        _goTapGroup->SetCurIndex(index);
        _curShowIndex = _goTapGroup->CurIndex();
    }
    widget_show::SetShown(_goDesc, index == 0);
    widget_show::SetShown(_goReward, index == 1);
    if (index == 0) {
        if (_txtDesc) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_txtDesc.get());
        }
    } else if (index == 1) {
        if (_listData.empty()) {
            BuildListData();
        }
        if (_goReward) {
            _goReward->UpdateData(static_cast<int32_t>(_listData.size()), true);
        }
    }
}

void UIAllianceWarDesc::BuildListData() {
    AllianceWarMgr* mgr = AllianceWarMgr::Instance();
    static constexpr const char* kLines[] = {"ui_alliance_war_80", "ui_alliance_war_81", "ui_alliance_war_82"};
    for (const int32_t person : mgr->GetPersonMap()) {
        const JCAllianceWarConfigData* cfg = mgr->GetRewardCfg(person);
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
                _listData.push_back({kLine, false, Localization::GetText(kLines[i]), *(win ? won : lost)[i]});
            }
        }
    }
}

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

eng::RectTransform* UIAllianceWarDesc::GetItemTemp(int32_t index) {
    auto& spare = _listPool[TypeOf(index)];
    while (!spare.empty()) {
        eng::RectTransform* row = spare.back().get();
        spare.pop_back();
        if (row) {
            row->GameObject().SetActive(true);
            return row;
        }
    }
    eng::RectTransform* temp = TemplateOf(index);
    eng::SceneObject* copy = temp ? eng::Instantiate(temp->GameObject(), nullptr) : nullptr;
    if (!copy) {
        return nullptr;
    }
    copy->SetActive(true);
    return copy->GetComponent<eng::RectTransform>();
}

void UIAllianceWarDesc::RecycleItem(int32_t index, eng::RectTransform* row) {
    if (row) {
        _listPool[TypeOf(index)].emplace_back(row);
    }
}

void UIAllianceWarDesc::UpdateList(int32_t index, eng::RectTransform* row) {
    if (!row || index < 0 || static_cast<size_t>(index) >= _listData.size()) {
        return;
    }
    const WarDescData& data = _listData[static_cast<size_t>(index)];
    if (data.type == kTitle) {
        if (auto* link = row->GetComponent<UILink>()) {
            widget_show::SetText(link->Get<eng::Text>("txtTitle"), data.lang);
        }
    } else if (data.type == kHeader) {
        if (auto* link = row->GetComponent<UILink>()) {
            link->SetVisible("goWin", data.win);
            link->SetVisible("goFail", !data.win);
        }
    } else if (auto* item = row->GetComponent<UIAllianceDescItem>()) {
        item->Show(data);
    }
}

}  // namespace wendle

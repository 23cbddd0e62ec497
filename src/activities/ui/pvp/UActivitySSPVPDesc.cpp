// The PvP tier table: its layout, the dismiss clicks and the ordered rows of the context's group.
#include "activities/ui/pvp/UActivitySSPVPDesc.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "activities/ui/pvp/UActivitySSPVPDescItem.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kRankItem = "goRankItem";  ///< the row template

/// The order key of a row: its last number; a row without one goes last.
int32_t SortKey(const JCRankRewardData& row) {
    return row.rank.empty() ? std::numeric_limits<int32_t>::min() : row.rank.back();
}

}  // namespace

// The dialog's widgets, each named once: the mask and the return and close buttons (all three close it), the rows'
// parent and the row template with its own rows.
const BindTable<UActivitySSPVPDesc>& UActivitySSPVPDesc::Bindings() {
    static const BindTable<UActivitySSPVPDesc> table = [] {
        using U = UActivitySSPVPDesc;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::OnClick("imgMask", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickClose),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Object("goRankContent", &U::_goRankContent),
            Bind::Widget(eng::WidgetRow{kRankItem, K::Registered, "UILink"}, &U::_rankItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the row template, saved hidden, with its own widgets.
const LayoutHintTable& UActivitySSPVPDesc::LayoutHints() {
    static const LayoutHintTable hints = PartHints(UActivitySSPVPDescItem::Widgets(kRankItem), kRankItem);
    return hints;
}

void UActivitySSPVPDesc::RegisterClass() {
    RegisterBoundWithHints<UActivitySSPVPDesc, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UActivitySSPVPDesc::OnUIEnable() {
    CGameUI::OnUIEnable();
    _type = uicontext ? uicontext->tabIndex : 0;
    InitRewardView();
}

void UActivitySSPVPDesc::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UActivitySSPVPDesc::InitRewardView() {
    std::vector<JCRankRewardData> rows;
    if (const auto table = JCManager::Instance()->GetConfig<JCRankReward>()) {
        const auto group = table->GetRewardCfg(_type);
        rows.assign(group.begin(), group.end());
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const JCRankRewardData& a, const JCRankRewardData& b) { return SortKey(a) > SortKey(b); });
    for (const eng::Ref<UActivitySSPVPDescItem>& row : _listItem) {
        if (row) {
            row->GameObject().SetActive(false);
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        UActivitySSPVPDescItem* row = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!row) {
            if (!_rankItem || !_goRankContent) {
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(_rankItem->GameObject(), &_goRankContent->transform());
            row = copy ? copy->GetComponent<UActivitySSPVPDescItem>() : nullptr;
            if (!row) {
                break;
            }
            _listItem.emplace_back(row);
        }
        row->GameObject().SetActive(true);
        row->Show(rows[i], _type);
    }
}

}  // namespace wendle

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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"

namespace wendle {
namespace {

/// The order key of a row: its last number; a row without one goes last.
int32_t SortKey(const JCRankRewardData& row) {
    return row.rank.empty() ? std::numeric_limits<int32_t>::min() : row.rank.back();
}

}  // namespace

void UActivitySSPVPDesc::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets = {
        {"imgMask", K::Img, {}}, {"btnReturn", K::Btn, {}}, {"btnClose", K::Btn, {}}, {"goRankContent", K::Go, {}}};
    for (eng::WidgetRow& row : UActivitySSPVPDescItem::Widgets("goRankItem")) {
        widgets.push_back(std::move(row));
    }
    DialogRegistry::Register<UActivitySSPVPDesc, CGameUI>(kResKey, true, std::move(widgets));
}

void UActivitySSPVPDesc::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    UILink* link = _uiLink.get();
    if (!link) {
        return;
    }
    _rankItem = link->Get<UActivitySSPVPDescItem>("goRankItem");
    _goRankContent = link->Get("goRankContent");
    for (const char* dismiss : {"btnReturn", "btnClose", "imgMask"}) {
        link->AddClickEvent(dismiss, UILink::ClickHandler([this] { Dispose(); }));
    }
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

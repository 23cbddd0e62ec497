// The campaign top-rank dialog.
#include "battle/campaign/ui/rank/UICampaignTopRank.h"

#include <string>
#include <utility>

#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/rank/UICampaignTopRankItem.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// The rows a synthesised page carries.
constexpr int kPageRows = 3;

std::string FuncName(int32_t funcID) {
    const JCCampaignFunctionData* row = CampaignFuncMgr::Instance()->GetFunctionCfg(funcID);
    return row ? row->name() : std::string();
}

}  // namespace

std::vector<eng::WidgetRow> UICampaignTopRank::Widgets() {
    using K = eng::WidgetKind;
    eng::WidgetRow list{"goList", K::Registered, "ScrollViewEx"};
    list.values = {{"layoutType", eng::LayoutValue::String("Horizontal")}};
    eng::WidgetRow page{"goTopItem", K::Registered, "UICampaignTopRankItem"};
    page.inactive = true;
    std::vector<std::string> rows;
    for (int i = 0; i < kPageRows; ++i) {
        rows.push_back("goTopItem/goPlayer" + std::to_string(i));
    }
    page.refLists = {{"_allPlayerItem", rows}};
    std::vector<eng::WidgetRow> w = {
        {"txtTitle", K::Txt, {}}, {"txtCampaignInfo", K::Txt, {}}, std::move(page),          std::move(list),
        {"btnLeft", K::Btn, {}},  {"btnRight", K::Btn, {}},        {"btnClose", K::Btn, {}}, {"imgMask", K::Img, {}}};
    for (const std::string& row : rows) {
        w.push_back({row, K::Registered, "UICampaignTopRankPlayer"});
    }
    return w;
}

void UICampaignTopRank::RegisterClass() {
    DialogRegistry::Register<UICampaignTopRank, CGameUI>(kResKey, true, Widgets());
}

void UICampaignTopRank::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    UILink* link = _uiLink.get();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _txtCampaignInfo = link->Get<eng::Text>("txtCampaignInfo");
    _btnLeft = link->Get("btnLeft");
    _btnRight = link->Get("btnRight");
    if (eng::SceneObject* temp = link->Get("goTopItem")) {
        _itemTemp = temp->GetComponent<eng::RectTransform>();
    }
    _scrollView = link->Get<ScrollViewEx>("goList");
    if (ScrollViewEx* list = _scrollView.get()) {
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* element) { UpdateList(index, element); });
        list->UseItemTemplate(_itemTemp);
    }
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("imgMask", [this] { Close(); });
    link->AddClickEvent("btnLeft", [this] { OnClickLeft(); });
    link->AddClickEvent("btnRight", [this] { OnClickRight(); });
}

void UICampaignTopRank::OnUIEnable() {
    widget_show::SetText(_txtTitle.get(), FuncName(kFuncID));
    _idsList = CampaignMgr::Instance()->GetTopRankList();
    _curTabIndex = static_cast<int32_t>(_idsList.size()) - 1;
    if (ScrollViewEx* list = _scrollView.get()) {
        list->UpdateData(static_cast<int32_t>(_idsList.size()), true);
    }
    ShowTab(_curTabIndex);
}

void UICampaignTopRank::ShowTab(int32_t tabIndex) {
    const auto count = static_cast<int32_t>(_idsList.size());
    if (tabIndex < 0 || tabIndex >= count) {
        return;
    }
    _curTabIndex = tabIndex;
    widget_show::SetShown(_btnLeft.get(), tabIndex != 0);
    widget_show::SetShown(_btnRight.get(), tabIndex != count - 1);
    if (ScrollViewEx* list = _scrollView.get()) {
        list->ScrollTo(tabIndex);
        // A page that was in view before the scroll is not filled again by it: fill it when it shows no campaign
        // or another one.
        eng::RectTransform* page = list->GetItem(tabIndex);
        const UICampaignTopRankItem* item = page ? page->GetComponent<UICampaignTopRankItem>() : nullptr;
        if (item && item->CampaignID() != _idsList[static_cast<size_t>(tabIndex)]) {
            UpdateList(tabIndex, page);
        }
    }
}

void UICampaignTopRank::UpdateList(int32_t index, eng::RectTransform* element) {
    UICampaignTopRankItem* item = element ? element->GetComponent<UICampaignTopRankItem>() : nullptr;
    if (!item || index != _curTabIndex || index < 0 || static_cast<size_t>(index) >= _idsList.size()) {
        return;
    }
    widget_show::SetShown(item, true);
    item->Show(_idsList[static_cast<size_t>(index)]);
}

void UICampaignTopRank::OnClickLeft() { ShowTab(_curTabIndex - 1); }

void UICampaignTopRank::OnClickRight() { ShowTab(_curTabIndex + 1); }

}  // namespace wendle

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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr const char* kPage = "goTopItem";  ///< the page template
constexpr const char* kList = "goList";     ///< the pages' list
constexpr const char* kMask = "imgMask";    ///< the mask, which closes

/// The rows a synthesised page carries.
constexpr int kPageRows = 3;

std::string FuncName(int32_t funcID) {
    const JCCampaignFunctionData* row = CampaignFuncMgr::Instance()->GetFunctionCfg(funcID);
    return row ? row->name() : std::string();
}

}  // namespace

// The dialog's widgets, each named once: the title and the campaign's information, the hidden page template with its
// player rows, the page list (paged sideways), the page arrows, the close button and mask (both close it).
const BindTable<UICampaignTopRank>& UICampaignTopRank::Bindings() {
    static const BindTable<UICampaignTopRank> table = [] {
        using U = UICampaignTopRank;
        using K = eng::WidgetKind;
        const std::string pageName = kPage;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtCampaignInfo", &U::_txtCampaignInfo),
            BoundWidget<U>(eng::WidgetRow{pageName, K::Registered, "UICampaignTopRankItem"},
                           [pageName](U& u, UILink& link) {
                               if (eng::SceneObject* temp = link.Get(pageName)) {
                                   u._itemTemp = temp->GetComponent<eng::RectTransform>();
                               }
                           }),
            Bind::Part(kList, &U::_scrollView),
            Bind::Button("btnLeft", &U::_btnLeft, &U::OnClickLeft),
            Bind::Button("btnRight", &U::_btnRight, &U::OnClickRight),
            Bind::OnClick("btnClose", &U::Close),
            Bind::OnClick(eng::WidgetRow{kMask, K::Img, {}}, &U::Close),
        };
    }();
    return table;
}

// How the widgets are laid out: the page template saved hidden, wired to its player rows (which stand last), and the
// list laid out sideways.
const LayoutHintTable& UICampaignTopRank::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow page = HiddenHint(kPage);
        std::vector<std::string> rows;
        for (int i = 0; i < kPageRows; ++i) {
            rows.push_back(std::string(kPage) + "/goPlayer" + std::to_string(i));
        }
        page.refLists = {{"_allPlayerItem", rows}};
        eng::WidgetRow list = HintFor(kList);
        list.values = {{"layoutType", eng::LayoutValue::String("Horizontal")}};
        LayoutHintTable t{std::move(page), std::move(list), HintFor(kMask)};
        for (const std::string& row : rows) {
            t.push_back(eng::WidgetRow{row, eng::WidgetKind::Registered, "UICampaignTopRankPlayer"});
        }
        return t;
    }();
    return hints;
}

void UICampaignTopRank::RegisterClass() {
    RegisterBoundWithHints<UICampaignTopRank, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UICampaignTopRank::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (ScrollViewEx* list = _scrollView.get()) {
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* element) { UpdateList(index, element); });
        list->UseItemTemplate(_itemTemp);
    }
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

// The season pass page of the world-battle hub.
#include "worldmap/ui/season/UISystemGlobalPass.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/BasePassMgr.h"
#include "activities/CurPassInfoData.h"
#include "activities/OperationYRPassDataItemInfo.h"
#include "activities/PassPage.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetText;

using widget_show::SetShown;

void SetGreyed(eng::Button* b, bool greyed) {
    if (b) {
        b->SetInteractable(!greyed);
    }
}

bool Greyed(const eng::Ref<eng::Button>& b) { return b && !b->interactable(); }

}  // namespace

void UISystemGlobalPass::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow row{"goPassCommonInfoItem", K::Registered, "PassCommonInfoItem"};
    row.inactive = true;
    DialogRegistry::Register<UISystemGlobalPass, UIAttach>(
        kResKey, true,
        {{"txtTitle", K::Txt, {}},
         {"txtLV", K::Txt, {}},
         {"txtDeslv", K::Txt, {}},
         {"txtScore", K::Txt, {}},
         {"sliderScore", K::Slider, {}},
         {"txtScore1", K::Txt, {}},
         {"txtScoreDes", K::Txt, {}},
         {"btnBattle", K::Btn, {}},
         {"btnBattle/txtBattle", K::Txt, {}},
         {"goScrollview", K::Registered, "ScrollViewFiller"},
         std::move(row),
         {"goPassCommonInfoItemLast", K::Registered, "PassCommonInfoItem"},
         {"txtFree", K::Txt, {}},
         {"txtAdvanced", K::Txt, {}},
         {"txtLavish", K::Txt, {}},
         {"goSuo1", K::Go, {}},
         {"goSuo2", K::Go, {}},
         {"txtTip", K::Txt, {}},
         {"btnTip", K::Btn, {}},
         {"btnBuy1", K::Btn, {}},
         {"btnBuy1/txtBuy1", K::Txt, {}},
         {"btnBuy2", K::Btn, {}},
         {"btnBuy2/txtBuy2", K::Txt, {}},
         {"goResItem1", K::Registered, "ResItem"},
         {"goResItem2", K::Registered, "ResItem"},
         {"btnGetAward", K::Btn, {}},
         {"btnGetAward/txtGetAward", K::Txt, {}},
         {"goMask1", K::Go, {}},
         {"goMask2", K::Go, {}},
         {"btnClose", K::Btn, {}}});
}

void UISystemGlobalPass::Awake() {
    UIAttach::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _txtLV = link->Get<eng::Text>("txtLV");
    _txtDeslv = link->Get<eng::Text>("txtDeslv");
    _txtScore = link->Get<eng::Text>("txtScore");
    _sliderScore = link->Get<eng::Slider>("sliderScore");
    _txtScore1 = link->Get<eng::Text>("txtScore1");
    _txtScoreDes = link->Get<eng::Text>("txtScoreDes");
    _txtBattle = link->Get<eng::Text>("txtBattle");
    _goScrollview = link->Get<ScrollViewFiller>("goScrollview");
    _goPassCommonInfoItem = link->Get("goPassCommonInfoItem");
    _goPassCommonInfoItemLast = link->Get("goPassCommonInfoItemLast");
    _txtFree = link->Get<eng::Text>("txtFree");
    _txtAdvanced = link->Get<eng::Text>("txtAdvanced");
    _txtLavish = link->Get<eng::Text>("txtLavish");
    _goSuo1 = link->Get("goSuo1");
    _goSuo2 = link->Get("goSuo2");
    _txtTip = link->Get<eng::Text>("txtTip");
    _btnBuy1 = link->Get<eng::Button>("btnBuy1");
    _txtBuy1 = link->Get<eng::Text>("txtBuy1");
    _btnBuy2 = link->Get<eng::Button>("btnBuy2");
    _txtBuy2 = link->Get<eng::Text>("txtBuy2");
    _goResItem1 = link->Get<ResItem>("goResItem1");
    _goResItem2 = link->Get<ResItem>("goResItem2");
    _btnGetAward = link->Get<eng::Button>("btnGetAward");
    _txtGetAward = link->Get<eng::Text>("txtGetAward");
    _goMask1 = link->Get("goMask1");
    _goMask2 = link->Get("goMask2");
    link->AddClickEvent("btnBattle", [this] { OnClickBattle(); });
    link->AddClickEvent("btnGetAward", [this] { OnGetAward(); });
    link->AddClickEvent("btnBuy1", [this] { OnBuy1(); });
    link->AddClickEvent("btnBuy2", [this] { OnBuy2(); });
    link->AddClickEvent("btnTip", [this] { OnInfoBtnClick(); });
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
    if (_goScrollview) {
        _goScrollview->SetTemplate(_goPassCommonInfoItem.get());
        _goScrollview->SetItemsParams(ScrollItemList(_operationYRPassDataItemInfos));
    }
    InitializeText();
}

void UISystemGlobalPass::InitializeText() {
    SetText(_txtTitle.get(), Localization::GetText("slg_world_battle_text_26"));
    SetText(_txtDeslv.get(), Localization::GetText("base_level"));
    SetText(_txtScore1.get(), Localization::GetText("slg_world_battle_text_27"));
    SetText(_txtBattle.get(), Localization::GetText("slg_world_battle_text_29"));
    SetText(_txtFree.get(), Localization::GetText("str_buy_free"));
    SetText(_txtAdvanced.get(), Localization::GetText("upgrade_star"));
    SetText(_txtLavish.get(), Localization::GetText("sspvp_desc_5"));
    SetText(_txtTip.get(), Localization::GetText("slg_world_battle_text_33"));
    SetText(_txtBuy1.get(), Localization::GetText("sspvp_desc_6"));
    SetText(_txtBuy2.get(), Localization::GetText("sspvp_desc_7"));
    SetText(_txtGetAward.get(), Localization::GetText("great_value_gift_8"));
}

void UISystemGlobalPass::OnEnable() {
    UIAttach::OnEnable();
    RegEventHandler<CEvent::UpdateUIPass>([this](const EventSender&, const CEvent::UpdateUIPass&) {
        FireEvent(CEvent::RefreshReturningDot());
        SetInfo();
    });
    RegEventHandler<CEvent::GetJuDianZhanPassAward>(
        [this](const EventSender&, const CEvent::GetJuDianZhanPassAward& e) {
            BasePassMgr::Instance()->ReqReceivePassRewards(GROUP, e.passLevevl, e.rewardLevel);
        });
    SetInfo();
    SetUICommonDown();
}

void UISystemGlobalPass::OnDisable() {
    CEventManager::UnregEventHandler(this);
    UIAttach::OnDisable();
}

void UISystemGlobalPass::SetInfo() {
    _curPassInfoData = pass_page::LoadRows(GROUP, _operationYRPassDataItemInfos);
    UpdateView();
}

void UISystemGlobalPass::UpdateView() {
    const CurPassInfoData* info = _curPassInfoData.get();
    int32_t level = curSkipLv;
    const bool claimable = info && info->HaveCanGetAward(level);
    if (claimable) {
        curSkipLv = level;
    }
    if (ScrollViewFiller* svf = _goScrollview.get()) {
        svf->SetItemsParams(ScrollItemList(_operationYRPassDataItemInfos));
        svf->RefreshItems(true);
        const int32_t target = (claimable ? curSkipLv : (info ? info->curLV() : 0)) - 1;
        svf->WidthMoveToIndex(target, kMoveSeconds);
        svf->GameObject().SetActive(true);
    }
    pass_page::ShowLastRow(_goPassCommonInfoItemLast.get(), _operationYRPassDataItemInfos);
    SetUICommonTopInfo();
    const std::vector<bool> none;
    const std::vector<bool>& bought = info ? info->isBuyList() : none;
    const bool first = bought.size() > 1 && bought[1];
    SetGreyed(_btnBuy1.get(), first);
    SetShown(_goMask1.get(), first);
    SetShown(_goSuo1.get(), !first);
    if (bought.size() > 2) {
        const bool second = bought[2];
        SetShown(_btnBuy2 ? &_btnBuy2->GameObject() : nullptr, true);
        SetGreyed(_btnBuy2.get(), second);
        SetShown(_goMask2.get(), second);
        SetShown(_goSuo2.get(), !second);
    } else {
        SetShown(_btnBuy2 ? &_btnBuy2->GameObject() : nullptr, false);
    }
    SetGreyed(_btnGetAward.get(), !claimable);
}

void UISystemGlobalPass::SetUICommonTopInfo() {
    const CurPassInfoData* info = _curPassInfoData.get();
    if (!info) {
        return;
    }
    SetText(_txtLV.get(), std::to_string(info->curLV()));
    const int32_t b = info->showMaxScore();
    const int32_t a = std::min(info->curShowScore(), b);
    SetText(_txtScore.get(), text::Format("{0} {1}/{2}", Localization::GetText("slg_world_battle_text_28"), a, b));
    // A level without a next one has no points to gather: 0 of 0 reads as empty, not as a division.
    const float share = b != 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0F;
    if (_sliderScore) {
        _sliderScore->SetValue(share);
    }
    SetText(_txtScore1.get(), Localization::GetText("slg_world_battle_text_27"));
    const auto& last = _operationYRPassDataItemInfos.empty()
                           ? nullptr
                           : _operationYRPassDataItemInfos.back()->jCCampaignBattlePassData;
    if (last && info->curLV() >= last->level) {
        SetText(_txtScore.get(), Localization::GetText("base_uperr_fully"));
        if (_sliderScore) {
            _sliderScore->SetValue(1);
        }
    }
}

void UISystemGlobalPass::SetUICommonDown() {
    pass_page::ShowSellPrice(TYPELEV1, _goResItem1.get());
    pass_page::ShowSellPrice(TYPELEV2, _goResItem2.get());
    SetText(_txtTip.get(), Localization::GetText("slg_world_battle_text_33"));
}

void UISystemGlobalPass::OnGetAward() {
    if (Greyed(_btnGetAward)) {
        return;
    }
    CheckCanGetAwardData();
    BasePassMgr::Instance()->ReqReceivePassRewards(GROUP, 0, 0);
}

void UISystemGlobalPass::CheckCanGetAwardData() { pass_page::ExpectClaimable(_operationYRPassDataItemInfos); }

void UISystemGlobalPass::OnBuy1() { Buy(TYPELEV1, _btnBuy1); }

void UISystemGlobalPass::OnBuy2() { Buy(TYPELEV2, _btnBuy2); }

void UISystemGlobalPass::Buy(int32_t level, const eng::Ref<eng::Button>& button) {
    if (!Greyed(button)) {
        pass_page::Buy(level, this, _txtTitle);
    }
}

void UISystemGlobalPass::OnInfoBtnClick() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogTopData(Localization::GetText("pve_info"), Localization::GetText("newheroarea_tips10")))));
    }
}

void UISystemGlobalPass::OnClickBattle() {
    if (_skipCallback) {
        _skipCallback();
    }
}

void UISystemGlobalPass::OnClickClose() { Dispose(); }

}  // namespace wendle

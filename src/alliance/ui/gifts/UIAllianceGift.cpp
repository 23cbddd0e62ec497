// The gift dialog: the level block, the list from the gift reply, the events' refetches, clearing all and closing.
#include "alliance/ui/gifts/UIAllianceGift.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/gifts/AllianceGiftData.h"
#include "alliance/ui/gifts/UIAllianceGiftItem.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

void UIAllianceGift::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow row{"goGiftItem", K::Registered, "UIAllianceGiftItem"};
    row.inactive = true;
    row.values = {{"_imgIcon", V::String("goGiftItem/imgIcon")},
                  {"_txtTitle", V::String("goGiftItem/txtTitle")},
                  {"_txtDesc", V::String("goGiftItem/txtDesc")},
                  {"_btnClear", V::String("goGiftItem/btnClear")},
                  {"_btnGet", V::String("goGiftItem/btnGet")}};
    DialogRegistry::Register<UIAllianceGift, CGameUI>(kResKey, true,
                                                      {{"imgMask", K::Btn, {}},
                                                       {"goGiftList", K::Registered, "ScrollViewFiller"},
                                                       row,
                                                       {"goGiftItem/imgIcon", K::Img, {}},
                                                       {"goGiftItem/txtTitle", K::Txt, {}},
                                                       {"goGiftItem/txtDesc", K::Txt, {}},
                                                       {"goGiftItem/btnClear", K::Btn, {}},
                                                       {"goGiftItem/btnGet", K::Btn, {}},
                                                       {"imgSlider", K::Img, {}},
                                                       {"txtGiftLevel", K::Txt, {}},
                                                       {"txtGiftProcess", K::Txt, {}},
                                                       {"txtListTip", K::Txt, {}},
                                                       {"btnDesc", K::Btn, {}},
                                                       {"btnClearAll", K::Btn, {}},
                                                       {"btnClose", K::Btn, {}}});
}

void UIAllianceGift::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _objGiftList = _uiLink->Get<ScrollViewFiller>("goGiftList");
    _objGiftItem = _uiLink->Get<UIAllianceGiftItem>("goGiftItem");
    _imgSliderProcess = _uiLink->Get<eng::Image>("imgSlider");
    _txtGiftLevel = _uiLink->Get<eng::Text>("txtGiftLevel");
    _txtProcess = _uiLink->Get<eng::Text>("txtGiftProcess");
    if (_objGiftList && _objGiftItem) {
        _objGiftList->SetTemplate(&_objGiftItem->GameObject());
    }
    _uiLink->AddClickEvent("btnDesc", [] {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->OpenUI("UIAllianceGiftPreview", nullptr, false);
        }
    });
    _uiLink->AddClickEvent("btnClearAll", [this] { OnClickClearAll(); });
    _uiLink->AddClickEvent("btnClose", [this] { OnCloseClick(); });
    _uiLink->AddClickEvent("imgMask", [this] { OnCloseClick(); });
}

void UIAllianceGift::OnUIEnable() {
    _openParam = uicontext ? uicontext->tabIndex : 0;
    _giftCfg = JCManager::Instance()->GetConfig<JCAllianceGift>();
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceGift>([this](const EventSender&, const CEvent::AllianceGift& e) {
        using Kind = CEvent::AllianceGift::eType;
        switch (e.type) {
            case Kind::List:
                ShowBaseInfo(e.Exp, e.Level);
                ShowGiftList(e.allianceGifts ? *e.allianceGifts : std::vector<std::shared_ptr<CJsonAllianceGift>>{});
                break;
            case Kind::Get:
                FireEvent(CEvent::ResetSelectBuild());
                AllianceMgr::Instance()->ReqGiftInfo();
                break;
            case Kind::Clear:
            case Kind::AllClear:
                AllianceMgr::Instance()->ReqGiftInfo();
                break;
        }
    });
    AllianceMgr::Instance()->ReqGiftInfo();
    const auto base = AllianceMgr::Instance()->GetAllianceBaseInfo();
    ShowBaseInfo(base ? base->gift_exp : 0, base ? base->gift_level : 0);
}

void UIAllianceGift::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceGift::ShowBaseInfo(int32_t exp, int32_t level) {
    if (_txtGiftLevel) {
        _txtGiftLevel->SetText(Localization::GetText("union_gift_level", level));
    }
    const int32_t need = _giftCfg ? _giftCfg->GetUpExp(level) : -1;
    float fill = 1;
    std::string progress;
    if (need == -1) {
        progress = Localization::GetText("fully_trained_tip");
    } else {
        progress = std::to_string(exp) + "/" + std::to_string(need);
        const int32_t reached = std::min(exp, need);
        fill = reached < 1 ? 0.0f : static_cast<float>(reached) / static_cast<float>(need);
    }
    if (_txtProcess) {
        _txtProcess->SetText(progress);
    }
    if (_imgSliderProcess) {
        _imgSliderProcess->SetFillAmount(fill);
    }
}

void UIAllianceGift::ShowGiftList(const std::vector<std::shared_ptr<CJsonAllianceGift>>& gifts) {
    auto list = std::make_shared<GiftList>();
    for (const auto& gift : gifts) {
        if (!gift) {
            continue;
        }
        auto row = std::make_shared<AllianceGiftData>();
        row->data = gift;
        if (const JCAllianceGiftData* cfg = _giftCfg ? _giftCfg->GetGiftCfg(gift->gift_level) : nullptr) {
            row->cfg = *cfg;
        }
        list->push_back(std::move(row));
    }
    _showGiftList = std::move(list);
    const bool empty = _showGiftList->empty();
    if (_uiLink) {
        _uiLink->SetVisible("txtListTip", empty);
    }
    if (_objGiftList) {
        _objGiftList->GameObject().SetActive(!empty);
        if (!empty) {
            _objGiftList->SetItemsParams(ScrollItemList(_showGiftList));
            _objGiftList->RefreshItems(true);
        }
    }
}

void UIAllianceGift::OnClickClearAll() {
    if (_showGiftList->empty()) {
        UIPopupTips::ShowLocalized("union_gift_clear_success");
        return;
    }
    AllianceMgr::Instance()->ReqClearAllGift();
}

void UIAllianceGift::OnCloseClick() {
    Close();
    if (_openParam > 0) {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->OpenUI("UIAlliance", nullptr, true);
        }
    }
}

}  // namespace wendle

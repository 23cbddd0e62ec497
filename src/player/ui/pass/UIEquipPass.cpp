// The equipment forging passes.
#include "player/ui/pass/UIEquipPass.h"

#include <vector>

#include "activities/BasePassMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

using widget_show::SetShown;

const PassDialogBase::Host UIEquipPass::kHost{kResKey,
                                              // The list's template is the second row object, for both groups.
                                              "goPassCommonInfoItem1",
                                              "goPassCommonInfoItemLast",
                                              "PassCommonInfoItem",
                                              {{"txtBattle", "forge_pass_desc4"},
                                               {"txtDeslv", "forge_pass_desc1"},
                                               {"txtFree", "str_buy_free"},
                                               {"txtAdvanced", "upgrade_star"},
                                               {"txtLavish", "sspvp_desc_5"},
                                               {"txtBuy1", "sspvp_desc_6"},
                                               {"txtBuy2", "sspvp_desc_7"},
                                               {"txtGetAward", "great_value_gift_8"}},
                                              "forge_pass_desc8",
                                              "forge_pass_desc5",
                                              "btnTip",
                                              "forge_pass_desc6",
                                              "forge_pass_desc7",
                                              BuyLook::HideBought,
                                              false,
                                              false};

void UIEquipPass::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> extra;
    AddCommonRow(extra, "goPassCommonInfoItem", true);
    AddCommonRow(extra, "goPassCommonInfoItem1", true);
    AddCommonRow(extra, "goPassCommonInfoItemLast", false);
    AddCommonRow(extra, "goPassCommonInfoItemLast1", false);
    for (const char* name : {"imgHero1", "imgHero2"}) {
        extra.push_back({name, K::Img, {}});
    }
    for (const char* name : {"goNewImage", "goHHInfoItemGet1"}) {
        extra.push_back({name, K::Go, {}});
    }
    DialogRegistry::Register<UIEquipPass, CGameUI>(kResKey, true, Widgets(kHost, std::move(extra)));
}

void UIEquipPass::Awake() {
    PassDialogBase::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        _imgHero1 = link->Get<eng::Image>("imgHero1");
        _imgHero2 = link->Get<eng::Image>("imgHero2");
        _goNewImage = link->Get("goNewImage");
        _goHHInfoItemGet1 = link->Get("goHHInfoItemGet1");
        _goLastOfFirst = link->Get("goPassCommonInfoItemLast");
        _goPassCommonInfoItemLast1 = link->Get("goPassCommonInfoItemLast1");
    }
}

void UIEquipPass::OnUIEnable() {
    // The framework zeroes a context's tab once it has been shown: a cached dialog shown again keeps its group.
    if (uicontext && uicontext->tabIndex != 0) {
        equipPassType_ = uicontext->tabIndex;
    }
    PassDialogBase::OnUIEnable();
}

void UIEquipPass::Subscribe() {
    RegEventHandler<CEvent::UpdateUIPass>([this](const EventSender&, const CEvent::UpdateUIPass&) { SetInfo(); });
    RegEventHandler<CEvent::GetJuDianZhanPassAward>(
        [this](const EventSender&, const CEvent::GetJuDianZhanPassAward& e) {
            OnClickGetPassAward(e.passLevevl, e.rewardLevel);
        });
}

void UIEquipPass::SetInfo() {
    const bool second = equipPassType_ == kGroup2;
    if (equipPassType_ != kGroup1 && !second) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgBG.get(), second ? "ui_zb_bg_002" : "ui_zb_bg_001", IMGBGPATH);
    SetShown(_imgHero1.get(), !second);
    SetShown(_imgHero2.get(), second);
    SetShown(_goNewImage.get(), second);
    SetShown(_goHHInfoItemGet1.get(), second);
    _goPassCommonInfoItemLast = second ? _goPassCommonInfoItemLast1 : _goLastOfFirst;
    widget_show::SetText(_txtTitle.get(), Localization::GetText(second ? "forge_pass_name2" : "forge_pass_name1"));
    LoadGroup(equipPassType_);
}

void UIEquipPass::SetScoreLines() {
    widget_show::SetText(_txtScore1.get(),
                         Localization::GetText(_group == kGroup2 ? "forge_pass_desc3" : "forge_pass_desc2"));
}

void UIEquipPass::Jump() {
    FireEvent(CEvent::UIPassJump(equipPassType_ == kGroup1 ? 0 : 1));
    Dispose();
}

}  // namespace wendle

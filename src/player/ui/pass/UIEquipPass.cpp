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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

using widget_show::SetShown;

const PassDialogBase::Host UIEquipPass::kHost{kResKey,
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

// The dialog's widgets beyond every pass dialog's, each named once: the level rows (the list's template is the second
// row object, for both groups), the second group's last-level row, the two groups' heroes and the second group's marks.
const BindTable<UIEquipPass>& UIEquipPass::Bindings() {
    static const BindTable<UIEquipPass> table = [] {
        using U = UIEquipPass;
        const std::string last1 = "goPassCommonInfoItemLast1";
        std::vector<eng::WidgetRow> rows;
        AddCommonRow(rows, "goPassCommonInfoItem", true);
        AddCommonRow(rows, kHost.rowTemplate, true);
        AddCommonRow(rows, kHost.lastRow, false);
        BindTable<U> extra(rows.begin(), rows.end());
        std::vector<eng::WidgetRow> lastRows;
        AddCommonRow(lastRows, last1, false);
        Append(extra, Bind::PartRows(std::move(lastRows), last1, &U::_goPassCommonInfoItemLast1));
        extra.push_back(Bind::Image("imgHero1", &U::_imgHero1));
        extra.push_back(Bind::Image("imgHero2", &U::_imgHero2));
        extra.push_back(Bind::Object("goNewImage", &U::_goNewImage));
        extra.push_back(Bind::Object("goHHInfoItemGet1", &U::_goHHInfoItemGet1));
        return PassBindings(kHost, std::move(extra));
    }();
    return table;
}

void UIEquipPass::RegisterClass() { DialogRegistry::RegisterBound<UIEquipPass, CGameUI>(kResKey, true, Bindings()); }

void UIEquipPass::Awake() {
    PassDialogBase::Awake();
    _goLastOfFirst = _goPassCommonInfoItemLast;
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

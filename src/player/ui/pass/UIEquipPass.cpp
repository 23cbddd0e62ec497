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
#include "ui/framework/LayoutHints.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

using widget_show::SetShown;

namespace {

constexpr const char* kLast1 = "goPassCommonInfoItemLast1";  ///< the second group's last-level row

}  // namespace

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
// The first row object is only laid out.
const BindTable<UIEquipPass>& UIEquipPass::Bindings() {
    static const BindTable<UIEquipPass> table = [] {
        using U = UIEquipPass;
        return PassBindings(kHost, BindTable<U>{
                                       CommonRowHead(kHost.rowTemplate),
                                       CommonRowHead(kHost.lastRow),
                                       Bind::Widget(CommonRowHead(kLast1), &U::_goPassCommonInfoItemLast1),
                                       Bind::Image("imgHero1", &U::_imgHero1),
                                       Bind::Image("imgHero2", &U::_imgHero2),
                                       Bind::Object("goNewImage", &U::_goNewImage),
                                       Bind::Object("goHHInfoItemGet1", &U::_goHHInfoItemGet1),
                                   });
    }();
    return table;
}

// How the widgets are laid out: the first row object (saved hidden) with its widgets, then each bound level row's own
// widgets (the list's template saved hidden).
const LayoutHintTable& UIEquipPass::LayoutHints() {
    static const LayoutHintTable hints = [] {
        std::vector<eng::WidgetRow> first;
        AddCommonRow(first, "goPassCommonInfoItem", true);
        LayoutHintTable t(first.begin(), first.end());
        Append(t, CommonRowHints(kHost.rowTemplate, true));
        Append(t, CommonRowHints(kHost.lastRow, false));
        Append(t, CommonRowHints(kLast1, false));
        return PassHints(std::move(t));
    }();
    return hints;
}

void UIEquipPass::RegisterClass() {
    RegisterBoundWithHints<UIEquipPass, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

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

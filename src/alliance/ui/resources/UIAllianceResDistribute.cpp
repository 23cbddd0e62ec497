// The pool's distribution: the member line, the three choosers cut to the pool, the confirm and its success.
#include "alliance/ui/resources/UIAllianceResDistribute.h"

#include <algorithm>
#include <any>
#include <array>
#include <string>

#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonSlider.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// The order matters: a name's index is also its chooser number, used for the text arrays and
// passed to OnChoose as 0, 1 or 2.
constexpr const char* kNames[] = {"Coin", "Oil", "U"};  ///< the three resources' names in their widgets'

/// The given amount's text of the resource `name`.
std::string GiveText(const char* name) { return std::string("txt") + name + "Give"; }

std::shared_ptr<CJsonAllianceMember> TargetMemberOf(const std::shared_ptr<UIContex>& context) {
    if (!context) {
        return nullptr;
    }
    // Only a shared pointer to the member is accepted. Any other payload gives null, and the
    // dialog then opens without a target line and its confirm does nothing.
    if (const auto* p = std::any_cast<std::shared_ptr<CJsonAllianceMember>>(&context->customContex)) {
        return *p;
    }
    return nullptr;
}

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

// The dialog's widgets, each named once: the mask, the member line, the three choosers (coin, oil, U) with their
// rest, chosen and most texts and their slider, and the three buttons.
const BindTable<UIAllianceResDistribute>& UIAllianceResDistribute::Bindings() {
    static const BindTable<UIAllianceResDistribute> table = [] {
        using U = UIAllianceResDistribute;
        using K = eng::WidgetKind;
        BindTable<U> t{
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Close),
            Bind::Text("txtTarget", &U::_txtTarget),
        };
        // This array and the names below run in parallel, so slider k, rest text k and given text
        // k belong to one resource. A change of order has to be made in both, and in the numbers
        // OnUIEnable passes.
        const std::array<eng::Ref<UICommonSlider> U::*, kResources> sliders = {&U::_comSliderCoin, &U::_comSliderOil,
                                                                               &U::_comSliderU};
        const std::array<const char*, kResources> names = {kNames[0], kNames[1], kNames[2]};
        for (size_t k = 0; k < kResources; ++k) {
            const std::string n = names[k];
            const std::string rest = "txtRes" + n;
            const std::string give = GiveText(names[k]);
            // For the first resource this binds goCommonSliderCoin, txtResCoin and txtCoinGive;
            // the resource name ends the first two but sits in the middle of the third.
            t.push_back(Bind::Part("goCommonSlider" + n, sliders[k]));
            // The texts of the three choosers fill one array each, so each row binds its own slot.
            t.emplace_back(eng::WidgetRow{rest, K::Txt, {}},
                           [k, rest](U& u, UILink& link) { u._txtRest[k] = link.Get<eng::Text>(rest); });
            // The lambda takes k and the name by value, since the table outlives this loop and the
            // lambda runs later, when a dialog is bound.
            t.emplace_back(eng::WidgetRow{give, K::Txt, {}},
                           [k, give](U& u, UILink& link) { u._txtGive[k] = link.Get<eng::Text>(give); });
        }
        Append(t, {
                      Bind::Button("btnConfirm", &U::_btnConfirm, &U::OnClickConfirm),
                      Bind::OnClick("btnReturn", &U::Close),
                      Bind::OnClick("btnClose", &U::OnClickCloseAll),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: each chooser's maximum and slider after its texts.
const LayoutHintTable& UIAllianceResDistribute::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable t;
        for (const char* name : kNames) {
            const std::string n = name;
            // The rows come in the order wanted on screen, for Coin txtCoinGive, txtCoinMax,
            // sliderCoin. The given text is already bound, so it appears here only as a hint that
            // places the other two after it.
            t.push_back(HintFor(GiveText(name)));
            t.push_back(eng::WidgetRow{"txt" + n + "Max", K::Txt, {}});
            t.push_back(eng::WidgetRow{"slider" + n, K::Slider, {}});
        }
        return t;
    }();
    return hints;
}

void UIAllianceResDistribute::RegisterClass() {
    RegisterBoundWithHints<UIAllianceResDistribute, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceResDistribute::OnClickCloseAll() {
    // The close button shuts all open dialogs through the manager, while the return button and the
    // mask close just this one.
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->CloseAll();
    }
}

void UIAllianceResDistribute::OnUIEnable() {
    // Removing the old handlers first means a repeated enable shows the success tip once per
    // event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceAllocateRes>([this](const EventSender&, const CEvent::AllianceAllocateRes&) {
        UIPopupTips::ShowLocalized("oreswar_dist_suc");
        Close();
    });
    // The member is kept for the whole opening, because the confirm reads the player id from it
    // later.
    _target = TargetMemberOf(uicontext);
    _allianceData = AllianceMgr::Instance()->GetAllianceBaseInfo();
    // Without a UILink on the object the widgets are not filled and the sliders not set up; the
    // event handler above stays registered.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    if (eng::Text* target = _txtTarget.get(); target && _target) {
        target->SetText(Localization::GetText("oreswar_res_to", _target->name, _target->lev));
    }
    // The amounts belong to the dialog object and could survive from an earlier opening, so they
    // are cleared before ShowConfirm decides on the button, which starts hidden.
    _giveNumCoin = _giveNumOil = _giveNumU = 0;
    ShowConfirm();
    // Missing alliance data counts as an empty pool, which holds every amount at 0.
    const int32_t r1 = _allianceData ? _allianceData->r1 : 0;
    const int32_t r2 = _allianceData ? _allianceData->r2 : 0;
    const int32_t r5 = _allianceData ? _allianceData->r5 : 0;
    // Each callback holds the pool by value, so the limit stays what it was at opening even if the
    // alliance data changes while the dialog is open. The amount is passed by reference, so
    // OnChoose writes straight into the member the confirm sends.
    UICommonSlider::InitSliderCom(
        _comSliderCoin.get(), 0, r1, [this, r1](int64_t v) { OnChoose(_giveNumCoin, r1, v, 0); }, 0);
    UICommonSlider::InitSliderCom(
        _comSliderOil.get(), 0, r2, [this, r2](int64_t v) { OnChoose(_giveNumOil, r2, v, 1); }, 0);
    UICommonSlider::InitSliderCom(
        _comSliderU.get(), 0, r5, [this, r5](int64_t v) { OnChoose(_giveNumU, r5, v, 2); }, 0);
}

void UIAllianceResDistribute::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceResDistribute::OnChoose(int32_t& amount, int32_t pool, int64_t value, size_t chooser) {
    // std::clamp needs an upper bound no lower than the lower one, so a negative pool is raised to
    // 0. The result is never above an int32_t pool, so the cast loses nothing. From a pool of 500,
    // a value of 120 leaves 380, and 620 is cut to 500 and leaves 0.
    amount = static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::max(pool, 0)));
    SetText(_txtRest[chooser], std::to_string(pool - amount));
    SetText(_txtGive[chooser], std::to_string(amount));
    // Runs on every change, so the button disappears again once all three amounts are back at 0.
    ShowConfirm();
}

void UIAllianceResDistribute::ShowConfirm() {
    // One amount above zero is enough; the other two may be sent as 0.
    SetShown(_btnConfirm, _giveNumCoin > 0 || _giveNumOil > 0 || _giveNumU > 0);
}

void UIAllianceResDistribute::OnClickConfirm() {
    if (!_target) {
        return;
    }
    // The dialog does not close here. It waits for the AllianceAllocateRes event, whose handler
    // shows the success tip and closes it.
    AllianceMgr::Instance()->ReqAllocateRes(_giveNumCoin, _giveNumOil, _giveNumU, _target->player_id);
}

}  // namespace wendle

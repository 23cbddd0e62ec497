// The bandit summon dialog.
#include "battle/ui/modes/UIBanditAttackDialog.h"

#include <any>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "battle/ui/modes/UIBanditCommon.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBanditAttackDialog::RegisterClass();
    return true;
}();

constexpr const char* kHat = "imgHat";                   ///< the mark template
constexpr const char* kCell = "goRewardItem";            ///< the alliance fight's reward cell template
constexpr const char* kSoloCell = "goRewardItemSingle";  ///< the solo fight's

}  // namespace

// The dialog's widgets, each named once: the ways out and the two fights, the token, its name, the two participant
// counts and the time, the marks' parent and template, and for the alliance and the solo fight a reward cells' parent
// and cell template.
const BindTable<UIBanditAttackDialog>& UIBanditAttackDialog::Bindings() {
    static const BindTable<UIBanditAttackDialog> table = [] {
        using U = UIBanditAttackDialog;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Close),
            Bind::Button("btnAttack", &U::_btnAttack, &U::OnClickAttack),
            Bind::OnClick("btnAttackSingle", &U::OnClickAttackSingle),
            Bind::Image("imgIcon", &U::_imgIcon),
            Bind::Text("txtName", &U::_txtName),
            Bind::Text("txtCount", &U::_txtCount),
            Bind::Text("txtCountSingle", &U::_txtCountSingle),
            Bind::Text("txtTime", &U::_txtTime),
            Bind::Object("goHat", &U::_goHat),
            Bind::Object("goContent", &U::_goContent),
            Bind::Object("goContentSingle", &U::_goContentSingle),
            Bind::Image(kHat, &U::_imgHat),
            Bind::Object(kCell, &U::_goRewardItem),
            Bind::Object(kSoloCell, &U::_goRewardItemSingle),
        };
    }();
    return table;
}

// How the widgets are laid out: the mark template and the two reward cell templates are saved hidden, each cell with
// its reward icon.
const LayoutHintTable& UIBanditAttackDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t = PartHints(bandit_ui::HatRows(kHat, true), kHat);
        for (const std::string cell : {kCell, kSoloCell}) {
            t.push_back(HiddenHint(cell));
            Append(t, bandit_ui::RewardRows(cell + "/UICommonReward", false));
        }
        return t;
    }();
    return hints;
}

void UIBanditAttackDialog::RegisterClass() {
    RegisterBoundWithHints<UIBanditAttackDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIBanditAttackDialog::Awake() {
    CGameUI::Awake();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    _hatList = bandit_ui::MakeHats(_imgHat.get(), _goHat.get());
}

void UIBanditAttackDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Heard from the first showing until the dialog goes: one subscription, however often it is shown.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::BuildBanditSuccess>(
        [this](const EventSender&, const CEvent::BuildBanditSuccess&) { Close(); });
    if (uicontext) {
        if (const auto* b = std::any_cast<std::shared_ptr<CJsonBandit>>(&uicontext->customContex); b && *b) {
            _bandit = *b;
        }
    }
    RefreshContent();
}

void UIBanditAttackDialog::OnDestroy() {
    CEventManager::UnregEventHandler(this);
    CGameUI::OnDestroy();
}

void UIBanditAttackDialog::RefreshContent() {
    bandit_ui::DestroyAll(_rewardList);
    if (!_bandit) {
        return;
    }
    const std::shared_ptr<const JCBanditData> config = AllianceMgr::Instance()->GetBanditConfigFromId(_bandit->stage);
    if (!config) {
        eng::Logger::Write(eng::LogType::Warning, "UIBanditAttackDialog: bandit stage " +
                                                      std::to_string(_bandit->stage) + " has no config row; closed");
        Close();
        return;
    }
    bandit_ui::DrawHats(_hatList, config->hp, bandit_ui::LostHp(*_bandit));
    bandit_ui::DrawHead(*_bandit, *config, _txtName.get(), _txtCount.get(), _imgIcon.get());
    if (_txtCountSingle) {
        _txtCountSingle->SetText(Localization::GetText("bandit_tips5", 0, 1));
    }
    if (_txtTime) {
        _txtTime->SetText(Utility::GetTimeString(config->duration));
    }
    // Sound form: the previews are the bandit's own row's, found by its id; a table whose ids do not count from 1
    // still shows them, and never those of another row.
    bandit_ui::DrawRewards(config->rewardPreview2, config->rare, _goRewardItem.get(), _goContent.get(), _rewardList);
    bandit_ui::DrawRewards(config->rewardPreviewSingle1, config->rare, _goRewardItemSingle.get(),
                           _goContentSingle.get(), _rewardList);
}

void UIBanditAttackDialog::OnClickAttack() {
    if (!_bandit) {
        return;
    }
    if (const auto config = AllianceMgr::Instance()->GetBanditConfigFromId(_bandit->stage)) {
        AllianceMgr::Instance()->ReqBuildBandit(config->ItemID());
    }
}

void UIBanditAttackDialog::OnClickAttackSingle() {
    if (!_bandit) {
        return;
    }
    const auto config = AllianceMgr::Instance()->GetBanditConfigFromId(_bandit->stage);
    bandit_ui::Fight(*_bandit, 0, config ? config->ItemID() : 0, true);
}

}  // namespace wendle

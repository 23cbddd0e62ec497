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
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBanditAttackDialog::RegisterClass();
    return true;
}();

}  // namespace

void UIBanditAttackDialog::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets = {
        {"btnClose", K::Btn, {}}, {"btnAttack", K::Btn, {}}, {"btnAttackSingle", K::Btn, {}}, {"imgIcon", K::Img, {}},
        {"txtName", K::Txt, {}},  {"txtCount", K::Txt, {}},  {"txtCountSingle", K::Txt, {}},  {"txtTime", K::Txt, {}},
        {"goHat", K::Go, {}},     {"goContent", K::Go, {}},  {"goContentSingle", K::Go, {}}};
    for (auto rows : {bandit_ui::HatRows("imgHat", true), std::vector<eng::WidgetRow>{{"goRewardItem", K::Go, {}}},
                      bandit_ui::RewardRows("goRewardItem/UICommonReward", false),
                      std::vector<eng::WidgetRow>{{"goRewardItemSingle", K::Go, {}}},
                      bandit_ui::RewardRows("goRewardItemSingle/UICommonReward", false)}) {
        widgets.insert(widgets.end(), rows.begin(), rows.end());
    }
    for (eng::WidgetRow& w : widgets) {
        if (w.name == "goRewardItem" || w.name == "goRewardItemSingle") {
            w.inactive = true;  // cell templates
        }
    }
    DialogRegistry::Register<UIBanditAttackDialog, CGameUI>(kResKey, true, std::move(widgets));
}

void UIBanditAttackDialog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _imgIcon = link->Get<eng::Image>("imgIcon");
    _txtName = link->Get<eng::Text>("txtName");
    _txtCount = link->Get<eng::Text>("txtCount");
    _txtCountSingle = link->Get<eng::Text>("txtCountSingle");
    _txtTime = link->Get<eng::Text>("txtTime");
    _goHat = link->Get("goHat");
    _imgHat = link->Get<eng::Image>("imgHat");
    _goContent = link->Get("goContent");
    _goRewardItem = link->Get("goRewardItem");
    _goContentSingle = link->Get("goContentSingle");
    _goRewardItemSingle = link->Get("goRewardItemSingle");
    _btnAttack = link->Get<eng::Button>("btnAttack");
    _hatList = bandit_ui::MakeHats(_imgHat.get(), _goHat.get());
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnAttack", [this] { OnClickAttack(); });
    link->AddClickEvent("btnAttackSingle", [this] { OnClickAttackSingle(); });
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

// The bandit join dialog.
#include "battle/ui/modes/UIBanditAttackOtherDialog.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "battle/ui/modes/UIBanditCommon.h"
#include "battle/ui/modes/UIBanditListItem.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/UICommonReward.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBanditAttackOtherDialog::RegisterClass();
    return true;
}();

}  // namespace

void UIBanditAttackOtherDialog::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    std::vector<eng::WidgetRow> widgets = {
        {"btnClose", K::Btn, {}}, {"btnAttack", K::Btn, {}}, {"imgIcon", K::Img, {}},   {"txtName", K::Txt, {}},
        {"txtCount", K::Txt, {}}, {"txtTip", K::Txt, {}},    {"txtSource", K::Txt, {}}, {"goHat", K::Go, {}},
        {"goReward", K::Go, {}},  {"goList", K::Go, {}}};
    eng::WidgetRow row{"UIBanditListItem", K::Registered, "UIBanditListItem"};
    row.inactive = true;  // the participant row template
    std::vector<eng::WidgetRow> rows = {row};
    for (const char* hat : {"_imgHat1", "_imgHat2", "_imgHat3"}) {
        const std::string path = std::string("UIBanditListItem/") + (hat + 1);
        rows.front().values.emplace_back(hat, V::String(path));
        for (eng::WidgetRow& w : bandit_ui::HatRows(path, false)) {
            rows.push_back(std::move(w));
        }
    }
    for (auto part : {bandit_ui::HatRows("imgHat", true), bandit_ui::RewardRows("UICommonReward", true), rows}) {
        widgets.insert(widgets.end(), part.begin(), part.end());
    }
    DialogRegistry::Register<UIBanditAttackOtherDialog, CGameUI>(kResKey, true, std::move(widgets));
}

void UIBanditAttackOtherDialog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _imgIcon = link->Get<eng::Image>("imgIcon");
    _txtName = link->Get<eng::Text>("txtName");
    _txtCount = link->Get<eng::Text>("txtCount");
    _goHat = link->Get("goHat");
    _imgHat = link->Get<eng::Image>("imgHat");
    _goReward = link->Get("goReward");
    _rewardItem = link->Get<UICommonReward>("UICommonReward");
    _txtTip = link->Get<eng::Text>("txtTip");
    _txtSource = link->Get<eng::Text>("txtSource");
    _btnAttack = link->Get<eng::Button>("btnAttack");
    _goList = link->Get("goList");
    _playerItem = link->Get<UIBanditListItem>("UIBanditListItem");
    _hatList = bandit_ui::MakeHats(_imgHat.get(), _goHat.get());
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnAttack", [this] { OnClickAttack(); });
}

void UIBanditAttackOtherDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    if (uicontext) {
        if (const auto* b = std::any_cast<std::shared_ptr<CJsonBandit>>(&uicontext->customContex); b && *b) {
            _bandit = *b;
        }
    }
    RefreshContent();
}

void UIBanditAttackOtherDialog::RefreshContent() {
    bandit_ui::DestroyAll(_rewardList);
    for (auto& r : _playerList) {
        if (r) {
            eng::Destroy(&r->GameObject());
        }
    }
    _playerList.clear();
    if (!_bandit) {
        return;
    }
    AllianceMgr& alliance = *AllianceMgr::Instance();
    const std::shared_ptr<const JCBanditData> config = alliance.GetBanditConfigFromId(_bandit->stage);
    if (!config) {
        eng::Logger::Write(eng::LogType::Warning, "UIBanditAttackOtherDialog: bandit stage " +
                                                      std::to_string(_bandit->stage) + " has no config row; closed");
        Close();
        return;
    }
    bandit_ui::DrawHats(_hatList, config->hp, bandit_ui::LostHp(*_bandit));
    bandit_ui::DrawHead(*_bandit, *config, _txtName.get(), _txtCount.get(), _imgIcon.get());
    if (_txtTip) {
        const std::shared_ptr<JCNormal> normal = JCNormal::Instance();
        _txtTip->SetText(Localization::GetText("bandit_tips11", alliance.BanditRewardCount(),
                                               normal ? normal->normal.banditlimit : 0));
    }
    if (_playerItem && _goList) {
        const auto most = static_cast<size_t>(std::max<int64_t>(config->max_player, 0));
        for (const auto& [id, data] : players_.First(_bandit->participants, most)) {
            if (!data) {
                continue;
            }
            auto* row = eng::Instantiate(*_playerItem, &_goList->transform());
            if (!row) {
                continue;
            }
            row->GameObject().SetActive(true);
            row->SetData(*data);
            _playerList.emplace_back(row);
        }
    }
    // Sound form: the preview is the bandit's own row's, found by its id, whatever ids the table counts with.
    bandit_ui::DrawRewards(config->rewardPreview, config->rare, _rewardItem ? &_rewardItem->GameObject() : nullptr,
                           _goReward.get(), _rewardList);
    if (_txtSource) {
        const std::string source =
            _bandit->builder != 0 ? _bandit->builderName : SelfPlayerInfo::Instance()->GetPlayerInfo().UnionName();
        _txtSource->SetText(Localization::GetText("bandit_tips9", source));
    }
}

void UIBanditAttackOtherDialog::OnClickAttack() {
    if (!_bandit) {
        return;
    }
    const bool own = _bandit->builder == SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    bandit_ui::Fight(*_bandit, _bandit->source, 0, own);
}

}  // namespace wendle

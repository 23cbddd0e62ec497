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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UICommonReward.h"

namespace wendle {
namespace {

// Shows one bandit and lets the player join the fight against it. The bandit arrives through the
// dialog's context on showing and is kept; each refresh removes the cloned rows and reward icons,
// looks up the bandit's config row by stage and draws everything again. The marks are different:
// they are cloned once in `Awake` and only switched on and off afterwards. Drawing and the checks
// before a fight are left to the `bandit_ui` helpers, shared with other bandit views.
constexpr const char* kHat = "imgHat";               ///< the mark template
constexpr const char* kReward = "UICommonReward";    ///< the reward icon template
constexpr const char* kPlayer = "UIBanditListItem";  ///< the participant row template

// Registers the dialog during static initialisation. The tables it needs are function-local
// statics, built on first use, so they are ready however early this runs.
[[maybe_unused]] const bool kRegistered = [] {
    UIBanditAttackOtherDialog::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the way out and the fight, the token, its name, the participant count, the
// player's reward count, who summoned it, the marks', rewards' and participants' parents, the mark and reward
// templates, and the participant row template.
const BindTable<UIBanditAttackOtherDialog>& UIBanditAttackOtherDialog::Bindings() {
    // Built on the first call and then shared by all instances; it holds member pointers, not
    // widgets.
    static const BindTable<UIBanditAttackOtherDialog> table = [] {
        using U = UIBanditAttackOtherDialog;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Close),    Bind::Button("btnAttack", &U::_btnAttack, &U::OnClickAttack),
            Bind::Image("imgIcon", &U::_imgIcon),    Bind::Text("txtName", &U::_txtName),
            Bind::Text("txtCount", &U::_txtCount),   Bind::Text("txtTip", &U::_txtTip),
            Bind::Text("txtSource", &U::_txtSource), Bind::Object("goHat", &U::_goHat),
            Bind::Object("goReward", &U::_goReward), Bind::Object("goList", &U::_goList),
            Bind::Image(kHat, &U::_imgHat),          Bind::Part(kReward, &U::_rewardItem),
            Bind::Part(kPlayer, &U::_playerItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the mark and reward templates saved hidden with their own widgets, and the participant
// row template saved hidden, wired to its three marks, whose widgets follow it.
const LayoutHintTable& UIBanditAttackOtherDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string player = kPlayer;
        eng::WidgetRow row = HiddenHint(player);
        LayoutHintTable marks;
        // `field + 1` skips the leading underscore: the field "_imgHat1" is wired to the path
        // "UIBanditListItem/imgHat1".
        for (const char* field : {"_imgHat1", "_imgHat2", "_imgHat3"}) {
            const std::string path = player + "/" + (field + 1);
            row.values.emplace_back(field, eng::LayoutValue::String(path));
            Append(marks, bandit_ui::HatRows(path, false));
        }
        LayoutHintTable t = PartHints(bandit_ui::HatRows(kHat, true), kHat);
        Append(t, PartHints(bandit_ui::RewardRows(kReward, true), kReward));
        // The participant row goes in ahead of its marks, which were gathered separately because
        // their paths lie beneath it.
        t.push_back(std::move(row));
        Append(t, std::move(marks));
        return t;
    }();
    return hints;
}

void UIBanditAttackOtherDialog::RegisterClass() {
    RegisterBoundWithHints<UIBanditAttackOtherDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIBanditAttackOtherDialog::Awake() {
    CGameUI::Awake();
    // Without a `UILink` no marks are made. `_hatList` then stays empty, and drawing the marks
    // does nothing.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    _hatList = bandit_ui::MakeHats(_imgHat.get(), _goHat.get());
}

void UIBanditAttackOtherDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    if (uicontext) {
        // The pointer form of `any_cast` gives null on another type instead of throwing. With no
        // usable bandit in the context, the one from the last showing stays and is drawn again.
        if (const auto* b = std::any_cast<std::shared_ptr<CJsonBandit>>(&uicontext->customContex); b && *b) {
            _bandit = *b;
        }
    }
    RefreshContent();
}

// Clears the clones of the last drawing before anything else, so repeated calls do not pile up
// rows, and a missing bandit or config row leaves no old ones behind.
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
    // Everything below reads the config row, so the dialog logs the stage and closes without one.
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
        // The limit reads 0 while the `JCNormal` table is not there.
        _txtTip->SetText(Localization::GetText("bandit_tips11", alliance.BanditRewardCount(),
                                               normal ? normal->normal.banditlimit : 0));
    }
    if (_playerItem && _goList) {
        // Clamped before the cast: a `max_player` of -1 would otherwise turn into a huge unsigned
        // count, while here it gives 0 rows.
        const auto most = static_cast<size_t>(std::max<int64_t>(config->max_player, 0));
        for (const auto& [id, data] : players_.First(_bandit->participants, most)) {
            // A participant entry may hold no data; it gets no row but does not stop the others.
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
        // A builder of 0 stands for no summoning player: the name shown is then the union name of
        // the player's own info.
        const std::string source =
            _bandit->builder != 0 ? _bandit->builderName : SelfPlayerInfo::Instance()->GetPlayerInfo().UnionName();
        _txtSource->SetText(Localization::GetText("bandit_tips9", source));
    }
}

void UIBanditAttackOtherDialog::OnClickAttack() {
    if (!_bandit) {
        return;
    }
    // Whether the player summoned this bandit is passed on as `heroesCount`, which `Fight` uses
    // when it counts the units available. The card id is 0 here, since the fight is named by the
    // bandit's `source`.
    const bool own = _bandit->builder == SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    bandit_ui::Fight(*_bandit, _bandit->source, 0, own);
}

}  // namespace wendle

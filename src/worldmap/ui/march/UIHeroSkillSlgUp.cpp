// The world-map skill upgrade dialog.
#include "worldmap/ui/march/UIHeroSkillSlgUp.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroSkillSlgData.h"
#include "heroes/HeroSlgData.h"
#include "heroes/ui/eat/UIHeroEatItemData.h"
#include "heroes/ui/eat/UIHeroEatSelectCom.h"
#include "heroes/ui/effects/EffectReplay.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/io/UtilityFile.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Adapts the general skill upgrade dialog to world-map skills by overriding how the skill is
// found, previewed and requested. Enabling the dialog takes the hero record and skill index from
// the context, and SetSkillInfo resolves them to the skill the other methods read. The preview
// adds the experience of the chosen cards to what the skill already has, without changing the
// skill. ReqUp sends the choice, and the upgrade event redraws the content and closes the dialog
// once the skill is at its top level.
constexpr int32_t kFirstSkill = 1;
constexpr int32_t kLastSkill = 3;

void ScaleX(eng::Image* bar, float x) {
    // A layout without this bar is accepted, so callers need no check of their own.
    if (bar) {
        bar->transform().SetLocalScale(eng::Vector3{x, 1, 1});
    }
}

}  // namespace

void UIHeroSkillSlgUp::RegisterClass() {
    // The base type is registered first because its widget list is read next. This dialog reuses
    // the base's resource key and widgets, and falls back to an empty list if the base is not
    // found.
    UIHeroSkillUp::RegisterClass();
    const eng::TypeInfo* base = DialogRegistry::Of<UIHeroSkillUp>();
    DialogRegistry::Register<UIHeroSkillSlgUp, UIHeroSkillUp>(
        UIHeroSkillUp::kResKey, true, base ? DialogRegistry::Widgets(*base) : std::vector<eng::WidgetRow>{});
}

void UIHeroSkillSlgUp::OnUIEnable() {
    // Old handlers are dropped before the new one is added; otherwise each enabling would add
    // another, and one upgrade would redraw the dialog several times.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroSkillSlgUp>(
        [this](const EventSender&, const CEvent::HeroSkillSlgUp&) { OnHeroSkillSlgUp(); });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The cast succeeds for exactly the pointer type the skill block stores. With any other
        // content the dialog draws nothing here and keeps its earlier hero and index.
        if (const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&ctx->customContex)) {
            _openParam = *entry;
            _upIndex = ctx->tabIndex;
            ShowContent();
        }
    }
    // Emptied first, so heroes that have left their posts since the last opening do not stay
    // listed. It stays empty if there is no player data.
    _deployHero.clear();
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (player.PlayerData) {
        if (const auto deployed = player.PlayerData->GetAllDeployHero()) {
            for (const auto& [hero, slot] : *deployed) {
                _deployHero[hero] = slot;
            }
        }
    }
}

void UIHeroSkillSlgUp::SetSkillInfo() {
    _curHeroData = _openParam ? _openParam->GetHeroData() : nullptr;
    // Reset before the lookup, so a failed one cannot leave the previous skill in place for the
    // preview and the request checks.
    _skillData = nullptr;
    if (!_curHeroData) {
        return;
    }
    if (const std::shared_ptr<HeroSlgData> slg = _curHeroData->GetHeroSlgData()) {
        if (const auto* skill = slg->Skills().Find(_upIndex)) {
            _skillData = *skill;
        }
    }
    SetShown(_imgSkillIcon.get(), _skillData != nullptr);
    SetText(_txtSkillName.get(), _skillData ? _skillData->Name() : std::string());
    if (!_skillData) {
        eng::Logger::Write(eng::LogType::Warning,
                           "UIHeroSkillSlgUp: the hero has no world-map skill " + std::to_string(_upIndex));
        return;
    }
    // The icon name comes from the table: one that would leave its folder is not loaded.
    const std::string icon = _skillData->Icon();
    if (!icon.empty()) {
        if (Utility::SafeJoin(HeroSkillSlgData::IconRoot, icon)) {
            ImageRefHelperExt::SetSpriteDynamic(_imgSkillIcon.get(), icon, std::string(HeroSkillSlgData::IconRoot));
        } else {
            eng::Logger::Write(eng::LogType::Warning, "UIHeroSkillSlgUp: icon name refused, it leaves its folder");
        }
    }
}

void UIHeroSkillSlgUp::RefreshLvInfo() {
    if (!_skillData) {
        return;
    }
    const HeroSkillSlgData& skill = *_skillData;
    const int32_t level = skill.Level();
    const int32_t maxLevel = skill.MaxLevel();
    SetText(_txtSkillLevel.get(), text::Format("Lv.{0}/{1}", level, maxLevel));
    const int64_t eat = _selectCom ? _selectCom->GetEatExp() : 0;
    // The preview works on total experience, so cards may carry the skill over several levels; lv
    // is the level reached and inLv the progress inside it.
    const int64_t total = eat + skill.AllExp();
    const int32_t lv = skill.GetSkillLvByExp(total);
    int64_t inLv = skill.GetSkillExpByExp(total, lv);
    const int64_t need = skill.GetSkillUpNeedExp(lv);
    // Set before the text and the bars are written, so both show the top level as complete.
    if (lv == maxLevel) {
        inLv = need;  // a full bar at the top
    }
    SetText(_txtSkillExp.get(), text::Format("{0}/{1}", inLv, need));
    ScaleX(_sliderSkillExp.get(), 0);
    // The base bar shows progress without the cards: with inLv 50, eat 20 and need 100 it is 0.3.
    // Once the preview passes the current level it stays at 0, since part of the eaten experience
    // went into earlier levels and the subtraction would no longer hold.
    if (need != 0 && lv == level) {
        ScaleX(_sliderSkillExp.get(), static_cast<float>(inLv - eat) / static_cast<float>(need));
    }
    ScaleX(_sliderSkillExpAdd.get(), 0);
    if (eat > 0 && need > 0) {
        // This bar includes the cards, so the same numbers give 0.5 and the part beyond the base
        // bar is the gain. The minimum keeps it from growing past full.
        ScaleX(_sliderSkillExpAdd.get(), static_cast<float>(std::min(need, inLv)) / static_cast<float>(need));
    }
    SetText(_txtCurAttr.get(), skill.Des());
    SetShown(_txtNextAttr.get(), level < maxLevel);
    if (level < maxLevel) {
        // Shows the level the cards would reach, or the next one if they reach none: from level 2,
        // a preview of 2 describes level 3 and a preview of 4 describes level 4. The check on the
        // current level keeps lv + 1 within the maximum.
        SetText(_txtNextAttr.get(), skill.DesByLevel(lv == level ? lv + 1 : lv));
    }
}

void UIHeroSkillSlgUp::ShowCanUpTip() {
    if (!_skillData) {
        SetShown(_txtTargetLv.get(), false);
        return;
    }
    const HeroSkillSlgData& skill = *_skillData;
    const int64_t eat = _selectCom ? _selectCom->GetEatExp() : 0;
    // Compares the cards with what the current level still lacks: with 30 of 120 held, 90 is
    // enough. The widening keeps the subtraction in 64 bits, like the eaten total.
    const bool reaches = eat >= int64_t{skill.SkillUpExp()} - skill.Exp();
    SetShown(_txtTargetLv.get(), reaches);
    // The target falls back to the current level, so deselecting cards does not leave an older,
    // higher target.
    _tmpTargetLv = skill.Level();
    if (reaches) {
        _tmpTargetLv = skill.GetSkillLvByExp(eat + skill.AllExp());
        SetText(_txtTargetLv.get(), Localization::GetText("wc_t13", _tmpTargetLv));
    }
}

void UIHeroSkillSlgUp::SetEatInfo(const Entry& data, bool isInSelect, bool userDataCount) {
    ApplyEat(
        data, isInSelect, userDataCount,
        [this](int64_t eatExp) { return _skillData && _skillData->AllExp() + eatExp >= _skillData->MaxSkillNeedExp(); },
        true);
}

int64_t UIHeroSkillSlgUp::OneKeyNeedExp() {
    // The experience still missing for the next level, or 0 when there is no skill.
    return _skillData ? int64_t{_skillData->SkillUpExp()} - _skillData->Exp() : 0;
}

bool UIHeroSkillSlgUp::IsSkillMaxLevel() { return _skillData && _skillData->IsMaxSkill(); }

void UIHeroSkillSlgUp::ReqUp(const EatCards& eatCards, const std::vector<int64_t>& heros) {
    // Cleared before the checks, so a refused request resets the flag too.
    _isClickOneKey = false;
    // Only the three skill places exist: another index names no skill the server could raise.
    if (!_openParam || _upIndex < kFirstSkill || _upIndex > kLastSkill) {
        eng::Logger::Write(eng::LogType::Warning,
                           "UIHeroSkillSlgUp: no request for world-map skill " + std::to_string(_upIndex));
        return;
    }
    // The dialog counts skills from 1 but the request counts from 0, so skills 1 to 3 are sent as
    // 0 to 2.
    HeroMgr::Instance()->ReqHeroSkillSlgUp(_upIndex - 1, _openParam->id, eatCards, heros);
}

void UIHeroSkillSlgUp::OnHeroSkillSlgUp() {
    effect_replay::Replay(_effectUpLight.get());
    ShowContent();
    if (_skillData && _skillData->IsMaxSkill()) {
        // Closing is the last step, so no member of the dialog is used after it.
        CGameUI::Dispose();
    }
}

}  // namespace wendle

// The event fight page: its layout fields, the stage rewards, the defending army, the day limit and the fight.
#include "activities/ui/events/common/UICommonFight.h"

#include <map>
#include <string>

#include "base/units/UnitMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UICommonFight;

// Lists the members that the layout fills. The strings are separate from the C++ identifiers, so
// renaming a member does not rename its layout field; both have to be changed together.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICommonFight",
                      {MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                       MemberObjectRef<&T::_goUnitContent>("_goUnitContent"),
                       MemberComponentRef<UICommonRewardIcon, &T::_unit>("_unit", "UICommonRewardIcon"),
                       MemberObjectRef<&T::_goSortReward>("_goSortReward"),
                       MemberComponentRef<UICommonRewardIcon, &T::_reward>("_reward", "UICommonRewardIcon"),
                       MemberComponentRef<eng::Button, &T::_btnFight>("_btnFight", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtFight>("_txtFight", "Text")});
}

// The constant exists only for its initialiser, which hands the registration function to the type
// table during static initialisation, with no call from the page itself.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr int32_t kItemKind = 1;  ///< `TYPE_ITEM`
constexpr int32_t kUnitKind = 3;  ///< `TYPE_UNIT`

// Clones an icon template under a parent and yields null when either is missing, so callers must
// test the result before filling the icon.
UICommonRewardIcon* CopyUnder(UICommonRewardIcon* tmpl, eng::SceneObject* parent) {
    if (!tmpl || !parent) {
        return nullptr;
    }
    UICommonRewardIcon* copy = eng::Instantiate(*tmpl, &parent->transform());
    if (copy) {
        // Activated explicitly, so the icon shows whatever active state the template has in the
        // layout.
        copy->GameObject().SetActive(true);
    }
    return copy;
}

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICommonFight::~UICommonFight() = default;

// Counts elapsed 24-hour periods, not calendar days. A start at 10:00 gives day 0 until 10:00 the
// next day: at 09:00 the span is 23 hours and the division yields 0, at 11:00 it is 25 hours and
// yields 1. Truncation also makes the last 24 hours before the start day 0; negative days begin a
// full day earlier.
int64_t UICommonFight::EventDay(int64_t startTime, int64_t now) {
    const TimeSpan span = Utility::UtcToDateTime(now, true) - Utility::UtcToDateTime(startTime, true);
    return span.ticks / TimeSpan::TicksPerDay;
}

// With args {5, 10}, day 1 is used up once stage number 10 is reached, while 9 still leaves a
// fight. Day 2 has no entry and therefore no limit, and neither has a negative day.
bool UICommonFight::DayUsedUp(const std::vector<int32_t>& args, int64_t day, int32_t reached) {
    if (day < 0 || day >= static_cast<int64_t>(args.size())) {
        return false;
    }
    // The range test above must come first, as it is what makes this index valid.
    return reached >= args[static_cast<size_t>(day)];
}

void UICommonFight::Awake() {
    if (eng::Button* b = _btnFight.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UICommonFight::OnClickFight));
    }
}

// The page can be shown before it has a row, in which case nothing is drawn until SetConfig. On
// later shows the stage is looked up again, because the copy in _pveConfig does not follow
// progress made in between.
void UICommonFight::OnShow() {
    if (_config) {
        LookUpStage();
        UpdateUI();
    }
}

int32_t UICommonFight::Group() const { return _config ? _config->ActivityType() : 0; }

// Both the flag and a row are needed before any limit applies. The day comes from server time, and
// the stage number is read afresh on each call, so the answer can change while the page stays
// open.
bool UICommonFight::LimitReached() const {
    if (!_levelLimit || !_config) {
        return false;
    }
    const int64_t day = EventDay(_config->startTime, Utility::GetServerTime());
    return DayUsedUp(_config->args, day, BattlePlayerMgr::Instance()->GetPVELevelNow(Group()));
}

void UICommonFight::SetConfig(const JCActivityData* config, bool limit) {
    if (!config) {
        eng::Logger::Write(eng::LogType::Error, "config is null!!!");
        return;
    }
    _levelLimit = limit;
    // The row is copied, so the caller's pointer is not needed after this call. It must be stored
    // before LookUpStage, since Group reads the battle group from it.
    _config = *config;
    LookUpStage();
    UpdateUI();
}

// Keeps its own copy of the stage, or none when the manager has no current stage for the group.
// UpdateUI works from this copy, so call this first whenever the group or the progress may have
// changed.
void UICommonFight::LookUpStage() {
    const PVEStageData* stage = BattlePlayerMgr::Instance()->GetPVEStageConfigNow(Group());
    _pveConfig = stage ? std::optional<PVEStageData>(*stage) : std::nullopt;
}

void UICommonFight::ClearIcons() {
    // Iterates over pointers to the two members, so that clear() empties the real lists and not
    // copies of them.
    for (std::vector<eng::Ref<UICommonRewardIcon>>* list : {&_rewardList, &_unitList}) {
        for (const eng::Ref<UICommonRewardIcon>& icon : *list) {
            if (UICommonRewardIcon* i = icon.get()) {
                // Destroys the whole scene object, not just the icon component, which would leave
                // an empty object under the parent.
                eng::Destroy(&i->GameObject());
            }
        }
        list->clear();
    }
}

void UICommonFight::UpdateUI() {
    // Every refresh builds its icons anew, so the old ones go first; otherwise the rewards would
    // be appended again each time.
    ClearIcons();
    BattlePlayerMgr& battles = *BattlePlayerMgr::Instance();
    const int32_t group = Group();
    // Without a current stage there are no rewards and no defender to request, but the stage text
    // and the button are still drawn below.
    if (_pveConfig) {
        for (const JCItemData& reward : _pveConfig->rewards) {
            if (UICommonRewardIcon* icon = CopyUnder(_reward.get(), _goSortReward.get())) {
                icon->SetReward(reward, true, false);
                _rewardList.emplace_back(icon);
            }
        }
        const int64_t defender = _pveConfig->player_id;
        // The reply may come after the page is gone. The page owns the only strong reference, so
        // an expired pointer tells the callback not to touch this.
        std::weak_ptr<bool> alive = alive_;
        // The manager refuses the own id and ids below 1 without a call back: the army then stays empty.
        PlayerManager::Instance()->ReqPlayerData(
            EPlayerDataType::PLAYER_DATA_UNITS_HEROES, defender,
            [this, alive, defender](const std::shared_ptr<CJsonPlayer>&) {
                if (!alive.expired()) {
                    OnDefender(defender);
                }
            },
            true);
    }
    widget_show::SetText(_txtLevel.get(), Localization::GetText("christmas_des_27") + battles.GetPVELevel(group));
    const bool passed = battles.CheckRevengePass(group);
    // A finished stage line takes precedence: the day limit is evaluated only while stages remain.
    ShowFightButton(passed, !passed && LimitReached());
}

// Changes only the look and the label. The button stays clickable in every state, so OnClickFight
// has to refuse the fight itself.
void UICommonFight::ShowFightButton(bool passed, bool limited) {
    const char* sprite = kYellowButton;
    const char* atlas = kBaseAtlas;
    const char* label = "christmas_des_22";
    if (passed) {
        sprite = kBlackButton;
        atlas = kBattleAtlas;
        label = "finish_all_label";
    } else if (limited) {
        sprite = kBlackButton;
        atlas = kBattleAtlas;
        label = "stage_tips";
    }
    if (eng::Button* b = _btnFight.get()) {
        ImageRefHelperExt::SetSpriteDynamic(b->GameObject().GetComponent<eng::Image>(), sprite, atlas);
    }
    widget_show::SetText(_txtFight.get(), Localization::GetText(label));
}

// Runs on the reply and reads the army from the player manager's entry for this id, not from the
// record passed to the callback.
void UICommonFight::OnDefender(int64_t playerId) {
    PlayerInfo* info = PlayerManager::Instance()->GetPlayerInfo(playerId, true);
    const std::shared_ptr<CJsonPlayer> data =
        info ? info->GetPlayerTypeData(EPlayerDataType::PLAYER_DATA_UNITS_HEROES) : nullptr;
    if (!data) {
        eng::Logger::Write(eng::LogType::Error, "playerData == null.");
        return;
    }
    // Groups the army so that each model gets one icon with a count. Three unit entries of model
    // 101 and one hero of model 205 give 101 -> 3 and 205 -> 1, hence two icons. Units and heroes
    // share the map, so equal keys are added together.
    std::map<int32_t, int64_t> byModel;  // ascending icon id
    for (const auto& [id, unit] : data->units) {
        (void)id;
        // A null record or a unit without a key is left out of the count.
        if (const std::optional<int32_t> key = unit ? UnitKey(unit->type) : std::nullopt) {
            ++byModel[*key];
        }
    }
    for (const auto& [id, hero] : data->hero) {
        (void)id;
        if (const std::optional<int32_t> key = hero ? HeroKey(hero->hero_type) : std::nullopt) {
            ++byModel[*key];
        }
    }
    for (const auto& [model, count] : byModel) {
        UICommonRewardIcon* icon = CopyUnder(_unit.get(), _goUnitContent.get());
        if (!icon) {
            // A missing template or parent would fail for the remaining models too, so the loop
            // ends here.
            break;
        }
        JCItemData shown;
        // The kind follows from the model id, not from whether the entry came from the units or
        // the heroes.
        shown.type = Util::IsUnit(model) ? kUnitKind : kItemKind;
        shown.id = model;
        shown.number = count;
        icon->SetReward(shown, false, false);
        _unitList.emplace_back(icon);
    }
}

std::optional<int32_t> UICommonFight::UnitKey(int32_t unitType) const {
    const std::shared_ptr<JCUnitData> row = UnitMgr::Instance()->GetUnitConfig(unitType);
    return row ? std::optional<int32_t>(row->model) : std::nullopt;
}

std::optional<int32_t> UICommonFight::HeroKey(int32_t heroType) const {
    const std::shared_ptr<JCHeroData> row = HeroMgr::Instance()->GetHeroConfig(heroType);
    return row ? std::optional<int32_t>(row->model) : std::nullopt;
}

// Repeats the checks behind the button's look, since the day or the progress may have moved on
// since the last UpdateUI. A finished line is ignored silently, a used-up day shows a tip.
void UICommonFight::OnClickFight() {
    const int32_t group = Group();
    if (BattlePlayerMgr::Instance()->CheckRevengePass(group)) {
        return;
    }
    if (LimitReached()) {
        UIPopupTips::ShowLocalized("stage_tips");
        return;
    }
    BattleMgr::Instance()->ReqEnterBattle(0, static_cast<EBattleGroupType>(group), false, "", 0, 0);
}

}  // namespace wendle

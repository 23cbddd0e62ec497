// An island marker of the sea map: what the island is and the battle its fight button asks for.
#include "battle/ui/seamap/SeaPlayerInfoItem.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "activities/ActivityMgr.h"
#include "app/HallState.h"
#include "battle/seamap/SeaDefine.h"
#include "battle/ui/seamap/SeaPlayerInfoCom.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/resources/ResObject.h"
#include "ui/common/resources/ResourceManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = SeaPlayerInfoItem;

// Sets up an island marker from its kind and runs its timed visuals. The Init overloads store the
// name and kind and hide the extra lines; LoadRes then picks badge, head icon and battle mode and
// hands over to the kind's own view step, which may start a countdown or the boss glow. The record
// in `data` must be in place before Init, because name, level and alliance are read from it there.
// The countdown routine works on `_delayTime`, while the glow is gated by a flag that the markers
// share. A tap runs SelectOnClick, which publishes the marker's record and kind to the hall state
// and the event manager.
constexpr int32_t kOresWar = 20004;
constexpr int32_t kRevengeWarX = 20006;
constexpr int32_t kRevengeWarZ = 20008;
/// The tutorial's fight step that waits for the AI island's tap.
constexpr int32_t kGuideSelectStep = 7;
/// The highest alliance flag number.
constexpr int32_t kMaxFlag = 105;

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "SeaPlayerInfoItem",
        {MemberComponentRef<eng::Image, &T::MessageIcon>("MessageIcon", "Image"),
         MemberComponentRef<eng::Image, &T::LvBg>("LvBg", "Image"), MemberComponentRef<eng::Text, &T::lv>("lv", "Text"),
         MemberComponentRef<eng::Button, &T::btn>("btn", "Button"),
         MemberRefList<eng::Text, &T::OthersText>("OthersText"),
         MemberRefList<eng::Image, &T::OthersImage>("OthersImage"),
         MemberComponentRef<eng::Image, &T::effect>("effect", "Image"),
         MemberComponentRef<SeaPlayerInfoCom, &T::playerInfoCom>("playerInfoCom", "SeaPlayerInfoCom")});
}

// Initialising this constant runs the lambda during static initialisation, so the layout table
// gets RegisterType without an explicit call from elsewhere.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

// An empty list gives null, since front() on an empty vector is undefined behaviour.
template <class C>
C* First(const std::vector<eng::Ref<C>>& list) {
    return list.empty() ? nullptr : list.front().get();
}

/// The boss glow has played: shared by every marker, cleared with the global state.
struct EffectShown {
    bool shown = false;
};

// The range is inclusive, so 20007 counts as well as the two named ends.
bool IsRevenge(int32_t activity) { return activity >= kRevengeWarX && activity <= kRevengeWarZ; }

}  // namespace

// Returns a reference, so the glow's end and OnDisable set the shared flag through the same call
// that LoadRes reads.
bool& SeaPlayerInfoItem::IsShowEffect() { return eng::Global<EffectShown>().shown; }

// Looked up afresh on every call and not cached; a missing child, node or text component gives
// null, which both Init overloads check.
eng::Text* SeaPlayerInfoItem::NameLabel() const {
    eng::SceneObject* first = GameObject().GetChild(0);
    eng::Transform* label = first ? first->transform().Find("name") : nullptr;
    return label ? label->GameObject().GetComponent<eng::Text>() : nullptr;
}

void SeaPlayerInfoItem::Init(PlayerInfoDefine type, const std::string& name) {
    const CJsonPlayerBattle* record = data.JsonData.get();
    // A non-empty `name` is translated as a text key; an empty one falls back to the record's own
    // name, or to an empty string without a record.
    const std::string shownName = name.empty() ? (record ? record->name : std::string()) : Localization::GetText(name);
    eng::Text* label = NameLabel();
    if (label) {
        if (type == PlayerInfoDefine::PLayerList) {
            int64_t server = record ? record->serverId : 0;
            // A server id of 0 is taken as the player's own server: with own server 12 and the
            // name Abc, the label reads [s12]Abc.
            if (server == 0) {
                const std::shared_ptr<CJsonServer> own = SelfPlayerInfo::Instance()->GetPlayerInfo().ServerInfo();
                server = own ? own->id : 0;
            }
            label->SetText(text::Format("[s{0}]{1}", server, shownName));
        } else {
            label->SetText(shownName);
        }
    }
    data._infoType = type;
    selectAIName = shownName;
    // Must come before LoadRes, whose view steps turn on just the lines they need; a marker filled
    // again would otherwise keep the flag or text of its former kind.
    HideOthers_();
    LoadRes();
    // Runs last because the panel is handed the label and copies its text, so the label needs its
    // final name by now.
    if (playerInfoCom) {
        playerInfoCom->Show(data, label);
    }
}

void SeaPlayerInfoItem::Init(PlayerInfoDefine type, EActivityType activity, const std::string& name) {
    if (eng::Text* label = NameLabel()) {
        label->SetText(name);
    }
    selectAIName = name;
    data._infoType = type;
    HideOthers_();
    // Needs to be set before LoadRes, which chooses the badge, icon and countdown of an activity
    // marker from it.
    data._activityType = activity;
    LoadRes();
}

void SeaPlayerInfoItem::HideOthers_() {
    for (const auto& t : OthersText) {
        SetShown(t.get(), false);
    }
    for (const auto& i : OthersImage) {
        SetShown(i.get(), false);
    }
}

void SeaPlayerInfoItem::LoadRes() {
    SetShown(effect.get(), false);
    const CJsonPlayerBattle* record = data.JsonData.get();
    // A null `text` leaves the old label in place, while a pointer to an empty string clears it.
    const auto badge = [this](bool shown, const std::string* text) {
        SetShown(LvBg.get(), shown);
        if (text && lv) {
            lv->SetText(*text);
        }
    };
    // Stays empty for AI markers and for activities without an icon; that emptiness later hides
    // the icon and picks the badge position.
    std::string head;
    const auto activity = static_cast<int32_t>(data._activityType);
    // The own and activity kinds leave `battleGroupType` as it was; the search, player and AI
    // kinds set it.
    switch (data._infoType) {
        case PlayerInfoDefine::My: {
            const std::string level = std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().UserLv());
            badge(true, &level);
            head = SeaDefine::headMy;
            break;
        }
        case PlayerInfoDefine::Search:
            badge(false, nullptr);
            battleGroupType = EBattleGroupType::BattleGroupHonor;
            head = SeaDefine::headWho;
            break;
        case PlayerInfoDefine::PLayerList: {
            const std::string level = std::to_string(record ? record->lev : 0);
            badge(true, &level);
            battleGroupType = EBattleGroupType::BattleGroupHonor;
            head = SeaDefine::headEnemy;
            break;
        }
        case PlayerInfoDefine::AI: {
            const std::string level = std::to_string(record ? record->lev : 0);
            badge(true, &level);
            battleGroupType = EBattleGroupType::BattleGroupDungeons_0;
            break;
        }
        case PlayerInfoDefine::Activity:
            if (activity == kOresWar) {
                const std::string none;
                badge(false, &none);
                head = "head_ores_war";
            } else if (IsRevenge(activity)) {
                const std::string level = "15";
                badge(true, &level);
                head = "head_boss";
            }
            break;
    }
    const bool withHead = !head.empty();
    // The badge has two resting places: one beside a head icon and one for a marker without it.
    const auto& pos = withHead ? SeaDefine::iconPlayerInfoLvPos : SeaDefine::playerInfoLocalLvPos;
    if (LvBg) {
        LvBg->transform().SetLocalPosition({pos[0], pos[1], 0});
    }
    SetShown(MessageIcon.get(), withHead);
    if (withHead && MessageIcon) {
        ImageRefHelperExt::SetSpriteDynamic(MessageIcon.get(), head, SeaDefine::TexturePath, true);
    }
    // Second pass over the kind, after the common parts are set. Search markers have no lines of
    // their own and fall to the default.
    switch (data._infoType) {
        case PlayerInfoDefine::My:
            InitSelfItemView();
            break;
        case PlayerInfoDefine::PLayerList:
            InitPlayerListItemView();
            break;
        case PlayerInfoDefine::AI:
            InitAIItemView();
            break;
        case PlayerInfoDefine::Activity:
            if (IsRevenge(activity) && !IsShowEffect()) {
                // Tells OnDisable that there is a glow routine to stop.
                effectStarted_ = true;
                _curCoroutine_effct = StartRoutine(DoPlayEffectAnimation(std::string(kAtlas) + "head_boss_effect"));
            }
            InitActivivityItemView();
            break;
        default:
            break;
    }
}

void SeaPlayerInfoItem::InitSelfItemView() {
    const CJsonPlayer* player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData.get();
    const int64_t end = player && player->base2 ? player->base2->protected2 : 0;
    // Seconds until protection ends: an end of 1000 at server time 940 gives 60. Without a player
    // record the end is 0, so the result is negative and neither sign nor countdown appears.
    const int64_t left = end - Utility::GetServerTime();
    if (left >= 1) {
        SetShown(First(OthersImage), true);
        _delayTime = left;
        StartCountdown_();
    }
}

void SeaPlayerInfoItem::InitPlayerListItemView() {
    const CJsonPlayerBattle* record = data.JsonData.get();
    // Without an alliance the flag and line stay hidden, as HideOthers_ left them.
    if (!record || record->unionName.empty()) {
        return;
    }
    eng::Image* flag = First(OthersImage);
    // Flag pictures are named by number, so a number outside 1 to 105 requests no sprite.
    if (flag && record->unionIcon >= 1 && record->unionIcon <= kMaxFlag) {
        ImageRefHelperExt::SetSpriteDynamic(flag, std::to_string(record->unionIcon), kFlagFolder, false);
    }
    eng::Text* line = First(OthersText);
    if (line) {
        line->SetText(record->unionName);
    }
    SetShown(flag, true);
    SetShown(line, true);
    if (flag) {
        if (eng::SceneObject* row = flag->GameObject().parent()) {
            // Done after the name and visibility change, so that the row is laid out for the new
            // text at once.
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(row->GetComponent<eng::RectTransform>());
        }
    }
}

void SeaPlayerInfoItem::InitActivivityItemView() {
    const auto activity = static_cast<int32_t>(data._activityType);
    if (!IsRevenge(activity)) {
        return;
    }
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(activity);
    // A missing config counts as an activity with no time left, so the marker is switched off just
    // below.
    _delayTime = config ? config->EndTime() - Utility::GetServerTime() : 0;
    if (_delayTime < 1) {
        GameObject().SetActive(false);
        return;
    }
    StartCountdown_();
}

void SeaPlayerInfoItem::StartCountdown_() {
    // Two running countdowns would both decrement `_delayTime` and make the time pass twice as
    // fast, so the earlier one is stopped first.
    if (_curCoroutine_delay) {
        StopRoutine(_curCoroutine_delay);
    }
    delayStarted_ = true;
    _curCoroutine_delay = StartRoutine(OnTimer());
}

// Counts down by its own one-second waits and does not read the server time again. The value drops
// before it is shown: starting from 3, the line shows 2, 1 and 0 for a second each, then the
// routine hides it and ends.
eng::Routine SeaPlayerInfoItem::OnTimer() {
    SetShown(First(OthersText), true);
    while (true) {
        if (_delayTime < 1) {
            SetShown(First(OthersText), false);
            // An activity marker disappears as a whole when its time is up, whereas the own marker
            // just loses its protection sign.
            if (data._infoType == PlayerInfoDefine::Activity) {
                GameObject().SetActive(false);
            } else if (data._infoType == PlayerInfoDefine::My) {
                SetShown(First(OthersImage), false);
            }
            co_return;
        }
        --_delayTime;
        if (eng::Text* line = First(OthersText)) {
            // Clamped before the cast, as a larger 64-bit value would not survive narrowing to 32
            // bits.
            line->SetText(Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(_delayTime, INT32_MAX))));
        }
        co_await eng::WaitSeconds{1};
    }
}

// The path is taken by value so that the coroutine frame owns it; a reference to the caller's
// temporary would dangle after the first suspension.
eng::Routine SeaPlayerInfoItem::DoPlayEffectAnimation(std::string imgPath) {
    const eng::Ref<SeaPlayerInfoItem> self(this);
    ResLoadHandle load = ResourceManager::LoadAsync<Sprite>(imgPath);
    while (!load.IsDone()) {
        co_await eng::NextFrame{};
        // The marker may be gone after a suspension, so this is checked before any member is
        // touched.
        if (!self) {
            co_return;
        }
    }
    eng::Image* glow = effect.get();
    if (!glow) {
        co_return;
    }
    // If no sprite comes back, the image keeps the one it has and the animation still plays.
    if (const std::shared_ptr<Sprite> picture = load.ObjectAs<Sprite>()) {
        glow->SetSprite(picture->record());
    }
    glow->GameObject().SetActive(true);
    // The tween callbacks hold this reference instead of `this`, since they can fire after the
    // marker or its image is gone.
    const eng::Ref<eng::Image> g(glow);
    eng::DOFade(*glow, 1, 1)
        .SetDelay(0.5f)
        .SetEase(eng::Ease::Linear)
        .OnStart([g] {
            if (g) {
                eng::DOScale(g->transform(), 1.2f, 1).SetDelay(0.5f).SetEase(eng::Ease::Linear);
            }
        })
        .OnComplete([g] {
            // From here the glow holds for two seconds, then shrinks and fades in one. With the
            // half-second delay and one-second fade-in before it, the whole run takes about 4.5
            // seconds.
            if (!g) {
                return;
            }
            eng::DOScale(g->transform(), 1, 1).SetDelay(2).SetEase(eng::Ease::Linear);
            eng::DOFade(*g, 0, 1).SetDelay(2).SetEase(eng::Ease::Linear).OnComplete([g] {
                if (g) {
                    g->GameObject().SetActive(false);
                }
                // Set at the end of the fade-out; OnDisable sets it for a glow that is cut short.
                IsShowEffect() = true;
            });
        });
}

void SeaPlayerInfoItem::SelectOnClick() {
    if (HallState* hall = HallState::Instance()) {
        // Stored before the event fires, so a listener that reads the hall's selection finds this
        // marker's record.
        hall->selectEnemyData = data.JsonData;
    }
    CEventManager::FireEvent(EventSender(this),
                             CEvent::SelsectLand(data.JsonData, data._infoType, 0, transform().position(),
                                                 eng::Ref<SeaPlayerInfoItem>(this)));
    const eng::Ref<SeaPlayerInfoItem> self(this);
    eng::DOScale(transform(), kPopScale, 0.1f).OnComplete([self] {
        if (self) {
            eng::DOScale(self->transform(), kScale, 0.1f);
        }
    });
    const CJsonPlayerBattle* record = data.JsonData.get();
    if (data._infoType == PlayerInfoDefine::AI && record) {
        // A level 1 AI island is the tutorial's target: tapping it moves the guide on at step 7
        // and does nothing to it at other steps. Tapping an AI island of another level interrupts
        // the guide.
        if (record->lev == 1) {
            if (GuideMgr::Instance()->GuideFightIndex() == kGuideSelectStep) {
                CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{""});
            }
        } else {
            CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt{});
        }
    }
}

void SeaPlayerInfoItem::OnEnable() {
    // The listeners stay attached through OnDisable, so binding again on a later enable would make
    // one tap select the island twice.
    if (bound_) {
        return;
    }
    bound_ = true;
    IconBtn = MessageIcon ? MessageIcon->GameObject().GetComponent<eng::Button>() : nullptr;
    for (eng::Button* b : {btn.get(), IconBtn.get()}) {
        if (b) {
            b->onClick.AddListener(eng::Delegate<void()>(this, &T::SelectOnClick));
        }
    }
}

void SeaPlayerInfoItem::OnDisable() {
    SetShown(First(OthersText), false);
    SetShown(First(OthersImage), false);
    if (effectStarted_) {
        effectStarted_ = false;
        // A glow interrupted by hiding the marker counts as played, so later LoadRes calls do not
        // start it again.
        IsShowEffect() = true;
        StopRoutine(_curCoroutine_effct);
        _curCoroutine_effct = {};
    }
    if (_delayTime >= 1 && delayStarted_) {
        delayStarted_ = false;
        StopRoutine(_curCoroutine_delay);
        _curCoroutine_delay = {};
    }
}

}  // namespace wendle

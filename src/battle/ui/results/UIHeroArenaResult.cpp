// The result screen of a hero-arena battle.
#include "battle/ui/results/UIHeroArenaResult.h"

#include <exception>
#include <string>
#include <vector>

#include "app/platform/PlatformBridge.h"
#include "app/ports/DialogsPort.h"
#include "battle/modes/BattleHeroArenaLogicHandler.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/deploy/HeroUnitItem.h"
#include "battle/world/BattleWorld.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Shows the outcome of a hero-arena battle, refilled on each showing. OnUIEnable takes the battle
// result from the context's payload, switches the win and lose groups and passes the result to
// RefreshInfo. The slots are looked up once by Awake into two maps keyed by field position, so a
// refill hides them all and then reveals those that receive a hero. The formations come from the
// battle world and the player records in BattleMgr, and the tier from the current hero score; the
// result itself supplies the winner, the added score and the rewards.
constexpr const char* kTier = "goTier";                               ///< the tier block
constexpr const char* kAddScore = "goAddScore";                       ///< the score block
constexpr const char* kRewards[] = {"goAddReward0", "goAddReward1"};  ///< the reward blocks
constexpr const char* kSides[] = {"goLeft", "goRight"};               ///< the two sides
constexpr const char* kReturn = "btnReturn";                          ///< the return button

// Exists for the side effect of its initialiser, which registers the dialog during static
// initialisation without a caller having to name the class.
[[maybe_unused]] const bool kRegistered = [] {
    UIHeroArenaResult::RegisterClass();
    return true;
}();

// Slot names count from 1, so callers pass 1 to kSlots and not a field position.
std::string SlotName(int i) { return "goUnitSetItem" + std::to_string(i); }

// Shows or hides a slot through its CanvasGroup; the object stays active either way. A null slot,
// or one without that component, is left as it is.
void SetAlpha(HeroUnitItem* slot, float alpha) {
    if (!slot) {
        return;
    }
    if (auto* group = slot->GameObject().GetComponent<eng::CanvasGroup>()) {
        group->SetAlpha(alpha);
    }
}

// Every missing link (group, child or component) ends in null, so a caller needs a single check on
// the returned text.
eng::Text* ChildText(eng::SceneObject* group, const char* name) {
    eng::SceneObject* child = group ? group->FindChild(name) : nullptr;
    return child ? child->GetComponent<eng::Text>() : nullptr;
}

eng::Image* ChildImage(eng::SceneObject* group, const char* name) {
    eng::SceneObject* child = group ? group->FindChild(name) : nullptr;
    return child ? child->GetComponent<eng::Image>() : nullptr;
}

/// Puts the heroes of `heroes` placed in `placed` into their positions' slots.
void FillSide(const CJsonPlayer* player, const std::vector<ArenaHeroInfo>& placed,
              const UIHeroArenaResult::PlaceInfo& slots) {
    if (!player) {
        return;
    }
    for (const auto& [key, record] : player->hero) {
        if (placed.empty()) {
            return;
        }
        if (!record) {
            continue;
        }
        // The match is by instance id, the key of the player's hero map. The loop does not stop at
        // a match, so an id placed at two positions fills both slots. A placed id the player does
        // not hold fills nothing and its slot stays hidden.
        for (const ArenaHeroInfo& info : placed) {
            if (info.instanceId != key) {
                continue;
            }
            auto hero =
                std::make_shared<HeroData>(record->id, HeroMgr::Instance()->GetHeroConfig(record->hero_type), record);
            // The position may be outside the map or lead to a null slot, as FillPlaceInfo enters
            // null for a slot it cannot find; both cases are skipped.
            const auto slot = slots.find(info.pos);
            if (slot != slots.end() && slot->second) {
                slot->second->Init(std::move(hero));
                // Undoes the hiding done by ResetPlaceInfo, and only after the slot has its new
                // hero.
                SetAlpha(slot->second.get(), 1);
            }
        }
    }
}

}  // namespace

// The screen's widgets: the outcome, tier, score and reward groups, the two sides' hero slots and the way back.
const BindTable<UIHeroArenaResult>& UIHeroArenaResult::Bindings() {
    // Built on the first call. The registration above runs during static initialisation, and a
    // local static is ready then whatever the order of the other globals.
    static const BindTable<UIHeroArenaResult> table = [] {
        using U = UIHeroArenaResult;
        BindTable<U> t{
            Bind::Object("goWin", &U::_goWin),
            Bind::Object("goLose", &U::_goLose),
            Bind::Object(kTier, &U::_goTier),
            Bind::Object(kAddScore, &U::_goAddScore),
            Bind::Object(kRewards[0], &U::_goAddReward0),
            Bind::Object(kRewards[1], &U::_goAddReward1),
            Bind::Object(kSides[0], &U::_goLeft),
            Bind::Object(kSides[1], &U::_goRight),
            Bind::OnClick(kReturn, &U::OnReturnClick),
        };
        return t;
    }();
    return table;
}

// How the widgets are laid out: the tier's, score's and rewards' pictures and texts, and each side's hero display with
// its slots.
const LayoutHintTable& UIHeroArenaResult::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string tier = kTier;
        LayoutHintTable t{
            HintFor(kReturn),
            eng::WidgetRow{tier + "/imgIcon", K::Img, {}},
            eng::WidgetRow{tier + "/txtDesc", K::Txt, {}},
            eng::WidgetRow{std::string(kAddScore) + "/txtDesc", K::Txt, {}},
        };
        for (const char* reward : kRewards) {
            t.push_back(eng::WidgetRow{std::string(reward) + "/txtDesc", K::Txt, {}});
            t.push_back(eng::WidgetRow{std::string(reward) + "/imgIcon", K::Img, {}});
        }
        // The paths must agree with the names FillPlaceInfo searches for. Each side adds one
        // display row and nine slot rows, 20 rows for the two sides.
        for (const char* side : kSides) {
            t.push_back(eng::WidgetRow{std::string(side) + "/goHeroDisplay", K::Go, {}});
            for (int i = 1; i <= kSlots; ++i) {
                // The CanvasGroup part is the component SetAlpha needs to hide and show the slot.
                t.push_back(eng::WidgetRow{std::string(side) + "/goHeroDisplay/" + SlotName(i),
                                           K::Registered,
                                           "HeroUnitItem",
                                           {"CanvasGroup"}});
            }
        }
        return t;
    }();
    return hints;
}

void UIHeroArenaResult::RegisterClass() {
    RegisterBoundWithHints<UIHeroArenaResult, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The slot maps are built from _goLeft and _goRight, so both must be bound before
// InitHeroPlaceInfo runs.
void UIHeroArenaResult::Awake() {
    SingleInstanceUI<UIHeroArenaResult>::Awake();
    InitHeroPlaceInfo();
}

// The left side becomes the own map, which RefreshInfo fills with the attacker; the right side
// becomes the enemy map, filled with the defender.
void UIHeroArenaResult::InitHeroPlaceInfo() {
    _selfPlaceInfo.clear();
    _enemyPlaceInfo.clear();
    FillPlaceInfo(_goLeft.get(), _selfPlaceInfo);
    FillPlaceInfo(_goRight.get(), _enemyPlaceInfo);
}

void UIHeroArenaResult::FillPlaceInfo(eng::SceneObject* root, PlaceInfo& map) {
    if (!root) {
        return;
    }
    eng::SceneObject* display = root->FindChild("goHeroDisplay");
    // Names count from 1 and keys from 0: "goUnitSetItem1" is position 0 and "goUnitSetItem9"
    // position 8. A slot that is not found still gets an entry, holding null, so a side with a
    // root has nine entries and users must test the value. Without a root the map stays empty.
    for (int i = 1; i <= kSlots; ++i) {
        eng::SceneObject* slot = display ? display->FindChild(SlotName(i)) : nullptr;
        auto* item = slot ? slot->GetComponent<HeroUnitItem>() : nullptr;
        SetAlpha(item, 0);
        map[i - 1] = item;
    }
}

void UIHeroArenaResult::ResetPlaceInfo() {
    for (PlaceInfo* side : {&_selfPlaceInfo, &_enemyPlaceInfo}) {
        for (auto& [pos, slot] : *side) {
            SetAlpha(slot.get(), 0);
        }
    }
}

void UIHeroArenaResult::OnUIEnable() {
    // The pointer form of any_cast gives null instead of throwing when the payload has another
    // type, so it must hold exactly a shared_ptr to CJsonBattleResult. Without one, won is false
    // and the lose group is shown.
    const auto* held =
        uicontext ? std::any_cast<std::shared_ptr<CJsonBattleResult>>(&uicontext->customContex) : nullptr;
    result = held ? *held : nullptr;
    const bool won = result && SelfPlayerInfo::Instance()->IsSelfWithPlayerID(result->winner);
    if (_goWin) {
        _goWin->SetActive(won);
    }
    if (_goLose) {
        _goLose->SetActive(!won);
    }
    RefreshInfo(result);
}

void UIHeroArenaResult::RefreshInfo(const std::shared_ptr<CJsonBattleResult>& shown) {
    // Has to come before the filling: a position used in the last showing but not in this one
    // would otherwise keep its old hero on show.
    ResetPlaceInfo();
    const BattleWorld* world = BattleWorld::Instance();
    // The cast yields null when there is no world or its handler is of another type; both
    // formations then stay hidden.
    if (const auto* arena =
            world ? dynamic_cast<const BattleHeroArenaUnitCreateHandler*>(world->UnitCreateHandler()) : nullptr) {
        FillSide(BattleMgr::Instance()->PlayerAttacker().PlayerData.get(), arena->PlayerPlaceHeros(), _selfPlaceInfo);
        FillSide(BattleMgr::Instance()->PlayerDefender().PlayerData.get(), arena->EnemyPlaceHeros(), _enemyPlaceInfo);
    }
    // This is the score held by HeroBattleMgr at the moment of showing, not a value from the
    // result. At 0 or below no tier is looked up and the tier block keeps what it had.
    const int32_t score = HeroBattleMgr::Instance()->GetHeroBattleScore();
    if (const JCRankRewardData* tier =
            score > 0 ? RankRewardMgr::Instance()->GetGroupConfig(kTierRewardGroup, score) : nullptr;
        tier && tier->extraData) {
        ImageRefHelperExt::SetSpriteDynamic(ChildImage(_goTier.get(), "imgIcon"), tier->extraData->icon,
                                            kTierIconFolder);
        if (eng::Text* desc = ChildText(_goTier.get(), "txtDesc")) {
            desc->SetText(Localization::GetText(tier->extraData->rankdesc));
        }
    }
    if (!shown) {
        return;
    }
    if (eng::Text* add = ChildText(_goAddScore.get(), "txtDesc")) {
        add->SetText("+" + std::to_string(shown->honor));
    }
    eng::SceneObject* groups[] = {_goAddReward0.get(), _goAddReward1.get()};
    // Two groups are served, so a third reward and later ones are not shown. With one reward the
    // first group is filled and the second stays hidden.
    for (size_t i = 0; i < 2; ++i) {
        eng::SceneObject* group = groups[i];
        if (!group) {
            continue;
        }
        // Hidden first, so that a group used by an earlier result with more rewards does not stay
        // visible.
        group->SetActive(false);
        if (i >= shown->rewards.size()) {
            continue;
        }
        const JCItemData& reward = shown->rewards[i];
        group->SetActive(true);
        if (eng::Text* desc = ChildText(group, "txtDesc")) {
            desc->SetText("+" + std::to_string(reward.number));
        }
        ImageRefHelperExt::SetSpriteFromReward(ChildImage(group, "imgIcon"), reward);
    }
}

void UIHeroArenaResult::OnReturnClick() {
    // The battle is left in the callback handed to the clouds, not at the click. The lambda
    // captures nothing, so it does not depend on this screen still existing when it runs.
    DialogsPort::Current()->CloudsCLose([] { BattleMgr::Instance()->ExitBattle(); });
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        try {
            bridge->SetEvent("CloseNewHeroBattle", std::vector<std::string>{});
        } catch (const std::exception& e) {
            // Analytics only: a host that does not take the event must not keep the player in the battle.
            eng::Logger::Write(eng::LogType::Warning,
                               std::string("UIHeroArenaResult: CloseNewHeroBattle not reported: ") + e.what());
        }
    }
}

}  // namespace wendle

// The hero training slot: its four views, the cooldown countdown, the lock condition, the red dot and the click.
#include "heroes/ui/drill/UIHeroDrillSmallItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/HeroRecords.gen.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Red 178, green 255 and blue 79 scaled to the 0 to 1 range, about 0.70, 1 and 0.31.
const eng::Color kGreenLevel{0xB2 / 255.0f, 1, 0x4F / 255.0f, 1};
const eng::Color kShortCost{1, 0x32 / 255.0f, 0x32 / 255.0f, 1};
const eng::Color kWhite{1, 1, 1, 1};

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroDrillSmallItem;
    // Built apart from the list because its optional flag must be set before it is moved in. A
    // layout may lack this badge, so ShowHero and SetLevel test _imgBreak before using it.
    eng::UiField badge = MemberComponentRef<UICommonBreakLv, &T::_imgBreak>("_imgBreak", "UICommonBreakLv");
    badge.optional = true;
    table.Register<T>(
        "UIHeroDrillSmallItem",
        {MemberObjectRef<&T::_goHero>("_goHero"),
         MemberComponentRef<eng::Image, &T::_imgHeroIcon>("_imgHeroIcon", "Image"),
         MemberComponentRef<eng::Image, &T::_imgHeroType>("_imgHeroType", "Image"),
         MemberComponentRef<eng::Text, &T::_txtHeroLv>("_txtHeroLv", "Text"), MemberObjectRef<&T::_goStar>("_goStar"),
         MemberComponentRef<eng::Image, &T::_imgStar>("_imgStar", "Image"), MemberObjectRef<&T::_goPlus>("_goPlus"),
         MemberObjectRef<&T::_goTimer>("_goTimer"), MemberComponentRef<eng::Text, &T::_txtTimer>("_txtTimer", "Text"),
         MemberObjectRef<&T::_goLock>("_goLock"), MemberComponentRef<eng::Image, &T::_imgLock>("_imgLock", "Image"),
         MemberComponentRef<eng::Text, &T::_txtLock>("_txtLock", "Text"),
         MemberComponentRef<eng::Image, &T::_imgUnlockCost>("_imgUnlockCost", "Image"),
         MemberComponentRef<eng::Text, &T::_txtUnlockCost>("_txtUnlockCost", "Text"), std::move(badge),
         MemberComponentRef<eng::Image, &T::_imgSelect>("_imgSelect", "Image"),
         MemberComponentRef<eng::Image, &T::_imgDot>("_imgDot", "Image")});
}

/// The level of the player's first building of `kind`; 1 when there is none.
int32_t BuildingLevel(int32_t kind) {
    const auto building = BuildingMgr::Instance()->GetBuildingData(kind);
    // The fallback of 1 means that a requirement of level 1 counts as met even when the player has
    // no such building.
    return building ? building->Level() : 1;
}

/// The name of the player's first building of `kind`; without one, the name of the kind.
std::string BuildingName(int32_t kind) {
    BuildingMgr& buildings = *BuildingMgr::Instance();
    if (const auto building = buildings.GetBuildingData(kind)) {
        return building->Name();
    }
    // Without a config row either, the name is empty, and the lock text is formatted with that
    // empty name.
    const auto row = buildings.GetBuildingConfig(kind);
    return row ? Localization::GetText(row->Name()) : std::string();
}

// Holding exactly the required number is enough: for a cost of 50, a count of 50 passes and 49
// does not.
bool OwnsCost(const JCItemData& cost) { return PropMgr::Instance()->GetPropsCountById(cost.id) >= cost.number; }

// The payload is null, so callers must first store the clicked slot in HeroMgr.
void Open(const char* dialog) { DialogsPort::Current()->OpenUI(dialog, nullptr, false); }

}  // namespace

void UIHeroDrillSmallItem::RegisterClass() {
    eng::UiTypeTable::Ship(&RegisterFields);
    eng::DeclareCarriedWidgets("UIHeroDrillSmallItem", {"Button"});  // the slot's own clickable area
}

// Hooks the click to the button on the slot's own object; without that component the slot is still
// drawn but doesn't respond.
void UIHeroDrillSmallItem::Awake() {
    if (auto* button = GameObject().GetComponent<eng::Button>()) {
        button->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroDrillSmallItem::OnClick));
    }
    const auto normal = JCNormal::Instance();
    // Without the config the cooldown length is 0, so Remaining counts down to the record's bare
    // timestamp.
    _timeCD = normal ? normal->normal.heroTrainingSeatCD : 0;
    SetShown(_imgDot.get(), false);
}

// Resumes the countdown that OnDisable stopped. The first delay is 0, so a cooldown that ran out
// while the slot was inactive is noticed by the first OnTimer call, which moves the slot to the
// free state.
void UIHeroDrillSmallItem::OnEnable() {
    if (_index == kStateCooling && _heroesShareLevel) {
        // Cancels a repeat that may already be running, so OnTimer is never scheduled twice.
        StopTimer();
        InvokeRepeating(&UIHeroDrillSmallItem::OnTimer, 0, 1);
    }
}

void UIHeroDrillSmallItem::OnDisable() { StopTimer(); }

void UIHeroDrillSmallItem::StopTimer() { CancelInvoke(&UIHeroDrillSmallItem::OnTimer); }

int64_t UIHeroDrillSmallItem::HeroID() const { return _bagItemData ? _bagItemData->id : 0; }

// The form for a real training slot. The record's hero ID decides the state: non-zero shows the
// hero, zero leaves it to CheckCD to choose between cooling and free. A null record leaves the
// current view in place.
void UIHeroDrillSmallItem::SetConfig(std::shared_ptr<CJsonHeroesShareLevel> record) {
    _heroesShareLevel = std::move(record);
    // Makes clicks open the slot dialogs again, should the widget have been in show-only mode.
    _onlyShow = false;
    if (!_heroesShareLevel) {
        return;
    }
    if (_heroesShareLevel->hero_id != 0) {
        _bagItemData = std::make_shared<UIHeroBagItemData>(_heroesShareLevel->hero_id, true);
        _index = kStateHero;
        ShowHero();
        // The slot may have been cooling before this record came, and its countdown has no place
        // in the hero view.
        StopTimer();
    } else {
        CheckCD();
    }
    CheckUI();
}

// The form for list rows that show a hero without a training record; OnClick then calls the
// callback, whatever state _index holds.
void UIHeroDrillSmallItem::SetConfig(std::shared_ptr<UIHeroBagItemData> data) {
    _bagItemData = std::move(data);
    _onlyShow = true;
    ShowHero();
    CheckUI();
}

// Cooldown left: record time plus cooldown length minus server time. With 1000, 300 and 1100 it
// gives 200; at server time 1400 it gives -100, which callers treat as finished. It reads the
// record unchecked, so _heroesShareLevel must be set.
int32_t UIHeroDrillSmallItem::Remaining() const {
    // Taken in 32 bits, as the server's counters are: computed modulo 2^64 and cut, it wraps as the 32-bit sum and
    // difference would, and no value the server sends can overflow on the way.
    const uint64_t sum = static_cast<uint64_t>(_heroesShareLevel->timestamp) + static_cast<uint64_t>(_timeCD) -
                         static_cast<uint64_t>(Utility::GetServerTime());
    return static_cast<int32_t>(static_cast<uint32_t>(sum));
}

// Chooses between free and cooling and starts or stops the countdown to match. It doesn't touch
// the widgets, so callers follow it with CheckUI.
void UIHeroDrillSmallItem::CheckCD() {
    // Stopped first in both cases: a finished cooldown needs no timer, and a running one must not
    // get a second.
    StopTimer();
    if (Remaining() < 1) {
        _index = kStateFree;
        return;
    }
    _index = kStateCooling;
    InvokeRepeating(&UIHeroDrillSmallItem::OnTimer, 0, 1);
}

void UIHeroDrillSmallItem::OnTimer() {
    if (!_heroesShareLevel) {
        StopTimer();
        return;
    }
    const int32_t remaining = Remaining();
    // The cooldown has just ended: CheckCD cancels this repeat and sets the free state, then
    // CheckUI swaps the timer view for the plus.
    if (remaining < 1) {
        CheckCD();
        CheckUI();
        return;
    }
    SetText(_txtTimer.get(), Localization::GetText("hero_training_07", Utility::ToDHM(remaining)));
}

void UIHeroDrillSmallItem::ShowHero() {
    if (!_bagItemData) {
        return;
    }
    SetShown(_goHero.get(), true);
    ImageRefHelperExt::SetSpriteDynamic(_imgHeroIcon.get(), _bagItemData->GetIconName(), _bagItemData->GetIconPath());
    const std::shared_ptr<HeroData> hero = _bagItemData->GetHeroData();
    // The portrait comes from the bag item and is already set; type, level, stars and badge need
    // the hero's data and keep their old content without it.
    if (!hero) {
        return;
    }
    const std::string& typeIcon = hero->TypeIcon();
    SetShown(_imgHeroType.get(), !typeIcon.empty());
    if (!typeIcon.empty()) {
        ImageRefHelperExt::SetSpriteDynamic(_imgHeroType.get(), typeIcon, std::string(HeroData::TypeIconRoot));
    }
    SetText(_txtHeroLv.get(), hero->GetLevelText(true));
    // Capped at the hero's maximum, so a higher star value never draws extra stars.
    ShowStars(std::min(hero->Star(), hero->StarMax()));
    if (_imgBreak) {
        _imgBreak->SetLevel(hero->Level(), hero->Star());
    }
}

// Keeps a growing pool of star copies and shows the first count of them. Going from 3 to 5 creates
// two more; going on to 2 hides three, which stay for reuse. A count of 0 hides the whole pool.
void UIHeroDrillSmallItem::ShowStars(int32_t count) {
    if (!_imgStar) {
        return;
    }
    eng::Transform* parent = _goStar ? &_goStar->transform() : nullptr;
    while (static_cast<int32_t>(_starsList.size()) < count) {
        _starsList.emplace_back(eng::Instantiate(_imgStar->GameObject(), parent));
    }
    for (size_t i = 0; i < _starsList.size(); ++i) {
        SetShown(_starsList[i].get(), static_cast<int32_t>(i) < count);
    }
}

void UIHeroDrillSmallItem::ClearList() {
    for (const eng::Ref<eng::SceneObject>& star : _starsList) {
        if (star) {
            eng::Destroy(star.get());
        }
    }
    _starsList.clear();
}

// True only for the lowest row ID that has no training record yet, so slots unlock in ID order.
// With rows 1 to 4 and records for 1 and 2, it is true for 3 and false for 4; once each row has a
// record it is false for any ID.
bool UIHeroDrillSmallItem::CheckFirstLock(int32_t id) {
    HeroMgr& heroes = *HeroMgr::Instance();
    std::vector<std::shared_ptr<const JCHeroTrainingSetData>> rows = heroes.GetTrainingSetData();
    // The first row without a record is the answer, so the rows must be in ascending ID order
    // before the search.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    for (const auto& row : rows) {
        if (!heroes.GetDrillHero().Find(row->ID)) {
            return row->ID == id;
        }
    }
    return false;
}

// Puts the slot in the locked state and picks its look: a plain lock for a later slot, a building
// requirement for the first locked one, or the unlock cost once that requirement is met.
void UIHeroDrillSmallItem::SetLock(int32_t id) {
    _index = kStateLocked;
    // Kept in the member because CheckDot and OpenUnlock read the row again later.
    _slotData = HeroMgr::Instance()->GetTrainingSetData(id);
    if (!_slotData) {
        DebugLogger::LogError("config is null");
        return;
    }
    // A later slot returns without CheckUI; in ShowSlots the CheckDot call that follows switches
    // the view.
    if (!CheckFirstLock(id)) {
        SetShown(_imgLock.get(), true);
        SetShown(_txtLock.get(), false);
        return;
    }
    const JCHeroTrainingSetData& row = *_slotData;
    // The first entry is the building kind and the second the level it needs. With {3, 10}, a
    // level 9 building of kind 3 shows the requirement and level 10 shows the cost.
    if (row.unlock1.size() >= 2) {
        const int32_t kind = row.unlock1[0];
        if (BuildingLevel(kind) < row.unlock1[1]) {
            SetShown(_imgLock.get(), true);
            SetShown(_txtLock.get(), true);
            SetShown(_imgUnlockCost.get(), false);
            SetText(_txtLock.get(), Localization::GetText("hero_training_08", BuildingName(kind),
                                                          BuildingMgr::Instance()->LogLv2ShowLv(kind, row.unlock1[1])));
            // OpenUnlock tests this flag, so a click does nothing until the building is high
            // enough and the slot has been refreshed.
            _gotoUnlock = false;
        } else {
            SetShown(_imgLock.get(), false);
            // A row without a cost shows none; the slot still opens its unlock dialog.
            SetShown(_imgUnlockCost.get(), !row.unlock2.empty());
            if (!row.unlock2.empty()) {
                const JCItemData& cost = row.unlock2[0];
                ImageRefHelperExt::SetSpriteFromReward(_imgUnlockCost.get(), cost);
                SetText(_txtUnlockCost.get(), text::Format("-{0}", cost.number));
                if (_txtUnlockCost) {
                    _txtUnlockCost->SetColor(OwnsCost(cost) ? kWhite : kShortCost);
                }
            }
            _gotoUnlock = true;
        }
    }
    CheckUI();
}

// Shows the one view that matches _index and hides the other three, so it must run after each
// change of state.
void UIHeroDrillSmallItem::CheckUI() {
    SetShown(_goHero.get(), _index == kStateHero);
    SetShown(_goPlus.get(), _index == kStateFree);
    SetShown(_goTimer.get(), _index == kStateCooling);
    SetShown(_goLock.get(), _index == kStateLocked);
}

// Decides the red dot from the current state: a hero that can rank up, a free slot, or the first
// locked slot when its building level and cost are met. A cooling slot falls to the default and
// gets none.
void UIHeroDrillSmallItem::CheckDot() {
    bool dot = false;
    switch (_index) {
        case kStateHero:
            if (const std::shared_ptr<HeroData> hero = _bagItemData ? _bagItemData->GetHeroData() : nullptr) {
                // A hero due for a break-through must also have the break resources; otherwise
                // being able to rank up is enough.
                const bool rank =
                    hero->ShouldBreak() ? hero->IsCanUpRank() && hero->CheckBreakResEnough() : hero->IsCanUpRank();
                dot = rank && hero->CheckLastStar();
            }
            break;
        case kStateFree:
            dot = true;
            break;
        case kStateLocked: {
            if (!_slotData) {
                DebugLogger::LogError("_slotData is null");
                return;
            }
            const JCHeroTrainingSetData& row = *_slotData;
            // The order matters: the size and empty tests stand before the indexing they guard,
            // and short-circuiting skips the rest after the first failure.
            dot = CheckFirstLock(row.ID) && row.unlock1.size() >= 2 &&
                  BuildingLevel(row.unlock1[0]) >= row.unlock1[1] && !row.unlock2.empty() && OwnsCost(row.unlock2[0]);
            break;
        }
        default:
            break;
    }
    SetShown(_imgDot.get(), dot);
    CheckUI();
}

// Overwrites only the displayed level and badge, with a star value of 1 for the badge. The hero's
// data is untouched, so the next ShowHero puts the real level back.
void UIHeroDrillSmallItem::SetLevel(int32_t level) {
    SetText(_txtHeroLv.get(), text::Format("Lv.{0}", level));
    if (_imgBreak) {
        _imgBreak->SetLevel(level, 1);
    }
}

void UIHeroDrillSmallItem::SetGreenLv(bool green) {
    if (_txtHeroLv) {
        // False sets white explicitly, so a reused widget loses an earlier green.
        _txtHeroLv->SetColor(green ? kGreenLevel : kWhite);
    }
}

// Compares with HeroID(), which is 0 without hero data, so passing 0 marks a slot that has none.
void UIHeroDrillSmallItem::SetSelect(int64_t heroID) { SetShown(_imgSelect.get(), HeroID() == heroID); }

void UIHeroDrillSmallItem::OnClick() {
    // Checked before the state, since a show-only row has no slot dialogs to open; without a
    // callback the click is ignored.
    if (_onlyShow) {
        if (_callback) {
            _callback(HeroID());
        }
        return;
    }
    switch (_index) {
        case kStateHero:
            OpenDetail();
            break;
        case kStateFree:
            OpenChoice();
            break;
        case kStateCooling:
            OpenSlotClear();
            break;
        case kStateLocked:
            OpenUnlock();
            break;
        default:
            break;
    }
}

void UIHeroDrillSmallItem::OpenDetail() {
    if (_heroesShareLevel) {
        // The slot ID goes to HeroMgr before the dialog opens, as that is how the dialog learns
        // which slot was clicked. The other openers below follow the same order.
        HeroMgr::Instance()->SetClickingSlot(_heroesShareLevel->id);
        Open(kDetailDialog);
    }
}

void UIHeroDrillSmallItem::OpenChoice() {
    if (_heroesShareLevel) {
        HeroMgr::Instance()->SetClickingSlot(_heroesShareLevel->id);
        Open(kChoiceDialog);
    }
}

void UIHeroDrillSmallItem::OpenSlotClear() {
    if (_heroesShareLevel) {
        HeroMgr::Instance()->SetClickingSlot(_heroesShareLevel->id);
        Open(kSlotClearDialog);
    }
}

void UIHeroDrillSmallItem::OpenUnlock() {
    // The first-lock test is repeated at the click, because the training records may have changed
    // since SetLock set the flag. The ID comes from the config row, as a locked slot has no
    // training record.
    if (_gotoUnlock && _slotData && CheckFirstLock(_slotData->ID)) {
        HeroMgr::Instance()->SetClickingSlot(_slotData->ID);
        Open(kSlotUnlockDialog);
    }
}

}  // namespace wendle

// The ore-war stronghold panel: its drawing per form, the holding-time routine and the capture, give-up and extend
// actions with their refusals.
#include "battle/ui/modes/UIOresWarInfoDialog.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/OresWarMgr.h"
#include "app/Global.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/AllianceWarMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIWaiting.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Redraws one ore-war panel in place for whichever stronghold SetConfig stores, then turns its
// button clicks into requests to OresWarMgr and BattleMgr. SetConfig leads to InitUI, which fills
// the widgets and starts a one-second routine for an occupied stronghold; _townConfig and _index
// are the state that the drawing, the routine and the clicks share. A capture click passes the
// local refusals, then the cooldown check and, where needed, a confirmation, before it ends in an
// occupy request or a battle. The form is read from the manager on demand, and closing is only
// announced through an event.
constexpr const char* kAtlasRoot = "Assets/ArtResources/Textures/Atlas/Activity/";
constexpr int32_t kUnionR1 = 31;       // `EType.TYPE_UNION_R1`
constexpr int32_t kUnionR2 = 32;       // `EType.TYPE_UNION_R2`
constexpr int32_t kUnionLoyalty = 30;  // `EType.TYPE_UNION_LOYALTY`
constexpr int32_t kPoints = 71;        // `EType.TYPE_POINTS`

// Builds one field entry from a member pointer: the first lambda reads the raw pointer out of the
// eng::Ref, the second stores a widget back into it. One template therefore serves buttons, images
// and texts alike.
template <class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> UIOresWarInfoDialog::*member) {
    using T = UIOresWarInfoDialog;
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

// Describes the panel's widget fields to the type table. Each entry pairs a field name and a type
// tag with the member it fills, so a renamed or added widget member needs its entry changed here
// too. _goLayout2 is written out by hand because it is a plain scene object, not a component that
// Ref could handle.
void RegisterFields(eng::UiTypeTable& table) {
    using T = UIOresWarInfoDialog;
    using B = eng::Button;
    using I = eng::Image;
    using X = eng::Text;
    table.Register<T>("UIOresWarInfoDialog", {Ref<B>("_btnOccupy", "Button", &T::_btnOccupy),
                                              Ref<X>("_txtOccupy", "Text", &T::_txtOccupy),
                                              Ref<B>("_btnClose", "Button", &T::_btnClose),
                                              Ref<B>("_btnPlus", "Button", &T::_btnPlus),
                                              Ref<I>("_imgProfit", "Image", &T::_imgProfit),
                                              eng::fields::ObjectRef<T>(
                                                  "_goLayout2", [](const T& t) { return t._goLayout2.get(); },
                                                  [](T& t, eng::SceneObject* o) { t._goLayout2 = o; }),
                                              Ref<X>("_txtGlobalProtect", "Text", &T::_txtGlobalProtect),
                                              Ref<I>("_imgFrame3", "Image", &T::_imgFrame3),
                                              Ref<I>("_imgFrame4", "Image", &T::_imgFrame4),
                                              Ref<I>("_imgRes1", "Image", &T::_imgRes1),
                                              Ref<I>("_imgRes2", "Image", &T::_imgRes2),
                                              Ref<I>("_imgRes3", "Image", &T::_imgRes3),
                                              Ref<I>("_imgRes4", "Image", &T::_imgRes4),
                                              Ref<X>("_txtOutputCount1", "Text", &T::_txtOutputCount1),
                                              Ref<X>("_txtOutputCount2", "Text", &T::_txtOutputCount2),
                                              Ref<X>("_txtOutputCount3", "Text", &T::_txtOutputCount3),
                                              Ref<X>("_txtOutputCount4", "Text", &T::_txtOutputCount4),
                                              Ref<X>("_txtProfit", "Text", &T::_txtProfit),
                                              Ref<X>("_txtProfitCount1", "Text", &T::_txtProfitCount1),
                                              Ref<X>("_txtProfitCount2", "Text", &T::_txtProfitCount2),
                                              Ref<I>("_imgResProfit1", "Image", &T::_imgResProfit1),
                                              Ref<I>("_imgResProfit2", "Image", &T::_imgResProfit2),
                                              Ref<I>("_imgBottom", "Image", &T::_imgBottom),
                                              Ref<X>("_txtDesc", "Text", &T::_txtDesc),
                                              Ref<X>("_txtTimeR", "Text", &T::_txtTimeR),
                                              Ref<X>("_txtLeagueR", "Text", &T::_txtLeagueR),
                                              Ref<I>("_imgPlayerName", "Image", &T::_imgPlayerName),
                                              Ref<X>("_txtPlayerName", "Text", &T::_txtPlayerName),
                                              Ref<I>("_imgPlayerLevel", "Image", &T::_imgPlayerLevel),
                                              Ref<X>("_txtPlayerLevel", "Text", &T::_txtPlayerLevel),
                                              Ref<X>("_txtLevel", "Text", &T::_txtLevel)});
}

// The constant exists for its initialiser's side effect, and nothing reads its value, hence
// maybe_unused. The lambda runs during static initialisation, where the order between source files
// is not fixed, so it should do no more than hand over the function pointer.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

// Asks the manager on each call instead of caching the form, so an answer given after a dialog or
// a reply reflects the group type at that moment.
bool IsGlobal() { return OresWarMgr::Instance()->GroupType() == OresWarMgr::kStraddleMiningWarfare; }

PlayerInfo& Self() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

/// A count of seconds for the time texts, which take 32 bits: held inside that range instead of wrapping.
int32_t ClampSeconds(int64_t seconds) { return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, INT32_MAX)); }

// Takes 64 bits because callers pass amounts already multiplied by the bonus. An amount of 1500
// gives "1500/H".
std::string PerHour(int64_t amount) { return std::to_string(amount) + "/H"; }

// A button that is null is skipped, so the remaining buttons are still connected.
void Bind(const eng::Ref<eng::Button>& button, UIOresWarInfoDialog* self, void (UIOresWarInfoDialog::*method)()) {
    if (eng::Button* b = button.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(self, method));
    }
}

}  // namespace

void UIOresWarInfoDialog::Awake() {
    Bind(_btnOccupy, this, &UIOresWarInfoDialog::OnBtnOccupy);
    Bind(_btnClose, this, &UIOresWarInfoDialog::OnBtnClose);
    Bind(_btnPlus, this, &UIOresWarInfoDialog::OnBtnPlus);
}

// Both values are stored before InitUI runs, because drawing reads the stronghold from
// _townConfig. The index is kept for later requests, which name a stronghold by the manager's
// current page plus this index.
void UIOresWarInfoDialog::SetConfig(const JCMineMapStrongholds& config, int32_t index) {
    _townConfig = config;
    _index = index;
    InitUI();
}

// False until a stronghold has been set. The comparison is with the player, not the alliance, so a
// stronghold held by an ally is not "own" here.
bool UIOresWarInfoDialog::IsOwn() const { return _townConfig && _townConfig->occupier == Self().PlayerId(); }

// True only for a stronghold whose plunder flag is set and whose occupation is younger than the
// manager's protect time. With a protect time of 3600, an occupation 3599 seconds old is protected
// and one 3600 seconds old is not. The subtraction is done in 64 bits.
bool UIOresWarInfoDialog::IsProtected() const {
    return _townConfig && _townConfig->plunder &&
           Utility::GetServerTime() - int64_t{_townConfig->occupation_time} < OresWarMgr::Instance()->ProtectTime();
}

// Draws in passes, and later passes override earlier ones: first the occupier, then own or
// foreign, then the form. The order matters, since the own branch hides the name just shown and
// the global branch hides the plus button just shown. The same panel is reused for other
// strongholds, so visibility is set in both directions where a branch changes it.
void UIOresWarInfoDialog::InitUI() {
    if (!_townConfig) {
        return;
    }
    const JCMineMapStrongholds& town = *_townConfig;
    OresWarMgr* ores = OresWarMgr::Instance();
    const bool global = IsGlobal();
    const int32_t share = ores->GetOccupyPercent(town.union_id);
    const int32_t threshold = global ? ores->GlobalPercent() : ores->NormalPercent();
    // The occupying alliance's share decides the bonus, and reaching the threshold is enough. With
    // a threshold of 50, a share of 50 doubles the production and a share of 49 leaves it single.
    const int32_t mult = share >= threshold ? 2 : 1;
    // An occupied stronghold starts a new routine below, so without this stop two routines would
    // write the time text of the same panel. The handle is cleared so that a free stronghold
    // leaves none behind.
    if (ticker_) {
        StopRoutine(ticker_);
        ticker_ = {};
    }
    if (town.occupier != 0) {
        // The name plate belongs to the normal form; in the global form the occupier is identified
        // by the alliance name alone.
        SetShown(_imgPlayerName.get(), !global);
        if (global) {
            SetShown(_imgPlayerLevel.get(), false);
        } else {
            SetText(_txtPlayerName.get(), town.occupier_name);
        }
        SetText(_txtLeagueR.get(), town.union_name);
        ticker_ = StartRoutine(OnOccupyTicker());
    } else {
        // The routine of a stronghold shown before is stopped above, so it does not write over the free one's "-".
        SetShown(_imgPlayerName.get(), false);
        SetShown(_imgPlayerLevel.get(), false);
        SetText(_txtLeagueR.get(), "-");
        SetText(_txtTimeR.get(), "-");
    }
    SetText(_txtDesc.get(), Localization::GetText("ore_info_desc", 100));
    if (IsOwn()) {
        SetText(_txtOccupy.get(), Localization::GetText("btn_giveup"));
        SetShown(_btnPlus.get(), true);
        SetShown(_imgPlayerName.get(), false);
        SetShown(_imgPlayerLevel.get(), false);
        SetShown(_imgBottom.get(), true);
    } else {
        SetText(_txtOccupy.get(), Localization::GetText("btn_capture"));
        SetShown(_btnPlus.get(), false);
        // The own stronghold's bottom is hidden again, so another stronghold shown next does not keep it.
        SetShown(_imgBottom.get(), false);
    }
    SetText(_txtLevel.get(), Localization::GetText("oreswar_name_" + std::to_string(town.level)));
    // Uses the same _profitNumber that ShowNormalProduction multiplies by, so the caption and the
    // total below it speak of the same number of hours.
    SetText(_txtProfit.get(), Localization::GetText("ore_gain", _profitNumber));
    if (global) {
        ShowGlobalProduction(mult);
        SetShown(_imgProfit.get(), false);
        SetShown(_imgFrame3.get(), true);
        SetShown(_imgFrame4.get(), true);
        // The second layout group sits at y 76 here and at y 41 in the normal form. Both branches
        // set it, because the panel may have been drawn in the other form before.
        if (eng::SceneObject* layout = _goLayout2.get()) {
            layout->transform().SetLocalPosition({-5, 76, 0});
        }
        // Evaluated when the panel is drawn; OnBtnOccupy tests the protection again at the click
        // instead of relying on this text.
        SetShown(_txtGlobalProtect.get(), IsProtected());
        // Must come after the IsOwn branch, which shows the button for the own stronghold:
        // extending the holding time is offered in the normal form only.
        SetShown(_btnPlus.get(), false);
    } else {
        ShowNormalProduction(mult);
        SetShown(_imgProfit.get(), true);
        SetShown(_imgFrame3.get(), false);
        SetShown(_imgFrame4.get(), false);
        if (eng::SceneObject* layout = _goLayout2.get()) {
            layout->transform().SetLocalPosition({-5, 41, 0});
        }
        SetShown(_txtGlobalProtect.get(), false);
    }
}

// Fills two production lines from the level's row, each with an hourly amount and a total over
// _profitNumber hours. An item of 500 with mult 2 and 8 hours would read "1000/H" and 8000.
// Requires _townConfig to be set, which InitUI has checked.
void UIOresWarInfoDialog::ShowNormalProduction(int32_t mult) {
    OresWarMgr* ores = OresWarMgr::Instance();
    const JCAllianceStrongHoldData* row = ores->GetConfigFromLevel(ores->GroupType(), _townConfig->level);
    // Without a row for the server's level there is nothing to show: the lines are hidden rather than left
    // with another stronghold's amounts.
    for (eng::Component* line : std::initializer_list<eng::Component*>{
             _imgRes1.get(), _imgRes2.get(), _txtOutputCount1.get(), _txtOutputCount2.get(), _txtProfitCount1.get(),
             _txtProfitCount2.get(), _imgResProfit1.get(), _imgResProfit2.get()}) {
        SetShown(line, row != nullptr);
    }
    if (!row) {
        return;
    }
    const int64_t hours = _profitNumber;
    for (const JCItemData& item : row->production) {
        const int64_t amount = item.number * mult;
        // The item's type, not its place in the list, picks the line. The first line's amount is
        // written for either mine type, but its icon is the item's own only for mine type 1;
        // otherwise a fixed atlas sprite is used.
        if (item.type == kUnionR1) {
            SetText(_txtOutputCount1.get(), PerHour(amount));
            SetText(_txtProfitCount1.get(), std::to_string(amount * hours));
            if (ores->MineType() == 1) {
                ImageRefHelperExt::SetSpriteFromReward(_imgRes1.get(), item);
                ImageRefHelperExt::SetSpriteFromReward(_imgResProfit1.get(), item);
            } else {
                ImageRefHelperExt::SetSpriteDynamic(_imgRes1.get(), "lianmeng-ziyuan", kAtlasRoot);
                ImageRefHelperExt::SetSpriteDynamic(_imgResProfit1.get(), "lianmeng-ziyuan", kAtlasRoot);
            }
        } else if ((item.type == kUnionR2 && ores->MineType() == 1) || item.type == kUnionLoyalty) {
            // The second line takes R2 only when the mine type is 1, but loyalty for any mine
            // type. If a row held both, the later one in the list would stay on screen. Types
            // matching neither branch are not drawn.
            ImageRefHelperExt::SetSpriteFromReward(_imgRes2.get(), item);
            ImageRefHelperExt::SetSpriteFromReward(_imgResProfit2.get(), item);
            SetText(_txtOutputCount2.get(), PerHour(amount));
            SetText(_txtProfitCount2.get(), std::to_string(amount * hours));
        }
    }
}

// Fills up to kProductionSlots lines in list order, whatever the item types, and shows no totals.
// A missing row is treated as an empty list, which hides all the slots. Requires _townConfig to be
// set, as InitUI has checked.
void UIOresWarInfoDialog::ShowGlobalProduction(int32_t mult) {
    OresWarMgr* ores = OresWarMgr::Instance();
    const JCAllianceStrongHoldData* row = ores->GetConfigFromLevel(ores->GroupType(), _townConfig->level);
    // Named local rather than a temporary, so that the reference below stays valid for the whole
    // loop.
    const std::vector<JCItemData> none;
    const std::vector<JCItemData>& items = row ? row->production : none;
    const eng::Ref<eng::Text>* amounts[kProductionSlots] = {&_txtOutputCount1, &_txtOutputCount2, &_txtOutputCount3,
                                                            &_txtOutputCount4};
    const eng::Ref<eng::Image>* icons[kProductionSlots] = {&_imgRes1, &_imgRes2, &_imgRes3, &_imgRes4};
    // Read once before the loop, so all slots are judged by the same server hour.
    const int32_t hour = Utility::GetServerDateTime(true).Hour();
    for (size_t i = 0; i < kProductionSlots; ++i) {
        const bool shown = i < items.size();
        // Every slot past the item list is hidden, not only the first: a later slot would otherwise keep the
        // amount and icon of the stronghold shown before.
        SetShown(amounts[i]->get(), shown);
        SetShown(icons[i]->get(), shown);
        if (!shown) {
            continue;
        }
        const JCItemData& item = items[i];
        int64_t factor = 1;
        // Only points get the hourly factor. A band is start hour, end hour and factor, with the
        // start included and the end excluded, and the first match wins. With a band of 12, 14, 3,
        // an item of 10 and mult 2, hour 13 gives "60/H" while hour 14 gives "20/H". Bands with
        // fewer than three values are skipped, and without a match the factor stays 1.
        if (item.type == kPoints && ores->StraddleScore()) {
            for (const std::vector<int32_t>& band : *ores->StraddleScore()) {
                if (band.size() >= 3 && band[0] <= hour && hour < band[1]) {
                    factor = band[2];
                    break;
                }
            }
        }
        SetText(amounts[i]->get(), PerHour(int64_t{mult} * factor * item.number));
        ImageRefHelperExt::SetSpriteFromReward(icons[i]->get(), item);
    }
}

// Rewrites the time text once a second until the holding time is used up. The form is read once at
// the start, while the stronghold and the manager's times are read anew on each pass, so a changed
// value shows at the next second.
eng::Routine UIOresWarInfoDialog::OnOccupyTicker() {
    const bool global = IsGlobal();
    while (_townConfig) {
        OresWarMgr* ores = OresWarMgr::Instance();
        // Server seconds in 64 bits: a far occupation time or many extensions must not wrap the time left.
        const int64_t elapsed = Utility::GetServerTime() - int64_t{_townConfig->occupation_time};
        // Holding time plus extensions minus the time already held. With a base of 28800, two
        // extensions of 3600 and 30000 seconds elapsed, 28800 + 7200 - 30000 leaves 6000 seconds.
        const int64_t left = int64_t{ores->OccupyTime()} +
                             int64_t{_townConfig->extend_time} * int64_t{ores->OccupyTimeNumber()} - elapsed;
        // The holding time is over: new map data is requested and the panel is announced as
        // closed. The co_return ends the routine here, otherwise both would be repeated every
        // second.
        if (left < 1) {
            ores->ReqMineMapData(1, 0);
            OnBtnClose();
            co_return;
        }
        // The global form counts up the time held and the normal form counts down the time left.
        // The end test above uses the time left in both forms.
        SetText(_txtTimeR.get(), Utility::ToDHM(ClampSeconds(global ? elapsed : left)));
        co_await eng::WaitSeconds{1};
    }
}

// One button serves giving up and capturing, so the own stronghold is handled first and returns.
// The remaining checks run from cheap local refusals to the cooldown and the confirmation. The
// method is also called again by OnCheckCD after a paid cooldown, so it must stay repeatable from
// the top.
void UIOresWarInfoDialog::OnBtnOccupy() {
    if (!_townConfig) {
        return;
    }
    OresWarMgr* ores = OresWarMgr::Instance();
    // Page and index are taken before the dialog opens, and its callback captures them by value.
    // The give-up request therefore names the stronghold that was asked about, even if the panel
    // shows another by then.
    const int32_t page = ores->Strongholds();
    const int32_t index = _index;
    if (IsOwn()) {
        UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText("oreswar_giveup"),
                             Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                             [page, index](EButtonType bt) {
                                 if (bt == EButtonType::Button2) {
                                     OresWarMgr::Instance()->ReqMineAbandon(page, index);
                                 }
                             });
        return;
    }
    // Capturing needs an alliance. The single button of this dialog leads to the alliance page
    // instead of just dismissing the message.
    if (!Self().IsInUnion()) {
        UIPopupDialog::Open1(Localization::GetText("tip"), Localization::GetText("oreswar_no_union"),
                             Localization::GetText("btn_open"), [](EButtonType bt) {
                                 if (bt == EButtonType::Button1) {
                                     if (CUIManager* mgr = CUIManager::Current()) {
                                         mgr->OpenUI("UIAlliance", nullptr, true);
                                     }
                                 }
                             });
        return;
    }
    // These two refusals apply to the global form only: a stronghold of the own alliance, and one
    // still under protection. The zero tests keep a free stronghold from matching a player whose
    // alliance id is 0.
    if (IsGlobal()) {
        const int64_t own = Self().UnionId();
        if (_townConfig->union_id != 0 && own != 0 && _townConfig->union_id == own) {
            UIPopupTips::ShowLocalized("error_tips_4037");
            return;
        }
        if (IsProtected()) {
            UIPopupTips::ShowLocalized("oreswar_inproject");
            return;
        }
    }
    // Only a reply without the own occupation captures at once: a list, even an empty one, asks first.
    if (!ores->SelfOccupied()) {
        // A free stronghold is requested without the cooldown check, because no battle is
        // involved; an occupied one must pass OnCheckCD first.
        if (_townConfig->occupier == 0) {
            ores->ReqMineOccupy(page, index);
            return;
        }
        if (!OnCheckCD()) {
            return;
        }
        OccupyOrFight();
        return;
    }
    // With an own occupation on record the cooldown is checked even for a free stronghold, and
    // before the question is asked, so the player does not confirm something that the cooldown
    // then stops.
    if (!OnCheckCD()) {
        return;
    }
    eng::Ref<UIOresWarInfoDialog> self(this);
    UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText("oreswar_arrackself"),
                         Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"), [self](EButtonType bt) {
                             // The answer can come after the panel has gone, so self is tested
                             // before it is used.
                             if (bt == EButtonType::Button2 && self) {
                                 self->OccupyOrFight();
                             }
                         });
}

// Decides between a plain request and a battle from the stronghold as it is now, since the call
// may come from a dialog answered some time after the click. That is also why _townConfig is
// tested again.
void UIOresWarInfoDialog::OccupyOrFight() {
    if (!_townConfig) {
        return;
    }
    OresWarMgr* ores = OresWarMgr::Instance();
    if (_townConfig->occupier == 0) {
        ores->ReqMineOccupy(ores->Strongholds(), _index);
        return;
    }
    // In the global form the stronghold's state is asked for before the battle; the normal form
    // goes straight to Fight.
    if (IsGlobal()) {
        eng::Ref<UIOresWarInfoDialog> self(this);
        ores->ReqMineState(ores->Strongholds(), _index, [self](const std::shared_ptr<CSTcpMsg>& msg) {
            if (self) {
                self->OnMineStateCallback(msg);
            } else {
                // The waiting overlay has to be closed on this path too. Normally
                // OnMineStateCallback does it, but without a panel there is nothing to call, and
                // the overlay would stay up.
                UIWaiting::WaitingClose();
            }
        });
        return;
    }
    Fight();
}

// The battle is requested against the occupier's id. The group type is cast directly to the battle
// group type, so the two sets of numbers must stay in step.
void UIOresWarInfoDialog::Fight() {
    if (!_townConfig) {
        return;
    }
    BattleMgr::Instance()->ReqEnterBattle(
        _townConfig->occupier, static_cast<EBattleGroupType>(OresWarMgr::Instance()->GroupType()), false, "", 0, 0);
}

// True means the caller may go on now. False means a cooldown is running and its purchase has been
// started, so the caller must simply return; the callback resumes the action. The normal form has
// no cooldown here.
bool UIOresWarInfoDialog::OnCheckCD() {
    if (!IsGlobal()) {
        return true;
    }
    const std::shared_ptr<CJsonVar> cd = ActivityMgr::Instance()->GetArenaCD(OresWarMgr::kStraddleMiningWarfare);
    // No record, no expiry time, or an expiry at or before the current server time all count as
    // ready.
    if (!cd || cd->expire_time <= 0 || cd->expire_time <= Utility::GetServerTime()) {
        return true;
    }
    eng::Ref<UIOresWarInfoDialog> self(this);
    ActivityMgr::Instance()->OnBuyArenaCD(
        OresWarMgr::kStraddleMiningWarfare,
        [self](const std::shared_ptr<CSTcpMsg>& msg) {
            if (self && msg && msg->Rsp && msg->Rsp->code == 0) {
                // Starts again from the button handler rather than jumping to the battle, so that
                // alliance, protection and occupation are checked against the state after the
                // purchase. Any reply other than code 0 ends the attempt.
                self->OnBtnOccupy();
            }
        },
        0);
    return false;
}

void UIOresWarInfoDialog::OnMineStateCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    // Comes before every early return, so that an empty or failed reply does not leave the overlay
    // in place.
    UIWaiting::WaitingClose();
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto state = msg->RspAs<MsgRspMineState>();
    // State 2 asks for one more confirmation. Any other state, and a successful reply that carries
    // no state data, goes on to the battle.
    if (state && state->data && state->data->state == 2) {
        eng::Ref<UIOresWarInfoDialog> self(this);
        UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText("mine_attacktips"),
                             Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                             [self](EButtonType bt) {
                                 if (bt == EButtonType::Button2 && self) {
                                     self->Fight();
                                 }
                             });
        return;
    }
    Fight();
}

// Asks for confirmation at the quoted price, then checks the player's credit before sending the
// request. InitUI offers this button only for the own stronghold in the normal form.
void UIOresWarInfoDialog::OnBtnPlus() {
    OresWarMgr* ores = OresWarMgr::Instance();
    const JCItemData* cost = ores->OccupyTimeCost();
    const int32_t page = ores->Strongholds();
    const int32_t index = _index;
    // The price is held by value because the callback runs later: the amount checked is then the
    // one quoted, whatever happens to the manager's record meanwhile. Without a cost record a
    // default item is used.
    const JCItemData price = cost ? *cost : JCItemData{};
    UIPopupDialog::Open1(
        Localization::GetText("tip"),
        Localization::GetText("oreswar_addtime", price.number, Utility::ToDayHourMin(ores->OccupyTimeNumber())),
        Localization::GetText("btn_ok"), [page, index, price](EButtonType bt) {
            if (bt == EButtonType::Button1 && Global::EnoughCredit(&price)) {
                OresWarMgr::Instance()->ReqMineExtendTime(page, index);
            }
        });
}

// Fires the event and hides nothing itself, so the actual closing is up to whoever listens for
// MineHideWindow. Both the close button and the expired holding time come through here.
void UIOresWarInfoDialog::OnBtnClose() {
    CEvent::MineHideWindow e;
    e.success = true;
    CEventManager::FireEvent(EventSender(this), e);
}

}  // namespace wendle

// The six-pay hero offer: its widgets, tabs, tiers, days, claim and item changes.
#include "activities/ui/offers/UISixPayDialogNew.h"

#include <string>

#include "activities/ChargeMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "heroes/HeroMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// The components are 141, 69 and 25 out of 255, a brown for the label of the selected tab.
constexpr eng::Color kSelectedLabel{0.5529412F, 0.27058825F, 0.09803922F, 1};

using widget_show::SetShown;

using widget_show::SetText;

// Bindings and LayoutHints both loop up to this count, so the bound rows and the hinted rows stay
// the same set. It also fixes the number of award cells: 3 days times 2 cells make `goAwardItem0`
// to `goAwardItem5`.
constexpr int32_t kDays = 3;                      ///< the day rows the layout holds
constexpr size_t kCellsADay = 2;                  ///< award cells per day
constexpr const char* kCanGet = "btnCanGet";      ///< a day's claim
constexpr const char* kUnFinish = "btnUnFinish";  ///< a day not reached yet
constexpr const char* kGot = "btnGot";            ///< a day claimed

/// The row of day `day` (1 to 3) under the reward background.
std::string DayRow(int32_t day) { return "goBg" + std::to_string(day); }

constexpr const char* kRewardBg = "goRewardBg";  ///< the day rows' background
constexpr const char* kReward = "btnReward";     ///< the reward button

/// Day `day`'s claim, in its row in the reward background.
std::string DayClaim(int32_t day) { return std::string(kRewardBg) + "/" + DayRow(day) + "/" + kCanGet; }
/// The award cell `i`.
std::string AwardCell(size_t i) { return "goAwardItem" + std::to_string(i); }

}  // namespace

// The offer's widgets, each named once: the two portraits, the tier backgrounds and tabs with their red dots and
// labels, the hero's texts, the price and the buttons, the buff tip and each tier's name and title, the day rows of
// the gift and the two award cells of each day.
const BindTable<UISixPayDialogNew>& UISixPayDialogNew::Bindings() {
    // The table is filled once, on the first call, and shared afterwards; its callbacks receive
    // the dialog as an argument instead of capturing one.
    static const BindTable<UISixPayDialogNew> table = [] {
        using U = UISixPayDialogNew;
        using K = eng::WidgetKind;
        BindTable<U> t{
            Bind::Image("imgIcon1", &U::_imgIcon1),
            Bind::Image("imgIcon2", &U::_imgIcon2),
            Bind::Image("imgNormal", &U::_bgNormal),
            Bind::Image("imgLuxury", &U::_bgLuxury),
            Bind::Image("imgNormalRed", &U::_goNomalRed),
            Bind::Image("imgLuxuryRed", &U::_goLuxuryRed),
            Bind::Text("txtNormal", &U::_txtNormal),
            Bind::Text("txtLuxury", &U::_txtLuxury),
            Bind::Text("txtHeroName", &U::_txtHeroName),
            Bind::Text("txtHeroDesc", &U::_txtHeroDesc),
            Bind::Text("txtBuffTip", &U::_txtBuffTip),
            Bind::Text("txtMoneyCtn", &U::_txtMoneyCtn),
            Bind::Button("btnRecharge", &U::_btnRecharge, &U::OnRecharge),
            // A tab is scaled as an object and drawn as an image: the image is kept, its object read from it.
            Bind::Button("btnNormal", &U::_imgBtnNormal, &U::OnNormalClick),
            Bind::Button("btnLuxury", &U::_imgBtnLuxury, &U::OnLuxuryClick),
            Bind::Object("goBuffTip", &U::_goBuffTip),
            Bind::Object("goName1", &U::_goName1),
            Bind::Object("goTitle1", &U::_goTitle1),
            Bind::Object("goName2", &U::_goName2),
            Bind::Object("goTitle2", &U::_goTitle2),
            Bind::Text("txtQuick1", &U::_txtQuick1),
            Bind::Text("txtQuick2", &U::_txtQuick2),
            Bind::Button("btnDesc1", &U::_btnDesc1, &U::OnClickPropInfo),
            Bind::Button("btnDesc2", &U::_btnDesc2, &U::OnClickPropInfo),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Object(kRewardBg, &U::_goRewardBg),
            Bind::Button(kReward, &U::_btnRewardGray, &U::OnReward),
        };
        // The days' buttons share their names, so each day's claim is found under its own row.
        for (int32_t day = 1; day <= kDays; ++day) {
            // Two paths are in play. The widget row uses the full path, such as
            // `goRewardBg/goBg1/btnCanGet`, while the callback keeps `goBg1/btnCanGet`, because
            // WireDayClaim searches from the reward background. The string is captured by value
            // since `row` is gone once the loop body ends.
            const std::string row = DayRow(day);
            t.emplace_back(eng::WidgetRow{DayClaim(day), K::Btn, {}},
                           [claim = row + "/" + kCanGet](U& u, UILink&) { u.WireDayClaim(claim); });
        }
        // The award cells, two a day in day order.
        for (size_t i = 0; i < static_cast<size_t>(kDays) * kCellsADay; ++i) {
            const std::string cell = AwardCell(i);
            // Dividing by the cells per day picks the day: cells 0 and 1 go to list 0, 2 and 3 to
            // list 1, 4 and 5 to list 2. The cells are appended, so ascending order matters: it
            // makes the position in the list match the reward's position in that day.
            t.emplace_back(eng::WidgetRow{cell, K::Registered, "UIBPAwardItem"}, [i, cell](U& u, UILink& link) {
                u._goAwardList[i / kCellsADay].emplace_back(link.Get<UIBPAwardItem>(cell));
            });
        }
        return t;
    }();
    return table;
}

// How the widgets are laid out: the reward button greyable; the day rows in the reward background, each with its claim,
// its not-reached and its claimed buttons; the award cells pressable.
const LayoutHintTable& UISixPayDialogNew::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow reward = HintWithParts(kReward, {"GrayGraphics"});
        LayoutHintTable t{std::move(reward)};
        // These paths are built from the same constants that UpdateDailyRewardList uses to find
        // the rows and their three buttons, so a renamed layout object needs just one change at
        // the top.
        for (int32_t day = 1; day <= kDays; ++day) {
            const std::string row = std::string(kRewardBg) + "/" + DayRow(day);
            t.push_back(eng::WidgetRow{row, K::Go, {}});
            t.push_back(HintFor(DayClaim(day)));
            t.push_back(eng::WidgetRow{row + "/" + kUnFinish, K::Btn, {}});
            t.push_back(eng::WidgetRow{row + "/" + kGot, K::Btn, {}});
        }
        for (size_t i = 0; i < static_cast<size_t>(kDays) * kCellsADay; ++i) {
            const std::string cell = AwardCell(i);
            eng::WidgetRow row = HintWithParts(cell, {"Button"});
            // The cell names itself as the value of `_btnSelf`, which is why the hint above also
            // asks for a `Button` part on the same object: pressing the cell is pressing its own
            // button.
            row.values = {{"_btnSelf", eng::LayoutValue::String(cell)}};
            t.push_back(std::move(row));
        }
        return t;
    }();
    return hints;
}

void UISixPayDialogNew::RegisterClass() {
    RegisterBoundWithHints<UISixPayDialogNew, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// `path` is relative to the reward background, so `_goRewardBg` must be bound before this runs;
// its row stands ahead of the day rows in the table. If the background, the path or the Button
// component is missing, the day stays without a click. Every day gets the same handler, as
// OnReward works out from the gift whether today can be claimed.
void UISixPayDialogNew::WireDayClaim(const std::string& path) {
    eng::Transform* get = _goRewardBg ? _goRewardBg->transform().Find(path) : nullptr;
    if (eng::Button* button = get ? get->GameObject().GetComponent<eng::Button>() : nullptr) {
        button->onClick.AddListener(eng::Delegate<void()>(this, &UISixPayDialogNew::OnReward));
    }
}

void UISixPayDialogNew::Awake() {
    SingleInstanceUI::Awake();
    // The starting tab for a new dialog; a context with a tab index can replace it in OnUIEnable.
    _curTabType = TabType::Normal;
}

void UISixPayDialogNew::OnUIEnable() {
    // One flag is shared by the warnings about short packs, missing tiers and oversized gifts, so
    // a showing logs at most one of them, however often it refreshes. Clearing it here allows one
    // again the next time the dialog is shown.
    shortLogged_ = false;
    RegEventHandler<CEvent::PropDataChangeList>([this](const EventSender&, const CEvent::PropDataChangeList& e) {
        // The gift is looked up when the event arrives, not when the handler is registered, so it
        // belongs to the tab shown at that moment. Changes that do not include this item id cause
        // no refresh.
        const JCItemData* gift = _curChargeData ? Award(1) : nullptr;
        if (gift && e.data && e.data->Find(gift->id)) {
            RefreshContent(static_cast<int32_t>(_curTabType));
        }
    });
    // The range test guards the cast to TabType. With any other index, or no context, the dialog
    // keeps the tab it had.
    if (uicontext && (uicontext->tabIndex == 0 || uicontext->tabIndex == 1)) {
        _curTabType = static_cast<TabType>(uicontext->tabIndex);
    }
    RefreshContent(static_cast<int32_t>(_curTabType));
}

void UISixPayDialogNew::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Position decides meaning in the pack's award list: RefreshContent reads 0 as the hero, 1 as the
// gift and 2 as the luxury tier's buff. The result points into the config's own vector, so use it
// at once and do not store it; it is null without a pack or when the list is too short.
const JCItemData* UISixPayDialogNew::Award(size_t index) {
    if (!_curChargeData || !_curChargeData->_config) {
        return nullptr;
    }
    const std::vector<JCItemData>& awards = _curChargeData->_config->awards;
    if (index < awards.size()) {
        return &awards[index];
    }
    if (!shortLogged_) {
        shortLogged_ = true;
        eng::Logger::Write(eng::LogType::Warning, "UISixPayDialogNew: pack " + std::to_string(_curChargeData->PId()) +
                                                      " lists fewer awards than its tier shows");
    }
    return nullptr;
}

// Returns the id of the first stack of the gift item, with 0 standing for none. Gift,
// UpdateRewardBtnStatus and OnReward all go through here, so the stack whose days are shown is
// also the one that is opened. It reads the same entry as `Award(1)`, but being const it does not
// log a short list.
int64_t UISixPayDialogNew::FirstStack() const {
    if (!_curChargeData || !_curChargeData->_config || _curChargeData->_config->awards.size() < 2) {
        return 0;
    }
    const std::vector<int64_t> stacks = PropMgr::Instance()->GetPropsDataById(_curChargeData->_config->awards[1].id);
    return stacks.empty() ? 0 : stacks.front();
}

// Collects what the day rule needs into one value, so SixPayDays needs no access to the bag or the
// dialog. `_curTabRecharged` must already belong to the shown tier, which is why RefreshContent
// sets it before the days are drawn.
SixPayGift UISixPayDialogNew::Gift() const {
    SixPayGift gift;
    gift.bought = _curTabRecharged;
    const int64_t stack = FirstStack();
    gift.hasStack = stack != 0;
    // A stack id may come without item data. Then `hasStack` is true, `hasData` stays false and
    // the times keep their zero defaults, so the rule can tell this case from an empty bag.
    if (const std::shared_ptr<PropData> data = stack ? PropMgr::Instance()->GetPropData(stack) : nullptr) {
        gift.hasData = true;
        gift.receiveTimes = data->ReceiveTimes();
        gift.lastReceiveTime = data->LastReceiveTime();
        gift.createdAtTime = data->CreatedAtTime();
    }
    return gift;
}

void UISixPayDialogNew::RefreshContent(int32_t tabIndex) {
    // An index other than 0 or 1 skips the switch of tabs, but the rest still refreshes the data
    // of the current tab.
    if (tabIndex == 0 || tabIndex == 1) {
        const bool normal = tabIndex == 0;
        const auto tab = [](const eng::Ref<eng::Image>& image, const eng::Ref<eng::Text>& label, bool selected) {
            if (eng::Image* b = image.get()) {
                // The selected tab is drawn at full size and the other at 0.8, on all three axes.
                const float s = selected ? 1.0F : 0.8F;
                b->transform().SetLocalScale(eng::Vector3{s, s, s});
            }
            ImageRefHelperExt::SetSpriteDynamic(image.get(), selected ? _tabSelectSprite : _tabUnSelectSprite,
                                                _rootPath, false, 1);
            if (eng::Text* t = label.get()) {
                t->SetColor(selected ? kSelectedLabel : eng::Color(1, 1, 1, 1));
            }
        };
        tab(_imgBtnNormal, _txtNormal, normal);
        tab(_imgBtnLuxury, _txtLuxury, !normal);
        // A braced list in a range loop needs a single element type, so a widget added here must
        // be held in the same type of reference as the others.
        for (const auto* o : {&_bgNormal, &_goName1, &_goTitle1, &_txtQuick1, &_btnDesc1}) {
            SetShown(*o, normal);
        }
        for (const auto* o : {&_bgLuxury, &_goBuffTip, &_goName2, &_goTitle2, &_txtQuick2, &_btnDesc2}) {
            SetShown(*o, !normal);
        }
        // Stored before the pack lookup below, which uses it as the index.
        _curTabType = static_cast<TabType>(tabIndex);
    }
    const std::vector<std::shared_ptr<ChargeData>> packs = ChargeMgr::Instance()->GetChargeDatas(EPayGroup::HeroPay);
    const auto index = static_cast<size_t>(_curTabType);
    // The tab number is also the pack's position in the `HeroPay` group: tab 0 takes the first
    // pack, tab 1 the second. With one pack in the group, tab 1 gets null, and the steps below
    // treat that as unbought, with no price and no awards.
    _curChargeData = index < packs.size() ? packs[index] : nullptr;
    if (!_curChargeData && !shortLogged_) {
        shortLogged_ = true;
        eng::Logger::Write(eng::LogType::Warning,
                           "UISixPayDialogNew: the hero packs hold no tier " + std::to_string(index));
    }
    const std::shared_ptr<CJsonVar> var =
        _curChargeData ? StoreMgr::Instance()->GetRechargeVar(_curChargeData->PId()) : nullptr;
    // A missing variable counts as not bought. The flag then picks one of the two buttons, buy or
    // claim, and feeds Gift.
    _curTabRecharged = var && var->value > 0;
    SetShown(_btnRecharge, !_curTabRecharged);
    SetShown(_btnRewardGray, _curTabRecharged);
    SetText(_txtMoneyCtn, _curChargeData ? ChargeMgr::Instance()->CurrType() + " " + _curChargeData->ShowPrice : "");

    if (const JCItemData* hero = Award(0)) {
        _heroId = hero->id;
        // The id builds both the text keys and the sprite name: hero 6007 reads `unit6007_name`
        // and `unit6007_description` and shows `hero6007`.
        const std::string id = std::to_string(_heroId);
        SetText(_txtHeroName, Localization::GetText("unit" + id + "_name"));
        // The unit's general description is the fallback. It is replaced by the text of the hero's
        // skill at its highest level, plus the fully trained note, when both the hero's row and
        // that skill level are found.
        std::string desc = Localization::GetText("unit" + id + "_description");
        if (const std::shared_ptr<JCHeroData> row = HeroMgr::Instance()->GetHeroConfig(_heroId)) {
            const int32_t level = HeroMgr::Instance()->GetMaxSkillLevel(row->skill);
            if (const JCSkillData* skill = HeroMgr::Instance()->GetSkillData(row->skill, level)) {
                desc = skill->des() + "（" + Localization::GetText("fully_trained_tip") + "）";
            }
        }
        SetText(_txtHeroDesc, desc);
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon1.get(), "hero" + id, kHeroRoot, false, 1);
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon2.get(), "hero" + id, kHeroRoot, false, 1);
    }
    const JCItemData* gift = Award(1);
    // Must be set before UpdateDailyRewardList, which takes the days from it; null when the pack
    // has no gift.
    _curPropConfig = gift ? PropMgr::Instance()->GetPropConfig(gift->id) : nullptr;
    UpdateDailyRewardList();

    // Switching to the luxury tab has already shown the tip; this step hides it again when the
    // third award is missing or is not in the buff table. The normal tab needs nothing here, as
    // its switch hid the tip.
    if (_curTabType == TabType::Luxury) {
        const JCItemData* buff = Award(2);
        JCManager* configs = JCManager::Instance();
        const std::shared_ptr<JCNonCombatBuff> table = configs ? configs->GetConfig<JCNonCombatBuff>() : nullptr;
        const bool known = buff && table && table->non_combat_buff.Find(buff->id);
        SetShown(_goBuffTip, known);
        SetText(_txtBuffTip,
                known ? Localization::GetText("great_value_gift_6", Localization::GetText("fp_tip7")) : std::string());
    }
    ChargeMgr* charge = ChargeMgr::Instance();
    // Both dots are updated whichever tab is shown, so the tab in the background can also signal a
    // claim.
    SetShown(_goNomalRed, charge->CanGetSixPayAward(0));
    SetShown(_goLuxuryRed, charge->CanGetSixPayAward(1));
    // Comes after the purchase flag and the pack are settled, since the grey state depends on
    // both.
    UpdateRewardBtnStatus();
}

void UISixPayDialogNew::UpdateDailyRewardList() {
    // Cleared before the early return, so a tier without a daily gift leaves no states of the
    // previous tab behind.
    dayStates_.clear();
    if (!_curPropConfig || _curPropConfig->daily_reward.empty()) {
        return;
    }
    const std::vector<std::vector<JCItemData>>& days = _curPropConfig->daily_reward;
    // The cells are scanned only if the number of days fits, and the warning is given once. A gift
    // of 4 days, or a day with 3 rewards, is reported here; the loops below then stop at the
    // layout's limits, so the surplus is not drawn.
    if ((days.size() > _goAwardList.size() ||
         [&] {
             for (const auto& d : days) {
                 if (d.size() > 2) {
                     return true;
                 }
             }
             return false;
         }()) &&
        !shortLogged_) {
        shortLogged_ = true;
        eng::Logger::Write(eng::LogType::Warning,
                           "UISixPayDialogNew: the gift lists more days or rewards than the layout holds; the rest "
                           "is hidden");
    }
    // The gift and the time are read once for all rows, so a midnight passing during the loop
    // cannot give two days states from different dates.
    const SixPayGift gift = Gift();
    const int64_t now = Utility::GetServerTime();
    eng::SceneObject* bg = _goRewardBg.get();
    for (size_t n = 0; n < days.size() && n < _goAwardList.size(); ++n) {
        // The rule counts days from 1 and the lists from 0: n = 0 is day 1, with row `goBg1` and
        // the cells 0 and 1.
        const AwardStatus status = SixPayDays::GiftCanReward(gift, static_cast<int32_t>(n + 1), now);
        dayStates_.push_back(status);
        for (size_t i = 0; i < days[n].size() && i < _goAwardList[n].size(); ++i) {
            if (UIBPAwardItem* cell = _goAwardList[n][i].get()) {
                cell->InitItem(days[n][i]);
                cell->SetStatus(status);
            }
        }
        eng::Transform* row = bg ? bg->transform().Find(DayRow(static_cast<int32_t>(n + 1))) : nullptr;
        // Each of the three states lights one button and hides the other two: `Signed` shows the
        // claim, `Unsigned` the not-reached mark, `Rewarded` the claimed mark. Any further state
        // would hide all three. A missing row or button is skipped.
        for (const auto& [child, shown] :
             {std::pair{kCanGet, status == AwardStatus::Signed}, std::pair{kUnFinish, status == AwardStatus::Unsigned},
              std::pair{kGot, status == AwardStatus::Rewarded}}) {
            if (eng::Transform* t = row ? row->Find(child) : nullptr) {
                t->GameObject().SetActive(shown);
            }
        }
    }
}

void UISixPayDialogNew::UpdateRewardBtnStatus() {
    GrayGraphics* gray = _btnRewardGray.get();
    if (!gray) {
        return;
    }
    // Three cases. With a stack, the button is grey unless today's claim is allowed. Bought but
    // without a stack, there is nothing to open, so it is grey. Not bought, the grey state is left
    // as it is, because RefreshContent hides the button in that case.
    if (FirstStack() != 0) {
        gray->SetGray(!SixPayDays::CanReward(Gift(), Utility::GetServerTime()));
    } else if (_curTabRecharged) {
        gray->SetGray(true);
    }
}

// Without a bound button the answer is false, the same as for one that is not grey.
bool UISixPayDialogNew::RewardGrey() const { return _btnRewardGray && _btnRewardGray->IsGray(); }

void UISixPayDialogNew::OnRecharge() {
    // The pack is null when the group has no tier for this tab, so there is no pack id to order.
    if (!_curChargeData) {
        DebugLogger::LogError("UISixPayDialogNew: no charge item for the shown tier");
        return;
    }
    ChargeMgr::Instance()->ReqCreateChargeOrder(_curChargeData->PId());
}

// Reached from the reward button and from the claim buttons of all days. It asks the rule again
// with the current time instead of relying on the grey state, which dates from the last refresh
// and does not cover the day buttons.
void UISixPayDialogNew::OnReward() {
    const int64_t stack = FirstStack();
    if (stack == 0) {
        DebugLogger::Log("UISixPayDialogNew: no gift to open");
        return;
    }
    if (!SixPayDays::CanReward(Gift(), Utility::GetServerTime())) {
        DebugLogger::Log("UISixPayDialogNew: today's gift was taken");
        return;
    }
    // The request takes the stack's id, not the item's. Nothing is redrawn here; the rows change
    // when a `PropDataChangeList` event names the gift item.
    PropMgr::Instance()->ReqOpenDailyGift(stack);
}

// Serves the description buttons of both tiers, since `_heroId` follows the hero of the pack that
// RefreshContent last read.
void UISixPayDialogNew::OnClickPropInfo() { ItemDetailViews::Current()->ShowHeroPreview(_heroId, true); }

}  // namespace wendle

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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

constexpr eng::Color kSelectedLabel{0.5529412F, 0.27058825F, 0.09803922F, 1};

using widget_show::SetShown;

using widget_show::SetText;

}  // namespace

void UISixPayDialogNew::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = eng::WidgetTable(
        {"imgIcon1",  "imgIcon2",    "imgNormal",   "imgLuxury",  "imgNormalRed", "imgLuxuryRed", "txtNormal",
         "txtLuxury", "txtHeroName", "txtHeroDesc", "txtBuffTip", "txtMoneyCtn",  "btnRecharge",  "btnNormal",
         "btnLuxury", "goBuffTip",   "goName1",     "goTitle1",   "goName2",      "goTitle2",     "txtQuick1",
         "txtQuick2", "btnDesc1",    "btnDesc2",    "btnClose",   "goRewardBg"});
    w.push_back({"btnReward", K::Btn, {}, {"GrayGraphics"}});
    for (int day = 1; day <= 3; ++day) {
        const std::string row = "goRewardBg/goBg" + std::to_string(day);
        w.push_back({row, K::Go, {}});
        for (const char* child : {"btnCanGet", "btnUnFinish", "btnGot"}) {
            w.push_back({row + "/" + child, K::Btn, {}});
        }
    }
    for (int i = 0; i < 6; ++i) {
        const std::string cell = "goAwardItem" + std::to_string(i);
        eng::WidgetRow widgetRow{cell, K::Registered, "UIBPAwardItem", {"Button"}};
        widgetRow.values = {{"_btnSelf", eng::LayoutValue::String(cell)}};
        w.push_back(widgetRow);
    }
    DialogRegistry::Register<UISixPayDialogNew, CGameUI>(kResKey, true, w);
}

void UISixPayDialogNew::Awake() {
    UILink* link = GameObject().GetComponent<UILink>();
    if (link) {
        _imgIcon1 = link->Get<eng::Image>("imgIcon1");
        _imgIcon2 = link->Get<eng::Image>("imgIcon2");
        _bgNormal = link->Get("imgNormal");
        _bgLuxury = link->Get("imgLuxury");
        _imgBtnNormal = link->Get<eng::Image>("btnNormal");
        _imgBtnLuxury = link->Get<eng::Image>("btnLuxury");
        _goNomalRed = link->Get("imgNormalRed");
        _goLuxuryRed = link->Get("imgLuxuryRed");
        _txtNormal = link->Get<eng::Text>("txtNormal");
        _txtLuxury = link->Get<eng::Text>("txtLuxury");
        _txtHeroName = link->Get<eng::Text>("txtHeroName");
        _txtHeroDesc = link->Get<eng::Text>("txtHeroDesc");
        _txtBuffTip = link->Get<eng::Text>("txtBuffTip");
        _txtMoneyCtn = link->Get<eng::Text>("txtMoneyCtn");
        _btnRecharge = link->Get("btnRecharge");
        _btnReward = link->Get("btnReward");
        _btnNormal = link->Get("btnNormal");
        _btnLuxury = link->Get("btnLuxury");
        _btnRewardGray = link->Get<GrayGraphics>("btnReward");
        _goBuffTip = link->Get("goBuffTip");
        _goName1 = link->Get("goName1");
        _goTitle1 = link->Get("goTitle1");
        _goName2 = link->Get("goName2");
        _goTitle2 = link->Get("goTitle2");
        _txtQuick1 = link->Get("txtQuick1");
        _txtQuick2 = link->Get("txtQuick2");
        _btnDesc1 = link->Get("btnDesc1");
        _btnDesc2 = link->Get("btnDesc2");
        _goRewardBg = link->Get("goRewardBg");
        for (size_t i = 0; i < 6; ++i) {
            _goAwardList[i / 2].emplace_back(link->Get<UIBPAwardItem>("goAwardItem" + std::to_string(i)));
        }
        link->AddClickEvent("btnRecharge", [this] { OnRecharge(); });
        link->AddClickEvent("btnReward", [this] { OnReward(); });
        link->AddClickEvent("btnClose", [this] { OnClickClose(); });
        link->AddClickEvent("btnNormal", [this] { OnNormalClick(); });
        link->AddClickEvent("btnLuxury", [this] { OnLuxuryClick(); });
        link->AddClickEvent("btnDesc1", [this] { OnClickPropInfo(); });
        link->AddClickEvent("btnDesc2", [this] { OnClickPropInfo(); });
    }
    if (eng::SceneObject* bg = _goRewardBg.get()) {
        for (int day = 1; day <= 3; ++day) {
            eng::Transform* get = bg->transform().Find("goBg" + std::to_string(day) + "/btnCanGet");
            if (eng::Button* button = get ? get->GameObject().GetComponent<eng::Button>() : nullptr) {
                button->onClick.AddListener(eng::Delegate<void()>(this, &UISixPayDialogNew::OnReward));
            }
        }
    }
    _curTabType = TabType::Normal;
    SingleInstanceUI::Awake();
}

void UISixPayDialogNew::OnUIEnable() {
    shortLogged_ = false;
    RegEventHandler<CEvent::PropDataChangeList>([this](const EventSender&, const CEvent::PropDataChangeList& e) {
        const JCItemData* gift = _curChargeData ? Award(1) : nullptr;
        if (gift && e.data && e.data->Find(gift->id)) {
            RefreshContent(static_cast<int32_t>(_curTabType));
        }
    });
    if (uicontext && (uicontext->tabIndex == 0 || uicontext->tabIndex == 1)) {
        _curTabType = static_cast<TabType>(uicontext->tabIndex);
    }
    RefreshContent(static_cast<int32_t>(_curTabType));
}

void UISixPayDialogNew::OnUIDisable() { CEventManager::UnregEventHandler(this); }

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

int64_t UISixPayDialogNew::FirstStack() const {
    if (!_curChargeData || !_curChargeData->_config || _curChargeData->_config->awards.size() < 2) {
        return 0;
    }
    const std::vector<int64_t> stacks = PropMgr::Instance()->GetPropsDataById(_curChargeData->_config->awards[1].id);
    return stacks.empty() ? 0 : stacks.front();
}

SixPayGift UISixPayDialogNew::Gift() const {
    SixPayGift gift;
    gift.bought = _curTabRecharged;
    const int64_t stack = FirstStack();
    gift.hasStack = stack != 0;
    if (const std::shared_ptr<PropData> data = stack ? PropMgr::Instance()->GetPropData(stack) : nullptr) {
        gift.hasData = true;
        gift.receiveTimes = data->ReceiveTimes();
        gift.lastReceiveTime = data->LastReceiveTime();
        gift.createdAtTime = data->CreatedAtTime();
    }
    return gift;
}

void UISixPayDialogNew::RefreshContent(int32_t tabIndex) {
    if (tabIndex == 0 || tabIndex == 1) {
        const bool normal = tabIndex == 0;
        const auto tab = [](const eng::Ref<eng::SceneObject>& button, const eng::Ref<eng::Image>& image,
                            const eng::Ref<eng::Text>& label, bool selected) {
            if (eng::SceneObject* b = button.get()) {
                const float s = selected ? 1.0F : 0.8F;
                b->transform().SetLocalScale(eng::Vector3{s, s, s});
            }
            ImageRefHelperExt::SetSpriteDynamic(image.get(), selected ? _tabSelectSprite : _tabUnSelectSprite,
                                                _rootPath, false, 1);
            if (eng::Text* t = label.get()) {
                t->SetColor(selected ? kSelectedLabel : eng::Color(1, 1, 1, 1));
            }
        };
        tab(_btnNormal, _imgBtnNormal, _txtNormal, normal);
        tab(_btnLuxury, _imgBtnLuxury, _txtLuxury, !normal);
        for (const auto* o : {&_bgNormal, &_goName1, &_goTitle1, &_txtQuick1, &_btnDesc1}) {
            SetShown(*o, normal);
        }
        for (const auto* o : {&_bgLuxury, &_goBuffTip, &_goName2, &_goTitle2, &_txtQuick2, &_btnDesc2}) {
            SetShown(*o, !normal);
        }
        _curTabType = static_cast<TabType>(tabIndex);
    }
    const std::vector<std::shared_ptr<ChargeData>> packs = ChargeMgr::Instance()->GetChargeDatas(EPayGroup::HeroPay);
    const auto index = static_cast<size_t>(_curTabType);
    _curChargeData = index < packs.size() ? packs[index] : nullptr;
    if (!_curChargeData && !shortLogged_) {
        shortLogged_ = true;
        eng::Logger::Write(eng::LogType::Warning,
                           "UISixPayDialogNew: the hero packs hold no tier " + std::to_string(index));
    }
    const std::shared_ptr<CJsonVar> var =
        _curChargeData ? StoreMgr::Instance()->GetRechargeVar(_curChargeData->PId()) : nullptr;
    _curTabRecharged = var && var->value > 0;
    SetShown(_btnRecharge, !_curTabRecharged);
    SetShown(_btnReward, _curTabRecharged);
    SetText(_txtMoneyCtn, _curChargeData ? ChargeMgr::Instance()->CurrType() + " " + _curChargeData->ShowPrice : "");

    if (const JCItemData* hero = Award(0)) {
        _heroId = hero->id;
        const std::string id = std::to_string(_heroId);
        SetText(_txtHeroName, Localization::GetText("unit" + id + "_name"));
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
    _curPropConfig = gift ? PropMgr::Instance()->GetPropConfig(gift->id) : nullptr;
    UpdateDailyRewardList();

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
    SetShown(_goNomalRed, charge->CanGetSixPayAward(0));
    SetShown(_goLuxuryRed, charge->CanGetSixPayAward(1));
    UpdateRewardBtnStatus();
}

void UISixPayDialogNew::UpdateDailyRewardList() {
    dayStates_.clear();
    if (!_curPropConfig || _curPropConfig->daily_reward.empty()) {
        return;
    }
    const std::vector<std::vector<JCItemData>>& days = _curPropConfig->daily_reward;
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
    const SixPayGift gift = Gift();
    const int64_t now = Utility::GetServerTime();
    eng::SceneObject* bg = _goRewardBg.get();
    for (size_t n = 0; n < days.size() && n < _goAwardList.size(); ++n) {
        const AwardStatus status = SixPayDays::GiftCanReward(gift, static_cast<int32_t>(n + 1), now);
        dayStates_.push_back(status);
        for (size_t i = 0; i < days[n].size() && i < _goAwardList[n].size(); ++i) {
            if (UIBPAwardItem* cell = _goAwardList[n][i].get()) {
                cell->InitItem(days[n][i]);
                cell->SetStatus(status);
            }
        }
        eng::Transform* row = bg ? bg->transform().Find("goBg" + std::to_string(n + 1)) : nullptr;
        for (const auto& [child, shown] : {std::pair{"btnCanGet", status == AwardStatus::Signed},
                                           std::pair{"btnUnFinish", status == AwardStatus::Unsigned},
                                           std::pair{"btnGot", status == AwardStatus::Rewarded}}) {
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
    if (FirstStack() != 0) {
        gray->SetGray(!SixPayDays::CanReward(Gift(), Utility::GetServerTime()));
    } else if (_curTabRecharged) {
        gray->SetGray(true);
    }
}

bool UISixPayDialogNew::RewardGrey() const { return _btnRewardGray && _btnRewardGray->IsGray(); }

void UISixPayDialogNew::OnRecharge() {
    if (!_curChargeData) {
        DebugLogger::LogError("UISixPayDialogNew: no charge item for the shown tier");
        return;
    }
    ChargeMgr::Instance()->ReqCreateChargeOrder(_curChargeData->PId());
}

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
    PropMgr::Instance()->ReqOpenDailyGift(stack);
}

void UISixPayDialogNew::OnClickPropInfo() { ItemDetailViews::Current()->ShowHeroPreview(_heroId, true); }

}  // namespace wendle

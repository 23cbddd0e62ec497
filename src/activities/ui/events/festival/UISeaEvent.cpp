// The festival's sea page: its layout fields, its activation, the modes and prices, the bombardment and its reply,
// the airplanes and explosions, the flags, the target rewards and the coins.
#include "activities/ui/events/festival/UISeaEvent.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/ActTime.h"
#include "activities/ui/events/festival/UIFestivalRewardDialog.h"
#include "activities/ui/events/festival/UIFestivalShopDialog.h"
#include "config/JCManager.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UISeaEvent;

// Runs a page where the player spends bomb items in one of three modes and watches the result.
// OnShow copies two config rows before drawing, since the price, the labels and the request type
// are read from them. OnClickAction checks the price and sends the mode; an accepted reply caches
// its target rewards and starts the airplanes and the explosion routine. That routine's tail
// redraws flags and counts, lowers the mask and opens the reward dialog. _buttonIndex carries the
// chosen mode, and _bombNumber tells both animations how many entries to leave out.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UISeaEvent",
        {MemberRefList<eng::Image, &T::_imgFlag>("_imgFlag"), MemberObjectRef<&T::_goRewardLayout>("_goRewardLayout"),
         MemberComponentRef<UICommonRewardIcon, &T::_goReward>("_goReward", "UICommonRewardIcon"),
         MemberRefList<eng::Image, &T::_imgBombAnimation>("_imgBombAnimation"),
         MemberComponentRef<eng::Text, &T::_txtPrice>("_txtPrice", "Text"),
         MemberComponentRef<eng::Text, &T::_txtMore>("_txtMore", "Text"),
         MemberComponentRef<eng::Text, &T::_txtMorePlus>("_txtMorePlus", "Text"),
         MemberComponentRef<eng::Button, &T::_btnMore>("_btnMore", "Button"),
         MemberComponentRef<eng::Button, &T::_btnMorePlus>("_btnMorePlus", "Button"),
         MemberComponentRef<eng::Text, &T::_txtBombCount>("_txtBombCount", "Text"),
         MemberComponentRef<eng::Text, &T::_txtMedalCount>("_txtMedalCount", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTimer>("_txtTimer", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
         MemberRefList<eng::Image, &T::_imgAirplane>("_imgAirplane"),
         MemberComponentRef<eng::Button, &T::_btnAction>("_btnAction", "Button"),
         MemberComponentRef<eng::Button, &T::_btnShop>("_btnShop", "Button"),
         MemberComponentRef<eng::Image, &T::_imgShopDot>("_imgShopDot", "Image"),
         MemberComponentRef<eng::Image, &T::_imgTouchMask>("_imgTouchMask", "Image")});
}

// The initializer runs while the program's statics are set up and hands RegisterFields to the type
// table; nothing reads the flag itself, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr eng::Color kEnough{1, 1, 1, 1};
constexpr eng::Color kShort{1, 0, 0, 1};
constexpr float kFlight = 2;           ///< seconds an airplane flies
constexpr float kLeastStagger = 0.1f;  ///< the least and most delay between two airplanes' starts
constexpr float kMostStagger = 0.25f;
constexpr double kTick = 0.1;              ///< seconds of one explosion tick (twice this for the first ticks)
constexpr int32_t kSlowTicks = 5;          ///< the first ticks that wait twice
constexpr int32_t kTicksBetweenBombs = 1;  ///< a bomb starts once the tick counter exceeds this

void Show(eng::Component* c, bool on) {
    if (c) {
        c->GameObject().SetActive(on);
    }
}

int64_t Held(int32_t item) { return PropMgr::Instance()->GetPropsCountById(item); }

}  // namespace

UISeaEvent::~UISeaEvent() = default;

void UISeaEvent::Awake() {
    const std::pair<eng::Button*, void (UISeaEvent::*)()> buttons[] = {{_btnAction.get(), &T::OnClickAction},
                                                                       {_btnMore.get(), &T::OnClickMore},
                                                                       {_btnMorePlus.get(), &T::OnClickMorePlus},
                                                                       {_btnShop.get(), &T::OnClickShop}};
    for (const auto& [button, handler] : buttons) {
        if (button) {
            // The lambda outlives this loop and the local array, so it keeps its own copy of the
            // member pointer; handler is a structured binding, which lambdas could not capture
            // before C++20.
            auto h = handler;
            button->onClick.AddListener([this, h] { (this->*h)(); });
        }
    }
    // Start positions are taken here, before PlayAnimation moves the planes. A missing airplane
    // still adds a zero vector, so an index means the same plane in both lists.
    for (const eng::Ref<eng::Image>& plane : _imgAirplane) {
        _airplaneBasePos.push_back(plane ? plane->transform().LocalPosition() : eng::Vector3{});
    }
    if (UICommonRewardIcon* tmpl = _goReward.get()) {
        tmpl->GameObject().SetActive(false);  // only copied
    }
    widget_show::SetText(_txtTitle, Localization::GetText("nationalday_act_text_28"));
}

// Also resets what an interrupted bombardment leaves behind, since OnHide stops the routine before
// its tail can lower the mask or clear _showTargetReward. _buttonIndex is not touched, so the
// chosen mode survives a reopening.
void UISeaEvent::OnShow() {
    SetMask(false);
    _showTargetReward = false;
    CEventManager::RegEventHandler<CEvent::PropDataChange>(this,
                                                           [this](const EventSender&, const CEvent::PropDataChange& e) {
                                                               if (e.data && e.data->PropID() == kCoinItem) {
                                                                   UpdateRes();
                                                               }
                                                           });
    CEventManager::RegEventHandler<CEvent::FestivalUpdateFlag>(
        this, [this](const EventSender&, const CEvent::FestivalUpdateFlag&) {
            ClearList();
            RefreshTargets();
        });
    ClearList();
    InitConfig();
    InitUI();
    RedDotMgr::Instance()->ClickRedDot(kRedDot);
    CEventManager::FireEvent(EventSender(this), CEvent::RefershFestivalDot());
    _bombNumber = 0;
    UpdateButton();
}

void UISeaEvent::OnHide() {
    ClearList();
    // Stopping the routine skips everything after its loop, so no reward dialog opens once the
    // page is hidden. The empty handle tells the next PlayAnimation that there is nothing to stop.
    if (animation_) {
        StopRoutine(animation_);
        animation_ = {};
    }
}

// Both rows are copied, so later reads do not depend on the manager's pointers; a missing row
// empties its optional. The error is logged once per page object and names the sea activity row
// when both are missing.
void UISeaEvent::InitConfig() {
    const JCActivityData* act = ActivityMgr::Instance()->GetFestivalConfig(EActivityFestival::Tab3);
    _actConfig = act ? std::optional<JCActivityData>(*act) : std::nullopt;
    const std::shared_ptr<JCBoomAction> boom = JCManager::Instance()->GetConfig<JCBoomAction>();
    const JCBoomActionData* row = boom ? boom->boom_action.Find(1) : nullptr;
    _boomActConfig = row ? std::optional<JCBoomActionData>(*row) : std::nullopt;
    if ((!_actConfig || !_boomActConfig) && !missingLogged_) {
        // Without its rows the page shows nothing to buy and sends nothing.
        eng::Logger::Write(eng::LogType::Error, std::string("festival sea page: no ") +
                                                    (_actConfig ? "boom_action row 1" : "sea activity row") +
                                                    ", the page stays empty");
        missingLogged_ = true;
    }
}

void UISeaEvent::RefreshTargets() {
    // The callback may run after the page is destroyed. alive_ goes with the page, so an expired
    // weak pointer means that this must not be used.
    std::weak_ptr<bool> alive = alive_;
    ActivityMgr::Instance()->ReqGetTargetStrongholdRewards(ActivityType(),
                                                           [this, alive](const std::shared_ptr<CSTcpMsg>& msg) {
                                                               if (!alive.expired()) {
                                                                   OnTargetRewardCallback(msg);
                                                               }
                                                           });
    InitFlag();
    UpdateRes();
}

int32_t UISeaEvent::ActivityType() const { return _actConfig ? _actConfig->ActivityType() : 0; }

void UISeaEvent::InitUI() {
    if (!_actConfig || !_boomActConfig) {
        return;
    }
    RefreshTargets();
    Show(_imgShopDot.get(), Held(kCoinItem) > kShopDotAbove);
    widget_show::SetText(_txtTimer, Localization::GetText("nationalday_act_text_9",
                                                          Utility::ToDHM(ActTime::RemainingShown(*_actConfig, true))));
    widget_show::SetText(_txtMore, Localization::GetText("nationalday_act_text_47", _boomActConfig->contac));
    widget_show::SetText(_txtMorePlus,
                         Localization::GetText("nationalday_act_text_47",
                                               static_cast<int64_t>(_boomActConfig->contac) * _boomActConfig->round));
}

std::shared_ptr<CJsonVar> UISeaEvent::GetVarConfig() const {
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar("shold_" + std::to_string(ActivityType()));
}

// Keys count from 1, so _imgFlag[0] reads key 1. A flag is hidden when its key is missing or its
// value shifted right by 16 is positive: 65538 gives 1 and hides it, while 2 gives 0 and shows the
// second sprite. Other shown values get the first sprite.
void UISeaEvent::InitFlag() {
    const std::shared_ptr<CJsonVar> var = GetVarConfig();
    if (!var) {
        DebugLogger::LogError("Get drop config failed!!!");
        return;
    }
    for (size_t i = 0; i < _imgFlag.size(); ++i) {
        eng::Image* flag = _imgFlag[i].get();
        if (!flag) {
            continue;
        }
        const int32_t* value = var->values ? var->values->Find(static_cast<int32_t>(i + 1)) : nullptr;
        if (!value || (*value >> 16) > 0) {
            flag->GameObject().SetActive(false);
            continue;
        }
        flag->GameObject().SetActive(true);
        ImageRefHelperExt::SetSpriteDynamic(flag, *value == 2 ? "ui_gqhd_hzhd_icon_02" : "ui_gqhd_hzhd_icon_01",
                                            kFlagAtlas, true);
    }
}

void UISeaEvent::OnTargetRewardCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspGetTargetStrongholdRewards>();
    if (!rsp || !rsp->data) {
        return;
    }
    _cacheTargetReward = rsp->data->rewards;
    InitReward();
}

// Clears first, so a second reply rebuilds the icons instead of adding to them. Explosions hidden
// along the way are shown again by a running routine on its next pass.
void UISeaEvent::InitReward() {
    ClearList();
    for (const JCItemData& reward : _cacheTargetReward) {
        UICommonRewardIcon::AddCopy(_goReward.get(), _goRewardLayout.get(), reward, true, _rewardList, true);
    }
}

void UISeaEvent::ClearList() {
    UICommonRewardIcon::DestroyCopies(_rewardList);
    for (const eng::Ref<eng::Image>& bomb : _imgBombAnimation) {
        Show(bomb.get(), false);
    }
}

// With a unit cost of 10, contac 5 and round 3, the modes cost 10, 50 and 150. unit is 64-bit, so
// both products are computed in 64 bits. A mode other than 1 or 2 counts as single.
int64_t UISeaEvent::PriceOf(int32_t mode) const {
    if (!_boomActConfig) {
        return 0;
    }
    const int64_t unit = _boomActConfig->cost.number;
    switch (mode) {
        case 1:
            return unit * _boomActConfig->contac;
        case 2:
            return unit * _boomActConfig->contac * _boomActConfig->round;
        default:
            return unit;
    }
}

// In mode 0 neither toggle gets the chosen image. Holding exactly the price counts as enough.
void UISeaEvent::UpdateButton() {
    const std::pair<eng::Button*, int32_t> toggles[] = {{_btnMore.get(), 1}, {_btnMorePlus.get(), 2}};
    for (const auto& [button, mode] : toggles) {
        if (eng::Image* img = button ? button->GameObject().GetComponent<eng::Image>() : nullptr) {
            ImageRefHelperExt::SetSpriteDynamic(img, _buttonIndex == mode ? "build_ok_000" : "build_nok_000",
                                                kToggleAtlas);
        }
    }
    const int64_t price = PriceOf(_buttonIndex);
    if (eng::Text* text = _txtPrice.get()) {
        text->SetText(std::to_string(price));
        text->SetColor(Held(kBombItem) >= price ? kEnough : kShort);
    }
}

void UISeaEvent::OnClickMore() {
    _buttonIndex = _buttonIndex == 1 ? 0 : 1;
    UpdateButton();
}

void UISeaEvent::OnClickMorePlus() {
    _buttonIndex = _buttonIndex == 2 ? 0 : 2;
    UpdateButton();
}

void UISeaEvent::OnClickAction() {
    if (!_actConfig || !_boomActConfig) {
        return;
    }
    const int64_t price = PriceOf(_buttonIndex);
    // Both animations subtract this from their widget count: with nine explosions a single
    // bombardment plays six, a bulk one all nine.
    _bombNumber = _buttonIndex == 0 ? kSingleLeftOut : 0;
    if (Held(kBombItem) < price) {
        UIPopupTips::Show(Localization::GetText("nationalday_act_text_37", _boomActConfig->cost.Name()));
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    ActivityMgr::Instance()->ReqOccupyStronghold(ActivityType(), _buttonIndex,
                                                 [this, alive](const std::shared_ptr<CSTcpMsg>& msg) {
                                                     if (!alive.expired()) {
                                                         OnOccupyStrongholdCallback(msg);
                                                     }
                                                 });
}

// Lists {A x2, B x1} and {A x3} give {A x5, B x1}. The first sighting is copied into merged and
// later amounts are added to that copy, so the reply's lists stay unchanged.
std::vector<JCItemData> UISeaEvent::MergeRewards(const std::vector<std::vector<JCItemData>>& lists) {
    std::vector<JCItemData> merged;
    for (const std::vector<JCItemData>& list : lists) {
        for (const JCItemData& item : list) {
            auto same = std::find_if(merged.begin(), merged.end(),
                                     [&item](const JCItemData& m) { return m.type == item.type && m.id == item.id; });
            if (same == merged.end()) {
                merged.push_back(item);
            } else {
                same->number += item.number;
            }
        }
    }
    return merged;
}

void UISeaEvent::OnOccupyStrongholdCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspOccupyStronghold>();
    if (!rsp || !rsp->data) {
        return;
    }
    if (!rsp->data->targetRewards.empty()) {
        // Replaces the rewards of the last bombardment that reached a target. The lists are joined
        // without merging and wait here until the explosions end, while the common rewards are
        // announced at once.
        _cacheRewards.clear();
        for (const std::vector<JCItemData>& list : rsp->data->targetRewards) {
            _cacheRewards.insert(_cacheRewards.end(), list.begin(), list.end());
        }
        _showTargetReward = true;
    }
    if (!rsp->data->commonRewards.empty()) {
        std::vector<JCItemData> merged = MergeRewards(rsp->data->commonRewards);
        UIPopupTips::ShowRewardText(&merged, 0, "");
    }
    PlayAnimation();
    UpdateButton();
}

void UISeaEvent::SetMask(bool shown) { Show(_imgTouchMask.get(), shown); }

// The explosion routine, not the flights, decides when the mask is lowered, so planes may still be
// flying then. An earlier routine is stopped first, as both would advance the same frame counters.
void UISeaEvent::PlayAnimation() {
    SetMask(true);
    if (animation_) {
        StopRoutine(animation_);
    }
    animation_ = StartRoutine(OnBombAnimation());
    // Stays signed: with two planes and three left out it is -1 and the loop does not run, where
    // an unsigned count would wrap.
    const int32_t flying = static_cast<int32_t>(_imgAirplane.size()) - _bombNumber;
    eng::RandomSource& random = eng::RandomSource::Current();
    for (int32_t j = 0; j < flying; ++j) {
        eng::Image* plane = _imgAirplane[static_cast<size_t>(j)].get();
        if (!plane) {
            continue;
        }
        eng::Transform& t = plane->transform();
        eng::DOKill(&t);  // a flight of the last bombardment still under way starts over
        // Starts from the position recorded in Awake, because a finished flight leaves the plane
        // at its end point and the offsets would add up. A base of (100, 200, 0) ends at (900,
        // -450, 0).
        const eng::Vector3 from = static_cast<size_t>(j) < _airplaneBasePos.size()
                                      ? _airplaneBasePos[static_cast<size_t>(j)]
                                      : t.LocalPosition();
        t.SetLocalPosition(from);
        // Drawn anew for each plane and multiplied by its index: plane 0 starts at once, plane 4
        // after 0.4 to 1 second. Planes need not leave in list order, as plane 3 may wait 0.75
        // seconds.
        const float stagger = random.Range(kLeastStagger, kMostStagger);
        eng::DOLocalMove(t, from + _movePos, kFlight)
            .SetEase(eng::Ease::OutQuad)
            .SetDelay(static_cast<float>(j) * stagger);
    }
}

// Each pass of the loop advances the started explosions by one frame, and another starts every
// second pass from pass 3 on. Explosion i shows frame 1 in pass 3 + 2i and is hidden in pass 11 +
// 2i, so nine explosions end in pass 27 and six in pass 21.
eng::Routine UISeaEvent::OnBombAnimation() {
    // Capped at kFrames because _animationIndex has that many entries. With zero or less the loop
    // ends on its first pass, as a finished count of 0 is then already enough.
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(_imgBombAnimation.size()), kFrames) - _bombNumber;
    std::fill(_animationIndex.begin(), _animationIndex.end(), 1);
    int32_t tick = 0;
    int32_t started = 0;
    int32_t delay = 0;
    while (true) {
        // Passes 1 to 5 wait here and again at the end of the pass, 0.2 seconds in all; later
        // passes wait only at the end.
        if (delay < kSlowTicks) {
            ++delay;
            co_await eng::WaitSeconds{kTick};
        }
        if (tick > kTicksBetweenBombs) {
            ++started;
            tick = 0;
        }
        ++tick;
        // Recounted on each pass, since an explosion past its last frame stays at 9 and is counted
        // again. started may grow beyond n, so the loop needs both bounds.
        int32_t finished = 0;
        for (int32_t i = 0; i < n && i < started; ++i) {
            eng::Image* bomb = _imgBombAnimation[static_cast<size_t>(i)].get();
            int32_t& frame = _animationIndex[static_cast<size_t>(i)];
            if (frame > kLastFrame) {
                Show(bomb, false);
                ++finished;
            } else {
                Show(bomb, true);
                ImageRefHelperExt::SetSpriteDynamic(bomb, "explosion_" + std::to_string(frame), kBombAtlas, true);
                ++frame;
            }
        }
        if (finished >= n) {
            break;
        }
        co_await eng::WaitSeconds{kTick};
    }
    DebugLogger::Log("bomb animation over.");
    // The routine is ending by itself, so the handle is emptied and neither OnHide nor the next
    // PlayAnimation tries to stop it.
    animation_ = {};
    InitFlag();
    UpdateRes();
    SetMask(false);
    if (_showTargetReward) {
        // InitFlag has just drawn the flags; they are hidden again before the reward dialog opens
        // and return with a later InitFlag.
        for (const eng::Ref<eng::Image>& flag : _imgFlag) {
            Show(flag.get(), false);
        }
        if (CUIManager* ui = CUIManager::Current()) {
            // std::any holds its own copy of the list, so a later reply that refills _cacheRewards
            // does not change what was handed over here.
            ui->OpenUI<UIFestivalRewardDialog>(std::make_shared<UIContex>(std::any(_cacheRewards)));
        }
        _showTargetReward = false;
    }
}

void UISeaEvent::UpdateRes() {
    widget_show::SetText(_txtBombCount, std::to_string(Held(kBombItem)));
    widget_show::SetText(_txtMedalCount, std::to_string(Held(kCoinItem)));
}

void UISeaEvent::OnClickShop() {
    // The dot goes out on the click however many coins are held; the next InitUI tests the count
    // again.
    Show(_imgShopDot.get(), false);
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UIFestivalShopDialog>();
    }
}

}  // namespace wendle

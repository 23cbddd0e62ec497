// The rank-up dialogs' shared part.
#include "heroes/ui/rankup/UIHeroRankUpBase.h"

#include <any>

#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/EHeroAttrType.h"
#include "heroes/ui/attributes/UIHeroUpAttrItem.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/PlayerPorts.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Runs the part of a rank-up dialog that does not depend on how the star is paid for. Enabling
// subscribes to the rank-up event, takes the bag entry out of the UI context and calls the derived
// ShowContent, which is expected to call TakeHeroes before the drawing helpers, since those
// dereference the heroes it stores. A confirmed raise goes through SendMsg, which sends the
// request and locks the screen. The event then reaches OnRankUp, which unlocks, disposes of the
// dialog and shows the answer.
constexpr const char* kAttrNames[6] = {"UIHeroUpAttrItem",  "UIHeroUpAttrItem1", "UIHeroUpAttrItem2",
                                       "UIHeroUpAttrItem3", "UIHeroUpAttrItem4", "UIHeroUpAttrItem5"};
constexpr const char* kIcon = "imgIcon";           ///< the portrait
constexpr const char* kNextStars = "goNextStars";  ///< the next star's row

}  // namespace

// The widgets both star dialogs share, each named once: the portrait, the next star's row with its template, the three
// ways out (each destroys the dialog), the raise button and the six attribute rows.
BindTable<UIHeroRankUpBase> UIHeroRankUpBase::SharedBindings() {
    using B = UIHeroRankUpBase;
    using K = eng::WidgetKind;
    // Returned by value because each screen moves these rows into a table of its own type. The
    // mask row passes a typed null member pointer: it fills no field and only carries the click.
    BindTable<B> t{
        Bind::Image(kIcon, &B::_imgHeroIcon),
        Bind::Image(std::string(kNextStars) + "/goNextStar", &B::_goNextStar),
        Bind::OnClick("btnClose", &B::Dispose),
        Bind::OnClick("btnReturn", &B::Dispose),
        Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * B::*>(nullptr), &B::Dispose),
        Bind::OnClick("btnRankUp", &B::OnClickRankUp),
    };
    // Paired with kAttrNames by index, so both arrays must keep the same order and length: index 0
    // binds _dps to "UIHeroUpAttrItem" and index 5 binds _level to "UIHeroUpAttrItem5".
    eng::Ref<UIHeroUpAttrItem> B::*const rows[] = {&B::_dps, &B::_damage, &B::_hp, &B::_range, &B::_speed, &B::_level};
    for (size_t i = 0; i < std::size(rows); ++i) {
        t.push_back(Bind::Part(kAttrNames[i], rows[i]));
    }
    return t;
}

// How the shared widgets are laid out: the next star's row stands after the portrait; a screen's own layout-only rows
// that follow stand after the last attribute row.
LayoutHintTable UIHeroRankUpBase::SharedLayoutHints() {
    // The index -1 from the end picks the last name, "UIHeroUpAttrItem5", so the hint follows the
    // array if its last entry changes.
    return {HintFor(kIcon), eng::WidgetRow{kNextStars, eng::WidgetKind::Go, {}}, HintFor(std::end(kAttrNames)[-1])};
}

void UIHeroRankUpBase::OnUIEnable() {
    // Dropping earlier registrations first keeps a repeated enable from leaving two handlers,
    // which would run OnRankUp twice for one event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroRankUp>([this](const EventSender&, const CEvent::HeroRankUp&) { OnRankUp(); });
    if (UIContex* ctx = uicontext.get(); ctx && ctx->customContex.has_value()) {
        // The pointer form of any_cast yields null for a payload of another type instead of
        // throwing; the dialog then keeps its previous _openParam and draws nothing.
        if (const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&ctx->customContex)) {
            _openParam = *entry;
            ShowContent();
        }
    }
}

void UIHeroRankUpBase::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Each step falls back to null when the one before it gave nothing. With a hero but no next star
// the result is false while _curHeroData stays set, so a caller must test the result before
// touching _nextHeroData.
bool UIHeroRankUpBase::TakeHeroes() {
    _curHeroData = _openParam ? _openParam->GetHeroData() : nullptr;
    _nextHeroData = _curHeroData ? _curHeroData->GetNextRankHeroData() : nullptr;
    return _curHeroData && _nextHeroData;
}

void UIHeroRankUpBase::ShowPicture() {
    if (eng::Image* img = _imgHeroIcon.get()) {
        ImageRefHelperExt::SetSpriteDynamic(img, _curHeroData->Icon(), _curHeroData->BigIconPath());
        img->SetNativeSize();
    }
}

// Needs both heroes, so it may run only after TakeHeroes returned true. The level row's last
// argument is the gain in level cap, not in level: caps of 100 and 120 pass 20.
void UIHeroRankUpBase::ShowRows(const std::string& cur, const std::string& next) {
    HeroData& a = *_curHeroData;
    HeroData& b = *_nextHeroData;
    if (UIHeroUpAttrItem* row = _level.get()) {
        row->SetShowData(EHeroAttrType::Level, cur, next, static_cast<int32_t>(b.MaxLevel() - a.MaxLevel()));
    }
    if (UIHeroUpAttrItem* row = _dps.get()) {
        row->SetShowData(EHeroAttrType::DPS, a.Dps(), b.Dps());
    }
    if (UIHeroUpAttrItem* row = _damage.get()) {
        row->SetShowData(EHeroAttrType::Damage, a.Damage(), b.Damage());
    }
    if (UIHeroUpAttrItem* row = _hp.get()) {
        row->SetShowData(EHeroAttrType::HP, a.Health(), b.Health());
    }
    if (UIHeroUpAttrItem* row = _range.get()) {
        row->SetShowData(EHeroAttrType::AttackRange, a.AttackRank(), b.AttackRank());
    }
    if (UIHeroUpAttrItem* row = _speed.get()) {
        row->SetShowData(EHeroAttrType::Speed, a.Spend(), b.Spend());
    }
}

void UIHeroRankUpBase::SetStars(eng::SceneObject* templ, std::vector<eng::Ref<eng::SceneObject>>& stars,
                                int32_t starCnt) {
    if (!templ) {
        return;
    }
    if (stars.empty()) {
        // The template itself serves as the first star, so a count of 3 needs two copies.
        stars.emplace_back(templ);
    }
    eng::Transform* parent = templ->parent() ? &templ->parent()->transform() : nullptr;
    for (int32_t i = 0; i < starCnt; ++i) {
        eng::SceneObject* star = widget_show::RowAt(stars, static_cast<size_t>(i), *templ, parent);
        if (!star) {
            return;
        }
        widget_show::SetShown(star, true);
    }
    // Hides stars left from an earlier, larger count: with 5 entries and a count of 3, indices 3
    // and 4 go dark. The clamp turns a negative count into 0, which would otherwise become a huge
    // index when cast.
    for (size_t i = static_cast<size_t>(std::max(starCnt, 0)); i < stars.size(); ++i) {
        widget_show::SetShown(stars[i].get(), false);
    }
}

void UIHeroRankUpBase::SendMsg(bool isConfirm) {
    if (!isConfirm || !_curHeroData) {
        return;
    }
    // EatList is virtual: the base answer is empty, while a dialog that consumes heroes supplies
    // their ids here. The lock is taken only once a request is sent, so a declined confirmation
    // leaves none behind.
    HeroMgr::Instance()->ReqHeroRankUp(_curHeroData->ID(), EatList());
    ScreenLockPort::Current()->AddLock(kLockKey, kLockSeconds);
}

void UIHeroRankUpBase::OnRankUp() {
    ScreenLockPort::Current()->RemoveLock(kLockKey);
    // The text is fetched into a local before Dispose, so nothing after that call reads this
    // object.
    const std::string message = Localization::GetText(AnswerKey());
    Dispose();
    UIPopupMessage::Show(message, EMessageTipsStyle::AWARD);
}

}  // namespace wendle

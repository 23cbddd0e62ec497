// The hero exchange card: its fill from the exchange row and the hero's config, the picture's fit, the exchange's
// confirmation and purchase, and the flip between its faces.
#include "heroes/ui/exchange/UIHeroExchangeItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/ports/DialogsPort.h"
#include "config/tables/JCHero.gen.h"
#include "engine/core/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroMgr.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Runs one exchange card: SetConfig stores the shop row, resolves its hero and fills the texts,
// colours and picture through InitUI. Clicking the hero checks the player's currency, asks for
// confirmation and then sends the purchase request. The two text buttons both start Flip, a
// routine spread over frames that turns one face edge-on, swaps the faces and turns the other one
// back. _front tells which face is up and _isFliping blocks a second flip; OnDisable uses both to
// leave a card in a settled state when a flip is cut short.
constexpr int32_t kHeroPictureType = 8;  // the item type whose pictures are hero paintings
constexpr int32_t kButton1 = 1;          // the confirmation's button

// The strings are the field names a layout refers to, and the dialog's card template builds the
// same names from its widget paths. The light images and the background light are registered here
// but are not part of that template, so the code has to cope with them being null.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroExchangeItem;
    table.Register<T>(
        "UIHeroExchangeItem",
        {MemberObjectRef<&T::_goHeroTouch>("_goHeroTouch"), MemberObjectRef<&T::_goTextTouch>("_goTextTouch"),
         MemberComponentRef<eng::Button, &T::_btnHero>("_btnHero", "Button"),
         MemberComponentRef<eng::Button, &T::_btnShowText>("_btnShowText", "Button"),
         MemberComponentRef<eng::Button, &T::_btnHideText>("_btnHideText", "Button"),
         MemberComponentRef<eng::Text, &T::_txtHeroName>("_txtHeroName", "Text"),
         MemberComponentRef<eng::Text, &T::_txtHeroType>("_txtHeroType", "Text"),
         MemberComponentRef<eng::Text, &T::_txtSkillName>("_txtSkillName", "Text"),
         MemberComponentRef<eng::Text, &T::_txtSkillDesc>("_txtSkillDesc", "Text"),
         MemberComponentRef<eng::Text, &T::_txtPrice>("_txtPrice", "Text"),
         MemberComponentRef<eng::Image, &T::_imgLight1>("_imgLight1", "Image"),
         MemberComponentRef<eng::Image, &T::_imgLight2>("_imgLight2", "Image"),
         MemberComponentRef<eng::Image, &T::_imgLight3>("_imgLight3", "Image"),
         MemberComponentRef<eng::Image, &T::_imgLight4>("_imgLight4", "Image"),
         MemberObjectRef<&T::_goBgLight>("_goBgLight")});
}

void Bind(eng::Button* button, UIHeroExchangeItem* card, void (UIHeroExchangeItem::*method)()) {
    if (button) {
        // Cleared first, so binding the same button again does not make one click fire twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(card, method));
    }
}

/// The normalised interpolation from `a` to `b` at `t`, along the shorter way.
eng::Quaternion Nlerp(eng::Quaternion a, eng::Quaternion b, float t) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative describe the same orientation. A negative dot product means
    // the blend would go the long way round, so b's sign is turned.
    const float s = dot < 0 ? -1.0f : 1.0f;
    const eng::Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                            a.w + (s * b.w - a.w) * t};
    // A straight blend is shorter than a unit quaternion: halfway between two perpendicular ones
    // the length is about 0.71. Normalising makes it a pure rotation again.
    return q.Normalized();
}

/// One frame of a flip half: `t` seconds in, the node's orientation eased by a quarter sine from `from` to `to`.
void TurnTo(eng::SceneObject* node, eng::Quaternion from, eng::Quaternion to, float t) {
    if (!node) {
        return;
    }
    // The last frame usually runs past the half's length; the clamp makes it land exactly on `to`.
    const float p = std::clamp(t / UIHeroExchangeItem::kFlipHalfSeconds, 0.0f, 1.0f);
    // Starts fast and slows towards the end: at half the time the turn is already about 0.71 of
    // the way.
    const float eased = std::sin(p * std::numbers::pi_v<float> / 2);
    node->transform().SetLocalRotation(Nlerp(from, to, eased));
}

}  // namespace

void UIHeroExchangeItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroExchangeItem::Awake() {
    // Both buttons share one handler, since Flip picks the direction from _front.
    Bind(_btnShowText.get(), this, &UIHeroExchangeItem::PlayFlip);
    Bind(_btnHideText.get(), this, &UIHeroExchangeItem::PlayFlip);
    Bind(_btnHero.get(), this, &UIHeroExchangeItem::OnClickExchange);
}

void UIHeroExchangeItem::OnDisable() {
    // The engine stops the flip with the object; without this the card would stay "flipping" for good.
    StopAllRoutines();
    if (!_isFliping) {
        return;
    }
    _isFliping = false;
    // Either face may be the one caught in mid-turn, so both go back to the orientation saved when
    // the flip began.
    for (eng::SceneObject* face : {_goHeroTouch.get(), _goTextTouch.get()}) {
        if (face) {
            face->transform().SetLocalRotation(_restRotation);
        }
    }
    // Flip changes _front right at the swap, so a flip stopped before it returns to the old face
    // and one stopped after it settles on the new one.
    if (_front) {
        OnHideText();
    } else {
        OnShowText();
    }
}

int32_t UIHeroExchangeItem::HeroTypeOf(const JCShopData& data) {
    // Reward ids 11101-11103 stand for the heroes 6901-6903.
    constexpr int32_t kFirstMappedReward = 11101;
    constexpr int32_t kLastMappedReward = 11103;
    constexpr int32_t kMappedRewardOffset = 4200;
    // A row without rewards gives 0.
    const int32_t type = data.rewards.empty() ? 0 : data.rewards.front().id;
    // 11102 - 4200 = 6902; an id outside the mapped range is returned unchanged.
    return type >= kFirstMappedReward && type <= kLastMappedReward ? type - kMappedRewardOffset : type;
}

void UIHeroExchangeItem::SetConfig(const JCShopData& data) {
    _config = data;
    _heroConfig = HeroMgr::Instance()->GetHeroConfig(HeroTypeOf(data));
    InitUI();
}

void UIHeroExchangeItem::InitUI() {
    // The price needs only the shop row, so it is filled before the hero check and shows even when
    // the hero has no config.
    if (_config) {
        SetText(_txtPrice.get(), std::to_string(_config->cost.number));
    }
    const JCHeroData* hero = _heroConfig.get();
    if (!hero) {
        return;
    }
    const eng::Color colour = Util::GetColorByQuality(hero->quality);
    const std::string id = std::to_string(hero->id);
    SetText(_txtHeroName.get(), Localization::GetText("unit" + id + "_name"));
    SetText(_txtSkillDesc.get(), Localization::GetText("unit" + id + "_description"));
    SetText(_txtSkillName.get(), Localization::GetText("skillname_" + std::to_string(hero->skill)));
    SetText(_txtHeroType.get(), Localization::GetText("group_label") + ":" +
                                    Localization::GetText("group_name_" + std::to_string(hero->group)));
    if (eng::Text* name = _txtHeroName.get()) {
        name->SetColor(colour);
    }
    for (eng::Image* light : {_imgLight1.get(), _imgLight2.get(), _imgLight3.get(), _imgLight4.get()}) {
        if (light) {
            light->SetColor(colour);
        }
    }
    eng::Button* button = _btnHero.get();
    eng::Image* picture = button ? button->GetComponent<eng::Image>() : nullptr;
    if (picture) {
        // The callback holds a reference that it tests first, so a picture that arrives after the
        // card was destroyed is ignored. The fit waits for this callback because it measures the
        // width with the picture in place.
        ImageRefHelperExt::SetSpriteDynamic(picture, Util::GetPaintNameFromType(kHeroPictureType, hero->id),
                                            Util::GetPathRootFromType(kHeroPictureType, hero->id), true, 1,
                                            [card = eng::Ref<UIHeroExchangeItem>(this)] {
                                                if (UIHeroExchangeItem* c = card.get()) {
                                                    c->UpdateImageSize();
                                                }
                                            });
    }
}

void UIHeroExchangeItem::UpdateImageSize() {
    eng::Button* button = _btnHero.get();
    auto* rect = button ? button->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    const float width = rect->rect().width;
    // Only pictures wider than the limit are rescaled: one twice as wide gets half of
    // kPictureScale, on both axes so its proportions hold. Narrower ones keep the scale they have.
    if (width > kMaxPictureWidth) {
        const float scale = kMaxPictureWidth / width * kPictureScale;
        rect->SetLocalScale({scale, scale, 1.0f});
    }
}

void UIHeroExchangeItem::OnClickExchange() {
    if (!_config) {
        return;
    }
    const JCItemData& cost = _config->cost;
    // Checked before the question is asked, so a player who is short of the currency gets a tip
    // and no confirmation.
    if (PropMgr::Instance()->GetPropsCountById(cost.id) < cost.number) {
        UIPopupTips::Show(Localization::GetText("hero_buy_error2"));
        return;
    }
    const std::string name =
        _heroConfig ? Localization::GetText("unit" + std::to_string(_heroConfig->id) + "_name") : std::string();
    // The goods id is copied into the callback, so the answer does not depend on the card still
    // existing. Any answer other than kButton1 sends nothing.
    DialogsPort::Current()->Open1(Localization::GetText(""), Localization::GetText("hero_buy", cost.number, name),
                                  Localization::GetText("btn_ok"), [goodsId = _config->id](int32_t button) {
                                      if (button == kButton1) {
                                          StoreMgr::Instance()->ReqShopPurchase(goodsId, EStoreBuyType::Unknown, 1);
                                      }
                                  });
}

void UIHeroExchangeItem::PlayFlip() {
    // A second flip would save a half-turned orientation as the resting one, so clicks during a
    // flip are dropped.
    if (_isFliping) {
        return;
    }
    StartRoutine(Flip());
}

void UIHeroExchangeItem::OnShowText() {
    SetShown(_goHeroTouch.get(), false);
    SetShown(_goTextTouch.get(), true);
}

void UIHeroExchangeItem::OnHideText() {
    SetShown(_goHeroTouch.get(), true);
    SetShown(_goTextTouch.get(), false);
}

// Returns the face that is up according to _front, so the result changes once Flip has updated
// that flag.
eng::SceneObject* UIHeroExchangeItem::GetClipRect() const { return _front ? _goHeroTouch.get() : _goTextTouch.get(); }

eng::Routine UIHeroExchangeItem::Flip() {
    _isFliping = true;
    // Held as a reference across the frame waits, since the face may be destroyed meanwhile;
    // TurnTo skips a null node and the timing runs on.
    eng::Ref<eng::SceneObject> node = GetClipRect();
    // Kept in a member as well, because OnDisable needs it after the routine and its locals are
    // gone.
    _restRotation = node ? node->transform().LocalRotation() : eng::Quaternion{};
    const eng::Quaternion start = _restRotation;
    // Multiplying on the right turns the face about its own Y axis, whatever its resting
    // orientation is.
    const eng::Quaternion end = start * eng::Quaternion::Euler({0, 90, 0});
    float t = 0;
    while (t < kFlipHalfSeconds) {
        // Time is added before the turn, so the loop's last pass has reached the full half and
        // sets the exact end orientation.
        t += static_cast<float>(eng::Time::deltaTime());
        TurnTo(node.get(), start, end, t);
        co_await eng::NextFrame{};
    }
    // Edge-on: the faces swap where neither can be seen.
    if (_front) {
        OnShowText();
        _front = false;
    } else {
        OnHideText();
        _front = true;
    }
    // Fetched again after _front has changed, so this is now the other face.
    node = GetClipRect();
    t = 0;
    while (t < kFlipHalfSeconds) {
        t += static_cast<float>(eng::Time::deltaTime());
        // Runs from edge-on back to rest, so the new face takes over where the old one stopped.
        // The hidden face stays edge-on until a later flip brings it round through this same half.
        TurnTo(node.get(), end, start, t);
        co_await eng::NextFrame{};
    }
    // Cleared last: until here OnDisable still treats the card as mid-flip and restores it.
    _isFliping = false;
}

}  // namespace wendle

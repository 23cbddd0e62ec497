// The shared part of the hero fragment cards.
#include "heroes/ui/fragments/HeroFragmentCard.h"

#include <any>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs the fragment card from payload to purchase reply. Enabling the card takes the fragment
// stack from the payload, and `ShowContent()` builds the hero through the subclass, records the
// owned and needed counts, draws the shared widgets and hands the rest to `FillCard()`. A compose
// tap tests those recorded counts and sends the purchase. The success event then either redraws
// the card for another composition or announces the change and closes it.
constexpr const char* kCompose = "btnComposed";  ///< the compose button

}  // namespace

// The rows both cards share, each named once.
BindTable<HeroFragmentCard> HeroFragmentCard::HeadBindings() {
    using C = HeroFragmentCard;
    // `txtHeroName` has to stay last: the compact card takes `back().name` of this table as the
    // anchor of its layout hints.
    return {
        Bind::Part("goIcon", &C::_goIcon),
        Bind::Image("imgIcon", &C::_imgIcon),
        Bind::Text("txtHeroName", &C::_txtHeroName),
    };
}

BoundWidget<HeroFragmentCard> HeroFragmentCard::ComposeButton() {
    using C = HeroFragmentCard;
    return Bind::Button(kCompose, &C::_btnComposed, &C::OnClickComposed);
}

eng::WidgetRow HeroFragmentCard::ComposeHint() { return GreyHint(kCompose); }

BindTable<HeroFragmentCard> HeroFragmentCard::CloseBindings() {
    using C = HeroFragmentCard;
    // The mask row carries a null member pointer because no field keeps the mask; only its tap is
    // wired.
    return {
        Bind::OnClick("btnClose", &C::Dispose),
        Bind::Widget(eng::WidgetRow{"imgMask", eng::WidgetKind::Btn, {}}, static_cast<eng::SceneObject * C::*>(nullptr),
                     &C::Dispose),
        Bind::OnClick("btnReturn", &C::Back),
    };
}

void HeroFragmentCard::Awake() {
    CGameUI::Awake();
    if (_goIcon) {
        _goIcon->SetDescEnable(false);
    }
}

void HeroFragmentCard::OnUIEnable() {
    // Dropping the handlers first keeps a second enable from leaving two registrations, which
    // would handle one reply twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess& e) {
            OnShopPurchaseSuccess(e.buyShopID);
        });
    const UIContex* ctx = uicontext.get();
    // The pointer form of `any_cast` gives null instead of throwing when the payload is empty or
    // holds another type.
    const auto* prop = ctx ? std::any_cast<std::shared_ptr<PropData>>(&ctx->customContex) : nullptr;
    if (!prop || !*prop) {
        return;
    }
    _propData = *prop;
    ShowContent();
}

void HeroFragmentCard::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void HeroFragmentCard::ShowContent() {
    if (!_propData) {
        return;
    }
    // `FillCard()` dereferences `_heroData` unchecked, so a hero that cannot be built must end the
    // drawing here.
    _heroData = BuildHero(_propData->HeroID());
    if (!_heroData) {
        return;
    }
    owned_ = _propData->Count();
    needed_ = _propData->SyntheticNum();
    _diffCount = owned_ - needed_;
    if (_goIcon) {
        _goIcon->Show(_propData->GetItemData());
        _goIcon->SetCount(owned_);
    }
    if (_imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), _heroData->Icon(), _heroData->BigIconPath());
        _imgIcon->SetEnabled(true);
    }
    if (eng::Text* name = _txtHeroName.get()) {
        name->SetText(_heroData->Name());
        name->SetColor(Util::GetColorByQuality(_heroData->Quality()));
    }
    FillCard(owned_, needed_);
    if (_btnComposed) {
        // An exact match is enough. The bound widget is the `GrayGraphics`, so the button that
        // takes the taps is looked up on the same object.
        const bool enough = owned_ >= needed_;
        _btnComposed->SetGray(!enough);
        if (auto* button = _btnComposed->GameObject().GetComponent<eng::Button>()) {
            button->SetInteractable(enough);
        }
    }
}

void HeroFragmentCard::OnClickComposed() {
    // Both counts start at 0 and would pass the comparison, so it is the hero test that stops a
    // tap before the first drawing.
    if (!_heroData || owned_ < needed_) {
        return;
    }
    StoreMgr::Instance()->ReqShopPurchase(_heroData->ComposedID(), EStoreBuyType::Unknown, kComposeCount);
}

void HeroFragmentCard::OnShopPurchaseSuccess(int32_t buyShopID) {
    // Only this hero's composition ends or redraws the card: a purchase made elsewhere while it is open (another
    // shop's row, another hero's composition) leaves it as it is.
    if (!_heroData || !_propData || buyShopID == 0 || buyShopID != _heroData->ComposedID()) {
        return;
    }
    UIPopupMessage::Show(_heroData->Name() + "X" + std::to_string(kComposeCount), EMessageTipsStyle::NORMAL);
    // `owned_` still holds the count from the last drawing, so the stack is counted again. With 25
    // owned and 10 needed the difference was 15; 15 left allows another composition and the card
    // redraws. The next one leaves 5, and the card closes.
    const int32_t ownedNow = PropMgr::Instance()->GetPropsCountById(_propData->PropID());
    if (_diffCount > 0 && ownedNow >= needed_) {
        // `ShowContent()` reads the count from `_propData`, so the newer record goes in first;
        // without one the old record stays.
        if (auto fresh = PropMgr::Instance()->GetPropDataWithDefault(_propData->PropID())) {
            _propData = fresh;
        }
        ShowContent();
        return;
    }
    CEvent::UpdateHeroPreview done;
    done.success = true;
    FireEvent(done);
    Dispose();
}

}  // namespace wendle

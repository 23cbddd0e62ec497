// One hero cell of the hero-arena screens.
#include "battle/ui/deploy/HeroUnitItem.h"

#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/ui/deploy/UIHeroBattleGround.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonBreakLv.h"

namespace wendle {
namespace {

// Drives one hero cell through its states: free, pre-selected, placed. A press on the icon arms a
// free cell and announces its hero by event; other enabled cells hear that and give up their own
// pre-selection. The placed state comes from outside through SetGray, and Init fills the looks
// from the hero data. Awake has to fetch the button and the grey-out from the icon before presses
// or greying have an effect.
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kGreen{0, 1, 0, 1};

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = HeroUnitItem;
    eng::UiField badge = MemberComponentRef<UICommonBreakLv, &T::_imgBreak>("_imgBreak", "UICommonBreakLv");
    // A layout without the badge still binds, which is why Init tests the reference before using
    // it.
    badge.optional = true;
    table.Register<T>("HeroUnitItem", {MemberComponentRef<eng::Image, &T::imgSelect>("imgSelect", "Image"),
                                       MemberComponentRef<eng::Image, &T::imgUnitIcon>("imgUnitIcon", "Image"),
                                       MemberComponentRef<eng::Text, &T::txtUnitStar>("txtUnitStar", "Text"),
                                       MemberComponentRef<eng::Text, &T::txtUnitLv>("txtUnitLv", "Text"),
                                       MemberObjectRef<&T::Light>("Light"), std::move(badge)});
}

// Nothing reads this value; its initializer hands RegisterFields to the type table during static
// initialization.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The hero-arena set-up guide is running at step `index`.
bool GuideStep(int32_t index) {
    const GuideMgr* guide = GuideMgr::Instance();
    return guide->IsGuideHeroJJSet() && guide->GuideHeroJJSetIndex() == index;
}

}  // namespace

void HeroUnitItem::Awake() {
    if (imgUnitIcon) {
        _btn = imgUnitIcon->GetComponent<eng::Button>();
        _gray = imgUnitIcon->GetComponent<GrayGraphics>();
    }
    if (_btn) {
        _btn->onClick.AddListener(eng::Delegate<void()>(this, &HeroUnitItem::OnSelectHero));
    }
}

void HeroUnitItem::OnEnable() {
    // A pre-selection does not survive the cell being disabled and enabled again.
    _buttonType = EHeroButtonType::UnSelect;
    CEventManager::RegEventHandler<CEvent::PreSelectHero>(
        this, [this](const EventSender&, const CEvent::PreSelectHero& e) {
            // The pressed cell gets its own event too and stays armed because the hero matches.
            // The state test keeps a placed cell placed: without it, pre-selecting another hero
            // would turn every placed cell free.
            if (e.heroData != _heroData && _buttonType == EHeroButtonType::PreSelect) {
                ToUnSelect();
            }
        });
    CEventManager::RegEventHandler<CEvent::CancelPreSelectHero>(
        this, [this](const EventSender&, const CEvent::CancelPreSelectHero& e) {
            if (e.heroData == _heroData && _buttonType == EHeroButtonType::PreSelect) {
                ToUnSelect();
            }
        });
}

// Removes both handlers by owner; their lambdas capture this cell, so they must not stay
// registered after it is gone.
void HeroUnitItem::OnDisable() { CEventManager::UnregEventHandler(this); }

void HeroUnitItem::Init(std::shared_ptr<HeroData> hero) {
    _heroData = std::move(hero);
    // A null hero is stored, but the texts, icon and frame keep what they showed before.
    if (!_heroData) {
        return;
    }
    if (txtUnitStar) {
        txtUnitStar->SetText(std::to_string(_heroData->TextStar()));
    }
    if (txtUnitLv) {
        txtUnitLv->SetText(_heroData->GetLevelText(true));
    }
    ImageRefHelperExt::SetSpriteDynamic(imgUnitIcon.get(), _heroData->SmallIcon(), _heroData->SmallIconPath());
    if (Light) {
        Light->SetActive(_heroData->IsCanUpRank());
    }
    if (imgSelect) {
        imgSelect->SetColor(kWhite);
    }
    if (_imgBreak) {
        _imgBreak->SetLevel(_heroData->Level(), _heroData->Star());
    }
}

void HeroUnitItem::SetFrameColor() {
    if (imgSelect) {
        imgSelect->SetColor(_buttonType == EHeroButtonType::PreSelect ? kGreen : kWhite);
    }
}

void HeroUnitItem::SetGray(bool selected) {
    _buttonType = selected ? EHeroButtonType::Selected : EHeroButtonType::UnSelect;
    // Clears the green that a pre-selection may have left, as a placed cell is marked by its
    // grey-out instead.
    if (selected && imgSelect) {
        imgSelect->SetColor(kWhite);
    }
    if (_gray) {
        _gray->SetGray(selected);
    }
}

void HeroUnitItem::ToUnSelect() {
    _buttonType = EHeroButtonType::UnSelect;
    SetFrameColor();
}

void HeroUnitItem::OnSelectHero() {
    switch (_buttonType) {
        case EHeroButtonType::UnSelect:
            // With a limit of 5, a press at 4 deployed heroes arms the cell; at 5 it stays free
            // and the player gets the error tip.
            if (UIHeroBattleGround::DeployCount() < UIHeroBattleGround::MaxDeployCount()) {
                // The state changes before the event goes out, so a handler that reads ButtonType
                // already sees PreSelect.
                _buttonType = EHeroButtonType::PreSelect;
                SetFrameColor();
                CEventManager::FireEvent(EventSender(this), CEvent::PreSelectHero(_heroData));
            } else {
                DialogsPort::Current()->ShowMessage(Localization::GetText("arena_txt_4"),
                                                    static_cast<int32_t>(EMessageTipsStyle::ERROR));
            }
            if (GuideStep(3)) {
                CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext("step094"));
            }
            if (GuideStep(13)) {
                CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext("step104"));
            }
            return;
        case EHeroButtonType::PreSelect:
            // A second press normally undoes the pre-selection without firing an event. During
            // guide steps 3 and 4 it is ignored, so the hero the guide works with stays armed.
            if (!GuideStep(3) && !GuideStep(4)) {
                ToUnSelect();
            }
            return;
        case EHeroButtonType::Selected:
            // Pressing a hero that is already placed changes no state; in these two guide steps it
            // breaks the guide off.
            if (GuideStep(3) || GuideStep(4)) {
                CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt{});
            }
            return;
    }
}

}  // namespace wendle

// The dialog of a training slot that holds a hero.
#include "heroes/ui/drill/UIHeroDrillDetail.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/drill/HeroDrillCard.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Shows the hero training in the clicked slot and offers its rank-up and the end of its training.
// Each show fetches the slot's record first and fills the widgets only if there is one. The shared
// hero card draws the picture, type and stars, while this dialog keeps the star copies, the hero
// and its bag item. The click handlers work from that kept hero, so they follow the last fill.
constexpr const char* kStars = "goStars";  ///< the star row

/// The star row's hidden star template.
std::string StarPath() { return std::string(kStars) + "/imgStar"; }

// The context carries the shared pointer itself, so the opened dialog has to read the payload as
// that exact type.
void OpenWithHero(const char* dialog, const std::shared_ptr<UIHeroBagItemData>& hero) {
    DialogContext ctx;
    ctx.customContex = hero;
    DialogsPort::Current()->OpenUI(dialog, &ctx, false);
}

}  // namespace

// The slot details' widgets, each named once: the hero's picture, type and level, the star row with its hidden
// template, the name, the rank-up button with its dot, and the two buttons.
const BindTable<UIHeroDrillDetail>& UIHeroDrillDetail::Bindings() {
    // Built once, on the first call. The star path comes from StarPath here and in the layout
    // hints, so both name the same widget.
    static const BindTable<UIHeroDrillDetail> table = [] {
        using U = UIHeroDrillDetail;
        return BindTable<U>{
            Bind::Image("imgHeroIcon", &U::_imgHeroIcon),
            Bind::Image("imgHeroType", &U::_imgHeroType),
            Bind::Text("txtHeroLv", &U::_txtHeroLv),
            Bind::Object(kStars, &U::_goStars),
            Bind::Image(StarPath(), &U::_imgStar),
            Bind::Text("txtName", &U::_txtName),
            Bind::Button("btnUp", &U::_btnUp, &U::OnClickUp),
            Bind::Image("imgUpRed", &U::_goUpRed),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnStop", &U::OnClickStop),
        };
    }();
    return table;
}

// How the widgets are laid out: the star template is saved hidden.
const LayoutHintTable& UIHeroDrillDetail::LayoutHints() {
    // The template stays hidden because ShowHero turns on each copy it makes.
    static const LayoutHintTable hints = {HiddenHint(StarPath())};
    return hints;
}

void UIHeroDrillDetail::RegisterClass() {
    RegisterBoundWithHints<UIHeroDrillDetail, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroDrillDetail::Awake() {
    CGameUI::Awake();
    if (_btnUp) {
        eng::SceneObject& button = _btnUp->GameObject();
        GrayGraphics* gray = button.GetComponent<GrayGraphics>();
        // Reuses the button's grey component if the layout has one, so a second is not added.
        _upGray = gray ? gray : button.AddComponent<GrayGraphics>();
    }
}

void UIHeroDrillDetail::OnUIEnable() {
    // InitUI dereferences _config without a check, so it may run only after InitConfig succeeded;
    // on failure SlotRecord has already logged the error and closed the dialog.
    if (InitConfig()) {
        InitUI();
    }
}

void UIHeroDrillDetail::OnUIDisable() { CEventManager::UnregEventHandler(this); }

bool UIHeroDrillDetail::InitConfig() {
    _config = HeroDrillCard::SlotRecord(*this, "_config is null");
    return _config != nullptr;
}

void UIHeroDrillDetail::ClearStars() { HeroDrillCard::ClearStars(_starsList); }

void UIHeroDrillDetail::InitUI() {
    _bagItemData = std::make_shared<UIHeroBagItemData>(_config->hero_id, true);
    // ShowHero appends to _starsList, so the copies of the previous show must go first or the
    // stars would add up.
    ClearStars();
    _heroData = _bagItemData->GetHeroData();
    // Called before the null check because the picture needs only the bag item. The returned line
    // is the level text up to level 200; from 201 on it is the break name, if a break row is
    // found.
    const std::string level = HeroDrillCard::ShowHero(*_bagItemData, _heroData.get(), _imgHeroIcon.get(),
                                                      _imgHeroType.get(), _imgStar.get(), _goStars.get(), _starsList);
    if (!_heroData) {
        return;
    }
    HeroData& hero = *_heroData;
    SetText(_txtHeroLv.get(), Localization::GetText("hero_training_11", level));
    SetText(_txtName.get(), hero.Name());

    const bool canUp = hero.IsCanUpRank();
    const bool lastStar = hero.CheckLastStar();
    bool dot = false;
    bool gray = false;
    const char* picture = kRankUpPicture;
    if (hero.ShouldBreak()) {
        picture = kBreakPicture;
        // Missing break resources turn off the dot but do not grey the button: with canUp and
        // lastStar true and too few resources, dot and gray are both false.
        dot = canUp && hero.CheckBreakResEnough() && lastStar;
        gray = !(canUp && lastStar);
    } else {
        dot = canUp && lastStar;
        // Here lastStar affects only the dot. With canUp true and lastStar false the button stays
        // coloured without a dot, whereas the break branch would grey it.
        gray = !canUp;
    }
    if (eng::Image* image = _btnUp ? _btnUp->GameObject().GetComponent<eng::Image>() : nullptr) {
        ImageRefHelperExt::SetSpriteDynamic(image, picture, kButtonRoot, true);
    }
    SetShown(_goUpRed.get(), dot);
    if (_upGray) {
        _upGray->SetGray(gray);
    }
}

void UIHeroDrillDetail::OnClickUp() {
    if (!_heroData || !_bagItemData) {
        return;
    }
    HeroData& hero = *_heroData;
    // Both conditions are needed for the break route, which ends in its own return and so never
    // falls through to the ordinary rank-up.
    if (hero.IsMaxStar() && hero.ShouldBreak()) {
        // Tested first, so a hero with nothing left to gain gets this message and not the one
        // about unmet conditions.
        if (hero.IsMaxStarBreak() && hero.IsMaxLevel()) {
            UIPopupTips::ShowLocalized("hero_training_27", 0);
        } else if (!hero.CheckLastStar() || !hero.IsCanUpRank()) {
            UIPopupTips::ShowLocalized("hero_training_42", 0);
        } else {
            // Resources are not checked on this route, so the break dialog also opens when they
            // are short and the dot is off.
            OpenWithHero("UIHeroRankUpBreak", _bagItemData);
        }
        return;
    }
    // When the bag item reports that no rank-up is possible, the click ends without a message.
    if (_bagItemData->IsCanRankUp()) {
        OpenWithHero("UIHeroRankUp", _bagItemData);
    }
}

// No context is passed: the card helper shared with the training stop finds the record through the
// clicked slot.
void UIHeroDrillDetail::OnClickStop() { DialogsPort::Current()->OpenUI("UIHeroDrillStop", nullptr, false); }

void UIHeroDrillDetail::OnClickClose() { Close(); }

}  // namespace wendle

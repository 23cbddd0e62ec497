// The hero choice card: its fill from the hero's config and the offer's current pick, and its two clicks.
#include "heroes/ui/recruit/UIHeroChoiceItem.h"

#include <string>

#include "activities/LotteryMgr.h"
#include "config/ConfigConst.h"
#include "config/tables/JCHero.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Fills one hero card and routes its two clicks. Awake wires the buttons; Show stores the hero's
// id and config and compares the id with the pick held by StoreMgr or LotteryMgr, and SetInfo and
// SetQuality then write the widgets from that config. The portrait opens a preview of the stored
// hero, while the choose button hands the stored id to one function object that the cards share
// through ClickAction, so Show has to run before a click carries a real hero.
constexpr int32_t kPortraitType = 1;  // the item type whose pictures are hero portraits
constexpr int32_t kPackMode = 1;      // the hero-pack choice; anything else is the recruitment choice
constexpr const char* kCommonAtlas = "Assets/ArtResources/Textures/Atlas/Common/";

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroChoiceItem;
    table.Register<T>("UIHeroChoiceItem", {MemberComponentRef<eng::Image, &T::_imgQuality>("_imgQuality", "Image"),
                                           MemberComponentRef<eng::Image, &T::_imgHeroIcon>("_imgHeroIcon", "Image"),
                                           MemberComponentRef<eng::Text, &T::_txtHeroName>("_txtHeroName", "Text"),
                                           MemberComponentRef<eng::Text, &T::_txtHeroDesc>("_txtHeroDesc", "Text"),
                                           MemberObjectRef<&T::_goChoiceTip>("_goChoiceTip"),
                                           MemberComponentRef<eng::Button, &T::_btnChoice>("_btnChoice", "Button")});
}

}  // namespace

// Returned by reference so that the owner can both assign and clear it; while it is empty the
// choose button does nothing.
std::function<void(int32_t)>& UIHeroChoiceItem::ClickAction() { return eng::Global<std::function<void(int32_t)>>(); }

void UIHeroChoiceItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroChoiceItem::Awake() {
    if (eng::Image* icon = _imgHeroIcon.get()) {
        // The layout binds the portrait as an image only, so its button is looked up here and
        // added when there is none. Clearing the listeners first leaves OnClickHero as the single
        // handler.
        eng::Button* portrait = icon->GetComponent<eng::Button>();
        if (!portrait) {
            portrait = icon->GameObject().AddComponent<eng::Button>();
        }
        portrait->onClick.RemoveAllListeners();
        portrait->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroChoiceItem::OnClickHero));
    }
    if (eng::Button* choose = _btnChoice.get()) {
        choose->onClick.RemoveAllListeners();
        choose->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroChoiceItem::OnClickChoice));
    }
}

void UIHeroChoiceItem::Show(int32_t heroId, int32_t mode) {
    _showHeroID = heroId;
    _heroCfg = HeroMgr::Instance()->GetHeroConfig(heroId);
    const int32_t current =
        mode == kPackMode ? StoreMgr::Instance()->GetChoiceHeroID() : LotteryMgr::Instance()->GetChoiceHeroID();
    // This is a snapshot: a pick changed later shows on the card only after another Show.
    _isSelect = current == heroId;
    ImageRefHelperExt::SetSpriteDynamic(_imgHeroIcon.get(), Util::GetPaintNameFromType(kPortraitType, heroId),
                                        Util::GetPathRootFromType(kPortraitType, heroId));
    SetInfo();
    // The mark and the choose button exclude each other, so the current pick offers no button to
    // choose it again.
    SetShown(_goChoiceTip.get(), _isSelect);
    SetShown(_btnChoice.get(), !_isSelect);
}

void UIHeroChoiceItem::SetInfo() {
    if (!_heroCfg) {
        return;
    }
    // A quality without an entry in the colour table gives a null pointer, and the name is then
    // written in white.
    const std::string* colour = ConfigConst::QualityColor().Find(static_cast<QualityType>(_heroCfg->quality));
    SetText(_txtHeroName.get(),
            text::Format("<color=#{0}>{1}</color>", colour ? *colour : std::string("FFFFFF"), _heroCfg->Name()));
    // The hero's id completes the text key: id 12 reads "hero12_des".
    SetText(_txtHeroDesc.get(), Localization::GetText("hero{0}_des", _heroCfg->id));
    SetQuality(_heroCfg->quality);
}

void UIHeroChoiceItem::SetQuality(int32_t quality) {
    SetShown(_imgQuality.get(), true);
    ImageRefHelperExt::SetSpriteDynamic(_imgQuality.get(), "yxjt_" + std::to_string(quality), kCommonAtlas);
}

void UIHeroChoiceItem::OnClickHero() {
    // The local shared_ptr keeps the views alive during the call; with no current views the click
    // is ignored.
    if (const std::shared_ptr<ItemDetailViews> views = ItemDetailViews::Current()) {
        views->ShowHeroPreview(_showHeroID, true);
    }
}

void UIHeroChoiceItem::OnClickChoice() {
    // A copy: the choice closes the dialog, whose hiding clears the action while it runs.
    if (const std::function<void(int32_t)> action = ClickAction()) {
        action(_showHeroID);
    }
}

}  // namespace wendle

// The hero details' medal panel.
#include "heroes/ui/panels/UIHeroDetailMedalCom.h"

#include <algorithm>
#include <any>

#include "app/ports/DialogsPort.h"
#include "config/tables/TalentData.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonStar.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroDetailMedalCom;
    table.Register<T>(
        "UIHeroDetailMedalCom",
        {MemberComponentRef<eng::Button, &T::_btnUp>("_btnUp", "Button"),
         MemberComponentRef<eng::Button, &T::_btnUnlock>("_btnUnlock", "Button"),
         MemberObjectRef<&T::_goUnlock>("_goUnlock"), MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTalentDesc>("_txtTalentDesc", "Text"),
         MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
         MemberComponentRef<UICommonStar, &T::_commonStar>("_commonStar", "UICommonStar")});
}

}  // namespace

void UIHeroDetailMedalCom::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroDetailMedalCom::Awake() {
    // Both buttons share one handler, which picks the dialog from the medal's state at the time of
    // the click. Clearing the listeners first leaves a single handler per button, so one click
    // opens one dialog.
    for (eng::Button* button : {_btnUp.get(), _btnUnlock.get()}) {
        if (button) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroDetailMedalCom::OnClickUp));
        }
    }
}

// The hero must be stored before the medal overload runs, because that overload decides from
// _heroData which buttons appear. A null hero passes on a null medal: both members are cleared and
// the widgets keep their last look, but OnClickUp then does nothing.
void UIHeroDetailMedalCom::Show(const std::shared_ptr<HeroData>& hero) {
    _heroData = hero;
    Show(hero ? MedalMgr::Instance()->GetMedalData(hero->GetMedal()) : std::shared_ptr<MedalData>());
}

// Leaves _heroData alone, so a hero from an earlier call still decides whether the buttons show.
void UIHeroDetailMedalCom::Show(const std::shared_ptr<MedalData>& medal) {
    _medalData = medal;
    if (!medal) {
        return;
    }
    using widget_show::SetShown;
    using widget_show::SetText;
    const bool active = medal->IsActive();
    SetShown(_goUnlock.get(), !active);
    // Depends on the hero alone; whether the medal is active is expressed by the _goUnlock group
    // above.
    SetShown(_btnUnlock.get(), _heroData != nullptr);
    // Hidden only once both tracks are finished: a medal at its top star but below its top level
    // still offers the upgrade.
    SetShown(_btnUp.get(), _heroData && active && !(medal->IsMaxStar() && medal->IsMaxLevel()));
    SetShown(_commonStar.get(), active);
    if (_commonStar) {
        _commonStar->SetMaxStar(medal->MaxStar());
        _commonStar->SetStar(medal->Star());
    }
    SetText(_txtName.get(), medal->Name());
    if (_imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), medal->Icon(), medal->IconRoot());
    }
    const auto talent = medal->GetTalentSkill();
    // A medal without a talent gets a localized fallback text, so the description of the
    // previously shown medal never lingers.
    SetText(_txtTalentDesc.get(), talent ? talent->Desc() : Localization::GetText("medal_text_48"));
}

void UIHeroDetailMedalCom::OnClickUp() {
    if (!_heroData || !_medalData) {
        return;
    }
    DialogContext ctx;
    // The payload is the shared pointer to the medal itself, which is the form UIMedalUp expects
    // in its context.
    ctx.customContex = _medalData;
    DialogsPort::Current()->OpenUI(_medalData->IsActive() ? kMedalUp : kMedalActive, &ctx, false);
}

}  // namespace wendle

// The hero book's hero cell.
#include "heroes/ui/catalogue/UIHeroBookItem.h"

#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/ui/catalogue/CatalogueHeroPaint.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// RegisterClass hands this function to the type table by address. Each row pairs a member with a
// field name and a component type name, so renaming a layout field means changing its string here
// too.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroBookItem;
    table.Register<T>("UIHeroBookItem", {MemberComponentRef<eng::Button, &T::btnBg>("btnBg", "Button"),
                                         MemberComponentRef<eng::Image, &T::imgBg>("imgBg", "Image"),
                                         MemberComponentRef<eng::Image, &T::imgHeroIcon>("imgHeroIcon", "Image"),
                                         MemberComponentRef<eng::Image, &T::imgHeroType>("imgHeroType", "Image"),
                                         MemberComponentRef<eng::Text, &T::txtHeroName>("txtHeroName", "Text"),
                                         MemberObjectRef<&T::goLock>("goLock")});
}

}  // namespace

void UIHeroBookItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroBookItem::Awake() {
    if (eng::Button* button = btnBg.get()) {
        // Clearing first leaves OnClick as the one listener, so a tap opens a single dialog even
        // if the button already carried others.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroBookItem::OnClick));
    }
}

void UIHeroBookItem::SetShowData(const std::shared_ptr<HeroData>& hero) {
    // The comparison is by pointer, so a held hero whose data changed in place is not repainted. A
    // null hero is stored too: the old pictures stay up, but a tap then does nothing.
    if (hero != heroData_) {
        heroData_ = hero;
        if (!heroData_) {
            return;
        }
        CatalogueHeroPaint::Paint(*heroData_, imgBg.get(), imgHeroIcon.get(), imgHeroType.get(), txtHeroName.get());
    }
    // This stands outside the check above so that a hero gained since the last call loses its lock
    // although the object is the same.
    if (heroData_) {
        widget_show::SetShown(goLock.get(), heroData_->IsOwn() == 0);
    }
}

void UIHeroBookItem::OnClick() {
    if (!heroData_) {
        return;
    }
    DialogContext ctx;
    // The payload must stay a std::shared_ptr<HeroData>, the exact type
    // UIHeroBookDetails::OnUIEnable casts to.
    ctx.customContex = heroData_;
    DialogsPort::Current()->OpenUI(kDetails, &ctx, true);
}

}  // namespace wendle

// The pool information's hero cell.
#include "heroes/ui/catalogue/UIHeroLotHeroItem.h"

#include "app/ports/DialogsPort.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/catalogue/CatalogueHeroPaint.h"

namespace wendle {
namespace {

// The member list has no lock, unlike the hero book's cell, so ownership is not visible here and
// is worked out only on a tap.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroLotHeroItem;
    table.Register<T>("UIHeroLotHeroItem", {MemberComponentRef<eng::Button, &T::btnBg>("btnBg", "Button"),
                                            MemberComponentRef<eng::Image, &T::imgBg>("imgBg", "Image"),
                                            MemberComponentRef<eng::Image, &T::imgHeroIcon>("imgHeroIcon", "Image"),
                                            MemberComponentRef<eng::Image, &T::imgHeroType>("imgHeroType", "Image"),
                                            MemberComponentRef<eng::Text, &T::txtHeroName>("txtHeroName", "Text")});
}

}  // namespace

void UIHeroLotHeroItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroLotHeroItem::Awake() {
    if (eng::Button* button = btnBg.get()) {
        // Listeners already on the button are dropped, which keeps one tap to one call of OnClick.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroLotHeroItem::OnClick));
    }
}

void UIHeroLotHeroItem::SetShowData(const std::shared_ptr<HeroData>& hero) {
    // Identity is decided by pointer: the same object is not painted again even if its data has
    // changed. Going to null does pass this check, which clears the held hero and disables the tap
    // while the old pictures remain.
    if (hero == heroData_) {
        return;
    }
    heroData_ = hero;
    if (heroData_) {
        CatalogueHeroPaint::Paint(*heroData_, imgBg.get(), imgHeroIcon.get(), imgHeroType.get(), txtHeroName.get());
    }
}

void UIHeroLotHeroItem::OnClick() {
    if (!heroData_) {
        return;
    }
    // Ownership is refreshed before the dialog opens, because the book details read IsOwn from the
    // very object passed to them. A count of 3 gives 1 and a count of 0 gives 0. The flag is
    // written to the shared hero, so other holders of it see the change.
    heroData_->SetIsOwn(HeroMgr::Instance()->GetHeroCount(heroData_->HeroID()) > 0 ? 1 : 0);
    DialogContext ctx;
    ctx.customContex = heroData_;
    DialogsPort::Current()->OpenUI(kDetails, &ctx, true);
}

}  // namespace wendle

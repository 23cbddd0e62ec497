// The hero book details dialog: the preview at the highest normal star, its panels, ownership, the fragment and
// the jump to the strongest owned copy.
#include "heroes/ui/catalogue/UIHeroBookDetails.h"

#include <algorithm>
#include <any>
#include <optional>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/FunctionMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/UIHeroAttrCom2.h"
#include "heroes/ui/panels/UIHeroBookTalent.h"
#include "heroes/ui/panels/UIHeroPieceMedal.h"
#include "heroes/ui/panels/UIHeroPieceSkill.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/HeroRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

using widget_show::SetShown;
using widget_show::SetText;

// The catalogue details' widgets, each named once: the attributes, the hero's picture, name and type, the owned and
// not-owned marks, the fragment icon, the skill, medal and talent panels, the ways out and the jump to the own hero.
const BindTable<UIHeroBookDetails>& UIHeroBookDetails::Bindings() {
    // The lambda runs on the first call and its result stays in a function-local static, so later
    // calls return the same table and the reference stays valid for the rest of the program.
    static const BindTable<UIHeroBookDetails> table = [] {
        using U = UIHeroBookDetails;
        using K = eng::WidgetKind;
        // The mask behind the dialog shares OnCloseClick with the close button. No field holds it,
        // so its row carries a typed null member pointer where the other widgets name their field.
        return BindTable<U>{
            Bind::Part("goAttribute", &U::goAttribute),
            Bind::Image("imgIcon", &U::imgIcon),
            Bind::Text("txtHeroName", &U::txtHeroName),
            Bind::Text("txtHeroType", &U::txtHeroType),
            Bind::Object("goOwn", &U::goOwn),
            Bind::Object("goNot", &U::goNot),
            Bind::Part("goIcon", &U::goIcon),
            Bind::Part("goPanelSkill", &U::goPanelSkill),
            Bind::Part("goPanelMedal", &U::goPanelMedal),
            Bind::Part("goPanelTalent", &U::goPanelTalent),
            Bind::OnClick("btnClose", &U::OnCloseClick),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnCloseClick),
            Bind::OnClick("btnReturn", &U::OnReturnClick),
            Bind::OnClick("btnHero", &U::OnClickSkipToHero),
        };
    }();
    return table;
}

void UIHeroBookDetails::RegisterClass() {
    DialogRegistry::RegisterBound<UIHeroBookDetails, CGameUI>(kResKey, true, Bindings());
}

void UIHeroBookDetails::Awake() {
    CGameUI::Awake();
    if (goIcon) {
        goIcon->SetDescEnable(false);
    }
}

void UIHeroBookDetails::OnUIEnable() {
    const UIContex* ctx = uicontext.get();
    // Without a context or a payload the method leaves before touching heroDataOri_, so a dialog
    // shown again keeps the hero and the contents it had.
    if (!ctx || !ctx->customContex.has_value()) {
        return;
    }
    // The pointer form of any_cast yields null on a type mismatch where the value form would
    // throw. The match is exact: the opener has to store a std::shared_ptr<HeroData>, and a raw
    // pointer or a shared pointer to const would count as no hero.
    const auto* hero = std::any_cast<std::shared_ptr<HeroData>>(&ctx->customContex);
    if (!hero || !*hero) {
        return;
    }
    heroDataOri_ = *hero;
    ShowContent();
}

void UIHeroBookDetails::ShowContent() {
    if (!heroDataOri_) {
        return;
    }
    const int32_t heroId = heroDataOri_->HeroID();
    // The preview starts from a fresh HeroData with id 0 and default data for the hero type.
    // Nothing but the type id is taken from the opener's hero here, so that hero's own level and
    // star do not affect the preview.
    const auto base =
        std::make_shared<HeroData>(0, HeroMgr::Instance()->GetHeroConfig(heroId), CJsonHero::CreateDefaultData(heroId));
    const std::shared_ptr<HeroData> preview = base->GetMaxHeroData();
    // With no preview the method stops before the first widget is written, so the dialog is never
    // left half filled.
    if (!preview) {
        return;
    }
    if (goAttribute) {
        goAttribute->ShowAttr(preview);
    }
    if (imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(imgIcon, preview->Icon(), preview->BigIconPath());
        imgIcon->SetEnabled(true);
    }
    SetText(txtHeroName, preview->Name());
    SetText(txtHeroType, Localization::GetText(preview->TypeString()));
    // Ownership has to be read from the opener's hero, because the preview is built from default
    // data and knows nothing of what the player has.
    const bool own = heroDataOri_->IsOwn() != 0;
    SetShown(goOwn, own);
    SetShown(goNot, !own);
    if (!own) {
        const std::shared_ptr<PropData> piece = PropMgr::Instance()->GetHeroPieceByHeroId(heroId);
        // A hero type without a fragment hides the icon, and the fill below is skipped.
        SetShown(goIcon, piece != nullptr);
        if (piece && goIcon) {
            goIcon->Show(piece->GetItemData());
            // The count is set after Show, so the cell ends up with the HeroSyntheticNum figure
            // whatever Show put there.
            goIcon->SetCount(piece->HeroSyntheticNum());
        }
    }
    if (goPanelSkill) {
        goPanelSkill->SetShowData(preview);
    }
    // The feature check is asked only when the preview has a medal of at least 1. A medal of 0
    // hides the panel even with the feature unlocked, and a hidden panel is not filled.
    const bool medal = preview->GetMedal() >= 1 && FunctionMgr::Instance()->IsFuncUnlock(kMedalFunction, false);
    SetShown(goPanelMedal, medal);
    if (medal && goPanelMedal) {
        goPanelMedal->SetShowData(preview);
    }
    if (goPanelTalent) {
        goPanelTalent->SetShowData(preview);
    }
}

void UIHeroBookDetails::OnClickSkipToHero() {
    if (!heroDataOri_) {
        return;
    }
    std::optional<std::vector<HeroMgr::HeroPtr>> owned =
        HeroMgr::Instance()->GetHeroDatasByHeroId(heroDataOri_->HeroID());
    // A missing list and an empty one are treated alike: the player has no copy to jump to, and
    // the tap does nothing.
    if (!owned || owned->empty()) {
        return;
    }
    // Highest level comes first, and the stable sort keeps the manager's order among equals:
    // levels 40, 60, 60 become 60, 60, 40 with the earlier 60 in front. The list is a local copy,
    // so the manager's own order is not disturbed.
    std::stable_sort(owned->begin(), owned->end(),
                     [](const HeroMgr::HeroPtr& a, const HeroMgr::HeroPtr& b) { return a->Level() > b->Level(); });
    if (!owned->front()) {
        return;
    }
    DialogContext ctx;
    // The details dialog is given ID(), which singles out this one copy, while the lookup above
    // used HeroID(), which the copies of a type share.
    ctx.customContex = std::make_shared<UIHeroBagItemData>(owned->front()->ID(), true);
    DialogsPort::Current()->OpenUI(kHeroDetails, &ctx, true);
}

void UIHeroBookDetails::OnCloseClick() { Dispose(); }

void UIHeroBookDetails::OnReturnClick() { Back(); }

}  // namespace wendle

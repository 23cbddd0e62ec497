// The wide hero card: its four contents, the quality frame, the red dot and the click road.
#include "heroes/ui/cells/UIHeroBagItem2.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/HeroCellOpen.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Draws one bag record as a wide card with one of four content groups and picks what a click opens
// from the record's kind. SetShowData stores a new record and hands it to RefreshUI, which tests
// expansion, hero, fragment and material in that order and then sets the quality frame. The hero
// content, portrait and background button come from HeroCardView, whose fields are registered
// ahead of the card's own. Records are compared by pointer, so one changed in place is not redrawn
// when it is passed again.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroBagItem2;
    std::vector<eng::UiField> fields = T::CardFields();
    eng::UiField red = MemberComponentRef<RedDotCom, &T::redDotCom>("redDotCom", "RedDotCom");
    red.optional = true;
    fields.push_back(MemberObjectRef<&T::goPiece>("goPiece"));
    fields.push_back(MemberObjectRef<&T::goCanHC>("goCanHC"));
    fields.push_back(MemberComponentRef<eng::Text, &T::txtPieceName>("txtPieceName", "Text"));
    fields.push_back(MemberComponentRef<eng::Text, &T::txtPieceCnt>("txtPieceCnt", "Text"));
    fields.push_back(MemberObjectRef<&T::goPower>("goPower"));
    fields.push_back(MemberComponentRef<eng::Text, &T::txtPowerName>("txtPowerName", "Text"));
    fields.push_back(MemberComponentRef<eng::Text, &T::txtPowerCnt>("txtPowerCnt", "Text"));
    fields.push_back(MemberObjectRef<&T::goBuy>("goBuy"));
    fields.push_back(MemberComponentRef<eng::Text, &T::txtFeeCnt>("txtFeeCnt", "Text"));
    fields.push_back(std::move(red));
    table.Register<T>("UIHeroBagItem2", std::move(fields));
}

}  // namespace

void UIHeroBagItem2::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroBagItem2::Awake() {
    HeroCardView::Awake();
    if (btnBg) {
        // Clears whatever the button already carries, including anything the base Awake added, so
        // a click reaches OnClick alone. The base call therefore has to come first.
        btnBg->onClick.RemoveAllListeners();
        btnBg->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroBagItem2::OnClick));
    }
}

void UIHeroBagItem2::SetShowData(std::shared_ptr<UIHeroBagItemData> data) {
    if (data != _data) {
        if (!data) {
            return;  // a null record keeps the card as it is and binds nothing
        }
        _data = std::move(data);
        RefreshUI();
    }
    // Reached for an unchanged record too, which rebinds the dot without a redraw. _data is still
    // null here when a null record is passed to a card that never had one, so it needs its own
    // check.
    if (_data && redDotCom && _data->isHero) {
        redDotCom->SetInfo(kHeroRedDot, std::to_string(_data->id));
    }
}

void UIHeroBagItem2::ShowContent(eng::SceneObject* content) {
    // All four groups are visited on each call because cards are reused: the group of the earlier
    // record would otherwise stay visible beside the new one.
    for (eng::SceneObject* group : {goHero.get(), goPiece.get(), goPower.get(), goBuy.get()}) {
        SetShown(group, group == content);
    }
}

void UIHeroBagItem2::RefreshUI() {
    // Needs a record: SetShowData calls this only after storing a non-null one.
    UIHeroBagItemData& d = *_data;
    if (d.isExtand()) {
        ShowContent(goBuy.get());
        SetShown(imgHeroIcon.get(), false);
        // The price is read while drawing, so a later change of the cost appears only with the
        // next redraw.
        Global::SetTextContent(txtFeeCnt.get(), EType::TYPE_CREDIT, HeroMgr::Instance()->ExtandCost(), true, "N0");
    } else if (d.IsHero()) {
        ShowContent(goHero.get());
        ShowHero(d);
    } else if (d.IsPiece()) {
        ShowContent(goPiece.get());
        SetShown(imgHeroIcon.get(), true);
        ImageRefHelperExt::SetSpriteDynamic(imgHeroIcon.get(), d.GetIconName(), d.GetIconPath());
        const std::shared_ptr<PropData> prop = d.GetPropData();
        const int32_t owned = d.PropCount();
        // Without an item row one fragment counts as enough, which keeps the mark hidden at 0
        // owned and shows it from 1.
        const int32_t need = prop ? prop->SyntheticNum() : 1;
        SetShown(goCanHC.get(), owned >= need);
        SetText(txtPieceName.get(), prop ? prop->Name() : std::string());
        // Owning 12 of 10 reads "12/10" with the compose mark shown; 7 of 10 reads "7/10" without
        // it. Only the owned part is coloured.
        SetText(txtPieceCnt.get(), text::Format("<color=#009A00>{0}</color>/{1}", owned, need));
    } else if (d.IsPower()) {
        ShowContent(goPower.get());
        SetShown(imgHeroIcon.get(), true);
        ImageRefHelperExt::SetSpriteDynamic(imgHeroIcon.get(), d.GetIconName(), d.GetIconPath());
        const std::shared_ptr<HeroData> hero = d.GetHeroData();
        SetText(txtPowerName.get(), hero ? hero->Name() : std::string());
        const int32_t owned = d.PropCount();
        // A material hero has no item count: it stands for one.
        SetText(txtPowerCnt.get(),
                Localization::GetText("sp_item_text_1", ":" + std::to_string(owned > 0 ? owned : 1)));
    }
    // Runs for every kind, the expansion place included, so a reused card does not keep the frame
    // of its earlier record.
    SetQuality(d.Quality());
}

void UIHeroBagItem2::OnClick() {
    if (!_data) {
        return;
    }
    // A material answers with a tip of the hero's name and skill text. It returns even when hero
    // or skill is missing, so it never falls through to OpenHero below.
    if (_data->isNotEmpty() && _data->IsPower()) {
        const std::shared_ptr<HeroData> hero = _data->GetHeroData();
        const JCSkillData* skill = hero ? hero->GetHeroSkill() : nullptr;
        if (skill) {
            DialogsPort::Current()->ShowTips(hero->Name() + " - " + skill->des());
        }
        return;
    }
    if (_data->isExtand()) {
        HeroCellOpen::ConfirmExpansion();
        return;
    }
    if (!_data->isNotEmpty()) {
        return;
    }
    if (_data->IsPatch()) {
        // Passes kFragmentDetails2, where the compact cell passes kFragmentDetails for the same
        // kind of record.
        HeroCellOpen::OpenFragment(_data->GetPropData(), HeroCellOpen::kFragmentDetails2);
        return;
    }
    // Left for non-empty records that are neither material, fragment nor expansion place.
    HeroCellOpen::OpenHero(_data);
}

}  // namespace wendle

// The full attribute block.
#include "heroes/ui/attributes/UIHeroAttrCom.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/ui/attributes/HeroAttrText.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Copies one hero's values into the labels and the experience bar of a layout block. The layout
// type table connects the fields by name, after which ShowAttr fills the block and SetEmpty blanks
// it. The block keeps no hero, so it has to be filled again whenever the hero's values change.
constexpr int64_t kBreakLevelFrom = 200;  ///< above it a level shows as its break-through name

// The quoted names have to match the fields in the layout data, so renaming a member here does not
// call for renaming its string.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroAttrCom;
    table.Register<T>("UIHeroAttrCom", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtType>("_txtType", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtDPS>("_txtDPS", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtDamage>("_txtDamage", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtHealth>("_txtHealth", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtRange>("_txtRange", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtSpend>("_txtSpend", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtExp>("_txtExp", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"),
                                        MemberComponentRef<eng::Image, &T::_sliderExp>("_sliderExp", "Image")});
}

}  // namespace

void UIHeroAttrCom::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// A null hero leaves the previous content standing; SetEmpty is the call that clears it.
void UIHeroAttrCom::ShowAttr(const std::shared_ptr<HeroData>& hero) {
    if (!hero) {
        return;
    }
    using namespace hero_attr_text;
    using widget_show::SetText;
    SetText(_txtName.get(), hero->Name());
    SetText(_txtType.get(), Localization::GetText(hero->TypeString()));
    // Level 200 of 240 still reads 200/240, while level 201 shows the break-through text.
    SetText(_txtLevel.get(), hero->Level() > kBreakLevelFrom
                                 ? hero->GetBreakLevelText()
                                 : text::Format("{0}/{1}", hero->Level(), hero->MaxLevel()));
    SetText(_txtDPS.get(), Whole(hero->Dps()));
    SetText(_txtDamage.get(), Whole(hero->Damage()));
    SetText(_txtHealth.get(), Whole(hero->Health()));
    SetText(_txtRange.get(), Whole(hero->AttackRank()));
    // Spend is the one value formatted with General, which keeps its fraction; Whole would cut it
    // off.
    SetText(_txtSpend.get(), General(hero->Spend()));
    const int64_t need = hero->UpExp();
    // A hero at both maximum star and maximum level shows the needed amount as reached, which
    // gives a full bar whatever experience is stored.
    const int64_t cur = hero->IsMaxStar() && hero->IsMaxLevel() ? need : hero->Exp();
    SetText(_txtExp.get(), text::Format("{0}/{1}", cur, need));
    SetText(_txtScore.get(), Whole(hero->Score()));
    if (_sliderExp) {
        // The bar is emptied first, so a need of 0 leaves it at 0 and the division is skipped.
        // With 50 of 200 the fill becomes 0.25; the casts keep the integer division from giving 0.
        _sliderExp->SetFillAmount(0);
        if (need != 0) {
            _sliderExp->SetFillAmount(static_cast<float>(static_cast<double>(cur) / static_cast<double>(need)));
        }
    }
}

void UIHeroAttrCom::SetEmpty() {
    for (eng::Text* t : {_txtName.get(), _txtType.get(), _txtLevel.get(), _txtDPS.get(), _txtDamage.get(),
                         _txtHealth.get(), _txtRange.get(), _txtSpend.get(), _txtExp.get(), _txtScore.get()}) {
        widget_show::SetText(t, {});
    }
    if (_sliderExp) {
        _sliderExp->SetFillAmount(0);
    }
}

}  // namespace wendle

// The before/after attribute row.
#include "heroes/ui/attributes/UIHeroUpAttrItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/ui/attributes/HeroAttrText.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills a before/after row in which the next value carries its increase only when there is one to
// show. The overloads differ in where the numbers come from: ready strings with a separate change,
// whole numbers or floats, the last two also in a form with a current value only. Titles come from
// UIHeroAttrItem::GetTitle and number texts from hero_attr_text. Each call writes all three
// labels, so a reused row keeps nothing from its former content.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroUpAttrItem;
    table.Register<T>("UIHeroUpAttrItem", {MemberComponentRef<eng::Text, &T::txtTitle>("txtTitle", "Text"),
                                           MemberComponentRef<eng::Text, &T::txtCurValue>("txtCurValue", "Text"),
                                           MemberComponentRef<eng::Text, &T::txtNextValue>("txtNextValue", "Text")});
}

}  // namespace

void UIHeroUpAttrItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// The strings are shown as given and the change is not checked against them, so the caller must
// keep them in step. With next "120", a change of 20 adds the increase, while 0 or -5 leaves "120"
// alone.
void UIHeroUpAttrItem::SetShowData(EHeroAttrType type, const std::string& cur, const std::string& next,
                                   int32_t changeValue) {
    widget_show::SetText(txtTitle.get(), UIHeroAttrItem::GetTitle(type));
    widget_show::SetText(txtCurValue.get(), cur);
    widget_show::SetText(
        txtNextValue.get(),
        changeValue < 1 ? next : hero_attr_text::WithIncrease(next, hero_attr_text::Whole(changeValue)));
}

// The increase is worked out here: 100 to 120 shows 120 with an increase of 20, while 120 to 120
// or 120 to 90 shows the next value plain.
void UIHeroUpAttrItem::SetShowData(EHeroAttrType type, int32_t cur, int32_t next) {
    using namespace hero_attr_text;
    widget_show::SetText(txtTitle.get(), UIHeroAttrItem::GetTitle(type));
    widget_show::SetText(txtCurValue.get(), Whole(cur));
    widget_show::SetText(txtNextValue.get(), cur < next ? WithIncrease(Whole(next), Whole(next - cur)) : Whole(next));
}

void UIHeroUpAttrItem::SetShowData(EHeroAttrType type, int32_t cur) {
    widget_show::SetText(txtTitle.get(), UIHeroAttrItem::GetTitle(type));
    widget_show::SetText(txtCurValue.get(), hero_attr_text::Whole(cur));
    // Clearing the label matters when the row showed a before/after pair earlier, as the old next
    // value would otherwise stay.
    widget_show::SetText(txtNextValue.get(), {});
}

// The difference is taken in float, so any rounding in it reaches General. A NaN on either side
// makes the comparison false and the next value is shown without an increase.
void UIHeroUpAttrItem::SetShowData(EHeroAttrType type, float cur, float next) {
    using namespace hero_attr_text;
    widget_show::SetText(txtTitle.get(), UIHeroAttrItem::GetTitle(type));
    widget_show::SetText(txtCurValue.get(), General(cur));
    widget_show::SetText(txtNextValue.get(),
                         next > cur ? WithIncrease(General(next), General(next - cur)) : General(next));
}

// Argument types choose between this form and the whole-number one. A double does not compile
// here, since its conversions to int32_t and to float rank alike.
void UIHeroUpAttrItem::SetShowData(EHeroAttrType type, float cur) {
    widget_show::SetText(txtTitle.get(), UIHeroAttrItem::GetTitle(type));
    widget_show::SetText(txtCurValue.get(), hero_attr_text::General(cur));
    widget_show::SetText(txtNextValue.get(), {});
}

}  // namespace wendle

// The roster's group header.
#include "heroes/ui/altar/UIHeroClassifyItem.h"

#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/ui/altar/HeroAltarRowData.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Registers three art objects under their layout names and, for each line given, shows the one
// whose group equals the line's ClassifyType.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroClassifyItem;
    table.Register<T>("UIHeroClassifyItem",
                      {MemberObjectRef<&T::_goHero>("_goHero"), MemberObjectRef<&T::_goPiece>("_goPiece"),
                       MemberObjectRef<&T::_goPower>("_goPower")});
}

}  // namespace

void UIHeroClassifyItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroClassifyItem::SetShowData(const HeroAltarRowData* line) {
    if (!line) {
        return;
    }
    // Each call sets its object either way, so a reused header needs no reset: a Piece line gives
    // false, true, false.
    widget_show::SetShown(_goHero.get(), line->ClassifyType == EHeroAltarClassifyType::Hero);
    widget_show::SetShown(_goPiece.get(), line->ClassifyType == EHeroAltarClassifyType::Piece);
    widget_show::SetShown(_goPower.get(), line->ClassifyType == EHeroAltarClassifyType::Power);
}

}  // namespace wendle

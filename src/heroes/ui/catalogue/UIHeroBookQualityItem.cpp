// The hero book's quality header.
#include "heroes/ui/catalogue/UIHeroBookQualityItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/ui/catalogue/HeroBookRowData.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroBookQualityItem;
    table.Register<T>("UIHeroBookQualityItem", {MemberComponentRef<eng::Image, &T::imgBg>("imgBg", "Image"),
                                                MemberComponentRef<eng::Text, &T::txtLabel>("txtLabel", "Text")});
}

}  // namespace

void UIHeroBookQualityItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroBookQualityItem::SetShowData(const HeroBookRowData* row) {
    // A null row leaves the colour and label of the row shown before, so a reused header is not
    // blanked by it.
    if (row) {
        // Of the row only Quality is read. The filler is a member, so the same one serves each row
        // this header shows.
        label_.Fill(imgBg.get(), txtLabel.get(), row->Quality);
    }
}

}  // namespace wendle

// The catalogue hero cell's pictures and name.
#include "heroes/ui/catalogue/CatalogueHeroPaint.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills a catalogue hero cell's frame, portrait, type icon and name from one hero, keeping no
// state between calls.
constexpr const char* kQualityRoot = "Assets/ArtResources/Textures/Atlas/Common/";

}  // namespace

void CatalogueHeroPaint::Paint(HeroData& hero, eng::Image* frame, eng::Image* portrait, eng::Image* typeIcon,
                               eng::Text* name) {
    // The clamp keeps the sprite name valid in form: quality 3 gives "yxjt_3", -1 gives "yxjt_0".
    ImageRefHelperExt::SetSpriteDynamic(frame, "yxjt_" + std::to_string(std::max(hero.Quality(), 0)), kQualityRoot);
    ImageRefHelperExt::SetSpriteDynamic(portrait, hero.SmallIcon(), hero.SmallIconPath());
    const std::string& type = hero.TypeIcon();
    // Set on both paths, so a reused cell whose last hero had no type icon gets its image back.
    widget_show::SetShown(typeIcon, !type.empty());
    if (!type.empty()) {
        ImageRefHelperExt::SetSpriteDynamic(typeIcon, type, std::string(HeroData::TypeIconRoot));
    }
    widget_show::SetText(name, hero.NormalName());
}

}  // namespace wendle

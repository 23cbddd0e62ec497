// The hero book's quality header: its colour and label.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/catalogue/CatalogueQualityLabel.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class HeroBookRowData;

/// Registered as "UIHeroBookQualityItem".
class UIHeroBookQualityItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> imgBg;    ///< coloured by the quality
    eng::Ref<eng::Text> txtLabel;  ///< the quality's label

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows the header of `row`; nothing for a null row.
    void SetShowData(const HeroBookRowData* row);

private:
    CatalogueQualityLabel label_;
};

}  // namespace wendle

// The pool information's header: its colour and label, for a quality or for the items.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/catalogue/CatalogueQualityLabel.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class HeroLotRowData;

/// Registered as "UIHeroLotInfoClassItem".
class UIHeroLotInfoClassItem : public eng::Component {
public:
    static constexpr const char* kPropLabel = "new_lottery_18";  ///< the items header's label

    // ---- layout fields ----
    eng::Ref<eng::Image> imgBg;    ///< coloured by the quality
    eng::Ref<eng::Text> txtLabel;  ///< the label

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows the header of `row`; nothing for a null row.
    void SetShowData(const HeroLotRowData* row);

private:
    CatalogueQualityLabel label_;
};

}  // namespace wendle

// A hero cell of the pool information: frame, portrait, type icon and name; a tap opens the book details.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;

/// Registered as "UIHeroLotHeroItem".
class UIHeroLotHeroItem : public eng::Component {
public:
    static constexpr const char* kDetails = "UIHeroBookDetails";  ///< the book details dialog

    // ---- layout fields ----
    eng::Ref<eng::Button> btnBg;       ///< the tap
    eng::Ref<eng::Image> imgBg;        ///< the quality frame
    eng::Ref<eng::Image> imgHeroIcon;  ///< the portrait
    eng::Ref<eng::Image> imgHeroType;  ///< the type icon
    eng::Ref<eng::Text> txtHeroName;   ///< the name

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows `hero`; nothing for the hero held already.
    void SetShowData(const std::shared_ptr<HeroData>& hero);

    [[nodiscard]] const std::shared_ptr<HeroData>& Hero() const { return heroData_; }

protected:
    void Awake() override;

private:
    void OnClick();

    std::shared_ptr<HeroData> heroData_;  ///< the hero shown
};

}  // namespace wendle

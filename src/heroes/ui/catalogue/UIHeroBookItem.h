// A hero cell of the hero book: frame, portrait, type icon, name and the lock of a hero the player does not own.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;

/// Registered as "UIHeroBookItem". A tap opens the hero's book details.
class UIHeroBookItem : public eng::Component {
public:
    static constexpr const char* kDetails = "UIHeroBookDetails";  ///< the book details dialog

    // ---- layout fields ----
    eng::Ref<eng::Button> btnBg;        ///< the tap
    eng::Ref<eng::Image> imgBg;         ///< the quality frame
    eng::Ref<eng::Image> imgHeroIcon;   ///< the portrait
    eng::Ref<eng::Image> imgHeroType;   ///< the type icon
    eng::Ref<eng::Text> txtHeroName;    ///< the name
    eng::Ref<eng::SceneObject> goLock;  ///< shown for a hero the player does not own

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows `hero` (the pictures and name only when it is another hero than the one held); the lock follows the
    /// hero's ownership on every call.
    void SetShowData(const std::shared_ptr<HeroData>& hero);

    [[nodiscard]] const std::shared_ptr<HeroData>& Hero() const { return heroData_; }

protected:
    void Awake() override;

private:
    void OnClick();

    std::shared_ptr<HeroData> heroData_;  ///< the hero shown
};

}  // namespace wendle

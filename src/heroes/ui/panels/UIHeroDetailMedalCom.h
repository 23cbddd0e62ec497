// The medal panel of the hero details: icon, name, stars, the medal's talent and the activate and upgrade buttons.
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
class MedalData;
class UICommonStar;

/// Registered as "UIHeroDetailMedalCom". Its buttons work only when it was shown with a hero.
class UIHeroDetailMedalCom : public eng::Component {
public:
    static constexpr const char* kMedalUp = "UIMedalUp";          ///< an active medal's upgrade
    static constexpr const char* kMedalActive = "UIMedalActive";  ///< an inactive medal's activation

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnUp;
    eng::Ref<eng::Button> _btnUnlock;
    eng::Ref<eng::SceneObject> _goUnlock;  ///< the not-activated group
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtTalentDesc;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<UICommonStar> _commonStar;

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Remembers the hero and shows its medal.
    void Show(const std::shared_ptr<HeroData>& hero);
    /// Shows a medal; read-only unless a hero was shown before.
    void Show(const std::shared_ptr<MedalData>& medal);
    void OnClickUp();

protected:
    void Awake() override;

private:
    std::shared_ptr<HeroData> _heroData;
    std::shared_ptr<MedalData> _medalData;
};

}  // namespace wendle

// One card of the hero exchange: the hero on its front face, the hero's texts on its back, a two-stage flip between
// them and the exchange of an item currency for the hero.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCHeroData;

/// Registered as "UIHeroExchangeItem"; its references are layout fields. The exchange dialog makes one card per
/// exchange row from a template and hands it its row; the card sends the purchase, the dialog hears its reply.
class UIHeroExchangeItem final : public eng::Component {
public:
    static constexpr float kFlipHalfSeconds = 0.25f;  ///< each of the flip's two halves
    static constexpr float kMaxPictureWidth = 370;    ///< a wider hero picture is scaled down
    static constexpr float kPictureScale = 0.6f;      ///< the scale a picture of the widest size gets

    /// Registers the layout type (once).
    static void RegisterClass();

    /// The hero type of the row's first reward; reward ids 11101 to 11103 stand for the heroes 4200 lower.
    [[nodiscard]] static int32_t HeroTypeOf(const JCShopData& data);
    /// Keeps the row, finds its hero (reward ids 11101 to 11103 stand for the heroes 4200 lower) and fills the card.
    void SetConfig(const JCShopData& data);
    /// Fills the card from the row and its hero.
    void InitUI();
    /// Scales a hero picture wider than `kMaxPictureWidth` down to fit; run when the picture has loaded.
    void UpdateImageSize();
    /// The hero picture's tap: the tip when the cost item is short, else the confirmation that sends the purchase.
    void OnClickExchange();
    /// Either flip button: turns the card over unless it is turning already.
    void PlayFlip();
    /// The back face shows, the front hides.
    void OnShowText();
    /// The front face shows, the back hides.
    void OnHideText();
    /// The face that shows now, the one a flip turns.
    [[nodiscard]] eng::SceneObject* GetClipRect() const;

    [[nodiscard]] const std::optional<JCShopData>& config() const { return _config; }
    [[nodiscard]] const std::shared_ptr<JCHeroData>& heroConfig() const { return _heroConfig; }
    [[nodiscard]] bool front() const { return _front; }
    [[nodiscard]] bool isFliping() const { return _isFliping; }  ///< (sic)

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goHeroTouch;  ///< the front face: the hero picture and its flip button
    eng::Ref<eng::SceneObject> _goTextTouch;  ///< the back face: the texts and their flip button
    eng::Ref<eng::Button> _btnHero;           ///< the hero picture; a tap asks for the exchange
    eng::Ref<eng::Button> _btnShowText;       ///< the front face's flip button
    eng::Ref<eng::Button> _btnHideText;       ///< the back face's flip button
    eng::Ref<eng::Text> _txtHeroName;
    eng::Ref<eng::Text> _txtHeroType;
    eng::Ref<eng::Text> _txtSkillName;
    eng::Ref<eng::Text> _txtSkillDesc;
    eng::Ref<eng::Text> _txtPrice;
    eng::Ref<eng::Image> _imgLight1;  ///< the light frames, in the hero's quality colour
    eng::Ref<eng::Image> _imgLight2;
    eng::Ref<eng::Image> _imgLight3;
    eng::Ref<eng::Image> _imgLight4;
    eng::Ref<eng::SceneObject> _goBgLight;  ///< left as the layout made it

protected:
    void Awake() override;
    /// The flip stops with the card; a card hidden mid-flip comes back at rest on the face it shows, able to flip.
    void OnDisable() override;

private:
    /// The flip routine: the shown face turns edge-on, the faces swap, the other face turns back to rest.
    eng::Routine Flip();

    std::optional<JCShopData> _config;
    std::shared_ptr<JCHeroData> _heroConfig;
    bool _front = true;
    bool _isFliping = false;          ///< (sic)
    eng::Quaternion _restRotation{};  ///< the faces' orientation at rest, taken when a flip starts
};

}  // namespace wendle

// The cell of one piece of normal hero equipment: icon, quality frame, level, star badge, suit icon and upgrade mark;
// a click goes to the owner's handler or opens the piece's description.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/Sprite.h"
#include "ui/shared/ItemDetailViews.h"

namespace eng {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class HeroEquipData;

/// Registered as "HeroEquipItem"; the item cells and the equipment pop-up of the shared screens place it by that
/// name. Its references are set in the layout.
class HeroEquipItem : public HeroEquipItemView {
public:
    static constexpr const char* kFrameRoot = "Assets/ArtResources/Textures/Atlas/Common/";  ///< "pz_icon_0{0}"
    /// Shows `frame` with the picture of `quality` when `shown` (qualities past the last frame draw frame 4), else
    /// hides it; nothing for null. Both equipment cells draw their frame so.
    static void ShowQualityFrame(eng::Image* frame, bool shown, int32_t quality);
    using Action = std::function<void(const std::shared_ptr<HeroEquipData>&)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgQuality;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgType;    ///< the suit icon
    eng::Ref<eng::Image> _imgStarBg;  ///< the star badge; its sprite shows the tier
    eng::Ref<eng::Toggle> _toggleUp;  ///< the upgrade mark
    eng::Ref<eng::Text> _txtStar;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Button> _btnClick;
    eng::Ref<GrayGraphics> _grayGraphics;
    std::vector<eng::SpritePtr> _starColor;  ///< badge sprites by tier, one tier per 10 stars

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Shows a piece: icon, level, quality, stars and suit.
    void Show(const std::shared_ptr<HeroEquipData>& data);
    /// The shared screens' form: the manager's piece of that id, or the view's own level and quality without one.
    void Show(const std::shared_ptr<const HeroEquipModel>& data) override;
    void SetIcon(const std::string& icon, const std::string& root);
    void SetLevel(int32_t level) override;
    void SetQuality(int32_t quality);
    void SetStarInfo(int32_t star);
    void SetSuitIcon(int32_t suitID);
    void SetUpEnable(bool isShow);
    void SetEnableStar(bool enable) override;
    void SetCallback(Action callback);
    /// The shared screens' form: a click runs `callback` (none: the default click).
    void SetCallback(std::function<void()> callback) override;
    void SetDescEnable(bool isShowDesc) override;
    void SetGray(bool isGray);
    void SetShowQuality(bool isShow);
    /// The description pop-up with an action button titled `title`; nothing without a piece.
    void ShowDescWithAction(const std::string& title, std::function<void()> callback);
    void IconClick();

    [[nodiscard]] const std::shared_ptr<HeroEquipData>& ShowData() const { return _showData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<HeroEquipData> _showData;
    Action clickAction;
    bool _isShowDesc = true;
    bool _isHaveClick = true;
    bool _isShowQuality = true;
};

}  // namespace wendle

// The cell of a hero's exclusive equipment: icon, quality frame, star bar and red dot; a click goes to the owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class HeroSpecialEquipData;
class RedDotCom;
class TabButton;
class UICommonStar;

/// Registered as "HeroSpecialEquipItem". Its references are set in the layout; `_comRed` may be absent.
class HeroSpecialEquipItem : public eng::Component {
public:
    using Action = std::function<void(const std::shared_ptr<HeroSpecialEquipData>&)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgQuality;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<TabButton> _toggleUp;
    eng::Ref<UICommonStar> _comStar;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Button> _btnClick;
    eng::Ref<GrayGraphics> _grayGraphics;
    eng::Ref<RedDotCom> _comRed;

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Shows a piece, its large icon at native size when `bBigIcon`.
    void Show(const std::shared_ptr<HeroSpecialEquipData>& data, bool bBigIcon);
    void SetLevel(int32_t level);
    void SetQuality(int32_t quality);
    void SetStarInfo(int32_t star, int32_t maxStar);
    void SetShowRed(bool bShow);
    void SetShowQuality(bool bShow);
    void SetCallback(Action callback);
    void SetEnableStar(bool enable);
    void SetUpEnable(bool isShow);
    void SetGray(bool isGray);
    void IconClick();

    [[nodiscard]] const std::shared_ptr<HeroSpecialEquipData>& EquipData() const { return _showData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<HeroSpecialEquipData> _showData;
    Action clickAction;
    bool _isShowDesc = true;
    bool _isHaveClick = true;
    bool _isShowQuality = true;
};

}  // namespace wendle

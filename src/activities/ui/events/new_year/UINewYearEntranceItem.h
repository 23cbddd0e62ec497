// One tile of the new-year entrance: the activity's name, art, state, lock, box-reward button and badge.
#pragma once

#include <functional>
#include <optional>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Its widgets are set in the layout. It keeps a copy of its activity's configuration.
class UINewYearEntranceItem : public eng::Component {
public:
    static constexpr eng::Color kPreColour{221 / 255.0f, 164 / 255.0f, 91 / 255.0f, 1};    ///< not started
    static constexpr eng::Color kOpenColour{65 / 255.0f, 219 / 255.0f, 53 / 255.0f, 1};    ///< running
    static constexpr eng::Color kOverColour{181 / 255.0f, 163 / 255.0f, 163 / 255.0f, 1};  ///< ended

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtState;
    eng::Ref<eng::Image> _imgLock;
    eng::Ref<eng::Button> _btnItem;    ///< the tile; its image shows the tile art
    eng::Ref<eng::Button> _btnReward;  ///< the box reward

    /// Keeps the configuration and redraws the tile.
    void SetConfig(const JCActivityData* config);
    void SetCallback(std::function<void(const JCActivityData&)> callback) { _callback = std::move(callback); }
    /// The second's check: running to ended, not started to running.
    void CheckOpen();
    void OnClickItem();
    void OnClickReward();

    [[nodiscard]] bool Open() const { return _open; }
    [[nodiscard]] bool Over() const { return _over; }
    [[nodiscard]] const std::optional<JCActivityData>& Config() const { return _config; }
    /// The tile's name and state labels, lock and box button; null without one.
    [[nodiscard]] const eng::Text* NameText() const { return _txtName.get(); }
    [[nodiscard]] const eng::Text* StateText() const { return _txtState.get(); }
    [[nodiscard]] const eng::Image* LockImage() const { return _imgLock.get(); }
    [[nodiscard]] const eng::Button* RewardButton() const { return _btnReward.get(); }

    /// The art of activity type `type`, with the English variant loaded after it outside "Chinese".
    static void LoadArt(eng::Image* image, int32_t type);

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void SetState(const std::string& text, const eng::Color& colour, bool locked);

    bool _open = false;
    bool _over = false;
    std::function<void(const JCActivityData&)> _callback;
    std::optional<JCActivityData> _config;
};

}  // namespace wendle

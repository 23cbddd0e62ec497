// One festival buff of the buff page: its icon, name and status, and the button that selects it.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// The item of `UIBuffEvent`; its widgets are set in the item layout. A tap selects the buff on the page.
class UIFestiveBuffItem : public eng::Component {
public:
    static constexpr const char* kAtlas = "Assets/ArtResources/Textures/Atlas/Festival/";

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnBuff;     ///< the button
    eng::Ref<eng::Image> _imgBuffIcon;  ///< the icon
    eng::Ref<eng::Text> _txtDesc1;      ///< the name
    eng::Ref<eng::Text> _txtDesc2;      ///< the status

    /// Stores the buff id and shows it.
    void SetIndex(int32_t index);
    /// The name, the icon and the status from the player's map buff and the server time.
    void UpdateUI();
    /// The status text: running, over (or missing), or not started yet.
    void SetBuff(bool active, bool over);
    /// The button is interactable while the item is not the selected one; the status colour follows.
    void UpdateButton(bool active);
    /// Fires `CEvent.FestivalBuffImage` with the buff id.
    void OnClickBuff();

    [[nodiscard]] int32_t Index() const { return _index; }
    /// The name key of a buff id; empty for an id without one.
    [[nodiscard]] static const char* NameKey(int32_t id);

protected:
    void Awake() override;

private:
    int32_t _index = 0;  ///< `_index`
};

}  // namespace wendle

// One cell of the treasure-hunt board: covered soil to dig, or the reward it gave.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "player/ShovelMgr.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

class UIPropItem;

/// A copy of the board's cell template; its widgets are set in the layout. A covered cell shows its soil button, a
/// dug one its reward; only covered soil can be clicked, as a dug cell has no button on show.
class UIShovelSoilItem : public eng::Component {
public:
    static constexpr const char* kArtRoot = "Assets/ArtResources/Textures/Atlas/Shovel/";
    static constexpr const char* kSoil = "ui_kd_bg_pz01";      ///< covered soil
    static constexpr const char* kRichSoil = "ui_kd_bg_pz02";  ///< covered soil of a rich layer

    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;  ///< the reward once dug
    eng::Ref<eng::Button> _btnSoil;  ///< the covered soil

    /// Stores the cell's state and redraws it.
    void SetConfig(const ShovelSoilData& data);
    /// Stores the 1-based position, the index a dig of this cell sends.
    void SetIndex(int32_t index) { _index = index; }
    /// Draws the cell from its state; without one it logs and leaves the cell as it is.
    void InitUI();
    /// The dig: a price and a wish first, then the dig when the player owns the price, else the way to the store.
    void OnClick();

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::optional<ShovelSoilData>& Data() const { return _data; }
    [[nodiscard]] UIPropItem* PropItem() const { return _propItem.get(); }
    [[nodiscard]] eng::Button* BtnSoil() const { return _btnSoil.get(); }

protected:
    void Awake() override;

private:
    std::optional<ShovelSoilData> _data;
    int32_t _index = 0;
};

}  // namespace wendle

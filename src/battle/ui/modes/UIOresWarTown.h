// One stronghold button of the ore-war page: its picture by level and form, the occupier's labels and the own mark.
#pragma once

#include <cstdint>
#include <optional>

#include "config/tables/JCMine.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// A stronghold of the page on show; a tap asks the page to open the stronghold panel for it.
class UIOresWarTown : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnTown;       ///< the stronghold; its picture shows the level
    eng::Ref<eng::Text> _txtPlayer;       ///< the occupier's name
    eng::Ref<eng::Text> _txtUnion;        ///< the occupier's alliance
    eng::Ref<eng::Text> _txtLevel;        ///< the occupier's level
    eng::Ref<eng::Image> _imgArrows;      ///< marks the player's own stronghold
    eng::Ref<eng::SceneObject> _goLabel;  ///< holds the occupier labels

    /// Stores both and redraws; null shows no stronghold.
    void SetConfig(const JCMineMapStrongholds* config, int32_t index);
    /// Fires `CEvent.MineShowWindow` with this button's index.
    void OnBtnTown();

    [[nodiscard]] const std::optional<JCMineMapStrongholds>& TownConfig() const { return _townConfig; }
    [[nodiscard]] int32_t Index() const { return _index; }
    /// The stronghold's button, the occupier's name, alliance and level labels, the own mark and the labels' holder;
    /// null without one.
    [[nodiscard]] const eng::Button* TownButton() const { return _btnTown.get(); }
    [[nodiscard]] const eng::Text* PlayerText() const { return _txtPlayer.get(); }
    [[nodiscard]] const eng::Text* UnionText() const { return _txtUnion.get(); }
    [[nodiscard]] const eng::Text* LevelText() const { return _txtLevel.get(); }
    [[nodiscard]] const eng::Image* ArrowsImage() const { return _imgArrows.get(); }
    [[nodiscard]] const eng::SceneObject* Label() const { return _goLabel.get(); }

protected:
    void Awake() override;

private:
    void InitUI();

    std::optional<JCMineMapStrongholds> _townConfig;  ///< the stronghold shown
    int32_t _index = 1;                               ///< 0 to 9 once set
};

}  // namespace wendle

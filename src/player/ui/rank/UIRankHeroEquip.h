// One row of the hero and equipment rankings: the player part, the ranked hero or piece, and its details.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "player/ui/rank/UIRankBaseItem.h"

namespace wendle {

class HeroData;
class HeroEquipData;
struct UIHeroDetailsOtherData;

/// Set in the layout. The models it makes for a row are kept on the row's player record, so a second click or a
/// refill reuses them. A click reports the player and the row through this class's own `ClickCallback`.
class UIRankHeroEquip final : public UIRankBaseItem {
public:
    using Click = std::function<void(const std::shared_ptr<CJsonPlayerBase>&, UIRankHeroEquip*)>;

    /// The class-wide click action; empty outside a live ranking dialog.
    [[nodiscard]] static Click& ClickCallback();

    void OnClick() override;
    /// `_OnClickHeroEquip`: the piece's pop-up, or the other player's hero details.
    void OnClickHeroEquip();

    /// The models cached on the shown player (null when none).
    [[nodiscard]] std::shared_ptr<HeroEquipData> CachedEquip() const;
    [[nodiscard]] std::shared_ptr<HeroData> CachedHero() const;
    [[nodiscard]] std::shared_ptr<UIHeroDetailsOtherData> CachedShowData() const;

    eng::Ref<eng::Text> txtEquipName;
    eng::Ref<eng::Button> btnClickEquip;
    eng::Ref<eng::SceneObject> goHeroSocre;  ///< (sic) the hero score caption
    eng::Ref<eng::SceneObject> goEquipScore;

protected:
    void OnEnable() override;
    void RefreshContent() override;

private:
    void RefreshEquip();
    void RefreshHero();
    /// The details record of the ranked hero, built from its medals and pieces.
    [[nodiscard]] std::shared_ptr<UIHeroDetailsOtherData> BuildShowData() const;
};

}  // namespace wendle

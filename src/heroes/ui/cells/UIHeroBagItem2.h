// The wide hero card of the hero roster: one of four contents (hero, fragment, material, expansion) on a quality
// frame, with a star row, a unit-type badge, the building mark, a break badge and the per-hero red dot.
#pragma once

#include <memory>

#include "heroes/ui/cells/HeroCardView.h"

namespace wendle {

class RedDotCom;

/// Registered as "UIHeroBagItem2". Cards are reused across rows: a card shows the last record given to it.
class UIHeroBagItem2 : public HeroCardView {
public:
    static constexpr int32_t kHeroRedDot = 10051;  ///< the per-hero red dots, keyed by the hero's id

    // ---- layout fields (besides the hero content's) ----
    eng::Ref<eng::SceneObject> goPiece;  ///< the fragment content group
    eng::Ref<eng::SceneObject> goCanHC;  ///< shown when enough fragments to compose are owned
    eng::Ref<eng::Text> txtPieceName;    ///< the fragment item's name
    eng::Ref<eng::Text> txtPieceCnt;     ///< the fragment progress
    eng::Ref<eng::SceneObject> goPower;  ///< the material content group
    eng::Ref<eng::Text> txtPowerName;    ///< the hero name in its quality colour
    eng::Ref<eng::Text> txtPowerCnt;     ///< the material count
    eng::Ref<eng::SceneObject> goBuy;    ///< the expansion content group
    eng::Ref<eng::Text> txtFeeCnt;       ///< the expansion price
    eng::Ref<RedDotCom> redDotCom;       ///< the badge (optional)

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Shows a record; redraws only when it is not the one shown, and rebinds the red dot on every call that
    /// leaves a record shown. A null record keeps what the card shows.
    void SetShowData(std::shared_ptr<UIHeroBagItemData> data);
    /// The click of `btnBg`.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& Data() const { return _data; }

protected:
    void Awake() override;

private:
    /// Shows one of the four content groups and hides the other three.
    void ShowContent(eng::SceneObject* content);
    void RefreshUI();

    std::shared_ptr<UIHeroBagItemData> _data;  ///< the record shown
};

}  // namespace wendle

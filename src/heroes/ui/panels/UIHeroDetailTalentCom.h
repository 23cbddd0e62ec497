// The talent panel of the hero details: the first and the spare talent set, the description of the set in use, and
// the refresh, unlock and talent-book buttons.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class TalentData;
class UIHeroBagItemData;
class UIHeroTalentCom;

/// Registered as "UIHeroDetailTalentCom". Interactive only when shown with a roster entry.
class UIHeroDetailTalentCom : public eng::Component {
public:
    static constexpr const char* kTalentReload = "UIHeroTalentReload";          ///< a refreshed talent awaits
    static constexpr const char* kTalentCostChoice = "UIHeroTalentCostChoice";  ///< the refresh's costs
    static constexpr const char* kTalentBook = "UIHeroTalentBook";              ///< the recommended talents

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTalentDesc;
    eng::Ref<eng::Text> _txtTalentUnlockDesc;
    eng::Ref<eng::Button> _btnTalentRefresh;
    eng::Ref<eng::Button> _btnTalentUnlock;
    eng::Ref<eng::Button> _btnTalentBook;  ///< may be absent
    eng::Ref<UIHeroTalentCom> _talentA;
    eng::Ref<UIHeroTalentCom> _talentB;
    eng::Ref<eng::SceneObject> _talentUnlock;  ///< shown while the spare set is locked

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Keeps the roster entry, then shows its hero.
    void Show(const std::shared_ptr<UIHeroBagItemData>& openParam);
    void Show(const std::shared_ptr<HeroData>& hero);

    /// Asks the server to use set `index` (1 first, 2 spare) unless it is in use already.
    void ChangeTalent(int32_t index);
    /// Checks the unlock level and offers the unlock with its cost.
    void UnlockTalent();
    void OnClickTalent();

    [[nodiscard]] int32_t CurTalentIndex() const { return _curTalentIndex; }

protected:
    void Awake() override;

private:
    /// Opens the talent book with the hero type's two recommended talent ids.
    void onClickTalentBook_();

    std::shared_ptr<TalentData> _talentData;
    std::shared_ptr<TalentData> _talentSecondData;
    int32_t _curTalentIndex = 1;
    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _heroData;
};

}  // namespace wendle

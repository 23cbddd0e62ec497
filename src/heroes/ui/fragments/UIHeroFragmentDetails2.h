// The full hero fragment card: the hero at its maximum level and star with its attributes, type, skill, medal and
// talent panels, the fragments owned against those needed, the compose button and the way to recruit more.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "heroes/ui/fragments/HeroFragmentCard.h"

namespace wendle {

class UIHeroAttrCom2;
class UIHeroPieceMedal;
class UIHeroPieceSkill;
class UIHeroPieceTalent;
template <class Owner>
struct BoundWidget;

/// Registered as "UIHeroFragmentDetails2"; opened by the wide hero cell and the recruitment pages' merge buttons.
class UIHeroFragmentDetails2 final : public HeroFragmentCard {
public:
    static constexpr const char* kResKey = "Hero/UIHeroFragmentDetails2";  ///< layout
    static constexpr const char* kRecruitDialog = "UIHeroRecruitDialog";
    static constexpr int32_t kMedalFunction = 10046;  ///< the medals feature

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Recruits more fragments: the normal recruitment opens and this card goes.
    void OnClickAddPiece();

    // ---- bound widgets ----
    eng::Ref<eng::Text> _txtPieceCnt;
    eng::Ref<eng::Text> _txtHeroType;
    eng::Ref<UIHeroAttrCom2> _goAttribute;
    eng::Ref<UIHeroPieceSkill> _goPanelSkill;
    eng::Ref<UIHeroPieceMedal> _goPanelMedal;
    eng::Ref<UIHeroPieceTalent> _goPanelTalent;

protected:
    /// The config with a display record, taken at its highest normal star and level.
    [[nodiscard]] std::shared_ptr<HeroData> BuildHero(int32_t heroType) const override;
    void FillCard(int32_t owned, int32_t needed) override;

private:
    /// The wide fragment card's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroFragmentDetails2>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle

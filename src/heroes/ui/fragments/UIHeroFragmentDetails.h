// The compact hero fragment card: the hero's name and picture, the fragments owned against those needed, the skill,
// and the compose button when the hero takes more than one fragment.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/fragments/HeroFragmentCard.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Registered as "UIHeroFragmentDetails"; opened by the hero bag cell for a fragment stack.
class UIHeroFragmentDetails final : public HeroFragmentCard {
public:
    static constexpr const char* kResKey = "Hero/UIHeroFragmentDetails";  ///< layout

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    // ---- bound widgets ----
    eng::Ref<eng::Text> _txtFragmentNum;
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::Image> _imgSkill;
    eng::Ref<eng::Text> _txtSkillName;
    eng::Ref<eng::Text> _txtSkillDesc;
    eng::Ref<eng::Text> _txtExp;
    eng::Ref<eng::Text> _txtSkillLevel;

protected:
    /// The hero config alone, without a server record.
    [[nodiscard]] std::shared_ptr<HeroData> BuildHero(int32_t heroType) const override;
    void FillCard(int32_t owned, int32_t needed) override;

private:
    /// The fragment card's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroFragmentDetails>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle

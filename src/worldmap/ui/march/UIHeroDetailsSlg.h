// The world-map page of the hero details dialog: the bonuses the hero gives a march and its three world-map skills.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"

namespace wendle {

class HeroData;
class HeroSlgData;
class UIHeroAttrItem;
class UIHeroBagItemData;
class UIHeroDetailSkillSlgCom;

/// Registered as "UIHeroDetailsSlg", the details dialog's tab 1. Shown with [hero, isOther]: the hero is a
/// `UIHeroBagItemData` for an own hero, a `HeroData` for another player's.
class UIHeroDetailsSlg : public UICommonBaseCom {
public:
    static constexpr size_t kAttrRows = 6;
    static constexpr size_t kSkillBlocks = 3;

    /// Registers the layout type (once).
    static void RegisterClass();

    void ShowOther();
    void SetAttr();
    void SetSkillInfo();

    [[nodiscard]] UIHeroAttrItem* AttrRow(size_t i) const { return i < kAttrRows ? _comAttrs[i].get() : nullptr; }
    [[nodiscard]] UIHeroDetailSkillSlgCom* SkillBlock(size_t i) const {
        return i < kSkillBlocks ? _comSkills[i].get() : nullptr;
    }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::array<eng::Ref<UIHeroAttrItem>, kAttrRows> _comAttrs;
    std::array<eng::Ref<UIHeroDetailSkillSlgCom>, kSkillBlocks> _comSkills;
    bool _isOther = false;
    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _heroData;
    std::shared_ptr<HeroSlgData> _heroSlgData;
};

}  // namespace wendle

// The world-map skill upgrade dialog: the hero skill upgrade dialog fed to one of the hero's three world-map skills,
// with that skill's experience table, its request and its close at the top level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "heroes/ui/skillup/UIHeroSkillUp.h"

namespace wendle {

class HeroSkillSlgData;

/// Opened by its class name ("UIHeroSkillSlgUp") with the hero's `UIHeroBagItemData` as the context's payload and the
/// skill's place (1 to 3) as its `tabIndex`. Shares the base's layout, layer and widgets.
class UIHeroSkillSlgUp : public UIHeroSkillUp {
public:
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once), after its base.
    static void RegisterClass();

    void SetSkillInfo() override;
    void RefreshLvInfo() override;
    void ShowCanUpTip() override;
    void SetEatInfo(const Entry& data, bool isInSelect, bool userDataCount) override;
    [[nodiscard]] int64_t OneKeyNeedExp() override;
    [[nodiscard]] bool IsSkillMaxLevel() override;
    void ReqUp(const EatCards& eatCards, const std::vector<int64_t>& heros) override;

    /// A successful upgrade: the effect, the content again, and the close at the top level.
    void OnHeroSkillSlgUp();

    [[nodiscard]] int32_t UpIndex() const { return _upIndex; }
    [[nodiscard]] const std::shared_ptr<HeroSkillSlgData>& Skill() const { return _skillData; }
    [[nodiscard]] int32_t TargetLevel() const { return _tmpTargetLv; }

private:
    std::shared_ptr<HeroSkillSlgData> _skillData;
    int32_t _upIndex = 0;
    int32_t _tmpTargetLv = 0;
};

}  // namespace wendle

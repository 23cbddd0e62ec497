// One slot of the dispatch tasks' hero choice: empty, or a chosen hero with its cancel button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class CampaignChooseHeroItem;
class HeroData;

/// Finds its children by path when it is made; its cancel button drops the slot's hero from the choice.
class CampaignSelectHeroItem : public eng::Component {
public:
    /// Keeps the widget in the program (its type is declared when it starts).
    static void RegisterClass();

    /// Slot `index` with `hero`, or empty for none.
    void SetInfo(int32_t index, std::shared_ptr<HeroData> hero);
    void OnClickCancel();

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::shared_ptr<HeroData>& Hero() const { return _heroData; }

    eng::Ref<eng::SceneObject> _goNull;
    eng::Ref<CampaignChooseHeroItem> _goHeroSetItem;
    eng::Ref<eng::Button> _btnCancell;  ///< (sic)

protected:
    void Awake() override;

private:
    int32_t _index = 0;
    std::shared_ptr<HeroData> _heroData;
};

}  // namespace wendle

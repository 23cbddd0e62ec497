// The festival's buff page: the festival's map buffs with their status, and the selected one's period and effect.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIFestiveBuffItem;
struct JCActivityData;

/// The buffs are the ids of the buff row's `args`, made once when the page is created; each activation re-reads
/// their states, selects buff 101 and clears the buff tab's red dot. Selecting only changes what the page shows.
class UIBuffEvent : public EventPage {
public:
    static constexpr int32_t kFirstBuff = 101;
    static constexpr int32_t kRedDot = 3;  ///< `Festival_Buff`

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgTop;           ///< the banner
    eng::Ref<eng::Text> _txtTimer;          ///< the period
    eng::Ref<eng::Text> _txtDesc1;          ///< description 1
    eng::Ref<eng::Text> _txtDesc2;          ///< description 2
    eng::Ref<eng::Text> _txtDesc3;          ///< the selected buff's description
    eng::Ref<eng::Text> _txtDouble;         ///< the effect value
    eng::Ref<eng::SceneObject> _goContent;  ///< the items' container
    eng::Ref<UIFestiveBuffItem> _buffItem;  ///< the item template

    /// One item per buff id of the row, and the two fixed descriptions.
    void InitUI();
    /// Every item redraws its status.
    void UpdateUI();
    /// The banner, period, description, colours, buttons and effect of the selected buff.
    void UpdateTop();

    [[nodiscard]] int32_t Selected() const { return _index; }
    [[nodiscard]] const std::vector<std::pair<int32_t, eng::Ref<UIFestiveBuffItem>>>& Items() const {
        return _buffList;
    }
    /// The effect text of a buff row's kind and value: "x{v}" for kind 2, else "+{v × 0.01}%".
    [[nodiscard]] static std::string EffectText(int32_t kind, int32_t value);

protected:
    void Awake() override;
    void OnShow() override;

private:
    std::vector<std::pair<int32_t, eng::Ref<UIFestiveBuffItem>>> _buffList;  ///< `_buffList`, in creation order
    const JCActivityData* _config = nullptr;                                 ///< `_config`
    int32_t _index = kFirstBuff;                                             ///< `_index`
};

}  // namespace wendle

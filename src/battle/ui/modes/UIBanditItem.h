// A row of the alliance's bandit list: the bandit's hit-point marks, name, participants, token picture, time left
// and the button that opens its join dialog.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonBandit;

/// Filled by the bandit dialog's list with a `CJsonBandit` each; redraws only when it gets another record. The
/// dialog's 1 s timer calls `UpdateTime`.
class UIBanditItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int kHatCount = 12;  ///< hit-point marks a row can show

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;       ///< the bandit's name, in its quality's colour
    eng::Ref<eng::Text> _txtTimer;      ///< time left, "mm:ss"
    eng::Ref<eng::Text> _txtCount;      ///< participants against the limit
    eng::Ref<eng::Image> _imgIcon;      ///< the token's picture
    eng::Ref<eng::Image> _imgHat;       ///< template of one hit-point mark (child "imgX": the cross)
    eng::Ref<eng::SceneObject> _goHat;  ///< parent of the marks
    eng::Ref<eng::Button> _btnTake;     ///< opens the join dialog
    eng::Ref<eng::Text> _txtTake;       ///< its label

    /// The button that opens the join dialog.
    [[nodiscard]] eng::Button* TakeButton() const { return _btnTake.get(); }
    /// Takes a `CJsonBandit` (a shared pointer to one); ignores null.
    void SetFillParam(const AnyRef& value, int32_t index) override;
    /// The time left, while the bandit has some.
    void UpdateTime();
    /// Opens the join dialog with the row's bandit.
    void OnClickTake();

    [[nodiscard]] const std::shared_ptr<CJsonBandit>& Bandit() const { return _bandit; }
    [[nodiscard]] int32_t Index() const { return _idx; }
    /// The cloned marks, in order.
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Hats() const { return _hatList; }

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    int32_t _idx = -1;                                     ///< the row's index in the list
    std::shared_ptr<CJsonBandit> _bandit;                  ///< the record shown
    std::vector<eng::Ref<eng::SceneObject>> _rewardsList;  ///< reward icons (none are made), cleared per refresh
    std::vector<eng::Ref<eng::Image>> _hatList;            ///< the twelve cloned marks
};

}  // namespace wendle

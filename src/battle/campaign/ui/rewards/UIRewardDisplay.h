// The reward display panel of the gathering battle and the defence wheel: a group's reward rows and three tips.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class UIRewardDisplayList;

/// Its references are set in the layout; its close button hides it.
class UIRewardDisplay : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// The rows of reward group `groupId`; each tip takes its text unless that text is empty.
    void UpdateUI(int32_t groupId, int64_t curScore, const std::string& tip1, const std::string& tip2,
                  const std::string& tip3);
    void OnCloseClick();
    /// The score the rows were last ranked against.
    [[nodiscard]] int64_t CurScore() const { return curScore_; }

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnClose;
    eng::Ref<UIRewardDisplayList> _list;
    eng::Ref<eng::Text> _tip1;
    eng::Ref<eng::Text> _tip2;
    eng::Ref<eng::Text> _tip3;

protected:
    void Awake() override;

private:
    int64_t curScore_ = 0;
};

}  // namespace wendle

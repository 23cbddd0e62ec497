// One rule row of the world-map ranking's score rules: the rule's title and, with an explanation, a button to its
// detail bubble.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

struct JCSlgTopRankData;

/// The row template's component; its references are set in the layout.
class UISlgScoreListItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btn;
    eng::Ref<eng::Text> _txtRankNum;
    eng::Ref<eng::Text> _txtRankScore;

    void InitUI(const JCSlgTopRankData& rule);
    /// Asks the list to open the detail at the button's height.
    void OnBtnClick();

    [[nodiscard]] const std::string& TitleStr() const { return _titleStr; }
    [[nodiscard]] const std::string& ContentStr() const { return _contentStr; }

protected:
    void Awake() override;

private:
    std::string _titleStr;
    std::string _contentStr;
};

}  // namespace wendle

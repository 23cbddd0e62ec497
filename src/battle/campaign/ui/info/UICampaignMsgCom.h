// The bottom-left panel's message box: the campaign chat's messages, expanded and collapsed by a size tween.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class RectTransform;
class SceneObject;
class Text;
class Tween;
}  // namespace eng

namespace wendle {

class CampaignData;

/// Its references and sizes are set in the layout; a button on its own node expands it.
class UICampaignMsgCom : public eng::Component {
public:
    static constexpr float kTweenSeconds = 0.2f;

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void Show(const std::shared_ptr<CampaignData>& data);
    /// One row per message of the player's campaign channel, rows kept and reused.
    void ShowMsg();
    /// Expands, unless a size tween is playing.
    void OnClickShow();
    /// Hides the collapse button, then collapses unless a size tween is playing.
    void OnClickHide();

    [[nodiscard]] const std::vector<eng::Text*>& Rows() const { return _listMsgItem; }
    [[nodiscard]] bool Tweening() const;

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnHideMsg;
    eng::Ref<eng::SceneObject> _goMsgTemp;
    eng::Ref<eng::SceneObject> _goMsgContent;
    eng::Vector2 _minSize{242, 86};
    eng::Vector2 _maxSize{242, 340};

protected:
    void Awake() override;

private:
    void TweenTo(eng::Vector2 size, bool showHide);

    std::shared_ptr<CampaignData> _campaignData;
    eng::Ref<eng::Tween> _tweener;
    eng::RectTransform* _rectContent = nullptr;  ///< this component's own rectangle
    std::vector<eng::Text*> _listMsgItem;
};

}  // namespace wendle

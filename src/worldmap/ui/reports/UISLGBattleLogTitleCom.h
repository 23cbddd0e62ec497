// The report's title block: banner, time, score, banner line and position; its delete button asks first.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class SlgBattleLogData;
class UICommonPos;

/// The report's title block: banner, time, score, banner line and position; its delete button asks first.
class UISLGBattleLogTitleCom : public UICommonBaseCom {
public:
    /// Asks to delete the report; the second button sends its id for deletion.
    void OnClickDelete();

    [[nodiscard]] const std::shared_ptr<SlgBattleLogData>& ShowData() const { return _showData; }

protected:
    void RegisterEvent() override {}
    void UnRegisterEvent() override {}
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgBattleLogData> _showData;
    eng::Ref<eng::Image> _imgBanner;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtContent;
    eng::Ref<UICommonPos> _comPos;
};

}  // namespace wendle

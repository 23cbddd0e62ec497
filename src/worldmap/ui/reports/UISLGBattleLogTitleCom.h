// The report's title block: banner, time, score, banner line and position; its delete button asks first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "ui/shared/UICommonBaseCom.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class SlgBattleLogData;
class UICommonPos;

/// The report's title block: banner, time, score, banner line and position; its delete button asks first.
class UISLGBattleLogTitleCom : public BoundComponent<UISLGBattleLogTitleCom, UICommonBaseCom> {
public:
    /// The block's rows at `path` of its host's table: the block with its binder, then its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    /// Asks to delete the report; the second button sends its id for deletion.
    void OnClickDelete();

    [[nodiscard]] const std::shared_ptr<SlgBattleLogData>& ShowData() const { return _showData; }

protected:
    void RegisterEvent() override {}
    void UnRegisterEvent() override {}
    void OnAwake() override {}
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    friend BoundComponent<UISLGBattleLogTitleCom, UICommonBaseCom>;
    /// The block's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogTitleCom>& Bindings();

    std::shared_ptr<SlgBattleLogData> _showData;
    eng::Ref<eng::Image> _imgBanner;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtContent;
    eng::Ref<UICommonPos> _comPos;
};

}  // namespace wendle

// What the daily sale dialog and page share: the pack's buy button, the purchase counter's marks and its claim.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CEventOwner;
class TaskGroupData;
class UILink;
class UIPropItem;
struct CJsonVar;

/// The differences of the two forms, as data the form gives its core.
struct DailySaleForm {
    bool page = false;  ///< page: no buy caption, the pack's rewards built on every refresh
};

/// The pack and its purchase belong to the daily sale manager, the counter to the task manager; the screen shows
/// them and refreshes on their events.
class DailySaleCore {
public:
    static constexpr const char* kBlockPrefix = "imgBlock_";

    DailySaleCore(CEventOwner* owner, DailySaleForm form);
    ~DailySaleCore();
    DailySaleCore(const DailySaleCore&) = delete;
    DailySaleCore& operator=(const DailySaleCore&) = delete;

    void Bind(UILink* link);
    /// Subscribes to purchase successes and task updates, then refreshes.
    void OnShow();
    void OnHide();

    /// The whole refresh.
    void Refresh();
    void InitUI();
    void OnCheckUI();
    void OnProgressUI();
    void UpdateReward();
    void OnClaim();
    void OnBuy();
    void OnProp();

    /// The mark number of an object name: "imgBlock_" and a decimal number, nothing else; none otherwise.
    [[nodiscard]] static std::optional<int32_t> BlockNumber(std::string_view name);

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Props() const { return _listProp; }

    // ---- widgets ----
    eng::Ref<eng::Image> _imgChat;
    eng::Ref<eng::SceneObject> _goProgress;
    eng::Ref<eng::Text> _txtSaleCount;
    eng::Ref<eng::Button> _btnBuy;
    eng::Ref<eng::Text> _txtBuy;
    eng::Ref<eng::Button> _btnClaim;
    eng::Ref<UIPropItem> _propTemplate;
    eng::Ref<eng::SceneObject> _goIcons;

private:
    CEventOwner* owner_;
    DailySaleForm form_;
    std::shared_ptr<TaskGroupData> _taskData;
    std::shared_ptr<CJsonVar> _serverCfg;
    std::vector<eng::Ref<UIPropItem>> _listProp;
};

}  // namespace wendle

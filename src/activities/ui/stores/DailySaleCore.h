// What the daily sale dialog and page share: the pack's buy button, the purchase counter's marks and its claim.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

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
template <class Owner>
struct BoundWidget;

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

    /// The widgets of the dialog (`page` false) or the page that the core binds, for the host's table; the counter's
    /// marks are ten objects named `kBlockPrefix` and their number under its progress group, the tenth inside a
    /// group of its own.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(bool page);

    /// Fills the widgets and wires the clicks from the core's table, over the host's link.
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

    /// The mark number of an object name: `kBlockPrefix` and a decimal number, nothing else; none otherwise.
    [[nodiscard]] static std::optional<int32_t> BlockNumber(std::string_view name);

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Props() const { return _listProp; }
    [[nodiscard]] eng::Image* ImgChat() const { return _imgChat.get(); }
    [[nodiscard]] eng::Text* TxtSaleCount() const { return _txtSaleCount.get(); }
    [[nodiscard]] eng::Button* BtnBuy() const { return _btnBuy.get(); }
    /// The buy caption; none on the page.
    [[nodiscard]] eng::Text* TxtBuy() const { return _txtBuy.get(); }
    [[nodiscard]] eng::Button* BtnClaim() const { return _btnClaim.get(); }

private:
    /// The widgets of a form, each named once, and what the core binds to them.
    static const std::vector<BoundWidget<DailySaleCore>>& Bindings(bool page);

    eng::Ref<eng::Image> _imgChat;
    eng::Ref<eng::SceneObject> _goProgress;
    eng::Ref<eng::Text> _txtSaleCount;
    eng::Ref<eng::Button> _btnBuy;
    eng::Ref<eng::Text> _txtBuy;  ///< dialog only
    eng::Ref<eng::Button> _btnClaim;
    eng::Ref<UIPropItem> _propTemplate;   ///< page only: the reward cell template
    eng::Ref<eng::SceneObject> _goIcons;  ///< page only: the reward cells' parent
    CEventOwner* owner_;
    DailySaleForm form_;
    std::shared_ptr<TaskGroupData> _taskData;
    std::shared_ptr<CJsonVar> _serverCfg;
    std::vector<eng::Ref<UIPropItem>> _listProp;
};

}  // namespace wendle

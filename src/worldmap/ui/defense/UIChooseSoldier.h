// The soldier choice of a march request: a row per owned soldier type, handed back to the opener on confirm.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class ScrollRect;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class ChooseSoldierItem;
class SlgUnitData;
struct SlgReqMarchData;
struct Soldier;

/// Opened with a context whose payload is the `std::shared_ptr<SlgReqMarchData>` to fill and whose first argument is
/// the confirm callback (`UIChooseSoldier::SureAction`, empty for none). Sends nothing and listens to nothing; it is
/// filled once per opening.
class UIChooseSoldier final : public CGameUI {
public:
    using SureAction = std::function<void(const std::shared_ptr<SlgReqMarchData>&)>;
    static constexpr const char* kResKey = "UI/Slg/UIChooseSoldier";  ///< layout
    static constexpr float kCloseDelay = 0.1F;                        ///< seconds from confirm to closing

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// One row per owned soldier type, ascending.
    void SetInfo();
    /// A row's count: the request's list is rebuilt from the choice, which holds the types with a count of 1 or more in
    /// the order they were chosen.
    void OnSelect(const std::shared_ptr<Soldier>& soldier);
    /// The callback with the request, then closing a moment later.
    void OnBtnSure();
    void OnBtnClose();

    [[nodiscard]] const std::shared_ptr<SlgReqMarchData>& Request() const { return _reqMarchData; }
    [[nodiscard]] const std::vector<eng::Ref<ChooseSoldierItem>>& Rows() const { return rows_; }

    eng::Ref<ChooseSoldierItem> _chooseSoldierItem;  ///< the row template
    eng::Ref<eng::ScrollRect> _scrollRect;           ///< "svList": rows go under its content

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIChooseSoldier>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::vector<std::shared_ptr<SlgUnitData>> _slgUnitDatas;                ///< the types offered
    std::vector<std::pair<int32_t, std::shared_ptr<Soldier>>> _soldierDic;  ///< the choice by type, in order chosen
    SureAction _onSureAction;                                               ///< the opener's callback
    std::shared_ptr<SlgReqMarchData> _reqMarchData;                         ///< the request filled
    std::vector<eng::Ref<ChooseSoldierItem>> rows_;                         ///< the rows made
};

}  // namespace wendle

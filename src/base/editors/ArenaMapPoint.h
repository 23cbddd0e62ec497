// The anchor of the overlay widgets over one deploy point of the hero arena.
#pragma once

#include <cstdint>

#include "base/map/detail/WidgetList.h"
#include "base/ui/IMapUICtrl.h"

namespace wendle {

/// A left deploy point of the arena as a widget holder; it has no timer and no type.
class ArenaMapPoint final : public IMapUICtrl {
public:
    [[nodiscard]] UITipType CurTipType() const override { return _curTipType; }
    void SetCurTipType(UITipType type) override { _curTipType = type; }
    [[nodiscard]] eng::Vector2 VPosition() const override { return _vPosition; }
    void SetVPosition(eng::Vector2 position) override { _vPosition = position; }
    [[nodiscard]] int32_t GetRemainTime() override { return 0; }
    [[nodiscard]] int32_t GetTypeID() override { return 0; }
    /// A widget already held is logged and not added again.
    void AddUIData(MapSceneChildUI* ui) override;
    /// A widget not held is logged as an error.
    void RemoveUIData(MapSceneChildUI* ui) override;
    /// Closes every widget from the last, so a closing widget may leave the list meanwhile.
    void CloseAllUI() override;
    [[nodiscard]] const std::vector<eng::Ref<MapSceneChildUI>>& AttachedUI() const override { return _headUIList; }

    /// The first attached widget of kind T, or null.
    template <class T>
    [[nodiscard]] T* GetUIData() const {
        return detail::FirstWidget<T>(_headUIList);
    }
    /// Closes the first attached widget of kind T, when there is one.
    template <class T>
    void CloseUI() {
        detail::CloseFirstWidget<T>(_headUIList);
    }
    [[nodiscard]] size_t UICount() const { return _headUIList.size(); }

private:
    detail::WidgetList _headUIList;       // widgets over the point, in the order they came
    UITipType _curTipType = UITipType{};  // the tip kind shown
    eng::Vector2 _vPosition;              // the point's world position
};

}  // namespace wendle

// The rally time choice: how long a new rally gathers before it departs, on the way to the march set-up.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class GrayGraphics;

/// Opened by the tile pop-ups with the prepared march request (a `std::shared_ptr<SlgReqMarchData>` as payload);
/// it sets the rally's kind, gathering time and size limit on that record and hands it to the march set-up.
class UISlgJiJieTime final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgJiJieTime";  ///< layout
    static constexpr size_t kEntries = 4;                            ///< the time entries
    /// The march set-up dialog, opened by its registered name.
    static constexpr const char* kGoOutTo = "UISlgGoOutTo";
    /// The building attribute holding the rally size limit.
    static constexpr int32_t kRallySizeAttribute = 9;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Binds each entry's time button and chooses entry 0.
    void SetInfo();
    /// Greys every time button, then shows the chosen one in colour.
    void OnClickTime(int32_t index);
    /// Sets the rally fields on the request, opens the march set-up with it and disposes this dialog.
    void OnClickJiJie();
    void OnClickClose();

    /// The chosen entry, from 0.
    [[nodiscard]] int32_t Index() const { return _index; }
    /// The request being prepared; null when the dialog was opened without one.
    [[nodiscard]] const std::shared_ptr<SlgReqMarchData>& ReqMarchData() const { return _reqMarchData; }
    /// The grey-out of entry `i`'s time button, or null.
    [[nodiscard]] GrayGraphics* TimeGray(size_t i) const;

    std::array<eng::Ref<eng::SceneObject>, kEntries> _goTimeNodeList;  ///< "goTimeNode1" … "goTimeNode4"
    const std::array<int32_t, kEntries> _timeList{5, 15, 30, 60};      ///< gathering minutes per entry

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgJiJieTime>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    int32_t _index = 0;                              ///< the chosen entry
    std::shared_ptr<SlgReqMarchData> _reqMarchData;  ///< the request handed in
};

}  // namespace wendle

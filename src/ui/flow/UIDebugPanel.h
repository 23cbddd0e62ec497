// The developer aids' dialogs: the panel of debug functions, and the registration of all three
// debug dialogs in development builds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CSTcpMsg;
class ScrollViewFiller;
struct DebugItemData;

/// A list of debug functions, each a `UIDebugFunItem` row. Which functions it lists is the
/// build's choice: none here, so it opens with an empty list.
class UIDebugPanel : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Debug/UIDebugPanel";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Registers the three debug dialogs when the engine runs a development build; returns
    /// whether it did. A shipped client has none of them.
    static bool RegisterDebugDialogs();

    /// The reply to a server-time change: the activity configuration is asked for again.
    static void OnTimeChange(const std::shared_ptr<CSTcpMsg>& msg);

    void _SetContent() {}
    void _SetGM(const std::string& label, const std::string& defValue,
                const std::function<void(const std::string&)>& callback) {
        (void)label;
        (void)defValue;
        (void)callback;
    }
    void _InitGMData() {}

    ScrollViewFiller* _svf = nullptr;                    ///< the list ("ScrollView")
    eng::Ref<eng::SceneObject> _item;                    ///< the row template ("UIDebugFunItem")
    std::vector<std::shared_ptr<DebugItemData>> _items;  ///< the functions listed

protected:
    /// Fills its content.
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIDebugPanel>>& Bindings();
};

}  // namespace wendle

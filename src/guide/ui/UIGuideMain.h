// The simplified main screen shown during the new-player tutorial.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/fwd.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The simplified main screen of the new-player tutorial. So far it is its frame only: it opens on its layer and
/// is reached through `Instance`; its parts (the building action bar among them) come with its feature, and until
/// then the lessons find none of them.
class UIGuideMain : public SingleInstanceUI<UIGuideMain> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideMain";  ///< layout

    /// The building action bar ("goBottom"); none until the screen binds it.
    [[nodiscard]] eng::SceneObject* GoBuildingFun() const { return _goBottom.get(); }
    /// Shows the action bar's guide button of building function type `btp` with `title` and `content`; nothing
    /// while the action bar component is missing.
    void ShowFunBtn(int32_t btp, const std::string& title, const std::string& content);

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    eng::Ref<eng::SceneObject> _goBottom;  ///< the building action bar
};

}  // namespace wendle

// The head label over a resource point: its name and level.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/view/SlgHeadLabel.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace wendle {

/// Filled by the resource visual manager each time the point comes into view or its record changes.
class UISlgHeadResource : public eng::Component, public SlgHeadLabel<ResourceInfo> {
public:
    /// Fills the label from a copy of `info`; `root` is not used.
    void Initialize(const eng::Transform* root, const ResourceInfo& info);

    void InitializeHead(const ResourceInfo& info) override { Initialize(nullptr, info); }

    eng::Ref<eng::Text> _txtPos;  ///< bound, never written
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLv;

    [[nodiscard]] eng::Text* TxtName() const { return _txtName.get(); }
    [[nodiscard]] eng::Text* TxtLv() const { return _txtLv.get(); }

protected:
    void Awake() override;

private:
    ResourceInfo _info;
};

}  // namespace wendle

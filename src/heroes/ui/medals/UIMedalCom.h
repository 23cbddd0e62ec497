// One row of the medal list: a quality title, or up to six medal cells filled one after another.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "heroes/ui/medals/UIMedalComTitleData.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class MedalData;
class UIMedalComData;
class UIMedalItem;

/// Added to a row object of the medal list at its first use; its widgets are found through the row's `UILink`.
/// A medal row fills its cells on the scheduler, one every 0.02 s, and stops when the row is hidden.
class UIMedalCom : public BoundComponent<UIMedalCom> {
public:
    static constexpr float kCellDelay = 0.02f;
    static constexpr const char* kAtlasRoot = "Assets/ArtResources/Textures/Atlas/Medal/";

    UIMedalCom();
    /// The cell template every row copies (`UIMedalCom.Template`).
    [[nodiscard]] static eng::Ref<eng::SceneObject>& Template();

    /// Binds the widgets now (the list calls it when it adds the row, before the row is shown).
    void InitBase() { BindOnce(); }
    void Show(const std::shared_ptr<UIMedalComData>& data);
    void UpdateMedal();
    void SetTitle(int32_t quality);
    /// The object of the row's first active cell showing medal `id`; null for a title row or none.
    [[nodiscard]] eng::SceneObject* IsSelf(int32_t id) const;
    /// Opens the upgrade dialog of an active medal, else its activation dialog.
    static void OnClickMedal(const std::shared_ptr<MedalData>& medal);

    [[nodiscard]] const std::shared_ptr<UIMedalComData>& ShowInfo() const { return _showInfo; }
    [[nodiscard]] const std::vector<eng::Ref<UIMedalItem>>& Cells() const { return _listItem; }

    eng::Ref<eng::Image> _imgTitle;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _goList;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend BoundComponent<UIMedalCom>;
    /// The row's widgets and what it binds to them.
    static const BindTable<UIMedalCom>& Bindings();
    eng::Routine InitRewardView();

    std::shared_ptr<UIMedalComData> _showInfo;
    std::vector<int32_t> _showID;
    std::vector<eng::Ref<UIMedalItem>> _listItem;
    std::map<int32_t, UIMedalComTitleData> _titleInfo;
    UIMedalComTitleData _titleData;
    eng::RoutineHandle fill_;  // the running fill routine, on the scheduler
};

}  // namespace wendle

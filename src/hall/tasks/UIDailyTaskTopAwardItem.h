// One milestone reward of the daily tasks panel: its count, icon, claimed mark and award description.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskItemData;

/// A milestone cell: filled by the panel with one of the four activity-point tasks. Pressing it claims a done
/// task or shows the award description of a running one.
class UIDailyTaskTopAwardItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> TxtCnt;                  ///< "x" + the award total
    eng::Ref<eng::Image> ImgIcon;                ///< the task's icon, greyed while it runs
    eng::Ref<eng::SceneObject> ImgGot;           ///< shown once claimed
    eng::Ref<eng::SceneObject> goAni;            ///< shown while done and not claimed
    eng::Ref<eng::Button> BtnBg;                 ///< the press (optional)
    eng::Ref<eng::SceneObject> awardsDescTrans;  ///< the award description panel
    eng::Ref<eng::Text> awardsDesc;              ///< its text

    /// Shows `task` (null: nothing changes).
    void SetShowData(std::shared_ptr<TaskItemData> task);
    /// The press: claims a done task, shows the description of a running one, nothing otherwise.
    void OnClick();
    /// The task shown, or null.
    [[nodiscard]] const std::shared_ptr<TaskItemData>& Data() const { return data; }

    /// "x" + `total`, or "x" + whole thousands + "k" above 1000.
    [[nodiscard]] static std::string CountText(int64_t total);
    /// An award number as the description writes it: whole thousands + "k" above 1000, else the number.
    [[nodiscard]] static std::string AwardNumberText(int64_t number);

protected:
    void OnEnable() override;

private:
    std::shared_ptr<TaskItemData> data;  ///< `data`
};

}  // namespace wendle

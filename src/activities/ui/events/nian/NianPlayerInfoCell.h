// One place of the year-beast team: the member's level, name, progress and weapon, or the empty view.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "net/messages/ActivityMessages.gen.h"

namespace eng {
class Image;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// A member cell of the main dialog's team node. It binds from its table through its own link; the team node assigns
/// the member.
class NianPlayerInfoCell : public eng::Component {
public:
    /// The rows of a cell at `path` in its dialog's table, its link naming the two views, their texts and the team-up.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    static constexpr float kHitDelay = 1;  ///< seconds from the firecracker to its hit

    /// Shows `data`, or the empty view for null.
    void SetBaseInfo(const YearBeastTeamData* data);
    /// Opens the invitation list of members to invite; nothing once the settlement has begun, a message without
    /// alliance members.
    void onClickTeamUp();
    /// Shows the firecracker; it hits a second later.
    void PlayEffect();
    void PlayEffectHit();

    [[nodiscard]] const std::optional<YearBeastTeamData>& Data() const { return data_; }

protected:
    void Awake() override { Bind(); }

private:
    /// The cell's widgets and what it binds to them.
    static const std::vector<BoundWidget<NianPlayerInfoCell>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void Bind();

    bool bound_ = false;
    std::optional<YearBeastTeamData> data_;
    eng::Ref<eng::SceneObject> goPlayerInfo_, goPlayerInfoNull_, goBaoZhu_;
    eng::Ref<eng::Text> txtLv_, txtName_, txtJinDu_;
    eng::Ref<eng::Image> imgIcon_;
};

}  // namespace wendle

// One message of the alliance message board: its author with rank badge or alliance flag, its time and its text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct AllianceMessageMsg;
struct CJsonAllianceInfo;

/// A row of the board's recycling list. A member of the viewed alliance shows his rank badge, any other author with
/// an alliance that alliance's flag and name. The class-wide fields describe the alliance last shown on the board and
/// stay set after the board closes; a row given the message it shows (same `id`) stays as it is.
class UIAllianceMessageItem : public eng::Component, public IScrollViewFillItem {
public:
    using Click = std::function<void(const std::shared_ptr<AllianceMessageMsg>&, UIAllianceMessageItem*)>;

    static constexpr const char* kBadgeRoot = "Assets/ArtResources/Textures/Atlas/Alliance/";  ///< rank badges

    /// The author.
    [[nodiscard]] eng::Text* NameText() const { return _txtName.get(); }
    /// His alliance's name.
    [[nodiscard]] eng::Text* AllianceNameText() const { return _txtAllianceName.get(); }
    /// The message's age.
    [[nodiscard]] eng::Text* MessageTimeText() const { return _txtMessageTime.get(); }
    /// The message.
    [[nodiscard]] eng::Text* MessageText() const { return _txtMessage.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;  ///< the rank badge or the alliance flag
    eng::Ref<eng::Text> _txtName;   ///< the author
    eng::Ref<eng::Text> _txtAllianceName;
    eng::Ref<eng::Text> _txtMessageTime;
    eng::Ref<eng::Text> _txtMessage;
    eng::Ref<eng::Button> btnClick;

    /// The class-wide click action, set by the board.
    [[nodiscard]] static Click& ClickCallback();
    /// The alliance the board shows.
    [[nodiscard]] static int64_t& CurAllianceID();
    /// Its record.
    [[nodiscard]] static std::shared_ptr<CJsonAllianceInfo>& AllianceInfo();

    void SetFillParam(const AnyRef& param, int32_t index) override;
    void OnClick();
    /// Where the pop-up menu of the row opens: at the name, or at the row without one.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;

    [[nodiscard]] const std::shared_ptr<AllianceMessageMsg>& ShowMessage() const { return _showMessage; }

protected:
    void Awake() override;

private:
    std::shared_ptr<AllianceMessageMsg> _showMessage;  ///< the message shown
};

}  // namespace wendle

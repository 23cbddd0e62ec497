// One member row of the war item distribution: rank, level, name, what the member received and the chooser.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceMember;

/// A row copied from the distribution dialog's template; its widgets are set in the layout. The item handed out is
/// the dialog's process-wide `AssignRes`.
class UIAllianceWarSendMemberItem : public eng::Component {
public:
    static constexpr const char* kRankRoot = "Assets/ArtResources/Textures/Atlas/Alliance/";  ///< the badges

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgRank;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtGotCount;
    eng::Ref<eng::Text> _txtSendCount;
    eng::Ref<eng::Button> _btnMinus;
    eng::Ref<eng::Button> _btnAdd;
    eng::Ref<eng::Button> _btnSend;

    void Show(std::shared_ptr<CJsonAllianceMember> member);
    /// Re-reads what the member received and sets the chosen amount back to 0.
    void UpdateInfo();
    void OnClickMinus();
    void OnClickAdd();
    void OnClickSend();

    [[nodiscard]] int32_t SendCount() const { return _sendCount; }
    [[nodiscard]] int32_t AssignCount() const { return _assignCount; }
    [[nodiscard]] int32_t MaxAssignCount() const { return _maxAssignCount; }
    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& Member() const { return _member; }

protected:
    void Awake() override;

private:
    void ShowSendCount();
    [[nodiscard]] int32_t Remaining() const { return _maxAssignCount - _assignCount; }

    int32_t _sendCount = 0;
    int32_t _assignCount = 0;
    int32_t _maxAssignCount = 0;
    std::shared_ptr<CJsonAllianceMember> _member;
};

}  // namespace wendle

// One row of the alliance gift list: an unopened gift with its giver, level and expiry, or an opened one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class AllianceGiftData;

/// An unopened gift counts down to its expiry each frame; its buttons keep the state of the last fill.
class UIAllianceGiftItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Button> _btnClear;
    eng::Ref<eng::Button> _btnGet;

    void SetFillParam(const AnyRef& param, int32_t index) override;
    void OnClickGet();
    void OnClickClear();

    [[nodiscard]] const std::shared_ptr<AllianceGiftData>& ShowData() const { return _showData; }
    float countDownTime = 0;  ///< seconds until expiry; above 0 only for an unopened gift not yet expired

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowContent();
    [[nodiscard]] std::string GetTitle() const;
    [[nodiscard]] std::string DescText() const;
    [[nodiscard]] bool Opened() const;

    std::shared_ptr<AllianceGiftData> _showData;
    int64_t _serverTime = 0;
};

}  // namespace wendle

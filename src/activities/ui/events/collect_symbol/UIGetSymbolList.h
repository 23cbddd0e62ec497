// One symbol of the receiving dialog: the gifts waiting, their senders by level and the receive button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class ScrollViewFiller;
class UIGetSymbolPlayerItem;
struct CJsonPlayerBase;

/// The list of symbol `_symbolType` (0 to 3, set in the layout); one press takes in one gift.
class UIGetSymbolList : public eng::Component {
public:
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/CollectSymbols/";

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtCnt;
    eng::Ref<eng::Button> _btnGet;
    eng::Ref<ScrollViewFiller> _scrollViewFiller;
    eng::Ref<UIGetSymbolPlayerItem> _itemPrefab;  ///< the row template
    int32_t _symbolType = 0;                      ///< the symbol index
    eng::Ref<GrayGraphics> _grayGraphics;

    ~UIGetSymbolList() override;
    void UpdateInfo();
    void UpdatePlayerList();
    /// The profiles of `ids` found in the last members reply, in id order.
    [[nodiscard]] std::vector<std::shared_ptr<CJsonPlayerBase>> GetRenderListData(const std::vector<int64_t>& ids);
    /// The first profile of `id` in the last members reply, or null.
    [[nodiscard]] std::shared_ptr<CJsonPlayerBase> GetDataById(int64_t id);
    void OnGetBtnClick();

    [[nodiscard]] int32_t Cnt() const { return _cnt; }
    /// The rows shown.
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBase>>& Rows() const { return *rows_; }

protected:
    void Awake() override;

private:
    /// Whether the layout's index names one of the four symbols; a wrong one is reported once.
    [[nodiscard]] bool ValidType();

    int32_t _cnt = 0;
    std::shared_ptr<std::vector<std::shared_ptr<CJsonPlayerBase>>> rows_ =
        std::make_shared<std::vector<std::shared_ptr<CJsonPlayerBase>>>();
    bool badTypeLogged_ = false;
};

}  // namespace wendle

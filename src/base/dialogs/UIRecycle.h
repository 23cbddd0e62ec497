// The confirmation pop-up before units are scrapped: a title, two lines, the two amounts scrapping returns, and
// the cancel and scrap buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/CGameUI.h"
#include "ui/framework/EButtonType.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Driven by its static `Open`, not by a context: the texts and amounts are shown as passed, and the callback is
/// called once per answer, after the pop-up has closed: `Button2` for scrap, `Button1` for cancel or the corner
/// close. A second `Open` while it shows replaces the content and the callback, so the first is never called.
class UIRecycle final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Recycle/UIUnitsRecycle";  ///< layout
    using Callback = std::function<void(EButtonType)>;

    /// The shared content of the pop-up (sic).
    struct ShowContex {
        std::string Title;
        std::string Content0;
        std::string Content1;
        int64_t Number0 = 0;
        int64_t Number1 = 0;
        std::string BtnTxt1;  ///< the cancel caption
        std::string BtnTxt2;  ///< the scrap caption
        Callback Action;
    };

    /// Shows the pop-up with these values: redrawn in place when it is live, else opened.
    static void Open(const std::string& title, const std::string& content0, const std::string& content1, int64_t num0,
                     int64_t num1, Callback callback);
    /// The live pop-up, or null.
    [[nodiscard]] static UIRecycle* Instance();
    /// The shared content (sic).
    [[nodiscard]] static const ShowContex& _showCtx();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    // ---- widgets, bound on creation ----
    eng::Text* txtTitle = nullptr;
    eng::Text* txtContent = nullptr;
    eng::Text* txtContent1 = nullptr;
    eng::Text* txt0 = nullptr;  ///< the cancel caption
    eng::Text* txt1 = nullptr;  ///< the scrap caption
    eng::Text* txtNum0 = nullptr;
    eng::Text* txtNum1 = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIRecycle>>& Bindings();
    void ShowContent();                ///< `_ShowContent`
    void OnClickCancel();              ///< the cancel and the corner close
    void OnClickConfirm();             ///< scrap
    void DoClick(EButtonType button);  ///< `_DoClick`
};

}  // namespace wendle

// The launcher's one modal pop-up: a title, a text and up to two buttons; the game module uses it
// for simple confirmations too.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// On the root of the layout "Assets/ArtResources/Prefabs/UI/BaseBoot/UIPopupBaseDialog". Made
/// once and then shown and hidden; a click answers 1 (the first button), 2 (the second) or 99 (the close button).
class UIPopupBaseDialog : public eng::Component {
public:
    static constexpr const char* LayoutPath = "Assets/ArtResources/Prefabs/UI/BaseBoot/UIPopupBaseDialog";
    static constexpr int32_t AnswerFirst = 1;
    static constexpr int32_t AnswerSecond = 2;
    static constexpr int32_t AnswerClose = 99;

    /// What the next showing shows (sic).
    struct ShowContex {
        std::string Title;
        std::string Content;
        std::string BtnTxt1;
        std::string BtnTxt2;
        int32_t BtnCnt = 2;
        std::function<void(int32_t)> Action;
    };

    /// The pop-up, when it exists.
    [[nodiscard]] static UIPopupBaseDialog* Instance();
    /// Shows the pop-up with no, one or two buttons; a later call replaces an earlier one's
    /// content and callback, also while the layout is still loading.
    static void Open0(const std::string& title, const std::string& content, std::function<void(int32_t)> callback);
    static void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
                      std::function<void(int32_t)> callback);
    static void Open2(const std::string& title, const std::string& content, const std::string& btnTxt1,
                      const std::string& btnTxt2, std::function<void(int32_t)> callback);
    [[nodiscard]] const eng::Text* TxtTitle() const { return _txtTitle; }

    eng::Text* _txtTitle = nullptr;
    eng::Text* _txtContent = nullptr;
    eng::Button* _btnClose = nullptr;
    eng::Button* _btn0 = nullptr;
    eng::Text* _txt0 = nullptr;
    eng::Button* _btn1 = nullptr;
    eng::Text* _txt1 = nullptr;
    eng::SceneObject* _traRoot = nullptr;
    eng::SceneObject* _goBtns = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupBaseDialog>>& Bindings();
    /// Stores `ctx` as the shown context and shows it, loading the pop-up first; `ShowContex` (sic).
    static void Open(ShowContex ctx);
    void ShowContent();
    void Answer(int32_t answer);
    void OnClickClose() { Answer(AnswerClose); }
    void OnClickBtn0() { Answer(AnswerFirst); }
    void OnClickBtn1() { Answer(AnswerSecond); }
};

/// Text input of web builds: tracks whether the on-screen keyboard should show.
class WXInput : public eng::Component, public eng::IPointerClickHandler, public eng::IPointerExitHandler {
public:
    eng::SceneObject* input = nullptr;  ///< the object of the text input field
    bool isShowKeyboard = false;

    void ShowKeyboard() { isShowKeyboard = true; }
    void HideKeyboard() { isShowKeyboard = false; }
    /// A click on it: logs "OnPointerClick" and asks for the keyboard.
    void OnPointerClick(eng::PointerEventData& e) override;
    /// The pointer left it: logs "OnPointerExit" and drops the keyboard unless the field has focus.
    void OnPointerExit(eng::PointerEventData& e) override;

protected:
    void Awake() override;
};

}  // namespace wendle

// The launcher pop-up's context, showing and answers, and the web text input's keyboard flag.
#include "launcher/UIPopupBaseDialog.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherLayout.h"
#include "launcher/UISystem.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

/// The pop-up's statics: `_instance`, `_assetHandle` (loading) and `_showCtx`.
struct PopupState {
    // Set at the end of Awake and cleared by OnDestroy; readers go through Instance(), which also
    // checks that the component is alive.
    UIPopupBaseDialog* _instance = nullptr;
    bool _assetHandle = false;  ///< the layout is loading
    // Kept here and not in the component, because a context can be stored before the component
    // exists and Awake then reads it.
    UIPopupBaseDialog::ShowContex _showCtx;
};

PopupState& State() { return eng::Global<PopupState>(); }

}  // namespace

// The pop-up's widgets, each named once: the title, the text, the close button, the two buttons with their labels,
// the content's root and the buttons' row.
const BindTable<UIPopupBaseDialog>& UIPopupBaseDialog::Bindings() {
    // Built on the first call and kept for the program's life. The loader takes its rows from this
    // table and Awake binds from it, so a widget's name cannot differ between the two.
    static const BindTable<UIPopupBaseDialog> table = [] {
        using U = UIPopupBaseDialog;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtDesc", &U::_txtContent),
            Bind::Button("btnClose", &U::_btnClose),
            Bind::Button("btn0", &U::_btn0),
            Bind::Text("txt0", &U::_txt0),
            Bind::Button("btn1", &U::_btn1),
            Bind::Text("txt1", &U::_txt1),
            Bind::Object("goContainer", &U::_traRoot),
            Bind::Object("goBtnContainer", &U::_goBtns),
        };
    }();
    return table;
}

// A registered pop-up that is no longer alive counts as none, so Open loads a new one instead of
// showing a dead component.
UIPopupBaseDialog* UIPopupBaseDialog::Instance() {
    UIPopupBaseDialog* p = State()._instance;
    return p && p->IsAlive() ? p : nullptr;
}

void UIPopupBaseDialog::Open0(const std::string& title, const std::string& content,
                              std::function<void(int32_t)> callback) {
    // The braces follow the field order of ShowContex: title, content, two labels, button count,
    // callback. Reordering the struct's fields changes what these three calls mean.
    Open({title, content, {}, {}, 0, std::move(callback)});
}

void UIPopupBaseDialog::Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
                              std::function<void(int32_t)> callback) {
    Open({title, content, btnTxt, {}, 1, std::move(callback)});
}

void UIPopupBaseDialog::Open2(const std::string& title, const std::string& content, const std::string& btnTxt1,
                              const std::string& btnTxt2, std::function<void(int32_t)> callback) {
    Open({title, content, btnTxt1, btnTxt2, 2, std::move(callback)});
}

// Stores the context first, then takes one of three ways: an existing pop-up is refilled at once,
// a load under way picks the context up in Awake, and otherwise a load starts. With two calls
// during one load, just the second one's content is shown and the first callback is never run.
void UIPopupBaseDialog::Open(ShowContex ctx) {
    PopupState& s = State();
    s._showCtx = std::move(ctx);
    if (UIPopupBaseDialog* p = Instance()) {
        p->ShowContent();
        return;
    }
    UISystem* ui = UISystem::Instance();
    if (s._assetHandle) {
        return;  // the loading layout shows the newest context when it is made
    }
    // The load runs as a routine on the UI root, so without a root nothing can start. The loading
    // flag is still false here, so a later call can try again.
    if (!ui) {
        eng::Logger::Write(eng::LogType::Error, "UIPopupBaseDialog: no UI root to open under");
        return;
    }
    // Set before the routine starts; set afterwards, it would stay true if the routine ended
    // within StartRoutine, and later calls would wait for a load that is over.
    s._assetHandle = true;
    ui->StartRoutine(
        LoadLauncherLayout(LayoutPath, "UIPopupBaseDialog", WidgetRows(Bindings()), [](eng::SceneObject* root) {
            // Cleared before the root is tested, so a failed load (null root) does not block the
            // next Open.
            State()._assetHandle = false;
            // The component is added just when the layout does not already carry one; a second one
            // would bind the same buttons again and answer a click twice.
            if (root && !root->GetComponent<UIPopupBaseDialog>()) {
                root->AddComponent<UIPopupBaseDialog>();
            }
        }));
}

// Binding comes first, since it fills the widget pointers tested below; a widget that stayed null
// is skipped here and in ShowContent.
void UIPopupBaseDialog::Awake() {
    if (UILink* link = GetComponent<UILink>()) {
        BindWidgets(Bindings(), *this, *link);
    }
    if (_btnClose) {
        _btnClose->onClick.AddListener({this, &UIPopupBaseDialog::OnClickClose});
    }
    if (_btn0) {
        _btn0->onClick.AddListener({this, &UIPopupBaseDialog::OnClickBtn0});
    }
    if (_btn1) {
        _btn1->onClick.AddListener({this, &UIPopupBaseDialog::OnClickBtn1});
    }
    // Registered before the content is shown, so from here on Open refills this pop-up directly.
    // ShowContent then displays the newest context stored during the load.
    State()._instance = this;
    ShowContent();
    GameObject().SetName("UIPopupBaseDialog");
}

void UIPopupBaseDialog::OnDestroy() {
    PopupState& s = State();
    // Just the registered pop-up clears the shared state; destroying another one must not
    // unregister the one in use.
    if (s._instance == this) {
        s._instance = nullptr;
        s._assetHandle = false;
    }
}

// Fills the widgets from the stored context. The close button is not touched by the count, so a
// pop-up made by Open0 can still be answered with 99.
void UIPopupBaseDialog::ShowContent() {
    const ShowContex& ctx = State()._showCtx;
    GameObject().SetActive(true);
    if (_txtTitle) {
        _txtTitle->SetText(ctx.Title);
    }
    if (_txtContent) {
        _txtContent->SetText(ctx.Content);
    }
    // A count of 0 hides the whole row, 1 shows the first button alone, and 2 shows both.
    if (_goBtns) {
        _goBtns->SetActive(ctx.BtnCnt > 0);
    }
    if (_btn0) {
        _btn0->GameObject().SetActive(ctx.BtnCnt > 0);
    }
    if (_btn1) {
        _btn1->GameObject().SetActive(ctx.BtnCnt > 1);
    }
    // With no buttons the labels keep their old texts, which are hidden with the row. With one
    // button the second label gets an empty text.
    if (ctx.BtnCnt > 0) {
        if (_txt0) {
            _txt0->SetText(ctx.BtnTxt1);
        }
        if (_txt1) {
            _txt1->SetText(ctx.BtnTxt2);
        }
    }
    if (_traRoot) {
        // Runs last, because the size of the content depends on the texts and on which buttons
        // were switched on above.
        if (auto* rt = _traRoot->GetComponent<eng::RectTransform>()) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
    }
}

void UIPopupBaseDialog::Answer(int32_t answer) {
    // Hidden before the callback runs, so a callback that opens the pop-up again keeps it shown.
    const std::function<void(int32_t)> action = State()._showCtx.Action;
    GameObject().SetActive(false);
    // The callback runs from a local copy: if it opens the pop-up again, Open overwrites the
    // stored context, including the function that is still running.
    if (action) {
        action(answer);
    }
}

void WXInput::Awake() { eng::Logger::Write(eng::LogType::Error, "--WXInput--"); }

void WXInput::OnPointerClick(eng::PointerEventData&) {
    eng::Logger::Write(eng::LogType::Log, "OnPointerClick");
    isShowKeyboard = true;
}

void WXInput::OnPointerExit(eng::PointerEventData&) {
    eng::Logger::Write(eng::LogType::Log, "OnPointerExit");
    // A missing object or one without an InputField counts as not focused, so the flag is dropped
    // in that case too.
    const eng::InputField* field = input ? input->GetComponent<eng::InputField>() : nullptr;
    if (!field || !field->IsFocused()) {
        isShowKeyboard = false;
    }
}

}  // namespace wendle

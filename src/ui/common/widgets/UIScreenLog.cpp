// The screen log: its lines, their refresh, and the small layout that shows them.
#include "ui/common/widgets/UIScreenLog.h"

#include <memory>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/design/ResourceConfigAttribute.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/widgets/UIScreenLogView.h"

namespace wendle {
namespace {

// Process-wide: a closed log stays closed until the global state is reset.
struct ScreenLogState {
    // Kept in the global state and not in the instance, so the value outlives `DestroyInstance`
    // and still blocks `Log` after the log object is gone.
    bool disabled = false;  // `Disabled`
};

// Above every dialog layer, so the log is never hidden behind a dialog.
constexpr int kSortingOrder = 30000;

// The class's resource marker and its built-in resource are part of the application.
[[maybe_unused]] const bool kRegistered = [] {
    // Both registrations take their key from `kResourceKey`, so the marker and the built-in
    // resource cannot drift apart. Nothing is built here: the factory makes a new `UIScreenLog`
    // only when it is called.
    eng::TypeRegistry::Global().AddMarker<UIScreenLog>(
        std::make_shared<ResourceConfigAttribute>(std::string(UIScreenLog::kResourceKey)));
    BuiltinResources::Ship(std::string(UIScreenLog::kResourceKey), [] { return std::make_shared<UIScreenLog>(); });
    return true;
}();

// With anchors {0, 0} to {1, 1} a zero `size` stretches the node over its whole parent. With equal
// anchors `size` is the node's own width and height.
eng::RectTransform* Node(const char* name, eng::SceneObject* parent, eng::Vector2 anchorMin, eng::Vector2 anchorMax,
                         eng::Vector2 size) {
    eng::SceneObject* o = eng::SceneObject::Create(name, parent);
    auto* rt = o->AddComponent<eng::RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetSizeDelta(size);
    return rt;
}

// Anchor and pivot both sit at the top right corner, so `x` is the gap between the right edges of
// button and parent. Buttons are 60 wide and placed 70 apart: offsets 0, -70 and -140 leave 10
// units between neighbours.
eng::Button* MakeButton(const char* name, eng::SceneObject* parent, float x) {
    eng::RectTransform* rt = Node(name, parent, {1, 1}, {1, 1}, {60, 60});
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition({x, 0});
    rt->GameObject().AddComponent<eng::Image>();
    return rt->GameObject().AddComponent<eng::Button>();
}

}  // namespace

bool UIScreenLog::Disabled() { return eng::Global<ScreenLogState>().disabled; }

// Changes the flag alone: an existing instance keeps its lines and layout. After a close, passing
// false lets the next `Log` make a new instance.
void UIScreenLog::SetDisabled(bool value) { eng::Global<ScreenLogState>().disabled = value; }

void UIScreenLog::Log(std::string_view text) {
    // Must come before `Instance()`, which makes the log on first use; otherwise the first line
    // written after a close would bring the log back.
    if (Disabled()) {
        return;
    }
    if (UIScreenLog* log = Instance()) {
        log->Add(text);
    }
}

// Null is replaced here because building a `string_view` from a null pointer is undefined
// behaviour.
void UIScreenLog::Log(const char* text) { Log(text ? std::string_view(text) : std::string_view()); }

void UIScreenLog::Initialize() {
    eng::Scene* scene = eng::Scene::Current();
    // Returning here leaves the widget references unset, which is why every use of them tests for
    // null. `Add` still collects lines.
    if (!scene) {
        eng::Logger::Write(eng::LogType::Warning, "UIScreenLog: no engine; the log keeps its lines unseen");
        return;
    }
    eng::SceneObject* root = scene->CreateObject("UIScreenLog", scene->Find("Boot"));
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<eng::GraphicRaycaster>();
    auto* view = root->AddComponent<UIScreenLogView>();
    view_ = root;

    eng::RectTransform* text = Node("Text", root, {0, 0}, {1, 1}, {0, 0});
    auto* t = text->GameObject().AddComponent<eng::Text>();
    t->SetRaycastTarget(false);  // the game under the log stays clickable
    Text = t;

    eng::Button* close = MakeButton("BtnClose", root, 0);
    // The buttons are bound to the view, which looks up the current instance at each click, so no
    // listener holds a pointer to the log itself.
    close->onClick.AddListener(eng::Delegate<void()>(view, &UIScreenLogView::OnClose));
    eng::Button* pause = MakeButton("BtnPause", root, -70);
    pause->onClick.AddListener(eng::Delegate<void()>(view, &UIScreenLogView::OnPauseResume));
    eng::RectTransform* label = Node("Text", &pause->GameObject(), {0, 0}, {1, 1}, {0, 0});
    auto* l = label->GameObject().AddComponent<eng::Text>();
    l->SetText(std::string(kRunningLabel));
    BtnPauseTxt = l;
    eng::Button* clear = MakeButton("BtnClear", root, -140);
    clear->onClick.AddListener(eng::Delegate<void()>(view, &UIScreenLogView::OnClear));
    BtnClear = clear;
    // Lines that are already held are not written here; `Add` left `_dirty` set, so the view's
    // next `Refresh` shows them.
    ShowClear(!_lines.empty());
}

void UIScreenLog::Uninitialize() {
    // Deferred: the close button that ends the log is still running its click.
    if (eng::SceneObject* v = view_.get()) {
        eng::Destroy(v);
    }
    // Makes `View()` return null at once, although the layout itself goes later.
    view_ = nullptr;
}

void UIScreenLog::ShowClear(bool on) {
    if (eng::Button* b = BtnClear.get()) {
        b->GameObject().SetActive(on);
    }
}

void UIScreenLog::Add(std::string_view txt) {
    if (paused_) {
        return;
    }
    size_t start = 0;
    while (true) {
        const size_t nl = txt.find('\n', start);
        // Each piece is copied into its own string, so the caller's buffer need not outlive the
        // call. "a\nb\n" gives "a", "b" and an empty last line.
        _lines.emplace_back(txt.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) {
            break;
        }
        start = nl + 1;
    }
    // Trims after the whole text is split, so one long text can push out all older lines and even
    // its own first ones. With 499 lines held, adding one makes 500 and drops the oldest, leaving
    // 499.
    while (_lines.size() >= static_cast<size_t>(MaxLine)) {
        _lines.pop_front();
    }
    // Only marks the change. However many lines arrive in a frame, the text is rebuilt once, in
    // `Refresh`.
    _dirty = true;
}

void UIScreenLog::Refresh() {
    if (!_dirty) {
        return;
    }
    _dirty = false;
    if (_lines.empty()) {
        ShowClear(false);
        if (eng::Text* t = Text.get()) {
            t->SetText({});
        }
        return;
    }
    // Adds up the exact length first so that the string is allocated once: "ab" and "c" need 3
    // characters plus 2 line feeds, 5 in all.
    size_t size = 0;
    for (const std::string& line : _lines) {
        size += line.size() + 1;
    }
    std::string all;
    all.reserve(size);
    for (const std::string& line : _lines) {
        all += line;
        all += '\n';
    }
    if (eng::Text* t = Text.get()) {
        t->SetText(std::move(all));
    }
    ShowClear(true);
}

void UIScreenLog::Clear() {
    if (Disabled()) {
        return;
    }
    _lines.clear();
    // The text is emptied right below, so the next `Refresh` has nothing left to do.
    _dirty = false;
    if (eng::Text* t = Text.get()) {
        t->SetText({});
    }
    ShowClear(false);
}

void UIScreenLog::OnClickClose() {
    // Set before the teardown, so that a `Log` call made while the instance goes away returns
    // early and cannot make a new one.
    SetDisabled(true);
    // Forgetting the instance may drop the last other reference to this object.
    const std::shared_ptr<ResObject> self = shared_from_this();
    DestroyInstance();
    self->DestroyObject();
}

void UIScreenLog::OnClickPauseResume() {
    // Pausing affects new text only: lines already held stay on screen, and text that arrives
    // meanwhile is lost, not queued for the resume.
    paused_ = !paused_;
    if (eng::Text* l = BtnPauseTxt.get()) {
        l->SetText(std::string(paused_ ? kPausedLabel : kRunningLabel));
    }
}

}  // namespace wendle

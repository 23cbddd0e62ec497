// One tab button of the timed commander dialog: its parts, its label colours and its click.
#include "player/ui/commander/TimedCommanderBtn.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/RedDotCom.h"

namespace wendle {
namespace {

using T = TimedCommanderBtn;

// Channels run from 0 to 1, so 84, 190 and 244 out of 255 come to about 0.33, 0.75 and 0.96.
constexpr eng::Color kIdle{84.0f / 255.0f, 190.0f / 255.0f, 244.0f / 255.0f, 1.0f};
constexpr eng::Color kSelected{1.0f, 1.0f, 1.0f, 1.0f};

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("TimedCommanderBtn",
                      {Enum<T>(
                          "timedCommanderBtnType",
                          {"None", "BtnTabStore1", "BtnTabStore2", "BtnTabStore3", "BtnTabStore4", "BtnTabExchange",
                           "BtnTabConversion", "BtnTabBreak"},
                          [](const T& t) { return static_cast<int>(t.timedCommanderBtnType); },
                          [](T& t, int v) { t.timedCommanderBtnType = static_cast<TimedCommanderBtnType>(v); })});
    // The tab clicks through its own object's button.
    eng::DeclareCarriedWidgets("TimedCommanderBtn", {"Button"});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Gives null both when the child is absent and when it lacks the component, so callers test just
// one thing.
template <class C>
C* Part(eng::SceneObject& root, const char* name) {
    eng::SceneObject* o = root.FindChild(name);
    return o ? o->GetComponent<C>() : nullptr;
}

}  // namespace

void TimedCommanderBtn::Awake() { FindParts(); }

// Looks the parts up once. The flag keeps the click listener from being added twice, which would
// run the action twice for each click. The other methods call this too, so they also work before
// `Awake` has run.
void TimedCommanderBtn::FindParts() {
    if (found_) {
        return;
    }
    found_ = true;
    _button = GameObject().GetComponent<eng::Button>();
    _imgSelect = GameObject().FindChild(kImgSelect);
    _text = Part<eng::Text>(GameObject(), kLabel);
    _redDotCom = Part<RedDotCom>(GameObject(), kRedDot);
    if (eng::Button* button = _button.get()) {
        button->onClick.AddListener(eng::Delegate<void()>(this, &TimedCommanderBtn::OnClickBtn));
    }
}

// Replaces any earlier action and gives the label its idle colour, but leaves the selection mark
// as it is.
void TimedCommanderBtn::SetInfo(const std::string& btnName, ClickAction onClick) {
    FindParts();
    if (eng::Text* label = _text.get()) {
        label->SetText(btnName);
        label->SetColor(kIdle);
    }
    _clickAction = std::move(onClick);
}

// The action runs before the mark is shown. If it hides the marks of all the tabs, this one
// included, the tab clicked still ends up selected.
void TimedCommanderBtn::OnClickBtn() {
    FindParts();
    if (_clickAction) {
        _clickAction(timedCommanderBtnType);
    }
    if (eng::SceneObject* mark = _imgSelect.get()) {
        mark->SetActive(true);
    }
    if (eng::Text* label = _text.get()) {
        label->SetColor(kSelected);
    }
}

// Changes the look alone; the click action isn't run.
void TimedCommanderBtn::HideImgSelect() {
    FindParts();
    if (eng::SceneObject* mark = _imgSelect.get()) {
        mark->SetActive(false);
    }
    if (eng::Text* label = _text.get()) {
        label->SetColor(kIdle);
    }
}

// The mark's active flag is the only record of the selection. This doesn't look the parts up, so
// it gives false until they have been found, and also when there is no mark.
bool TimedCommanderBtn::IsSelected() const {
    const eng::SceneObject* mark = _imgSelect.get();
    return mark && mark->ActiveSelf();
}

}  // namespace wendle

// The new-battle tutorial flow's guide page: its table and registration.
#include "guide/ui/UINewPlayerGuide2.h"

#include <string>

#include "engine/core/GlobalState.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UINewPlayerGuide2::RegisterClass();
    return true;
}();

/// The class's own shared state, apart from its twin's.
struct SecondGuideStatics : NewPlayerGuideStatics {};

NewPlayerGuideTable MakeTable() {
    NewPlayerGuideTable t;
    t.starts = {
        {ETeachPhase::None, "step10001"}, {ETeachPhase::NewBattle, "step10001"}, {ETeachPhase::Building, "step10005"}};
    for (int i = 10001; i <= 10005; ++i) {
        t.steps.push_back("step" + std::to_string(i));
    }
    t.steps.emplace_back("step1000601");
    for (int i = 10006; i <= 10023; ++i) {
        t.steps.push_back("step" + std::to_string(i));
    }
    t.voiceStopStep = "step10005";
    return t;
}

}  // namespace

void UINewPlayerGuide2::RegisterClass() {
    DialogRegistry::Register<UINewPlayerGuide2, UIAttach>(kResKey, true, {{"goContainer", eng::WidgetKind::Go, {}}});
}

const NewPlayerGuideTable& UINewPlayerGuide2::ClassTable() {
    static const NewPlayerGuideTable table = MakeTable();  // constant data of the class, never changed
    return table;
}

NewPlayerGuideStatics& UINewPlayerGuide2::Statics() const { return eng::Global<SecondGuideStatics>(); }

}  // namespace wendle

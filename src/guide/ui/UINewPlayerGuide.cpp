// The first tutorial flow's guide page: its table and registration.
#include "guide/ui/UINewPlayerGuide.h"

#include <cstdio>

#include "engine/core/GlobalState.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UINewPlayerGuide::RegisterClass();
    return true;
}();

/// The class's own shared state, apart from its twin's.
struct FirstGuideStatics : NewPlayerGuideStatics {};

NewPlayerGuideTable MakeTable() {
    NewPlayerGuideTable t;
    t.starts = {{ETeachPhase::None, "step001"},
                {ETeachPhase::RecaptureBase, "step001"},
                {ETeachPhase::Defense, "step011"},
                {ETeachPhase::Building, "step020"}};
    for (int i = 1; i <= 35; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "step%03d", i);
        t.steps.emplace_back(key);
    }
    t.voiceStopStep = "step006";
    return t;
}

}  // namespace

void UINewPlayerGuide::RegisterClass() {
    DialogRegistry::Register<UINewPlayerGuide, UIAttach>(kResKey, true, {{"goContainer", eng::WidgetKind::Go, {}}});
}

const NewPlayerGuideTable& UINewPlayerGuide::ClassTable() {
    static const NewPlayerGuideTable table = MakeTable();  // constant data of the class, never changed
    return table;
}

NewPlayerGuideStatics& UINewPlayerGuide::Statics() const { return eng::Global<FirstGuideStatics>(); }

}  // namespace wendle

// The root of one stage's items on the campaign map.
#include "battle/campaign/ui/map/UICampaignStageRoot.h"

#include "battle/campaign/ui/map/UICampaignProcessRoot.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignStageRoot;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignStageRoot",
                      {Int32<T>(
                          "Stage", [](const T& t) { return t.Stage; }, [](T& t, int32_t v) { t.Stage = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignStageRoot::RegisterClass() {}

// Has to run before `SetCurState` and `GetProcessRoot`, which both work on the list collected
// here.
void UICampaignStageRoot::InitRoot() {
    std::vector<UICampaignProcessRoot*> bands;
    // `true` includes inactive objects; bands that an earlier run has hidden would otherwise be
    // missed.
    GameObject().GetComponentsInChildren(bands, true);
    // Emptied first, so a second call does not list a band twice.
    _allProcessRoots.clear();
    for (UICampaignProcessRoot* band : bands) {
        _allProcessRoots.emplace_back(band);
        band->InitRoot();
    }
    widget_show::SetShown(&GameObject(), false);
}

void UICampaignStageRoot::SetCurState(int32_t stage, int32_t process) {
    const bool on = Stage == stage;
    widget_show::SetShown(&GameObject(), on);
    // The bands of another stage are left in their last state; they are set again when their stage
    // comes up.
    if (!on) {
        return;
    }
    for (const eng::Ref<UICampaignProcessRoot>& band : _allProcessRoots) {
        // A reference can be empty by now, so each is checked before use.
        if (band) {
            band->SetProcess(process);
        }
    }
}

// Compares the lower limit exactly and does not search for the range around a value: with bands 0
// to 49 and 50 to 100, 50 finds the second band and 60 finds none.
UICampaignProcessRoot* UICampaignStageRoot::GetProcessRoot(int32_t minProcess) const {
    for (const eng::Ref<UICampaignProcessRoot>& band : _allProcessRoots) {
        if (band && band->Min == minProcess) {
            return band.get();
        }
    }
    return nullptr;
}

}  // namespace wendle

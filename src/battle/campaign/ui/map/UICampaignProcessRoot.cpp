// One progress band of a stage root on the campaign map.
#include "battle/campaign/ui/map/UICampaignProcessRoot.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignProcessRoot;

// The strings are the keys under which the layout knows the two limits; they are separate from the
// member names, so renaming a member leaves its key as it was.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignProcessRoot",
                      {Int32<T>(
                           "Min", [](const T& t) { return t.Min; }, [](T& t, int32_t v) { t.Min = v; }),
                       Int32<T>(
                           "Max", [](const T& t) { return t.Max; }, [](T& t, int32_t v) { t.Max = v; })});
}

// Initialising this constant hands `RegisterFields` to the type table at program start; its value
// is read nowhere.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignProcessRoot::RegisterClass() {}

void UICampaignProcessRoot::InitRoot() { widget_show::SetShown(&GameObject(), false); }

// With `Min` 0 and `Max` 49 a process of 49 shows the band and 50 hides it; neighbouring bands
// must not share an end, or both show.
void UICampaignProcessRoot::SetProcess(int32_t process) {
    widget_show::SetShown(&GameObject(), Min <= process && process <= Max);
}

}  // namespace wendle

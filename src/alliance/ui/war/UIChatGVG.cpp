// The alliance war battle screen's chat window.
#include "alliance/ui/war/UIChatGVG.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIChatGVG::RegisterClass() {
    UIChat::RegisterClass();
    const eng::TypeInfo* base = DialogRegistry::Of<UIChat>();
    DialogRegistry::Register<UIChatGVG, UIChat>(kResKey, true,
                                                base ? DialogRegistry::Widgets(*base) : std::vector<eng::WidgetRow>{});
}

}  // namespace wendle

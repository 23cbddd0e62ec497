// The client's check of the component types its layouts may name.
#include "UiTypeReport.h"

#include <cstdio>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle::app {

// Walks the shared table of UI types, either to list it or to test that a synthesised layout
// really yields a component for each requested name. The test turns the names into widget rows,
// builds them, and gathers complaints from the builder, the table lookup and the layout check into
// one list, whose emptiness decides the exit status.
void PrintUiTypes() {
    for (const eng::UiType& type : eng::UiTypeTable::Instance().Types()) {
        std::printf("ui type %s\n", type.name.c_str());
    }
}

int BuildUiLayout(const std::vector<std::string>& types) {
    const eng::UiTypeTable& table = eng::UiTypeTable::Instance();
    std::vector<eng::WidgetRow> widgets;
    for (const std::string& type : types) {
        // The type doubles as the widget's name, which is what FindChild looks up below.
        widgets.push_back({type, eng::WidgetKind::Registered, type});
    }
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(eng::SynthesizeLayout("UiLayout", widgets), nullptr, &problems);
    if (!root) {
        // With no root the per-widget checks are skipped, so this line makes the result 1 even if
        // the builder reported nothing.
        problems.push_back("the layout was not built");
    } else {
        for (const eng::WidgetRow& w : widgets) {
            const eng::SceneObject* widget = root->FindChild(w.name);
            const eng::UiType* type = table.Find(w.type);
            if (!type) {
                problems.push_back(w.name + ": no such type");
            } else if (!widget || !type->find(*widget)) {
                problems.push_back(w.name + ": its widget does not carry it");
            }
        }
        for (std::string& line : eng::CheckLayout(*root, widgets)) {
            problems.push_back(std::move(line));
        }
        eng::DestroyImmediate(root);
    }
    for (const std::string& line : problems) {
        std::printf("ui layout: %s\n", line.c_str());
    }
    std::printf("ui layout: %zu widgets, %zu problems\n", widgets.size(), problems.size());
    return problems.empty() ? 0 : 1;
}

}  // namespace wendle::app

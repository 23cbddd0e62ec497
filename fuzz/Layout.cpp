// Fuzz target: layouts as data. A document either is refused or gives a tree within the limits;
// the tree written out reads back to a tree that is written out the same. Every record a component
// field holds is also restored as a tutorial lesson, whose nodes and lists name their classes under
// "type": what cannot be made is left out, so no restored list holds an empty entry.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutRecordReader.h"
#include "guide/tutorial/GuideLessons.gen.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

int Depth(const eng::LayoutNode& node) {
    int deepest = 0;
    for (const eng::LayoutNode& child : node.children) {
        deepest = std::max(deepest, Depth(child));
    }
    return deepest + 1;
}

template <class T>
bool NoneEmpty(const std::vector<std::shared_ptr<T>>& list) {
    return std::none_of(list.begin(), list.end(), [](const auto& item) { return item == nullptr; });
}

/// Restores `value` as a lesson and checks what the restore promises of each node it made.
void RestoreLesson(const eng::LayoutValue& value) {
    const std::vector<eng::UiRef> noRefs;
    eng::LayoutRecordReader reader(value, noRefs, "fuzz");
    GuideLesson lesson;
    if (!reader.Fill(value, GuideLesson::Schema(), &lesson)) {
        return;
    }
    RestoreLayout(lesson, value, reader);
    for (const std::shared_ptr<GuideNodeView>& view : lesson.GuideShowNodes) {
        IGuideNode* node = view ? view->Node.get() : nullptr;
        if (auto* sets = dynamic_cast<GuideNode_DataSet*>(node)) {
            fuzz::Check(NoneEmpty(sets->Sets), "a restored list of data sets holds no empty entry");
        } else if (auto* active = dynamic_cast<GuideNode_Active*>(node)) {
            fuzz::Check(NoneEmpty(active->ControlViews), "a restored list of views holds no empty entry");
        } else if (auto* tip = dynamic_cast<GuideNode_ActionTip*>(node)) {
            fuzz::Check(NoneEmpty(tip->OverChecks) && NoneEmpty(tip->EnterSets) && NoneEmpty(tip->LeaveSets),
                        "the restored lists of an action-tip node hold no empty entry");
        } else {
            fuzz::Check(node == nullptr, "a restored node is of a node kind");
        }
    }
}

void RestoreLessons(const eng::LayoutNode& node) {
    for (const eng::LayoutComponent& component : node.components) {
        for (const auto& [name, value] : component.fields) {
            if (value.IsRecord()) {
                RestoreLesson(value);
            }
        }
    }
    for (const eng::LayoutNode& child : node.children) {
        RestoreLessons(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const eng::LayoutLimits limits;
    auto layout = eng::ParseLayout(fuzz::AsText(data, size), limits);
    if (!layout) {
        fuzz::Check(!layout.error().empty(), "a refused layout gives a reason");
        return 0;
    }
    fuzz::Check(eng::CountNodes(*layout) <= limits.maxNodes, "a layout has at most its nodes");
    fuzz::Check(Depth(*layout) <= limits.maxDepth + 1, "a layout nests at most its depth");
    const std::string first = eng::LayoutToJson(*layout);
    auto again = eng::ParseLayout(first, limits);
    fuzz::Check(again.ok(), "a written layout reads");
    fuzz::Check(eng::LayoutToJson(*again) == first, "a written layout reads to the same tree");
    RestoreLessons(*layout);
    return 0;
}

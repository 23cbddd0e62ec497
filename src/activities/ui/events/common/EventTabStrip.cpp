// The tab buttons of an event dialog.
#include "activities/ui/events/common/EventTabStrip.h"

#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shared/RedDotCom.h"

namespace wendle {

// Creates and manages a row of tab buttons copied from a template. Bind must come before Build,
// which clears the old copies, makes new ones and connects them to the host's handler. Select and
// SetDot then change the copies through Part, which finds a tab's child by name, so a layout may
// omit any of those children.
EventTabStrip::~EventTabStrip() = default;

void EventTabStrip::Bind(eng::SceneObject* goTab, eng::Button* btnTab) {
    goTab_ = goTab;
    btnTab_ = btnTab;
}

void EventTabStrip::Build(const std::vector<Tab>& tabs, std::function<void(size_t)> onClick) {
    // Old tabs go before the template check, so a build without a template or container still
    // leaves the strip empty.
    Clear();
    eng::Button* tmpl = btnTab_.get();
    eng::SceneObject* parent = goTab_.get();
    if (!tmpl || !parent) {
        return;
    }
    onClick_ = std::move(onClick);
    for (size_t i = 0; i < tabs.size(); ++i) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &parent->transform());
        eng::Button* button = copy ? copy->GetComponent<eng::Button>() : nullptr;
        if (!button) {
            continue;
        }
        // The template is saved inactive and its copy starts the same way, so it has to be
        // switched on.
        copy->SetActive(true);
        tabs_.emplace_back(button);
        button->onClick.AddListener([this, i] {
            if (onClick_) {
                onClick_(i);
            }
        });
        // Part looks the tab up in tabs_, so the copy must already have been appended; it is then
        // the last entry.
        if (eng::SceneObject* label = Part(tabs_.size() - 1, "txtTab")) {
            if (auto* text = label->GetComponent<eng::Text>()) {
                text->SetText(tabs[i].label);
            }
        }
        if (eng::SceneObject* dot = Part(tabs_.size() - 1, "RedDot"); dot && tabs[i].redDotFunc) {
            if (auto* badge = dot->GetComponent<RedDotCom>()) {
                badge->SetInfo(*tabs[i].redDotFunc, tabs[i].redDotKey);
            }
        }
    }
}

void EventTabStrip::Clear() {
    for (const eng::Ref<eng::Button>& tab : tabs_) {
        if (eng::Button* b = tab.get()) {
            eng::Destroy(&b->GameObject());
        }
    }
    tabs_.clear();
}

// An index past the end, a missing button and a missing child all give null, so callers need only
// one check.
eng::SceneObject* EventTabStrip::Part(size_t index, const char* name) const {
    eng::Button* tab = index < tabs_.size() ? tabs_[index].get() : nullptr;
    eng::Transform* child = tab ? tab->transform().Find(name) : nullptr;
    return child ? &child->GameObject() : nullptr;
}

// An index beyond the last tab matches none, which hides every "imgTab" and gives all labels the
// normal colour, if one is set.
void EventTabStrip::Select(size_t index, const Colours& colours) {
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const bool selected = i == index;
        if (eng::SceneObject* mark = Part(i, "imgTab")) {
            mark->SetActive(selected);
        }
        const std::optional<eng::Color>& colour = selected ? colours.selected : colours.normal;
        eng::SceneObject* label = Part(i, "txtTab");
        auto* text = label ? label->GetComponent<eng::Text>() : nullptr;
        if (text && colour) {
            text->SetColor(*colour);
        }
    }
}

void EventTabStrip::SetDot(size_t index, bool shown) {
    if (eng::SceneObject* dot = Part(index, "imgDot")) {
        dot->SetActive(shown);
    }
}

}  // namespace wendle

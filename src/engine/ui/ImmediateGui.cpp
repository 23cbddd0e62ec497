// Immediate-mode drawing: the per-frame labels of drawing components.
#include "engine/ui/ImmediateGui.h"

#include <utility>

#include "engine/core/Engine.h"

namespace eng {

ImmediateGui::ImmediateGui(Engine& engine) : engine_(engine) {
    // Registered before any drawer, so a pass starts empty.
    hook_ = engine_.Loop().Add(Phase::Render, [this] { labels_.clear(); });
}

ImmediateGui::~ImmediateGui() { hook_.Reset(); }

ImmediateGui& ImmediateGui::Get() { return Engine::CurrentService<ImmediateGui>("ImmediateGui::Get"); }

ImmediateGui* ImmediateGui::Existing() {
    Engine* e = Engine::Current();
    return e ? e->Find<ImmediateGui>() : nullptr;
}

Subscription ImmediateGui::AddDrawer(Drawer drawer) { return engine_.Loop().Add(Phase::Render, std::move(drawer)); }

void ImmediateGui::Label(Rect rect, std::string text, const GuiStyle& style) {
    labels_.push_back(GuiLabel{rect, std::move(text), color, style});
}

}  // namespace eng

// Texts the roads print about the game's state.
#include "RoadLines.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "app/HallState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiPresser.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle::app {
namespace {

/// Whether the open dialog of class `registered` is shown.
bool ShownDialog(const eng::TypeInfo& registered) {
    const CUIManager* mgr = CUIManager::Current();
    const CGameUI* dialog = mgr ? mgr->Get(registered.simpleName) : nullptr;
    return dialog && dialog->IsShow();
}

}  // namespace

namespace {

/// What the text `text` on `o` shows the player: its string without rich-text tags and the spaces around it; empty for
/// a stand-in label. A layout made where none was authored labels a text with its widget's name and a button's label
/// with the button's, until the screen sets it: that stands in for the art and says nothing the player reads.
std::string Shows(const eng::SceneObject& o, const eng::Text& text) {
    const std::string shown = text.SupportRichText() ? eng::StripRichText(text.text()) : text.text();
    const size_t from = shown.find_first_not_of(" \t\r\n");
    if (from == std::string::npos) {
        return {};
    }
    const std::string trimmed = shown.substr(from, shown.find_last_not_of(" \t\r\n") + 1 - from);
    const auto named = [&trimmed](std::string_view name) {
        return trimmed == (name.ends_with("(Clone)") ? name.substr(0, name.size() - 7) : name);
    };
    const bool standIn = named(o.name()) || (o.parent() && o.name() == "Text" && named(o.parent()->name()));
    return standIn ? std::string() : trimmed;
}

/// Every text shown at or below `o` that says something, depth first in child order, with the object it is on.
void ShownTexts(const eng::SceneObject& o, std::vector<std::pair<const eng::SceneObject*, std::string>>& out) {
    if (!o.ActiveInHierarchy()) {
        return;
    }
    if (const auto* text = o.GetComponent<eng::Text>(); text && text->IsActiveAndEnabled()) {
        if (std::string shown = Shows(o, *text); !shown.empty()) {
            out.emplace_back(&o, std::move(shown));
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (const eng::SceneObject* child = o.GetChild(i); child && child->IsAlive()) {
            ShownTexts(*child, out);
        }
    }
}

/// The name of the first sprite shown at or below `o`, depth first; empty without one.
std::string ShownSprite(const eng::SceneObject& o) {
    if (!o.ActiveInHierarchy()) {
        return {};
    }
    if (const auto* image = o.GetComponent<eng::Image>(); image && image->IsActiveAndEnabled()) {
        if (const eng::SpritePtr& sprite = image->OverrideSprite(); sprite && !sprite->name.empty()) {
            return sprite->name;
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (const eng::SceneObject* child = o.GetChild(i); child && child->IsAlive()) {
            if (std::string name = ShownSprite(*child); !name.empty()) {
                return name;
            }
        }
    }
    return {};
}

}  // namespace

std::string FirstShownText(const eng::SceneObject& o) {
    std::vector<std::pair<const eng::SceneObject*, std::string>> texts;
    ShownTexts(o, texts);
    return texts.empty() ? std::string() : texts.front().second;
}

std::string ViewName(EMainState view) {
    switch (view) {
        case EMainState::Home:
            return "Home";
        case EMainState::Sea:
            return "Sea";
        case EMainState::MiniBattle:
            return "MiniBattle";
        case EMainState::SlgMap:
            return "SlgMap";
        default:
            return "None";
    }
}

std::string OpenedLine(std::string_view name) {
    const eng::TypeInfo* registered = DialogRegistry::Find(name);
    if (!registered) {
        return "asked for " + std::string(name) + " (not built)";
    }
    return ShownDialog(*registered) ? "open " + std::string(name) : "asked for " + std::string(name) + " (not shown)";
}

std::string PlaceLabel(std::string_view path) {
    // The last step that names a place: a row among copies of one template, a tab among tabs.
    size_t place = path.rfind("/#");
    if (place == std::string_view::npos && !path.starts_with("#")) {
        return {};
    }
    place = place == std::string_view::npos ? 0 : place + 1;
    const size_t end = path.find('/', place);
    const eng::SceneObject* row = eng::UiPresser::Find(path.substr(0, end));
    return row ? RowLabel(*row) : std::string();
}

std::string RowLabel(const eng::SceneObject& row) {
    std::vector<std::pair<const eng::SceneObject*, std::string>> texts;
    ShownTexts(row, texts);
    // What names the row: a text whose widget says it is a name, a title or a tab's label; else the first that reads
    // as words rather than a count; else the first; else the picture it shows.
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    for (const auto& [o, text] : texts) {
        const std::string name = lower(o->name());
        if (name.find("name") != std::string::npos || name.find("title") != std::string::npos ||
            name.find("tab") != std::string::npos || name.find("label") != std::string::npos) {
            return "\"" + text + "\"";
        }
    }
    for (const auto& [o, text] : texts) {
        if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; })) {
            return "\"" + text + "\"";
        }
    }
    if (!texts.empty()) {
        return "\"" + texts.front().second + "\"";
    }
    const std::string sprite = ShownSprite(row);
    return sprite.empty() ? std::string("(shows no text)") : "(picture " + sprite + ")";
}

std::string PressLine(std::string_view path) {
    const std::string label = PlaceLabel(path);
    return "press " + std::string(path) + (label.empty() ? std::string() : " " + label);
}

bool OpenedOrNotBuilt(std::string_view name) {
    const eng::TypeInfo* registered = DialogRegistry::Find(name);
    return !registered || ShownDialog(*registered);
}

}  // namespace wendle::app

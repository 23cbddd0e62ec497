// The sprite list layout field.
#include "ui/common/widgets/SpriteListField.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/UiAssets.h"

namespace wendle {

// Builds a layout field from three callbacks that write, read and clone a sprite list inside a
// component. Each one finds the list through `member`, which may return null: writing then reports
// false, reading gives an empty list and cloning does nothing. The callbacks hold their own copies
// of `member` and the names, so the field can outlive this call.
eng::UiField SpriteListField::Make(std::string name, std::string owner,
                                   std::function<std::vector<eng::SpritePtr>*(eng::Component&)> member) {
    eng::UiField f;
    f.name = name;
    f.kind = eng::UiFieldKind::List;
    f.set = [member, name, owner](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>&) {
        std::vector<eng::SpritePtr>* list = member(c);
        // Checked before the clear, so a refused value leaves the old list as it was.
        if (!list || !(v.IsList() || v.IsNull())) {
            return false;
        }
        list->clear();
        const eng::UiAssets* assets = eng::UiAssets::Current();
        for (const eng::LayoutValue& item : v.items) {
            eng::SpritePtr s;
            // An item that is no string, or an empty one, becomes an empty entry silently; only a
            // name that fails to resolve warns.
            if (item.IsString() && !item.text.empty()) {
                s = assets ? assets->FindSprite(item.text) : nullptr;
                if (!s) {
                    eng::Logger::Write(eng::LogType::Warning, "layout: sprite '" + item.text + "' of " + owner + "." +
                                                                  name + " not found; left empty");
                }
            }
            list->push_back(std::move(s));
        }
        return true;
    };
    f.get = [member](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        // `member` takes a mutable component, hence the cast; the list is only read here.
        if (const std::vector<eng::SpritePtr>* list = member(const_cast<eng::Component&>(c))) {
            for (const eng::SpritePtr& s : *list) {
                items.push_back(s ? eng::LayoutValue::String(s->name) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [member](const eng::Component& from, eng::Component& to, const eng::CloneMap&) {
        const std::vector<eng::SpritePtr>* a = member(const_cast<eng::Component&>(from));
        std::vector<eng::SpritePtr>* b = member(to);
        if (a && b) {
            *b = *a;
        }
    };
    return f;
}

}  // namespace wendle

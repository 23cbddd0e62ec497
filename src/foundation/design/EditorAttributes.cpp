// Behaviour of the editor markers.
#include "foundation/design/EditorAttributes.h"

#include "foundation/design/LocalizationBridge.h"

namespace wendle {

ResIdAttribute::ResIdAttribute(std::type_index t, bool canSelect)
    : ResType(t), ResAttr(AttributeExt::GetFirstAttr<ResourceAttribute>(t)), CanSelect(canSelect) {}

std::string ShowNameAttribute::GetName() const {
    if (Localized) {
        std::string text = LocalizationBridge::GetText(Name);
        if (!text.empty()) {
            return text;
        }
    }
    return Name;
}

std::string ElementShowNameAttribute::GetShowName(int32_t idx) const {
    const std::string value = std::to_string(static_cast<int64_t>(idx) + ShowOffset);
    std::string out;
    out.reserve(Name.size() + value.size());
    for (size_t i = 0; i < Name.size(); ++i) {
        if (Name.compare(i, 3, "{0}") == 0) {
            out += value;
            i += 2;
        } else if ((Name[i] == '{' || Name[i] == '}') && i + 1 < Name.size() && Name[i + 1] == Name[i]) {
            out += Name[i];  // "{{" and "}}" stand for one brace
            ++i;
        } else {
            out += Name[i];
        }
    }
    return out;
}

DependonMemeberAttribute::DependonMemeberAttribute(std::string memberName, std::vector<MarkerValue> validValues)
    : MemberName(std::move(memberName)), Values(std::move(validValues)) {
    if (!MemberName.empty() && MemberName.front() == '!') {
        MemberName.erase(0, 1);
        Valid = false;
    }
}

bool DependonMemeberAttribute::Check(const MarkerValue& val) const {
    bool found = false;
    for (const auto& v : Values) {
        if (v == val) {
            found = true;
            break;
        }
    }
    return found == Valid;
}

std::string Extension::GetShowName(const MemberMarkers& member) {
    if (auto* m = AttributeExt::GetFirstAttr<ShowNameAttribute>(member)) {
        return m->GetName();
    }
    return member.name;
}

}  // namespace wendle

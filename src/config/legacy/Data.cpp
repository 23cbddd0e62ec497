// The dynamic value tree: scalars, ordered dictionaries and arrays with lenient typed reads.
#include "config/legacy/Data.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/text/AsciiText.h"
#include "util/text/Utf8.h"

namespace wendle {
namespace {

// The words a String node reads as 0 or 1 before any parse.
bool IsZeroWord(std::string_view s) { return s.empty() || s == "null" || s == "NULL" || s == "false" || s == "FALSE"; }
bool IsOneWord(std::string_view s) { return s == "true" || s == "TRUE"; }

int32_t ParseIntText(std::string_view s) {
    if (IsZeroWord(s)) {
        return 0;
    }
    if (IsOneWord(s)) {
        return 1;
    }
    if (std::optional<int32_t> v = ParseAsciiInt<int32_t>(s)) {
        return *v;
    }
    throw DataFormatError("Data: the text of a String node is no 32-bit integer");
}

double ParseDoubleText(std::string_view s) {
    if (IsZeroWord(s)) {
        return 0;
    }
    if (IsOneWord(s)) {
        return 1;
    }
    std::string_view t = TrimAscii(s);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    double v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size()) {
        throw DataFormatError("Data: the text of a String node is no number");
    }
    return v;
}

// Truncation toward zero that never leaves the int range (a cast outside it is undefined).
int32_t TruncateToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return std::numeric_limits<int32_t>::max();
    }
    if (v <= -2147483648.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(v);
}

// Fixed-point text with `decimals` places; non-finite values as the design's runtime writes them.
std::string Fixed(double v, int decimals) {
    if (std::isnan(v)) {
        return "NaN";
    }
    if (std::isinf(v)) {
        return v > 0 ? "Infinity" : "-Infinity";
    }
    char buf[400];
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

}  // namespace

Data::Data(DATA_TYPE kind) : m_eType(kind) {}
Data::~Data() = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(Data&&) noexcept = default;

int32_t Data::count() const {
    if (m_eType == DATA_TYPE::Type_Array) {
        return static_cast<int32_t>(m_arrayValue.size());
    }
    if (m_eType == DATA_TYPE::Type_Dictionary) {
        return static_cast<int32_t>(m_dictValue.size());
    }
    return 1;
}

const Data::Dictionary* Data::getDictionary() const {
    return m_eType == DATA_TYPE::Type_Dictionary ? &m_dictValue : nullptr;
}

const Data::Array* Data::getArray() const { return m_eType == DATA_TYPE::Type_Array ? &m_arrayValue : nullptr; }

bool Data::getBoolean() const {
    switch (m_eType) {
        case DATA_TYPE::Type_Boolean:
        case DATA_TYPE::Type_Integer:
        case DATA_TYPE::Type_UInteger:
            return m_integerValue != 0;
        case DATA_TYPE::Type_Float:
        case DATA_TYPE::Type_Double:
            return std::fabs(m_doubleValue) > 0.001;
        case DATA_TYPE::Type_String:
            return IsOneWord(m_strValue);
        default:
            return false;
    }
}

int32_t Data::getInteger() const {
    switch (m_eType) {
        case DATA_TYPE::Type_Boolean:
        case DATA_TYPE::Type_Integer:
        case DATA_TYPE::Type_UInteger:
            return m_integerValue;
        case DATA_TYPE::Type_Float:
        case DATA_TYPE::Type_Double:
            return TruncateToInt(m_doubleValue);
        case DATA_TYPE::Type_String:
            return ParseIntText(m_strValue);
        default:
            return 0;
    }
}

uint32_t Data::getUInteger() const { return static_cast<uint32_t>(getInteger()); }

double Data::getDouble() const {
    switch (m_eType) {
        case DATA_TYPE::Type_Boolean:
        case DATA_TYPE::Type_Integer:
        case DATA_TYPE::Type_UInteger:
            return m_integerValue;
        case DATA_TYPE::Type_Float:
        case DATA_TYPE::Type_Double:
            return m_doubleValue;
        case DATA_TYPE::Type_String:
            return ParseDoubleText(m_strValue);
        default:
            return 0;
    }
}

float Data::getFloat() const { return static_cast<float>(getDouble()); }

int64_t Data::getLongLong() const {
    return m_eType == DATA_TYPE::TYPE_LongLong ? m_longlongValue : static_cast<int64_t>(getInteger());
}

std::shared_ptr<ICopying> Data::getAsICopying() const {
    return m_eType == DATA_TYPE::Type_Object ? m_objValue : nullptr;
}

std::string Data::getString() const {
    switch (m_eType) {
        case DATA_TYPE::Type_Boolean:
            return m_integerValue != 0 ? "true" : "false";
        case DATA_TYPE::Type_Integer:
        case DATA_TYPE::Type_UInteger:
            return std::to_string(m_integerValue);
        case DATA_TYPE::Type_Float:
            return Fixed(static_cast<float>(m_doubleValue), 3);
        case DATA_TYPE::Type_Double:
            return Fixed(m_doubleValue, 5);
        case DATA_TYPE::Type_String:
            return m_strValue;
        case DATA_TYPE::Type_Object:
            return "[OBJECT]";
        case DATA_TYPE::TYPE_LongLong:
            return std::to_string(m_longlongValue);
        case DATA_TYPE::Type_Dictionary:
        case DATA_TYPE::Type_Array:
            return toString();
        default:
            return {};
    }
}

std::string Data::getString(int32_t* length) const {
    std::string text = getString();
    if (length) {
        *length = static_cast<int32_t>(text::Utf16Length(text));
    }
    return text;
}

std::string Data::toString() const {
    switch (m_eType) {
        case DATA_TYPE::Type_String: {
            if (m_strValue == "null") {
                return "null";
            }
            std::string out;
            out.reserve(m_strValue.size() + 2);
            out += '"';
            for (char c : m_strValue) {
                if (c == '"') {
                    out += "\\\"";
                } else if (c == '\r' || c == '\n' || c == '\t') {
                    out += ' ';
                } else {
                    out += c;
                }
            }
            out += '"';
            return out;
        }
        case DATA_TYPE::Type_Array: {
            std::string out = "[";
            for (size_t i = 0; i < m_arrayValue.size(); ++i) {
                if (i > 0) {
                    out += ',';
                }
                out += m_arrayValue[i]->toString();
            }
            return out + "]";
        }
        case DATA_TYPE::Type_Dictionary: {
            std::string out = "{";
            bool first = true;
            for (const auto& [key, child] : m_dictValue) {
                if (!first) {
                    out += ',';
                }
                first = false;
                out += '"';
                out += key;
                out += "\":";
                out += child->toString();
            }
            return out + "}";
        }
        case DATA_TYPE::Type_Unknown:
            return "null";
        default:
            return getString();
    }
}

Data* Data::getItem(std::string_view key) {
    if (m_eType != DATA_TYPE::Type_Dictionary || key.empty()) {
        return nullptr;
    }
    std::unique_ptr<Data>* child = m_dictValue.Find(std::string(key));
    return child ? child->get() : nullptr;
}

const Data* Data::getItem(std::string_view key) const { return const_cast<Data*>(this)->getItem(key); }

Data* Data::getItem(int32_t index) {
    if (m_eType != DATA_TYPE::Type_Array || index < 0 || static_cast<size_t>(index) >= m_arrayValue.size()) {
        return nullptr;
    }
    return m_arrayValue[static_cast<size_t>(index)].get();
}

const Data* Data::getItem(int32_t index) const { return const_cast<Data*>(this)->getItem(index); }

bool Data::hasProperty(std::string_view key) const { return getItem(key) != nullptr; }

void Data::removeItem(std::string_view key) {
    if (m_eType == DATA_TYPE::Type_Dictionary && !key.empty()) {
        m_dictValue.Remove(std::string(key));
    }
}

void Data::removeItem(int32_t index) {
    if (getItem(index)) {
        m_arrayValue.erase(m_arrayValue.begin() + index);
    }
}

void Data::Clear() {
    if (m_eType == DATA_TYPE::Type_Dictionary) {
        m_dictValue.clear();
    }
}

bool Data::getKeys(std::vector<std::string>& list) const {
    if (m_eType != DATA_TYPE::Type_Dictionary || m_dictValue.empty()) {
        return false;
    }
    list.clear();
    for (const auto& entry : m_dictValue) {
        list.push_back(entry.first);
    }
    return true;
}

#define WENDLE_DATA_CHILD_READ(Type, Name, Absent) \
    Type Data::Name(std::string_view key) const {  \
        const Data* c = getItem(key);              \
        return c ? c->Name() : Absent;             \
    }                                              \
    Type Data::Name(int32_t index) const {         \
        const Data* c = getItem(index);            \
        return c ? c->Name() : Absent;             \
    }
WENDLE_DATA_CHILD_READ(bool, getBoolean, false)
WENDLE_DATA_CHILD_READ(int32_t, getInteger, 0)
WENDLE_DATA_CHILD_READ(uint32_t, getUInteger, 0u)
WENDLE_DATA_CHILD_READ(float, getFloat, 0.0f)
WENDLE_DATA_CHILD_READ(double, getDouble, 0.0)
WENDLE_DATA_CHILD_READ(int64_t, getLongLong, int64_t{0})
WENDLE_DATA_CHILD_READ(std::shared_ptr<ICopying>, getAsICopying, nullptr)
WENDLE_DATA_CHILD_READ(std::string, getString, std::string())
#undef WENDLE_DATA_CHILD_READ

bool Data::RefuseKey(std::string_view key) const {
    if (m_eType == DATA_TYPE::Type_Dictionary && key.empty()) {
        eng::Logger::Write(eng::LogType::Error, "Data: an empty key on a dictionary is refused");
        return true;
    }
    return false;
}

template <class Fill>
void Data::SetScalar(std::string_view key, DATA_TYPE kind, Fill fill) {
    Data* target = this;
    if (m_eType == DATA_TYPE::Type_Array) {
        auto node = std::make_unique<Data>(kind);
        fill(*node);
        m_arrayValue.push_back(std::move(node));
        return;
    }
    if (m_eType == DATA_TYPE::Type_Dictionary) {
        if (RefuseKey(key)) {
            return;
        }
        std::unique_ptr<Data>& slot = m_dictValue.FindOrAdd(key);
        if (!slot) {
            slot = std::make_unique<Data>(kind);
        }
        target = slot.get();
    }
    // A node that changes kind keeps its old children until it goes, so pointers handed out
    // by getItem stay valid.
    target->m_eType = kind;
    fill(*target);
}

void Data::set(std::string_view key, bool value) {
    SetScalar(key, DATA_TYPE::Type_Boolean, [value](Data& d) { d.m_integerValue = value ? 1 : 0; });
}
void Data::set(std::string_view key, int32_t value) {
    SetScalar(key, DATA_TYPE::Type_Integer, [value](Data& d) { d.m_integerValue = value; });
}
void Data::set(std::string_view key, uint32_t value) {
    SetScalar(key, DATA_TYPE::Type_UInteger, [value](Data& d) { d.m_integerValue = static_cast<int32_t>(value); });
}
void Data::set(std::string_view key, float value) {
    SetScalar(key, DATA_TYPE::Type_Float, [value](Data& d) { d.m_doubleValue = value; });
}
void Data::set(std::string_view key, double value) {
    SetScalar(key, DATA_TYPE::Type_Double, [value](Data& d) { d.m_doubleValue = value; });
}
void Data::set(std::string_view key, int64_t value) {
    SetScalar(key, DATA_TYPE::TYPE_LongLong, [value](Data& d) { d.m_longlongValue = value; });
}
void Data::set(std::string_view key, std::string_view value) {
    if (value.empty()) {
        return;
    }
    SetScalar(key, DATA_TYPE::Type_String, [value](Data& d) { d.m_strValue.assign(value); });
}

void Data::set(std::string_view key, std::unique_ptr<Data> node) {
    if (!node) {
        removeItem(key);
        return;
    }
    if (m_eType == DATA_TYPE::Type_Array) {
        m_arrayValue.push_back(std::move(node));
    } else if (m_eType == DATA_TYPE::Type_Dictionary && !RefuseKey(key)) {
        m_dictValue.InsertOrAssign(std::string(key), std::move(node));
    }
}

void Data::set(std::string_view key, std::shared_ptr<ICopying> object) {
    if (!object) {
        return;
    }
    if (m_eType == DATA_TYPE::Type_Object) {
        m_objValue = std::move(object);
        return;
    }
    if (m_eType != DATA_TYPE::Type_Array && m_eType != DATA_TYPE::Type_Dictionary) {
        return;
    }
    auto node = std::make_unique<Data>(DATA_TYPE::Type_Object);
    node->m_objValue = std::move(object);
    set(key, std::move(node));
}

void Data::add(std::unique_ptr<Data> node) {
    if (node && m_eType == DATA_TYPE::Type_Array) {
        m_arrayValue.push_back(std::move(node));
    }
}

void Data::add(std::shared_ptr<ICopying> object) {
    if (m_eType == DATA_TYPE::Type_Object) {
        m_objValue = std::move(object);
    } else if (m_eType == DATA_TYPE::Type_Array) {
        auto node = std::make_unique<Data>(DATA_TYPE::Type_Object);
        node->m_objValue = std::move(object);
        m_arrayValue.push_back(std::move(node));
    }
}

#define WENDLE_DATA_ADD(Type)                          \
    void Data::add(std::string_view key, Type value) { \
        auto node = std::make_unique<Data>();          \
        node->set({}, value);                          \
        set(key, std::move(node));                     \
    }
WENDLE_DATA_ADD(bool)
WENDLE_DATA_ADD(int32_t)
WENDLE_DATA_ADD(uint32_t)
WENDLE_DATA_ADD(float)
WENDLE_DATA_ADD(double)
WENDLE_DATA_ADD(int64_t)
#undef WENDLE_DATA_ADD

void Data::add(std::string_view key, std::string_view value) {
    auto node = std::make_unique<Data>(DATA_TYPE::Type_String);
    node->m_strValue.assign(value);
    set(key, std::move(node));
}

void Data::setInArray(int32_t index, int32_t value) {
    if (getItem(index)) {
        auto node = std::make_unique<Data>(DATA_TYPE::Type_Integer);
        node->m_integerValue = value;
        m_arrayValue[static_cast<size_t>(index)] = std::move(node);
    }
}

std::unique_ptr<Data> Data::clone() const {
    if (m_eType == DATA_TYPE::Type_Unknown) {
        return nullptr;
    }
    auto copy = std::make_unique<Data>(m_eType);
    switch (m_eType) {
        case DATA_TYPE::Type_Dictionary:
            copy->m_dictValue.reserve(m_dictValue.size());
            for (const auto& [key, child] : m_dictValue) {
                if (auto c = child->clone()) {
                    copy->m_dictValue.InsertOrAssign(key, std::move(c));
                }
            }
            break;
        case DATA_TYPE::Type_Array:
            copy->m_arrayValue.reserve(m_arrayValue.size());
            for (const auto& child : m_arrayValue) {
                if (auto c = child->clone()) {
                    copy->m_arrayValue.push_back(std::move(c));
                }
            }
            break;
        default:
            copy->m_integerValue = m_integerValue;
            copy->m_doubleValue = m_doubleValue;
            copy->m_strValue = m_strValue;
            copy->m_longlongValue = m_longlongValue;
            copy->m_objValue = m_objValue;
            break;
    }
    return copy;
}

// Numbers compare through the lenient reads, so an Integer 1 equals a String "1"; a String whose
// text is no number simply differs instead of raising out of a comparison. Dictionaries compare
// their entries whatever their order, 64-bit nodes their values.
bool Data::equals(const Data* other) const {
    if (!other) {
        return (m_eType == DATA_TYPE::Type_Array || m_eType == DATA_TYPE::Type_Dictionary) && count() == 0;
    }
    try {
        switch (m_eType) {
            case DATA_TYPE::Type_Boolean:
            case DATA_TYPE::Type_Integer:
            case DATA_TYPE::Type_UInteger:
                return getInteger() == other->getInteger();
            case DATA_TYPE::Type_Float:
            case DATA_TYPE::Type_Double:
                return getDouble() == other->getDouble();
            case DATA_TYPE::Type_String:
                return m_strValue == other->getString();
            case DATA_TYPE::TYPE_LongLong:
                return m_longlongValue == other->getLongLong();
            case DATA_TYPE::Type_Object:
                return other->m_eType == DATA_TYPE::Type_Object && m_objValue == other->m_objValue;
            case DATA_TYPE::Type_Array: {
                if (other->m_eType != DATA_TYPE::Type_Array || other->m_arrayValue.size() != m_arrayValue.size()) {
                    return false;
                }
                for (size_t i = 0; i < m_arrayValue.size(); ++i) {
                    if (!m_arrayValue[i]->equals(other->m_arrayValue[i].get())) {
                        return false;
                    }
                }
                return true;
            }
            case DATA_TYPE::Type_Dictionary: {
                if (other->m_eType != DATA_TYPE::Type_Dictionary || other->m_dictValue.size() != m_dictValue.size()) {
                    return false;
                }
                for (const auto& [key, child] : m_dictValue) {
                    const std::unique_ptr<Data>* theirs = other->m_dictValue.Find(key);
                    if (!theirs || !child->equals(theirs->get())) {
                        return false;
                    }
                }
                return true;
            }
            default:
                return true;
        }
    } catch (const DataFormatError&) {
        return false;
    }
}

}  // namespace wendle

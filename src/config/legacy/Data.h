// The dynamic value tree: scalars, ordered dictionaries and arrays with lenient typed reads.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace wendle {

/// Kind of a `Data` node; the values are those the legacy code stores.
enum class DATA_TYPE : int32_t {
    Type_Boolean = 0,     ///< 0 or 1 in the integer value
    Type_Integer = 1,     ///< signed 32 bits
    Type_UInteger = 2,    ///< the same 32 bits, read as unsigned
    Type_Float = 3,       ///< single precision, kept as a double
    Type_Double = 4,      ///< double precision
    Type_String = 5,      ///< a text
    Type_Dictionary = 6,  ///< text key -> child, in insertion order
    Type_Array = 7,       ///< list of children
    Type_Object = 8,      ///< a reference to an object
    TYPE_LongLong = 9,    ///< signed 64 bits
    Type_Unknown = 10,    ///< holds nothing
};

/// Marker of the objects an Object node refers to; it has no operations of its own.
class ICopying {
public:
    virtual ~ICopying() = default;
};

/// A String node's text that should be a number and is not; the message never holds the text.
class DataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One node of a loose record: a scalar, a dictionary of children or an array of children.
/// A node owns its children; an Object node shares ownership of its object with whoever made
/// it. Reads never raise for missing children (they answer false, 0 or the empty text), but a
/// String node whose text is no number raises DataFormatError when read as a number.
class Data {
public:
    using Dictionary = eng::OrderedMap<std::string, std::unique_ptr<Data>>;  ///< children by key, in order
    using Array = std::vector<std::unique_ptr<Data>>;                        ///< children by index

    /// A node of `kind`: a Dictionary with an empty map, an Array with an empty list, a scalar at zero.
    explicit Data(DATA_TYPE kind = DATA_TYPE::Type_Unknown);
    ~Data();
    Data(Data&&) noexcept;
    Data& operator=(Data&&) noexcept;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    [[nodiscard]] DATA_TYPE getType() const { return m_eType; }
    [[nodiscard]] bool isArray() const { return m_eType == DATA_TYPE::Type_Array; }
    [[nodiscard]] bool isInteger() const {
        return m_eType == DATA_TYPE::Type_Integer || m_eType == DATA_TYPE::Type_UInteger;
    }
    /// Elements of an Array, entries of a Dictionary, 1 for any other kind.
    [[nodiscard]] int32_t count() const;
    /// The children of a Dictionary node; null for other kinds.
    [[nodiscard]] const Dictionary* getDictionary() const;
    /// The children of an Array node; null for other kinds.
    [[nodiscard]] const Array* getArray() const;

    // ---- reads of the node itself ----
    [[nodiscard]] bool getBoolean() const;
    /// Floating-point values truncate toward zero (saturating at the int range); a String
    /// node parses its text (DataFormatError when it is no number).
    [[nodiscard]] int32_t getInteger() const;
    [[nodiscard]] uint32_t getUInteger() const;
    [[nodiscard]] float getFloat() const;
    [[nodiscard]] double getDouble() const;
    [[nodiscard]] int64_t getLongLong() const;
    /// The object of an Object node; null for other kinds.
    [[nodiscard]] std::shared_ptr<ICopying> getAsICopying() const;
    /// The node's text: "true"/"false", decimal, F3 for Float, F5 for Double, the text of a
    /// String, "[OBJECT]", or `toString` for a Dictionary or Array.
    [[nodiscard]] std::string getString() const;
    /// The same, with the text's length in UTF-16 code units in `*length` (when not null).
    [[nodiscard]] std::string getString(int32_t* length) const;
    /// The JSON-like text of the node (texts quoted, containers in order, no spaces).
    [[nodiscard]] std::string toString() const;

    // ---- children ----
    /// The child under `key` of a Dictionary node; null for an empty or missing key or another kind.
    [[nodiscard]] Data* getItem(std::string_view key);
    [[nodiscard]] const Data* getItem(std::string_view key) const;
    /// The element at `index` of an Array node; null outside 0..count-1 or for another kind.
    [[nodiscard]] Data* getItem(int32_t index);
    [[nodiscard]] const Data* getItem(int32_t index) const;
    [[nodiscard]] bool hasProperty(std::string_view key) const;
    void removeItem(std::string_view key);
    /// Removes the element at `index` of an Array node; later elements move down.
    void removeItem(int32_t index);
    /// Removes every child of a Dictionary node; nothing for other kinds.
    void Clear();
    /// The keys of a non-empty Dictionary, in order, replacing the list's content; false (and
    /// the list untouched) for an empty Dictionary or another kind.
    bool getKeys(std::vector<std::string>& list) const;

    // ---- reads of a child (false, 0 or null when there is none) ----
    [[nodiscard]] bool getBoolean(std::string_view key) const;
    [[nodiscard]] bool getBoolean(int32_t index) const;
    [[nodiscard]] int32_t getInteger(std::string_view key) const;
    [[nodiscard]] int32_t getInteger(int32_t index) const;
    [[nodiscard]] uint32_t getUInteger(std::string_view key) const;
    [[nodiscard]] uint32_t getUInteger(int32_t index) const;
    [[nodiscard]] float getFloat(std::string_view key) const;
    [[nodiscard]] float getFloat(int32_t index) const;
    [[nodiscard]] double getDouble(std::string_view key) const;
    [[nodiscard]] double getDouble(int32_t index) const;
    [[nodiscard]] int64_t getLongLong(std::string_view key) const;
    [[nodiscard]] int64_t getLongLong(int32_t index) const;
    [[nodiscard]] std::shared_ptr<ICopying> getAsICopying(std::string_view key) const;
    [[nodiscard]] std::shared_ptr<ICopying> getAsICopying(int32_t index) const;
    /// The child's `getString`, or the empty text when there is no such child.
    [[nodiscard]] std::string getString(std::string_view key) const;
    [[nodiscard]] std::string getString(int32_t index) const;

    // ---- writes ----
    // On an Array node `set` appends a new node (the key is not used); on a Dictionary it turns
    // the child under the key into the new kind in place, or adds one; any other node becomes
    // the new kind itself. An empty key on a Dictionary is refused with a logged error.
    void set(std::string_view key, bool value);
    void set(std::string_view key, int32_t value);
    void set(std::string_view key, uint32_t value);
    void set(std::string_view key, float value);
    void set(std::string_view key, double value);
    void set(std::string_view key, int64_t value);
    /// An empty text changes nothing at all.
    void set(std::string_view key, std::string_view value);
    void set(std::string_view key, const char* value) { set(key, std::string_view(value ? value : "")); }
    void set(std::string_view key, const std::string& value) { set(key, std::string_view(value)); }
    /// A null node removes the key; an Array appends the node; a Dictionary puts it under the
    /// key, replacing any child there (in its place); other kinds ignore it.
    void set(std::string_view key, std::unique_ptr<Data> node);
    /// A null object changes nothing; a Dictionary puts a new Object node under the key, an
    /// Array appends one, an Object node takes the reference; other kinds ignore it.
    void set(std::string_view key, std::shared_ptr<ICopying> object);
    /// Appends to an Array node; null nodes and other kinds change nothing.
    void add(std::unique_ptr<Data> node);
    /// An Object node takes the reference; an Array appends a new Object node.
    void add(std::shared_ptr<ICopying> object);
    // A new node of the value's kind (for a text also an empty one), then set(key, node).
    void add(std::string_view key, bool value);
    void add(std::string_view key, int32_t value);
    void add(std::string_view key, uint32_t value);
    void add(std::string_view key, float value);
    void add(std::string_view key, double value);
    void add(std::string_view key, int64_t value);
    void add(std::string_view key, std::string_view value);
    void add(std::string_view key, const char* value) { add(key, std::string_view(value ? value : "")); }
    void add(std::string_view key, const std::string& value) { add(key, std::string_view(value)); }
    /// Replaces the element at `index` of an Array node by a new Integer node.
    void setInArray(int32_t index, int32_t value);

    /// A deep copy (an Object node's object is shared); null for a Type_Unknown node.
    [[nodiscard]] std::unique_ptr<Data> clone() const;
    /// Structural equality, by this node's kind (see the source for the rules per kind).
    [[nodiscard]] bool equals(const Data* other) const;

private:
    // Makes a node of `kind` holding the scalar that `fill` writes.
    template <class Fill>
    void SetScalar(std::string_view key, DATA_TYPE kind, Fill fill);
    [[nodiscard]] bool RefuseKey(std::string_view key) const;

    DATA_TYPE m_eType;                     ///< the node's kind
    int32_t m_integerValue = 0;            ///< Boolean, Integer and UInteger values
    double m_doubleValue = 0;              ///< Float and Double values
    std::string m_strValue;                ///< the text of a String node
    int64_t m_longlongValue = 0;           ///< the value of a 64-bit node
    std::shared_ptr<ICopying> m_objValue;  ///< the object of an Object node
    Dictionary m_dictValue;                ///< children of a Dictionary node
    Array m_arrayValue;                    ///< children of an Array node
};

}  // namespace wendle

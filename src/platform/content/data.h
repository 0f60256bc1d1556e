#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/maths.h"

namespace zel {

/// Something is wrong in a content file. The message begins with file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "; did you mean 'x'?" for the nearest of `valid`, or nothing when there are none.
std::string suggestNearest(std::string_view name, std::span<const std::string> valid);

/// An immutable piece of a content file, cheap to copy: nothing, a scalar, a list or an ordered map.
/// Every accessor throws `ContentError` when the data has another shape than the one asked for.
class Data {
public:
    using Entry = std::pair<std::string, Data>;

    Data() = default;
    static Data parse(std::string_view yaml, std::string fileName);
    /// New data that reports errors at the place of this one.
    Data withItems(std::vector<Data> items) const;
    Data withEntries(std::vector<Entry> entries) const;
    Data withText(std::string text) const;

    /// False for an absent key and for `~`.
    explicit operator bool() const;
    bool isScalar() const;
    bool isList() const;
    bool isMap() const;

    const std::string& text() const;
    /// Nothing counts as an empty list, and as an empty map.
    std::span<const Data> items() const;
    std::span<const Entry> entries() const;
    Data operator[](std::string_view key) const;
    Data require(std::string_view key) const;
    /// Fails on any key that is not listed.
    void allowKeys(std::initializer_list<std::string_view> keys) const;
    /// The position of this scalar among `names`.
    int choice(std::span<const std::string_view> names) const;

    /// Reads bool, int, float, string, Vec2, Vec3 (one number stands for all three), Color, Data, a vector of any of
    /// these, a type with `static V fromContent(const Data&)`, or an enum: by name if a function `enumNames(V)` stands
    /// beside it and returns an array of string_view, otherwise by number.
    template <class V>
    V as() const;

    template <class V>
    V get(std::string_view key, V fallback) const {
        const Data value = (*this)[key];
        return value ? value.as<V>() : fallback;
    }

    /// "file:line".
    std::string place() const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend class DataParser;
    struct Node;

    explicit Data(std::shared_ptr<const Node> parsed) : node(std::move(parsed)) {}

    void readInto(bool& value) const;
    void readInto(int& value) const;
    void readInto(float& value) const;
    void readInto(std::string& value) const;
    void readInto(Vec2& value) const;
    void readInto(Vec3& value) const;
    void readInto(Color& value) const;
    void readInto(Data& value) const { value = *this; }

    std::shared_ptr<const Node> node;
};

template <class V>
constexpr bool isVector = false;
template <class V>
constexpr bool isVector<std::vector<V>> = true;

template <class V>
concept ReadsItself = requires(const Data& data) {
    V::fromContent(data);
};

template <class V>
concept NamedEnum = requires(V value) {
    enumNames(value);
};

template <class V>
V Data::as() const {
    if constexpr (ReadsItself<V>) {
        return V::fromContent(*this);
    } else if constexpr (NamedEnum<V>) {
        return static_cast<V>(choice(enumNames(V{})));
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<V>(as<int>());
    } else if constexpr (isVector<V>) {
        V values;
        for (const Data& item : items()) values.push_back(item.as<typename V::value_type>());
        return values;
    } else {
        V value{};
        readInto(value);
        return value;
    }
}

}  // namespace zel

#include "state/save/keys.h"

#include <algorithm>
#include <climits>

#include "platform/settings.h"

namespace zel::keys {
namespace {

std::string fullName(std::string_view name, std::string_view suffix) {
    return std::string(name).append(suffix);
}

}  // namespace

int saturatingSum(int a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

int IntKey::get(std::string_view suffix) const {
    return settings::getInt(fullName(name, suffix), fallback);
}

void IntKey::set(int value, std::string_view suffix) const {
    settings::setInt(fullName(name, suffix), value);
}

float FloatKey::get(std::string_view suffix) const {
    return settings::getFloat(fullName(name, suffix), fallback);
}

void FloatKey::set(float value, std::string_view suffix) const {
    settings::setFloat(fullName(name, suffix), value);
}

std::string TextKey::get(std::string_view suffix) const {
    return settings::getString(fullName(name, suffix), fallback);
}

void TextKey::set(std::string_view value, std::string_view suffix) const {
    settings::setString(fullName(name, suffix), value);
}

}  // namespace zel::keys

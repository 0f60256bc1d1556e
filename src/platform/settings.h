#pragma once

#include <string>
#include <string_view>

/// The key-value store of the player's progress and options. A key that holds another type reads as the default.
namespace zel::settings {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

bool has(std::string_view key);
void remove(std::string_view key);
void removeAll();
/// The value of any type as text; empty when absent.
std::string text(std::string_view key);

/// Writes the store to disk. On failure the last good file stays, and the failure is logged.
bool flush();

}  // namespace zel::settings

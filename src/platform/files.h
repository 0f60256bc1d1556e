#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The player's own files. Nothing here throws; failures are logged.
namespace zel::files {

/// The folder of this run's saves.
const std::filesystem::path& userFolder();
/// $XDG_DATA_HOME/zelmarin, or its usual default.
std::filesystem::path defaultUserFolder();

std::optional<std::string> read(const std::filesystem::path& file);

/// Replaces the file whole, or leaves it as it was. The version replaced stays beside it as "<name>.previous".
[[nodiscard]] bool replace(const std::filesystem::path& file, std::string_view contents);

/// The text, and after it a line with its checksum.
std::string sealed(std::string_view body);
/// The text that was sealed; nothing if any of it has changed since.
std::optional<std::string_view> unsealed(std::string_view contents);

/// Offers the file to `accept`. One that is refused is set aside, and the previous good copy is offered instead.
bool loadWithFallback(const std::filesystem::path& file, const std::function<bool(std::string_view)>& accept);

}  // namespace zel::files

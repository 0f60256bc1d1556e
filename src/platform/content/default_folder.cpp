/*
 * Looks for installed content relative to the running executable, found through Linux's /proc, and
 * otherwise falls back to `SOURCE_CONTENT`.
 */
#include "platform/content.h"

namespace zel::content {

std::filesystem::path defaultFolder() {
    std::error_code error;
    const auto installed = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / INSTALLED_CONTENT;
    return std::filesystem::is_directory(installed, error) ? installed.lexically_normal() : SOURCE_CONTENT;
}

}  // namespace zel::content

/*
 * Resolves the persistent and cache directories from environment variables, each through a chain
 * of fallbacks in which the first usable one wins. The helpers return nullopt for a variable that
 * cannot be used, which moves the chain on, and the last step needs none of these variables. Paths
 * are only composed here; no directory is created.
 */
#include "engine/platform/AppDirectories.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr const char* kApplicationFolder = "velmora";

std::optional<std::filesystem::path> NonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    // Copied into a path at once, since a later change to the environment may invalidate the
    // pointer from getenv.
    return std::filesystem::path(value);
}

std::optional<std::filesystem::path> XdgBaseDirectory(const char* name) {
    auto path = NonEmptyVariable(name);
    if (path && path->is_relative()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> UnderHome(const std::filesystem::path& relative) {
    const auto home = NonEmptyVariable("HOME");
    if (!home) return std::nullopt;
    return *home / relative;
}

std::filesystem::path SystemTemporaryDirectory() {
    std::error_code error;
    auto path = std::filesystem::temp_directory_path(error);
    // On failure the library returns an empty path, which would make the results relative to the
    // working directory.
    return error ? std::filesystem::path("/tmp") : path;
}

std::filesystem::path PersistentDataFromEnvironment() {
    // Taken as it stands: no application folder is appended, and a relative path is accepted,
    // unlike in the XDG variables.
    if (auto overridden = NonEmptyVariable("VELMORA_DATA_DIR")) return *overridden;
    if (auto xdg = XdgBaseDirectory("XDG_DATA_HOME")) return *xdg / kApplicationFolder;
    if (auto home = UnderHome(std::filesystem::path(".local") / "share")) return *home / kApplicationFolder;
    return SystemTemporaryDirectory() / "velmora-data";
}

std::filesystem::path TemporaryCacheFromEnvironment() {
    if (auto xdg = XdgBaseDirectory("XDG_CACHE_HOME")) return *xdg / kApplicationFolder;
    if (auto home = UnderHome(".cache")) return *home / kApplicationFolder;
    return SystemTemporaryDirectory() / kApplicationFolder;
}

}  // namespace

AppDirectories::AppDirectories(std::filesystem::path persistentData, std::filesystem::path applicationData,
                               std::filesystem::path temporaryCache, WriteSafety persistentSafety)
    : persistentData_(std::move(persistentData)),
      applicationData_(std::move(applicationData)),
      temporaryCache_(std::move(temporaryCache)),
      persistentSafety_(persistentSafety) {}

AppDirectories AppDirectories::FromEnvironment(std::filesystem::path applicationData) {
    // Leaves the write safety at its default, Durable.
    return AppDirectories(PersistentDataFromEnvironment(), std::move(applicationData), TemporaryCacheFromEnvironment());
}

const std::filesystem::path& AppDirectories::PersistentData() const { return persistentData_; }
const std::filesystem::path& AppDirectories::ApplicationData() const { return applicationData_; }
const std::filesystem::path& AppDirectories::TemporaryCache() const { return temporaryCache_; }

}  // namespace engine

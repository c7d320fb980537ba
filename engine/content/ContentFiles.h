#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The files of a content directory, read and parsed once, so that many engines can be
// loaded from them (the headless runner plays every run on an engine of its own). What
// cannot be read or parsed is kept as the problem the loader reports for it. Read-only
// once made, so engines on several threads may load from one.
class ContentFiles {
public:
    struct File {
        std::string name;  // relative to the directory, with forward slashes
        std::string stem;  // the file name without its extension
        std::optional<nlohmann::json> document;
        std::string problem;         // what is wrong, when there is no document
        std::string problemPointer;  // where in the file, when the problem has a place
    };

    // Far beyond any content's needs (the shipped content nests 16 deep), far below what
    // exhausts a stack.
    static constexpr std::size_t kMaxNesting = 256;

    static ContentFiles Read(const std::filesystem::path& directory);

    const std::filesystem::path& Directory() const { return directory_; }
    bool IsDirectory() const { return isDirectory_; }
    // project.json and input.json, none when the directory has no such file.
    const std::optional<File>& Settings() const { return settings_; }
    const std::optional<File>& InputActions() const { return inputActions_; }
    // The .json files anywhere under one of "templates", "assets" and "scenes", sorted by
    // path so that loading never depends on directory order. Whatever is named like one but
    // cannot be read as one (a directory, a pipe, a link to nothing, ".JSON") is kept with its
    // problem, as is a folder that cannot be listed.
    std::span<const File> Folder(std::string_view folder) const;

private:
    struct FolderFiles {
        std::string name;
        std::vector<File> files;
    };

    File ReadFile(const std::filesystem::path& path) const;
    void Collect(const std::filesystem::path& folder, std::vector<std::filesystem::path>& paths,
                 std::vector<File>& problems) const;
    std::vector<File> ReadFolder(const std::string& folder) const;

    std::filesystem::path directory_;
    bool isDirectory_ = false;
    std::optional<File> settings_;
    std::optional<File> inputActions_;
    std::vector<FolderFiles> folders_;
};

}  // namespace engine

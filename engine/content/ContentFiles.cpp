#include "engine/content/ContentFiles.h"

#include "engine/reflect/FieldCodec.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kFolders[] = {"templates", "assets", "scenes"};

// The parser's text, "[json.exception.parse_error.101] parse error at line 3, column 5: ...",
// without the bracketed id that means nothing to an author.
std::string WithoutExceptionId(std::string_view message) {
    // A message without the bracketed prefix is returned whole; otherwise the cut falls just after
    // "] ".
    const std::size_t end = message.starts_with('[') ? message.find("] ") : std::string_view::npos;
    return std::string(end == std::string_view::npos ? message : message.substr(end + 2));
}

// "line 3, column 11: <what the parser expected>". The parser's own line and column
// go wrong when the failing token ends a line, so they are counted here from the
// offset of the failing character.
std::string SyntaxErrorText(std::string_view text, const json::parse_error& failure) {
    const std::size_t at = std::min<std::size_t>(failure.byte > 0 ? failure.byte - 1 : 0, text.size());
    const std::string_view before = text.substr(0, at);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const std::string_view message = failure.what();
    // The search starts at "column" to skip any earlier colon, and the ": " it finds is kept as
    // the separator. If it finds none, the position alone is reported.
    const std::size_t detail = message.find(": ", message.find("column"));
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1) +
           (detail == std::string_view::npos ? std::string() : std::string(message.substr(detail)));
}

// Walks a document's text without building it and stops at the first value nested deeper than
// the limit. Loading, copying and printing content recurse once per level, so a deeper file
// would exhaust the stack before any of them could report it.
class NestingCheck {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    // The place of the first value too deep, or none.
    static std::optional<std::string> TooDeepValue(std::string_view text) {
        NestingCheck check;
        json::sax_parse(text, &check);
        return check.tooDeep_;
    }

    bool null() { return Scalar(); }
    bool boolean(bool) { return Scalar(); }
    bool number_integer(number_integer_t) { return Scalar(); }
    bool number_unsigned(number_unsigned_t) { return Scalar(); }
    bool number_float(number_float_t, const string_t&) { return Scalar(); }
    bool string(string_t&) { return Scalar(); }
    bool binary(binary_t&) { return Scalar(); }
    bool start_object(std::size_t) { return Open(false); }
    bool key(string_t& name) {
        levels_.back().place = name;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_array() { return Close(); }
    // Syntax errors are the parser's to report, with their line and column.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Level {
        bool isArray = false;
        std::size_t count = 0;  // of an array's values so far
        std::string place;      // of the value being read: its key, or its index in an array
    };

    void BeginValue() {
        if (!levels_.empty() && levels_.back().isArray) levels_.back().place = std::to_string(levels_.back().count++);
    }
    bool Scalar() {
        BeginValue();
        return true;
    }
    bool Open(bool isArray) {
        BeginValue();
        if (levels_.size() >= ContentFiles::kMaxNesting) {
            std::string pointer;
            for (const Level& level : levels_) pointer = JsonPointerChild(pointer, std::string_view(level.place));
            tooDeep_ = pointer;
            return false;
        }
        levels_.push_back({isArray, 0, {}});
        return true;
    }
    bool Close() {
        levels_.pop_back();
        return true;
    }

    std::vector<Level> levels_;
    std::optional<std::string> tooDeep_;
};

// Whether a document's text may nest objects and arrays deeper than `limit`, by its brackets
// outside strings: never less deep than the document read up to its first syntax error, and a
// byte loop, so that the walk above (as dear as reading the document) runs only on a suspect.
bool MayNestDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') ++at;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Nothing at all at the path; anything else there, even a link to nothing, is read or named.
bool NothingAt(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

// Why a path named like a content file cannot be read as one, or none for a file.
std::optional<std::string> NotAFile(const fs::path& path) {
    std::error_code error;
    switch (fs::status(path, error).type()) {
        case fs::file_type::regular:
            return std::nullopt;
        case fs::file_type::not_found:
            return "expected a file, found a link to nothing";
        case fs::file_type::directory:
            return "expected a file, found a directory";
        case fs::file_type::fifo:
            return "expected a file, found a named pipe";
        case fs::file_type::none:
            return "expected a file that can be examined: " + error.message();
        default:
            return "expected a file, found something else (a device or a socket)";
    }
}

bool IsNamedJson(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".json";
}

bool IsFolderToSearch(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_directory(error) && !entry.is_symlink(error) && !IsNamedJson(entry.path());
}

}  // namespace

ContentFiles ContentFiles::Read(const fs::path& directory) {
    ContentFiles files;
    files.directory_ = directory;
    std::error_code error;
    files.isDirectory_ = fs::is_directory(directory, error);
    if (!files.isDirectory_) return files;
    if (!NothingAt(directory / "project.json")) files.settings_ = files.ReadFile(directory / "project.json");
    if (!NothingAt(directory / "input.json")) files.inputActions_ = files.ReadFile(directory / "input.json");
    for (const std::string_view folder : kFolders) files.folders_.push_back({std::string(folder), files.ReadFolder(std::string(folder))});
    return files;
}

std::span<const ContentFiles::File> ContentFiles::Folder(std::string_view folder) const {
    // An unknown folder name gives an empty span, as does any name when the directory did not
    // exist. The span points into this object and must not outlive it.
    const auto found = std::find_if(folders_.begin(), folders_.end(), [&](const auto& each) { return each.name == folder; });
    if (found == folders_.end()) return {};
    return found->files;
}

ContentFiles::File ContentFiles::ReadFile(const fs::path& path) const {
    // The paths read lie under the directory by construction, so naming them takes no look at the disk.
    File file{path.lexically_relative(directory_).generic_string(), path.stem().string(), std::nullopt, {}, {}};
    if (const auto notAFile = NotAFile(path)) {
        file.problem = *notAFile;
        return file;
    }
    if (path.extension() != ".json") {
        file.problem = "expected the extension .json in lower case, found " + path.extension().string();
        return file;
    }
    std::ifstream in(path);
    if (!in) {
        file.problem = "expected a readable file";
        return file;
    }
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = std::move(read).str();
    if (const auto tooDeep = MayNestDeeperThan(text, kMaxNesting) ? NestingCheck::TooDeepValue(text) : std::nullopt) {
        file.problem = "expected at most " + std::to_string(kMaxNesting) +
                       " levels of objects and arrays within each other, found more";
        file.problemPointer = *tooDeep;
        return file;
    }
    try {
        file.document = json::parse(text);
    } catch (const json::parse_error& failure) {
        file.problem = "expected valid JSON: " + SyntaxErrorText(text, failure);
    } catch (const json::exception& failure) {  // numbers beyond a double
        file.problem = "expected valid JSON: " + WithoutExceptionId(failure.what());
    }
    return file;
}

// Every path under `folder` named like a content file, in any case and whatever it is, so that
// none is left out without a word; a folder that cannot be listed becomes a problem of its own.
void ContentFiles::Collect(const fs::path& folder, std::vector<fs::path>& paths, std::vector<File>& problems) const {
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        if (IsFolderToSearch(*entry))
            Collect(entry->path(), paths, problems);
        else if (IsNamedJson(entry->path()))
            paths.push_back(entry->path());
    }
    if (error) {
        problems.push_back({folder.lexically_relative(directory_).generic_string(), folder.filename().string(), std::nullopt,
                            "expected a folder that can be read: " + error.message(), {}});
    }
}

std::vector<ContentFiles::File> ContentFiles::ReadFolder(const std::string& folder) const {
    const fs::path root = directory_ / folder;
    std::error_code error;
    if (!fs::is_directory(root, error)) return {};
    std::vector<fs::path> paths;
    std::vector<File> files;
    Collect(root, paths, files);
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) files.push_back(ReadFile(path));
    return files;
}

}  // namespace engine

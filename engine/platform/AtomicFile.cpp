/*
 * Replaces a file by writing the new content to a temporary beside it and renaming that over the
 * target, so a reader who opens the target does not find it half written. Replace runs
 * WriteTemporary and then CommitTemporary, which must get the same path because each derives the
 * temporary's name from it. These return nullopt for success and a message for failure, whereas
 * Read returns nullopt for failure.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::string Failure(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " '" + path.string() + "': " + std::strerror(error);
}

// Closes the descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same number twice, the second time perhaps after another file had
    // been given it.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    // A failed close may be the first report of a failed write, so it is checked.
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

std::optional<std::string> WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
    // One call may take only part of the content: if 4 of 10 bytes are written, the next call gets
    // the other 6.
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Failure("cannot write", path, errno);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<std::string> CreateParentDirectories(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    // A bare file name such as save.json has no parent part, so there is nothing to create.
    if (parent.empty()) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error) return "cannot create the directory '" + parent.string() + "': " + error.message();
    return std::nullopt;
}

// Makes a finished rename durable; a file system that cannot flush directories has nothing to flush.
void FlushDirectoryOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path().empty() ? "." : path.parent_path();
    Descriptor directory(::open(parent.c_str(), O_RDONLY | O_DIRECTORY));
    if (directory.Get() >= 0) ::fsync(directory.Get());
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appended rather than swapped for the extension, so a.json and a.txt get different
    // temporaries; the shared directory lets rename replace the target in one step.
    temporary += ".tmp";
    return temporary;
}

std::optional<std::string> AtomicFile::WriteTemporary(const std::filesystem::path& path, std::string_view content,
                                                      WriteSafety safety) {
    if (auto failure = CreateParentDirectories(path)) return failure;
    const std::filesystem::path temporary = TemporaryPath(path);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) return Failure("cannot create", temporary, errno);
    if (auto failure = WriteAll(file.Get(), content, temporary)) return failure;
    // Flushed before the rename, since otherwise a crash could leave the final name on content
    // that never reached the disk.
    if (safety == WriteSafety::Durable && ::fsync(file.Get()) != 0) return Failure("cannot flush", temporary, errno);
    if (file.Close() != 0) return Failure("cannot close", temporary, errno);
    return std::nullopt;
}

std::optional<std::string> AtomicFile::CommitTemporary(const std::filesystem::path& path, WriteSafety safety) {
    const std::filesystem::path temporary = TemporaryPath(path);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return Failure("cannot rename into", path, errno);
    // The rename has already taken effect here, so a failed directory flush is not reported.
    if (safety == WriteSafety::Durable) FlushDirectoryOf(path);
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Replace(const std::filesystem::path& path, std::string_view content,
                                               WriteSafety safety) {
    auto failure = WriteTemporary(path, content, safety);
    if (!failure) failure = CommitTemporary(path, safety);
    // The removal has its own error code, so the caller gets the message of the step that failed.
    if (failure) {
        std::error_code ignored;
        std::filesystem::remove(TemporaryPath(path), ignored);
    }
    return failure;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    // For an empty file this sets the fail bit on content, not on in, so the result is an empty
    // string rather than nullopt.
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

}  // namespace engine

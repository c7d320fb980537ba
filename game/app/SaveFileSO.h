#pragma once

#include "engine/Engine.h"
#include "engine/core/Asset.h"
#include "engine/core/AssetValidation.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WriteSafety.h"
#include "engine/reflect/RecordJson.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/app/DamagedSaveFile.h"
#include "game/app/SaveFilePathRule.h"
#include "game/app/SaveFilePathType.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace game {

// A file that keeps one record of type T between runs: where it lives, the record in use and
// the record to start from when there is no readable file. The record changes only in memory;
// Save writes it, replacing the file in one step so that a crash never leaves half a file.
// A failed write is logged and play goes on: the record stays in memory for the next Save.
// A file that cannot be read whole is reported and kept aside (see DamagedSaveFile) before
// anything can overwrite it. Files and logs are the engine's, so every call takes it.
template <class T>
class SaveFileSO : public engine::Asset {
public:
    SaveFilePathType pathType = SaveFilePathType::UnderPersistentDataPath;
    std::string filePath;
    T defaultValue{};

    T& CurrentValue() { return currentValue_; }
    const T& CurrentValue() const { return currentValue_; }
    void SetCurrentValue(T value) { currentValue_ = std::move(value); }

    std::string GetRootPath(const engine::Engine& engine) const {
        switch (pathType) {
            case SaveFilePathType::UnderPersistentDataPath:
                return engine.Directories().PersistentData().string();
            case SaveFilePathType::UnderDataPath:
                return engine.Directories().ApplicationData().string();
            case SaveFilePathType::UnderTemporaryCachePath:
                return engine.Directories().TemporaryCache().string();
            case SaveFilePathType::Absolute:
                break;
        }
        return "";
    }
    // A rooted filePath wins over the root.
    std::string GetFullFilePath(const engine::Engine& engine) const {
        return (std::filesystem::path(GetRootPath(engine)) / filePath).string();
    }
    // What writing the file must survive: as much as the other files of the persistent data
    // when it lies there, else a crash or a power loss.
    engine::WriteSafety WriteSafetyOf(const engine::Engine& engine) const {
        const bool inPersistentData =
            pathType == SaveFilePathType::UnderPersistentDataPath && std::filesystem::path(filePath).is_relative();
        return inPersistentData ? engine.Directories().PersistentSafety() : engine::WriteSafety::Durable;
    }

    // True when the record was written.
    bool Save(engine::Engine& engine) {
        const std::string path = GetFullFilePath(engine);
        const auto failure = writeRefusal_ ? writeRefusal_ : SaveImplementation(engine, path, currentValue_);
        if (failure) engine.GetLog().Error("The save file " + path + " was not written: " + *failure);
        return !failure;
    }
    // The record in use becomes the file's, or a copy of the default record.
    void Load(engine::Engine& engine) {
        writeRefusal_.reset();
        currentValue_ = LoadImplementation(engine, GetFullFilePath(engine), defaultValue);
    }
    bool CheckValidSave(engine::Engine& engine) const {
        return CheckValidSaveImplementation(engine, GetFullFilePath(engine));
    }

    void OnValidate(engine::AssetValidation& validation) override {
        if (const auto problem = SaveFilePathRule::Problem(pathType, filePath)) validation.Reject("/filePath", *problem);
    }

    static void Reflect(engine::TypeBuilder<SaveFileSO>& type) {
        type.Name("SaveFileSO<" + engine::SimpleTypeName<T>() + ">")
            .template Base<engine::Asset>()
            .Field("pathType", &SaveFileSO::pathType)
            .Field("filePath", &SaveFileSO::filePath)
            .Field("defaultValue", &SaveFileSO::defaultValue);
    }

protected:
    // Each returns what failed, or nothing when the record was written.
    virtual std::optional<std::string> SaveImplementation(engine::Engine& engine, const std::string& fullPath,
                                                          const T& data) = 0;
    virtual T LoadImplementation(engine::Engine& engine, const std::string& fullPath, const T& fallback) = 0;
    virtual bool CheckValidSaveImplementation(engine::Engine& engine, const std::string& fullPath) const = 0;

    // Nothing at all at the path: a fresh installation.
    static bool FileMissing(const std::string& fullPath) {
        std::error_code error;
        return std::filesystem::status(fullPath, error).type() == std::filesystem::file_type::not_found;
    }

    // The record the file holds, read member by member. A member that cannot be read is reported
    // and left at a new record's value while the others are used, and a copy of the file is kept;
    // a file that gives no member at all gives the fallback after `reportDamage(problem)` and is
    // moved aside. A file that cannot be kept is not written over: the record stays in memory.
    template <class Parse, class ReportDamage>
    T LoadRecord(engine::Engine& engine, const std::string& fullPath, const T& fallback, Parse parse,
                 ReportDamage reportDamage) {
        if (const auto notAFile = DescribeNonFile(fullPath)) {
            writeRefusal_ = "the path " + *notAFile;
            engine.GetLog().Warning("The save file " + fullPath + " " + *notAFile +
                                    ", so the default record is used and nothing is written there.");
            return fallback;
        }
        FileReading reading = ReadRecordFile(engine, fullPath, parse);
        if (!reading.record) {
            reportDamage(reading.problems.front());
            KeepDamagedFile(engine, fullPath, DamagedSaveFile::Keeping::Move);
            return fallback;
        }
        for (const std::string& problem : reading.problems) {
            engine.GetLog().Warning("A member of the save file cannot be read and starts from zero: " + problem);
        }
        if (!reading.problems.empty()) KeepDamagedFile(engine, fullPath, DamagedSaveFile::Keeping::Copy);
        return *std::move(reading.record);
    }

    template <class Parse>
    static bool HoldsRecord(const engine::Engine& engine, const std::string& fullPath, Parse parse) {
        const FileReading reading = ReadRecordFile(engine, fullPath, parse);
        return reading.record && reading.problems.empty();
    }

private:
    struct FileReading {
        std::optional<T> record;            // none when the file gives no member at all
        std::vector<std::string> problems;  // what could not be read; none for a sound file
    };

    template <class Parse>
    static FileReading ReadRecordFile(const engine::Engine& engine, const std::string& fullPath, Parse parse) {
        const auto bytes = engine::AtomicFile::Read(fullPath);
        if (!bytes) return {std::nullopt, {"the file cannot be opened"}};
        try {
            const nlohmann::json document = parse(*bytes);
            T record{};
            const auto errors = engine::RecordJson::FromJson(engine.Types(), document, typeid(T), &record, fullPath);
            std::vector<std::string> problems;
            for (const engine::ContentError& error : errors) problems.push_back(error.ToString());
            if (errors.empty() || SomeMemberRead(document, errors)) return {std::move(record), std::move(problems)};
            return {std::nullopt, std::move(problems)};
        } catch (const nlohmann::json::exception& error) {
            return {std::nullopt, {error.what()}};
        }
    }

    static bool SomeMemberRead(const nlohmann::json& document, const std::vector<engine::ContentError>& errors) {
        if (!document.is_object()) return false;
        std::set<std::string> unreadMembers;
        for (const engine::ContentError& error : errors) {
            unreadMembers.insert(error.pointer.substr(0, error.pointer.find('/', 1)));
        }
        return unreadMembers.size() < document.size();
    }

    // What stands at the path instead of a file, or nothing for a file.
    static std::optional<std::string> DescribeNonFile(const std::string& fullPath) {
        std::error_code error;
        switch (std::filesystem::status(fullPath, error).type()) {
            case std::filesystem::file_type::regular:
                return std::nullopt;
            case std::filesystem::file_type::directory:
                return "is a directory, not a file";
            case std::filesystem::file_type::fifo:
                return "is a named pipe, not a file";
            case std::filesystem::file_type::socket:
                return "is a socket, not a file";
            case std::filesystem::file_type::block:
            case std::filesystem::file_type::character:
                return "is a device, not a file";
            case std::filesystem::file_type::none:
                return "cannot be examined (" + error.message() + ")";
            default:
                return "is not a regular file";
        }
    }

    // Nothing a player earned is destroyed without a trace: the file is kept under a name of its
    // own, or, when that fails, left in place and never written over.
    void KeepDamagedFile(engine::Engine& engine, const std::string& fullPath, DamagedSaveFile::Keeping keeping) {
        const DamagedSaveFile::Outcome outcome = DamagedSaveFile::Keep(fullPath, keeping);
        if (outcome.kept) {
            engine.GetLog().Info((keeping == DamagedSaveFile::Keeping::Move ? "The unreadable save file is kept as "
                                                                             : "The save file as it was is kept as ") +
                                 outcome.aside.string() + ".");
            return;
        }
        writeRefusal_ = "the unreadable file there could not be set aside";
        engine.GetLog().Error("The unreadable save file " + fullPath + " could not be set aside as " +
                              outcome.aside.string() + ": " + outcome.failure +
                              "; it is left as it is and not written over, and this session's record is kept in "
                              "memory only.");
    }

    T currentValue_{};
    // Why Save must not write the file, when loading found something there it must not destroy.
    std::optional<std::string> writeRefusal_;
};

}  // namespace game

#pragma once

#include "engine/Engine.h"
#include "engine/core/Asset.h"
#include "engine/platform/AtomicFile.h"
#include "engine/reflect/RecordJson.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/app/SaveFilePathType.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace game {

// A file that keeps one record of type T between runs: where it lives, the record in use and
// the record to start from when there is no readable file. The record changes only in memory;
// Save writes it, replacing the file in one step so that a crash never leaves half a file.
// A failed write is logged and play goes on: the record stays in memory for the next Save.
// A file that exists but cannot be read is reported and set aside as "<file>.unreadable"
// before anything can overwrite it. Files and logs are the engine's, so every call takes it.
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

    // True when the record was written.
    bool Save(engine::Engine& engine) {
        const std::string path = GetFullFilePath(engine);
        const auto failure = SaveImplementation(engine, path, currentValue_);
        if (failure) engine.GetLog().Error("The save file " + path + " was not written: " + *failure);
        return !failure;
    }
    // The record in use becomes the file's, or a copy of the default record.
    void Load(engine::Engine& engine) { currentValue_ = LoadImplementation(engine, GetFullFilePath(engine), defaultValue); }
    bool CheckValidSave(engine::Engine& engine) const {
        return CheckValidSaveImplementation(engine, GetFullFilePath(engine));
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

    static bool FileExists(const std::string& fullPath) {
        std::error_code error;
        return std::filesystem::is_regular_file(fullPath, error);
    }

    // The record a file's document describes, members it lacks left at a new record's values;
    // none, with the problem, when the file cannot be read or does not describe one.
    template <class Parse>
    static std::optional<T> ReadRecordFile(const engine::Engine& engine, const std::string& fullPath, Parse parse,
                                           std::string& problem) {
        const auto bytes = engine::AtomicFile::Read(fullPath);
        if (!bytes) {
            problem = "the file cannot be opened";
            return std::nullopt;
        }
        T record{};
        try {
            const auto errors = engine::RecordJson::FromJson(engine.Types(), parse(*bytes), typeid(T), &record, fullPath);
            if (errors.empty()) return record;
            problem = errors.front().ToString();
        } catch (const nlohmann::json::exception& error) {
            problem = error.what();
        }
        return std::nullopt;
    }

    template <class Parse>
    static bool HoldsRecord(const engine::Engine& engine, const std::string& fullPath, Parse parse) {
        std::string problem;
        return ReadRecordFile(engine, fullPath, parse, problem).has_value();
    }

    // Moves an unreadable file out of the way of the next Save, so nothing a player earned is
    // destroyed without a trace.
    static void KeepUnreadableFile(engine::Engine& engine, const std::string& fullPath) {
        const std::string aside = fullPath + ".unreadable";
        std::error_code error;
        std::filesystem::rename(fullPath, aside, error);
        if (error) {
            engine.GetLog().Error("The unreadable save file " + fullPath + " could not be set aside as " + aside +
                                  ": " + error.message());
        } else {
            engine.GetLog().Info("The unreadable save file is kept as " + aside + ".");
        }
    }

private:
    T currentValue_{};
};

}  // namespace game

/*
 * Stores the record as CBOR by filling in the three steps the base class calls. Saving converts
 * the record to JSON, encodes it and replaces the file; loading and checking pass the base a
 * parser, and the base does the reading and the care of damaged files.
 */
#pragma once

#include "game/app/SaveFileSO.h"

#include <cstdint>
#include <vector>

namespace game {

// A save file holding its record in a binary form that describes itself (CBOR, RFC 8949), with
// the same members as the JSON form.
template <class T>
class SaveFileSOBinary : public SaveFileSO<T> {
public:
    static void Reflect(engine::TypeBuilder<SaveFileSOBinary>& type) {
        type.Name("SaveFileSOBinary<" + engine::SimpleTypeName<T>() + ">").template Base<SaveFileSO<T>>();
    }

protected:
    std::optional<std::string> SaveImplementation(engine::Engine& engine, const std::string& fullPath,
                                                  const T& data) override {
        const std::vector<std::uint8_t> bytes =
            nlohmann::ordered_json::to_cbor(engine::RecordJson::ToJson(engine.Types(), typeid(T), &data));
        return engine::AtomicFile::Replace(fullPath, std::string(bytes.begin(), bytes.end()),
                                           this->WriteSafetyOf(engine));
    }

    T LoadImplementation(engine::Engine& engine, const std::string& fullPath, const T& fallback) override {
        // A missing file must be handled before LoadRecord, which would take it for something
        // other than a regular file and refuse every write until the next load.
        if (SaveFileSO<T>::FileMissing(fullPath)) return fallback;
        // The callback runs only when no member could be read; single unreadable members are
        // logged by LoadRecord itself.
        return this->LoadRecord(engine, fullPath, fallback, &ParseBytes, [&](const std::string&) {
            engine.GetLog().Error("Can not deserialize the saved data");
        });
    }

    bool CheckValidSaveImplementation(engine::Engine& engine, const std::string& fullPath) const override {
        return SaveFileSO<T>::HoldsRecord(engine, fullPath, &ParseBytes);
    }

private:
    // Malformed bytes make from_cbor throw a JSON exception, which the base catches and turns into
    // a reading problem.
    static nlohmann::json ParseBytes(const std::string& bytes) { return nlohmann::json::from_cbor(bytes); }
};

}  // namespace game

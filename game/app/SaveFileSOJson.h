/*
 * Stores the record as JSON text by filling in the three steps the base class calls. Saving
 * renders the record and replaces the file in one step; loading and checking hand the base a text
 * parser, and the base reads the members and keeps damaged files aside.
 */
#pragma once

#include "game/app/SaveFileSO.h"

namespace game {

// A save file holding its record as one JSON object, members in declaration order: indented
// with one member per line, or with prettyJson off compact, without any whitespace.
template <class T>
class SaveFileSOJson : public SaveFileSO<T> {
public:
    bool prettyJson = true;

    static void Reflect(engine::TypeBuilder<SaveFileSOJson>& type) {
        type.Name("SaveFileSOJson<" + engine::SimpleTypeName<T>() + ">")
            .template Base<SaveFileSO<T>>()
            .Field("prettyJson", &SaveFileSOJson::prettyJson);
    }

protected:
    std::optional<std::string> SaveImplementation(engine::Engine& engine, const std::string& fullPath,
                                                  const T& data) override {
        // The layout affects writing only: the parser ignores whitespace, so files written either
        // way load after the flag changes.
        const auto layout = prettyJson ? engine::JsonLayout::Pretty : engine::JsonLayout::Compact;
        return engine::AtomicFile::Replace(fullPath, engine::RecordJson::ToText(engine.Types(), data, layout),
                                           this->WriteSafetyOf(engine));
    }

    T LoadImplementation(engine::Engine& engine, const std::string& fullPath, const T& fallback) override {
        // A first start ends here, with the default record and saving still allowed. LoadRecord
        // would treat the absent file as a non-file and block later writes.
        if (SaveFileSO<T>::FileMissing(fullPath)) {
            engine.GetLog().Info("Save File Not Exist." + fullPath + ", use default value");
            return fallback;
        }
        return this->LoadRecord(engine, fullPath, fallback, &ParseText, [&](const std::string& problem) {
            engine.GetLog().Warning("The save file " + fullPath + " cannot be read, so the default record is used: " +
                                    problem);
        });
    }

    // Stricter than loading: one unreadable member makes this false, although a load would still
    // use the others.
    bool CheckValidSaveImplementation(engine::Engine& engine, const std::string& fullPath) const override {
        return SaveFileSO<T>::HoldsRecord(engine, fullPath, &ParseText);
    }

private:
    // Throws on malformed text; the base catches that and reports the message as the problem.
    static nlohmann::json ParseText(const std::string& text) { return nlohmann::json::parse(text); }
};

}  // namespace game

/*
 * Loads a content directory into an engine made just for the check and turns the outcome into an
 * exit code: 1 with the errors listed, or 0 with a line of counts from the resource store.
 */
#include "apps/cli/CheckContentCommand.h"

#include "apps/common/GameContent.h"
#include "engine/content/ResourceStore.h"
#include "engine/Engine.h"

namespace cli {

int CheckContent(const std::filesystem::path& directory, std::ostream& out, std::ostream& errorsOut) {
    engine::Engine engine;
    const auto errors = apps::LoadGameContent(engine, directory);
    if (!errors.empty()) {
        apps::PrintErrors(errors, errorsOut);
        return 1;
    }
    const engine::ResourceStore& resources = engine.Resources();
    out << "content OK: " << resources.TemplateCount() << " templates, " << resources.AssetCount() << " assets, "
        << resources.SceneCount() << " scenes\n";
    return 0;
}

}  // namespace cli

/*
 * Loads the scene named in content when the component starts; reflection exposes that name and
 * marks it as a scene's.
 */
#include "game/app/OpenSceneOnStart.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

void OpenSceneOnStart::OnStart() { GetEngine().LoadScene(sceneName); }

void OpenSceneOnStart::Reflect(engine::TypeBuilder<OpenSceneOnStart>& type) {
    type.Name("OpenSceneOnStart").Base<engine::Behaviour>().Field("sceneName", &OpenSceneOnStart::sceneName).NamesScene();
}

}  // namespace game

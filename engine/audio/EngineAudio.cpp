#include "engine/audio/EngineAudio.h"

#include "engine/audio/AudioQueue.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Until the engine owns its audio queue as a member, the queue is kept with the
// engine's resources under a name that content names do not use.
class AudioQueueHolder final : public Asset {
public:
    AudioQueue queue;
};

constexpr const char* kHolderName = "#engine/audio-queue";

}  // namespace

AudioQueue& GetAudioQueue(Engine& engine) {
    ResourceStore& resources = engine.Resources();
    auto holder = resources.FindAsset<AudioQueueHolder>(kHolderName);
    if (!holder) {
        holder = std::make_shared<AudioQueueHolder>();
        resources.AddAsset(kHolderName, holder);
    }
    return holder->queue;
}

}  // namespace engine

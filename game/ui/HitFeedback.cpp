#include "game/ui/HitFeedback.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/FrontEndControls.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"

namespace game {

void HitFeedback::OnStart() {
    if (edgeFlash) edgeFlash->SetActive(false);
    PlayerAirplane* ship = RunShip();
    if (!ship) return;
    const engine::Ref<HitFeedback> self(this);
    ship->damageTaken.Subscribe([self] {
        if (self) self->OnShipHit();
    });
}

void HitFeedback::OnShipHit() {
    flashLeft_ = flashSeconds;
    if (edgeFlash) edgeFlash->SetActive(true);
    engine::Vibration& vibration = GetEngine().Services().Vibration();
    if (vibration.Available() && FrontEndControls::Settings(GetEngine()).vibration)
        vibration.Request(vibrationMilliseconds);
}

void HitFeedback::OnUpdate() {
    if (flashLeft_ <= 0) return;
    flashLeft_ -= GetEngine().GetTime().UnscaledDeltaTime();
    if (flashLeft_ <= 0 && edgeFlash) edgeFlash->SetActive(false);
}

void HitFeedback::Reflect(engine::TypeBuilder<HitFeedback>& type) {
    type.Name("HitFeedback")
        .Base<engine::Behaviour>()
        .Field("edgeFlash", &HitFeedback::edgeFlash)
        .Field("flashSeconds", &HitFeedback::flashSeconds)
        .Field("vibrationMilliseconds", &HitFeedback::vibrationMilliseconds);
}

}  // namespace game

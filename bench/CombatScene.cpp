/*
 * Builds and steps a fixed crowd of enemies and bullets inside a private engine, so that a
 * benchmark can time whole frames of play. The constructor sets up types, layers and camera,
 * creates all the units once and ends with Reset, which lays them out. Frame only advances the
 * engine; it never calls Reset, so the caller has to do that between waves. Reset follows raw
 * pointers without a check, so every unit must stay alive as long as the scene.
 */
#include "bench/CombatScene.h"

#include "bench/BulletSprite.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/units/BulletAutoEnemyFollowing.h"
#include "game/units/BulletBase.h"
#include "game/units/DamageTakerBase.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitVelocityTurning.h"

namespace game {

namespace {

constexpr double kFrame = 0.02;
// Both layer numbers are positions in the settings.layers list given to the engine in the
// constructor, so reordering that list means changing them too.
constexpr int kEnemyLayer = 1;
constexpr int kPlayerBulletLayer = 2;
// Tall enough for the bullets' whole flight and the enemies above.
constexpr float kViewHalfHeight = 7;

// An enemy's round body with a rim, in its colour.
std::shared_ptr<engine::Sprite> EnemySprite(engine::Color colour) {
    engine::SpritePrimitive body;
    body.radius = 0.25f;
    body.color = colour;
    engine::SpritePrimitive rim = body;
    rim.shape = engine::SpriteShape::Ring;
    rim.thickness = 0.05f;
    // The rim contrasts with the body: black around white, white around any other colour.
    rim.color = engine::Color::White() == colour ? engine::Color::Black() : engine::Color::White();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SetPrimitives({body, rim});
    return sprite;
}

}  // namespace

CombatScene::CombatScene(int homingEvery) {
    engine_.GetLog().ClearSinks();  // every trigger hit warns; the bench measures play, not printing
    RegisterGameTypes(engine_.Types());
    engine::ProjectSettings settings;
    settings.layers = {"Default", "Enemy", "PlayerBullet"};
    settings.layerCollisions = {{"PlayerBullet", "Enemy"}};
    engine_.ApplySettings(std::move(settings));
    engine::GameObject& eye = engine_.CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    camera_ = &eye.AddComponent<engine::Camera>();
    camera_->SetOrthographicSize(kViewHalfHeight);
    for (int i = 0; i < kEnemyCount; ++i) enemies_.push_back(NewEnemy(i));
    // The test for a positive homingEvery comes first, which keeps 0 from reaching the remainder.
    // With 4, bullets 0, 4, 8 and so on home, 250 of the 1,000.
    for (int i = 0; i < kBulletCount; ++i) bullets_.push_back(NewBullet(homingEvery > 0 && i % homingEvery == 0));
    Reset();
}

void CombatScene::Frame() { engine_.Tick(kFrame); }

void CombatScene::Reset() {
    for (int i = 0; i < kEnemyCount; ++i) {
        // Ten columns by ten rows: enemy 99 lands at x 2.7, y 4.55.
        enemies_[i]->GetTransform().SetPosition(
            {-2.7f + 0.6f * static_cast<float>(i % 10), 0.5f + 0.45f * static_cast<float>(i / 10), 0.0f});
    }
    for (int i = 0; i < kBulletCount; ++i) {
        UnitBase& unit = *bullets_[i];
        // Forty columns by 25 rows: bullet 999 is in column 39, row 24, at x 2.66, y -0.2, still
        // below the lowest enemy row at 0.5.
        unit.GetTransform().SetPosition(
            {-2.8f + 0.14f * static_cast<float>(i % 40), -5.0f + 0.2f * static_cast<float>(i / 40), 0.0f});
        // Homing bullets may have turned during the wave, so heading and velocity are restored
        // along with the position.
        unit.SetWorldVelocity({0.0f, 10.0f});
        unit.SetForward({0.0f, 1.0f});
    }
}

UnitBase* CombatScene::NewEnemy(int index) {
    engine::GameObject& object = engine_.CreateObject("Enemy");
    object.SetLayer(kEnemyLayer);
    object.AddComponent<engine::CircleCollider>().SetRadius(0.25f);
    object.AddComponent<engine::Rigidbody>();
    auto& unit = object.AddComponent<UnitBase>();
    unit.HorizonSpeedCurve = engine::AnimationCurve::Constant(index % 2 == 0 ? 0.2f : -0.2f);
    unit.VerticalSpeedCurve = engine::AnimationCurve::Constant(-0.5f);
    unit.bIsActivated = true;
    auto& taker = object.AddComponent<DamageTakerBase>();
    taker.unitCamp = EUnitCamp::Monster;
    taker.hitType = index % 3 == 0 ? EHitType::White : EHitType::Black;
    // Built on the first call, then shared by all enemies of that colour.
    static const auto white = EnemySprite(engine::Color::White());
    static const auto black = EnemySprite(engine::Color::Black());
    object.AddComponent<engine::SpriteRenderer>().SetSprite(taker.hitType == EHitType::White ? white : black);
    taker.SetHealth(1000000);
    return &unit;
}

UnitBase* CombatScene::NewBullet(bool homing) {
    engine::GameObject& object = engine_.CreateObject("Bullet");
    object.SetLayer(kPlayerBulletLayer);
    object.SetActive(false);  // built like a template, created once complete
    auto& collider = object.AddComponent<engine::CircleCollider>();
    collider.SetRadius(0.08f);
    collider.SetTrigger(true);
    object.AddComponent<engine::Rigidbody>();
    auto& unit = object.AddComponent<UnitBase>();
    static const auto sprite = engine::BulletSprite();
    object.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
    object.AddComponent<UnitVelocityTurning>();
    auto& bullet = object.AddComponent<BulletBase>();
    auto& following = object.AddComponent<BulletAutoEnemyFollowing>();
    // Kept alive through every hit, so the picture stays the same size.
    bullet.nevenDestroy = true;
    // Plain bullets carry the same components as homing ones; a zero radius here and a zero turn
    // speed below set them apart.
    following.detectRadius = homing ? 3.0f : 0.0f;
    following.filter.layers = {"Enemy"};
    object.SetActive(true);
    bullet.SetBulletStats(
        {.damage = 1, .sameColorBehaviour = BulletModeSameColor::GoThrough, .autoTurnSpeed = homing ? 180.0f : 0.0f});
    unit.bIsActivated = true;
    return &unit;
}

}  // namespace game

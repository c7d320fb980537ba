#include "bench/ShippedCombatScene.h"

#include "bench/ShippedContent.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "game/units/AutoDestroyTimer.h"
#include "game/units/BulletBase.h"
#include "game/units/DamageTakerBase.h"
#include "game/units/UnitBase.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace game {

namespace {

constexpr double kFrame = 0.02;
constexpr float kTopAutoTurnSpeed = 270.0f;
// A late enemy's health bar (its blocks are objects of their own); once the bars are
// built, the health goes out of reach so that nothing dies during the benchmark.
constexpr int kBarHealth = 8;
constexpr int kEndlessHealth = 1000000;

constexpr std::array kEnemyTemplates = {"EnemyDrone",  "EnemyGunner", "EnemyRammer",
                                        "EnemyTurret", "EliteGunner", "EliteRammer"};

void KeepThroughEveryHit(UnitBase& bullet) {
    auto& stats = *bullet.GetComponent<BulletBase>();
    stats.nevenDestroy = true;
}

}  // namespace

ShippedCombatScene::ShippedCombatScene(const std::filesystem::path& contentDirectory) {
    LoadShippedContent(engine_, contentDirectory);
    for (int i = 0; i < kPlayerBulletCount; ++i) {
        UnitBase& bullet = NewUnit(i % 2 == 0 ? "PlayerBulletWhite" : "PlayerBulletBlack");
        KeepThroughEveryHit(bullet);
        bullet.GetComponent<BulletBase>()->SetBulletStats(
            {.damage = 1, .sameColorBehaviour = BulletModeSameColor::Destroy, .autoTurnSpeed = kTopAutoTurnSpeed,
             .autoTurnDetectRadius = 4.0f});
        playerBullets_.push_back(&bullet);
    }
    for (int i = 0; i < kEnemyCount; ++i) {
        UnitBase& enemy = NewUnit(kEnemyTemplates[static_cast<std::size_t>(i) % kEnemyTemplates.size()]);
        auto& taker = *enemy.GetComponent<DamageTakerBase>();
        taker.SetHitType(i % 3 == 0 ? EHitType::White : EHitType::Black);
        taker.SetHealth(kBarHealth);
        enemies_.push_back(&enemy);
    }
    for (int i = 0; i < kEnemyBulletCount; ++i) {
        UnitBase& bullet = NewUnit(i % 2 == 0 ? "EnemyBulletWhite" : "EnemyBulletBlack");
        KeepThroughEveryHit(bullet);
        enemyBullets_.push_back(&bullet);
    }
    Reset();
    Frame();
    for (const auto& enemy : enemies_) enemy->GetComponent<DamageTakerBase>()->SetHealth(kEndlessHealth);
    Reset();
}

void ShippedCombatScene::Frame() { engine_.Tick(kFrame); }

// Enemies in rows across the upper half, the ship's bullets rising from below, the
// enemies' bullets falling through both.
void ShippedCombatScene::Reset() {
    ExpectEveryUnitAlive();
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        enemies_[i]->GetTransform().SetPosition(
            {-2.4f + 0.8f * static_cast<float>(i % 7), 0.5f + 0.9f * static_cast<float>(i / 7), 0.0f});
    }
    for (std::size_t i = 0; i < playerBullets_.size(); ++i) {
        UnitBase& bullet = *playerBullets_[i];
        bullet.GetTransform().SetPosition(
            {-2.0f + 0.5f * static_cast<float>(i % 9), -4.5f + 0.6f * static_cast<float>(i / 9), 0.0f});
        bullet.SetWorldVelocity({0.0f, 12.0f});
        bullet.SetForward({0.0f, 1.0f});
    }
    for (std::size_t i = 0; i < enemyBullets_.size(); ++i) {
        UnitBase& bullet = *enemyBullets_[i];
        bullet.GetTransform().SetPosition(
            {-2.6f + 0.65f * static_cast<float>(i % 9), 4.5f - 0.8f * static_cast<float>(i / 9), 0.0f});
        bullet.SetWorldVelocity({0.0f, -5.0f});
        bullet.SetForward({0.0f, -1.0f});
    }
}

// A unit lost on the way would shrink the scene and the figure with it.
void ShippedCombatScene::ExpectEveryUnitAlive() const {
    for (const auto* group : {&playerBullets_, &enemies_, &enemyBullets_}) {
        for (const auto& unit : *group) {
            if (!unit) throw std::logic_error("a unit of the shipped combat scene was destroyed");
        }
    }
}

// The templates' lifetimes are shorter than a benchmark; the timers still count.
UnitBase& ShippedCombatScene::NewUnit(const char* templateName) {
    const engine::GameObject* original = engine_.Resources().FindTemplate(templateName);
    if (!original) throw std::runtime_error(std::string("the shipped content has no template ") + templateName);
    UnitBase& unit = *engine_.Instantiate(*original).GetComponent<UnitBase>();
    unit.bIsActivated = true;
    if (auto* timer = unit.GetComponent<AutoDestroyTimer>()) timer->lifeTime = std::numeric_limits<float>::max();
    return unit;
}

}  // namespace game

/*
 * Fills one type table with the game's classes, records, assets and enumerations.
 * RegisterGameTypes runs one file-local helper per area of the game, and the registry it passes
 * along is all the state they share. Classes are given by template argument alone, while an
 * enumeration also spells out a text name for itself and for each listed value. A helper that has
 * both registers its enumerations first. The fuzz targets fill the table before they load content
 * or a save with it. Nothing here notices a class left off the lists, so a new one needs its own
 * line.
 */
#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/app/AdsSettings.h"
#include "game/autopilot/PilotProfile.h"
#include "game/app/GameInstance.h"
#include "game/app/OpenSceneOnStart.h"
#include "game/app/PlayerSave.h"
#include "game/app/PlayerSaveData.h"
#include "game/app/PlayerSettings.h"
#include "game/app/PlayerSettingsData.h"
#include "game/app/SaveFilePathType.h"
#include "game/bosses/Boss.h"
#include "game/bosses/BossElement.h"
#include "game/bosses/BossRotation.h"
#include "game/bosses/DeadSpin.h"
#include "game/bosses/NanoBugShootLink.h"
#include "game/bosses/NanoBugs.h"
#include "game/core/BulletModeSameColor.h"
#include "game/core/CameraController.h"
#include "game/core/EHitType.h"
#include "game/core/EUnitCamp.h"
#include "game/core/GameApp.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"
#include "game/core/GetGameApp.h"
#include "game/core/LoadingArea.h"
#include "game/core/LoadingTrigger.h"
#include "game/core/OptionalPrefabGenerator.h"
#include "game/core/RandomPrefabGenerator.h"
#include "game/core/RandomPrefabsContainer.h"
#include "game/core/RoundSectionOptions.h"
#include "game/core/Section.h"
#include "game/core/UnitTag.h"
#include "game/core/WeightPrefabPair.h"
#include "game/enemies/AutoBulletShoot.h"
#include "game/enemies/Crystal.h"
#include "game/enemies/ESpawnerType.h"
#include "game/enemies/EnemyShootLevelDef.h"
#include "game/enemies/HealthUI.h"
#include "game/enemies/MonsterSpawner.h"
#include "game/enemies/SimpleEnemy.h"
#include "game/enemies/SimpleMonsterSpawner.h"
#include "game/enemies/SimpleSpawner.h"
#include "game/enemies/SystematicMonsterSpawner.h"
#include "game/player/BulletSpawnPose.h"
#include "game/player/BulletSpawner.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerBulletModeLevelSetting.h"
#include "game/player/PlayerBulletSpawner.h"
#include "game/player/PlayerController.h"
#include "game/ui/AfterBossOptionTrigger.h"
#include "game/ui/CardBookDetail.h"
#include "game/ui/CardBookItem.h"
#include "game/ui/CardBookPages.h"
#include "game/ui/EnemyUpgradeViewPanel.h"
#include "game/ui/GameGui.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/GameWinPanel.h"
#include "game/ui/HitFeedback.h"
#include "game/ui/PausePanel.h"
#include "game/ui/RunCues.h"
#include "game/ui/TipText.h"
#include "game/ui/TipsDirector.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/MenuUI.h"
#include "game/ui/PlayerStatsUI.h"
#include "game/ui/PlayerUpgradeSelectPanel.h"
#include "game/ui/ShipSelectUI.h"
#include "game/ui/WorldModifierSelectionUI.h"
#include "game/ui/WorldSelectionTrigger.h"
#include "game/units/AutoDestroyTimer.h"
#include "game/units/AutoDestroyWhenOffScreen.h"
#include "game/units/BulletAutoEnemyFollowing.h"
#include "game/units/BulletBase.h"
#include "game/units/BulletStats.h"
#include "game/units/ContactFilterSettings.h"
#include "game/units/DamageTakerBase.h"
#include "game/units/DestroyWhenOutOfView.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitVelocityTurning.h"
#include "game/upgrades/CombinedModifier.h"
#include "game/upgrades/EnemyAddEliteEnemy.h"
#include "game/upgrades/EnemyUpgradeAmount.h"
#include "game/upgrades/EnemyUpgradeHealth.h"
#include "game/upgrades/EnemyUpgradeShoot.h"
#include "game/upgrades/EnemyUpgradeSpeed.h"
#include "game/upgrades/ModifierApplyHelper.h"
#include "game/upgrades/ModifierVisualDef.h"
#include "game/upgrades/UpgradeAddExperience.h"
#include "game/upgrades/UpgradeAutoSwitchColor.h"
#include "game/upgrades/UpgradeBulletAutoTurnLevel.h"
#include "game/upgrades/UpgradeBulletSpread.h"
#include "game/upgrades/UpgradeBulletSpreadBack.h"
#include "game/upgrades/UpgradeChangeBulletMode.h"
#include "game/upgrades/UpgradeDamage.h"
#include "game/upgrades/UpgradeHealth.h"
#include "game/upgrades/UpgradeHealthRecover.h"
#include "game/upgrades/UpgradeObject.h"
#include "game/upgrades/UpgradeShootRate.h"
#include "game/upgrades/UpgradeSwitchWeaponDamageBoost.h"
#include "game/upgrades/UpgradeSwitchWeaponShootBoost.h"
#include "game/upgrades/WorldModifierBase.h"

namespace game {

namespace {

// Enumerations that belong to no single area, gathered here and registered before the classes. C++
// enumerators carry no text at run time, so each name is written out beside its value; a new
// enumerator compiles without a pair here but then has no name in the table.
void RegisterSharedEnums(engine::TypeRegistry& types) {
    // The first string names the enumeration and the pairs name its values, so the text Neural
    // stands for EHitType::Neural. The strings are separate from the C++ identifiers: renaming an
    // enumerator in code leaves its text name as it was until the string is changed too.
    types.RegisterEnum<EHitType>(
        "EHitType", {{"White", EHitType::White}, {"Black", EHitType::Black}, {"Neural", EHitType::Neural}});
    types.RegisterEnum<EUnitCamp>(
        "EUnitCamp",
        {{"Player", EUnitCamp::Player}, {"Monster", EUnitCamp::Monster}, {"Neutrality", EUnitCamp::Neutrality}});
    types.RegisterEnum<UnitTag>("UnitTag", {{"None", UnitTag::None}, {"TakeZeroDamage", UnitTag::TakeZeroDamage}});
    types.RegisterEnum<BulletModeSameColor>("BulletModeSameColor", {{"Destroy", BulletModeSameColor::Destroy},
                                                                    {"GoThrough", BulletModeSameColor::GoThrough},
                                                                    {"Bounce", BulletModeSameColor::Bounce}});
}

// Types shared by whatever flies, shoots or takes damage. RegisterGameTypes calls this after
// RegisterRunCoreTypes, so the core classes are already in the table when these arrive.
void RegisterUnitTypes(engine::TypeRegistry& types) {
    types.Register<BulletStats>();
    types.Register<ContactFilterSettings>();
    types.Register<UnitBase>();
    types.Register<DestroyWhenOutOfView>();
    types.Register<AutoDestroyTimer>();
    types.Register<AutoDestroyWhenOffScreen>();
    // DamageSourceBase and, below, AutoTargetFollowingBase have no include of their own in this
    // file. They reach it through another header, so dropping an include that looks unneeded can
    // break these lines.
    types.Register<DamageSourceBase>();
    types.Register<DamageTakerBase>();
    types.Register<BulletBase>();
    types.Register<UnitVelocityTurning>();
    types.Register<AutoTargetFollowingBase>();
    types.Register<BulletAutoEnemyFollowing>();
}

// The groups follow use rather than folders: PlayerAirplane comes from game/player and
// GameInstance from game/app, yet both are registered with the core of a run. Search the whole
// file before adding a type that seems to be missing.
void RegisterRunCoreTypes(engine::TypeRegistry& types) {
    types.Register<GameSettings>();
    types.Register<CameraController>();
    types.Register<GameWorld>();
    types.Register<GameApp>();
    types.Register<RoundSectionOptions>();
    types.Register<LoadingTrigger>();
    types.Register<Section>();
    types.Register<LoadingArea>();
    // RegisterPlayerTypes names this class again. RegisterGameTypes runs this helper second and
    // that one fourth, so this is the call that first puts it in the table.
    types.Register<PlayerAirplane>();
    types.Register<GameInstance>();
    types.Register<GetGameApp>();
}

// Enemies, their spawners and the health display that belongs to them. HealthUI is declared under
// game/enemies, which is why it is here and not in RegisterInterfaceTypes.
void RegisterEnemyTypes(engine::TypeRegistry& types) {
    types.RegisterEnum<ESpawnerType>("ESpawnerType",
                                     {{"RandomOne", ESpawnerType::RandomOne}, {"All", ESpawnerType::All}});
    types.Register<EnemyShootLevelDef>();
    types.Register<HealthUI>();
    types.Register<SimpleEnemy>();
    types.Register<Crystal>();
    types.Register<AutoBulletShoot>();
    types.Register<MonsterSpawner>();
    types.Register<SimpleMonsterSpawner>();
    types.Register<SimpleSpawner>();
    types.Register<SystematicMonsterSpawner>();
}

// Bosses and their parts. The two state enumerations have no include of their own; they come in
// with other headers, and are registered here because no other area lists them.
void RegisterBossTypes(engine::TypeRegistry& types) {
    types.RegisterEnum<DeadSpinBossState>(
        "DeadSpinBossState", {{"MoveIn", DeadSpinBossState::MoveIn}, {"Bounce", DeadSpinBossState::Bounce}});
    // Both boss enumerations have a value called MoveIn. Each list is passed under its own
    // enumeration's name and C++ type, so the two stay apart.
    types.RegisterEnum<NanoBugsBossState>(
        "NanoBugsBossState", {{"MoveIn", NanoBugsBossState::MoveIn}, {"LeftRight", NanoBugsBossState::LeftRight}});
    types.Register<BossElement>();
    types.Register<Boss>();
    types.Register<DeadSpin>();
    types.Register<NanoBugShootLink>();
    types.Register<NanoBugs>();
    types.Register<BossRotation>();
}

void RegisterPlayerTypes(engine::TypeRegistry& types) {
    types.Register<BulletSpawnPose>();
    types.Register<PlayerBulletModeLevelSetting>();
    types.Register<BulletSpawner>();
    types.Register<PlayerBulletSpawner>();
    // The second registration of this class in one run of RegisterGameTypes, after the one in
    // RegisterRunCoreTypes. The code therefore relies on Register accepting a type the table
    // already holds.
    types.Register<PlayerAirplane>();
    types.Register<PlayerController>();
}

// Panels, menus and on-screen cues. The screens that offer upgrades and worlds are also declared
// under game/ui but are registered in RegisterChoiceTypes.
void RegisterInterfaceTypes(engine::TypeRegistry& types) {
    types.Register<GameOverPanel>();
    types.Register<GameWinPanel>();
    types.Register<PausePanel>();
    types.Register<HitFeedback>();
    types.Register<RunCues>();
    types.Register<TipText>();
    types.Register<TipsDirector>();
    types.Register<SettingsPanel>();
    types.Register<GameGui>();
    types.Register<PlayerStatsUI>();
    types.Register<MenuUI>();
    types.Register<ShipSelectUI>();
    types.Register<CardBookDetail>();
    types.Register<CardBookItem>();
    types.Register<CardBookPages>();
}

// Upgrades for the player and the enemies, with the generators and visual definitions registered
// alongside them. The four prefab types at the top are declared under game/core, not
// game/upgrades.
void RegisterUpgradeTypes(engine::TypeRegistry& types) {
    types.Register<WeightPrefabPair>();
    types.Register<RandomPrefabGenerator>();
    types.Register<RandomPrefabsContainer>();
    types.Register<OptionalPrefabGenerator>();
    types.Register<ModifierVisualDef>();
    types.Register<WorldModifierBase>();
    types.Register<CombinedModifier>();
    types.Register<UpgradeObject>();
    types.Register<ModifierApplyHelper>();
    types.Register<UpgradeAddExperience>();
    types.Register<UpgradeAutoSwitchColor>();
    types.Register<UpgradeBulletAutoTurnLevel>();
    types.Register<UpgradeBulletSpread>();
    types.Register<UpgradeBulletSpreadBack>();
    types.Register<UpgradeChangeBulletMode>();
    types.Register<UpgradeDamage>();
    types.Register<UpgradeHealth>();
    types.Register<UpgradeHealthRecover>();
    types.Register<UpgradeShootRate>();
    types.Register<UpgradeSwitchWeaponDamageBoost>();
    types.Register<UpgradeSwitchWeaponShootBoost>();
    types.Register<EnemyUpgradeAmount>();
    types.Register<EnemyUpgradeHealth>();
    types.Register<EnemyUpgradeShoot>();
    types.Register<EnemyUpgradeSpeed>();
    types.Register<EnemyAddEliteEnemy>();
}

void RegisterChoiceTypes(engine::TypeRegistry& types) {
    types.Register<WorldModifierSelectionUI>();
    types.Register<PlayerUpgradeSelectPanel>();
    // A type nested in the panel still needs a registration of its own, and its full name has to
    // be given as the template argument. It goes in just ahead of the panel that encloses it.
    types.Register<EnemyUpgradeViewPanel::UIItemRefs>();
    types.Register<EnemyUpgradeViewPanel>();
    // These two are declared inside World, unlike their neighbours, so the qualifier is needed for
    // the names to be found.
    types.Register<World::WorldSelectionTrigger>();
    types.Register<World::AfterBossOptionTrigger>();
}

// What outlives a single run: the saved record, the settings, the advertising identifiers and the
// start-up and autopilot types. Both data records are registered ahead of the classes named after
// them.
void RegisterAppTypes(engine::TypeRegistry& types) {
    types.RegisterEnum<SaveFilePathType>("SaveFilePathType",
                                         {{"UnderPersistentDataPath", SaveFilePathType::UnderPersistentDataPath},
                                          {"UnderDataPath", SaveFilePathType::UnderDataPath},
                                          {"UnderTemporaryCachePath", SaveFilePathType::UnderTemporaryCachePath},
                                          {"Absolute", SaveFilePathType::Absolute}});
    // The record PlayerSave hands out as its current value. The save fuzzer turns it into JSON
    // through the type table and aborts if the text differs after a save and a load, so a change
    // to its reflected fields must keep that round trip exact.
    types.Register<PlayerSaveData>();
    types.Register<PlayerSave>();
    types.Register<PlayerSettingsData>();
    types.Register<PlayerSettings>();
    types.Register<AdsSettings>();
    types.Register<OpenSceneOnStart>();
    types.Register<PilotProfile>();
}

}  // namespace

// The one entry point, since the helpers have internal linkage; a new helper has no effect until
// it is called here. The content and recording fuzzers call this once and then share the filled
// table among the engines of all inputs, while the save fuzzer fills the table of an engine that
// already exists.
void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterSharedEnums(types);
    RegisterRunCoreTypes(types);
    RegisterUnitTypes(types);
    RegisterPlayerTypes(types);
    RegisterEnemyTypes(types);
    RegisterBossTypes(types);
    RegisterUpgradeTypes(types);
    RegisterChoiceTypes(types);
    RegisterAppTypes(types);
    RegisterInterfaceTypes(types);
}

}  // namespace game

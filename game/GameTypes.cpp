#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/BulletModeSameColor.h"
#include "game/core/EHitType.h"
#include "game/core/EUnitCamp.h"
#include "game/core/UnitTag.h"

namespace game {

namespace {

void RegisterSharedEnums(engine::TypeRegistry& types) {
    types.RegisterEnum<EHitType>("EHitType", {{"White", EHitType::White}, {"Black", EHitType::Black}, {"Neural", EHitType::Neural}});
    types.RegisterEnum<EUnitCamp>("EUnitCamp",
                                  {{"Player", EUnitCamp::Player}, {"Monster", EUnitCamp::Monster}, {"Neutrality", EUnitCamp::Neutrality}});
    types.RegisterEnum<UnitTag>("UnitTag", {{"None", UnitTag::None}, {"TakeZeroDamage", UnitTag::TakeZeroDamage}});
    types.RegisterEnum<BulletModeSameColor>("BulletModeSameColor", {{"Destroy", BulletModeSameColor::Destroy},
                                                                   {"GoThrough", BulletModeSameColor::GoThrough},
                                                                   {"Bounce", BulletModeSameColor::Bounce}});
}

}  // namespace

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterSharedEnums(types);
}

}  // namespace game

/*
 * Turns unit records into pool templates, each a builder that fills an empty node with the
 * components of one character. Register pairs each record with BuildBase, BuildUnit or BuildEnemy,
 * and the pool is handed a function that runs the builder on a root node. The builders follow one
 * pattern: set the layer, add the character component, then link its collider and its view, which
 * sits on a child node. Radius, weapon and look come from the record.
 */
#include "game/systems/battle/CharacterTemplates.h"

#include "engine/core/Node.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/pool/ObjectPool.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/CharacterLayers.h"
#include "game/systems/battle/CharacterView.h"
#include "game/systems/battle/EnemyRangedCharacter.h"
#include "game/systems/battle/FlockAgent.h"
#include "game/systems/battle/FlockController.h"
#include "game/systems/battle/LaserCharacter.h"
#include "game/systems/battle/MeleeCharacter.h"
#include "game/systems/battle/RangeCharacter.h"
#include "game/rules/records/GameResources.h"

namespace ringfort {

namespace {

// Enemies slow down by themselves, so the walking force settles them near their move speed.
constexpr float ENEMY_LINEAR_DRAG = 2.0f;

// An id without a case of its own falls back to the Grunt look, so a new unit still gets a shape.
CharacterLook LookOf(const ringfort::UnitData& data) {
    switch (data.UnitId) {
        case GameResources::TOWER_UNIT_ID:
            return CharacterLook::Base;
        case GameResources::UNIT_ID_RANGED:
            return CharacterLook::Ranger;
        case GameResources::UNIT_ID_ROCKET:
            return CharacterLook::Rocketeer;
        case GameResources::UNIT_ID_BOMBER:
            return CharacterLook::Bomber;
        case GameResources::UNIT_ID_LASER:
            return CharacterLook::Laser;
        case GameResources::UNIT_ID_RANGED_ENEMY:
            return CharacterLook::Slinger;
        case GameResources::UNIT_ID_FAST_ENEMY:
            return CharacterLook::Runner;
        case GameResources::UNIT_ID_TANK_ENEMY:
            return CharacterLook::Brute;
        case GameResources::BOSS_UNIT_ID:
            return CharacterLook::Warlord;
        default:
            return CharacterLook::Grunt;
    }
}

// The view finds its Character through its parents, so it must hang below the node that carries
// one; the builders add the character first. Radius is the collider's radius, which the view
// scales up itself when drawing. Tint is not set here and keeps its default.
CharacterView* AddView(Node& root, const ringfort::UnitData& data, int sortOrder) {
    auto* view = root.CreateChild("SpriteView")->AddComponent<CharacterView>();
    view->Look = LookOf(data);
    view->Radius = data.Radius;
    view->SortOrder = sortOrder;
    view->Outline = Color{0.07f, 0.08f, 0.11f, 1.0f};
    return view;
}

}  // namespace

void CharacterTemplates::Register(ObjectPool& pool, const ringfort::GameResources& resources) {
    const auto add = [&pool](const ringfort::UnitData& data, void (*build)(Node&, const ringfort::UnitData&)) {
        // A record without a template name is skipped, and for a repeated name the first
        // registration stands.
        if (data.Template.empty() || pool.HasTemplate(data.Template)) return;
        // The builder holds a reference to the record, not a copy, so resources and its unit lists
        // must stay in place for as long as the pool can build from them.
        pool.RegisterTemplate(data.Template, [&data, build](Node& root) { build(root, data); });
    };
    for (const ringfort::UnitData& data : resources.UnitDatas)
        add(data, data.UnitId == GameResources::TOWER_UNIT_ID ? &BuildBase : &BuildUnit);
    for (const ringfort::UnitData& data : resources.EnemyUnitDatas) add(data, &BuildEnemy);
    add(resources.BossUnitData, &BuildEnemy);
    if (!pool.HasTemplate(FLOCK_TEMPLATE))
        pool.RegisterTemplate(FLOCK_TEMPLATE, [](Node& root) { root.AddComponent<FlockController>(); });
}

void CharacterTemplates::BuildBase(Node& root, const ringfort::UnitData& data) {
    root.SetLayer(CharacterLayers::BASE_LAYER);
    auto* base = root.AddComponent<BaseCharacter>();
    base->Collider = root.AddComponent<CircleCollider2D>(data.Radius);
    // The sort orders used by the builders are 15 for the base, 20 for enemies, 22 for the boss
    // and 25 for units.
    base->SpriteView = AddView(root, data, 15);
}

void CharacterTemplates::BuildUnit(Node& root, const ringfort::UnitData& data) {
    root.SetLayer(CharacterLayers::UNIT_LAYER);
    PlayerCharacter* unit = nullptr;
    // The laser id is tested before the projectile name, since a beam unit with no projectile
    // would otherwise be built as a melee unit.
    if (data.UnitId == GameResources::UNIT_ID_LASER)
        unit = root.AddComponent<LaserCharacter>();
    else if (data.ProjectileTemplate.empty())
        unit = root.AddComponent<MeleeCharacter>();
    else
        unit = root.AddComponent<RangeCharacter>();
    // Units pass through enemies; their collider only takes hits and answers the flock's query.
    Collider2DDef def;
    def.IsTrigger = true;
    unit->Collider = root.AddComponent<CircleCollider2D>(data.Radius, def);
    unit->FlockAgent = root.AddComponent<FlockAgent>();
    unit->SpriteView = AddView(root, data, 25);
}

// Of the three builders this is the one that adds a rigid body, and its collider is not made a
// trigger, so enemies can push each other and the base.
void CharacterTemplates::BuildEnemy(Node& root, const ringfort::UnitData& data) {
    root.SetLayer(CharacterLayers::ENEMY_LAYER);
    RigidBody2DDef body;
    body.Mass = data.Mass;
    body.LinearDrag = ENEMY_LINEAR_DRAG;
    // Contacts must not spin the body, because CharacterView reads the node's rotation as the
    // direction an enemy faces.
    body.FixedRotation = true;
    root.AddComponent<RigidBody2D>(body);
    EnemyCharacter* enemy = data.ProjectileTemplate.empty() ? root.AddComponent<EnemyCharacter>()
                                                            : root.AddComponent<EnemyRangedCharacter>();
    enemy->Collider = root.AddComponent<CircleCollider2D>(data.Radius);
    enemy->SpriteView = AddView(root, data, data.UnitId == GameResources::BOSS_UNIT_ID ? 22 : 20);
}

}  // namespace ringfort

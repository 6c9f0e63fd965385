/*
 * Builds the node tree of each pooled projectile kind. Register gives the pool a name and a build
 * function per kind, and each build function receives a bare root node and adds the parts to it.
 * Bullet and stone share the plain Projectile component and differ in look and size, while bomb,
 * rocket and beam have components of their own. The pointers set here, such as SpriteView, link
 * the projectile logic to its visuals.
 */
#include "game/systems/battle/ProjectileTemplates.h"

#include "engine/core/Node.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleBurst.h"
#include "game/systems/battle/BomberProjectile.h"
#include "game/systems/battle/LaserProjectile.h"
#include "game/systems/battle/ProjectileTrail.h"
#include "game/systems/battle/ProjectileView.h"
#include "game/systems/battle/RocketProjectile.h"

namespace ringfort {

namespace {

// A sensor on a light dynamic body: Box2D pairs it with the static and dynamic characters.
void AddShotBody(Node& root, float radius) {
    // The body stays awake because a sleeping Box2D body is no longer simulated. Fixed rotation
    // keeps physics from spinning a shot, so the rocket turns only by setting its own angle.
    RigidBody2DDef body;
    body.Mass = 0.05f;
    body.FixedRotation = true;
    body.AllowSleep = false;
    root.AddComponent<RigidBody2D>(body);
    Collider2DDef def;
    def.IsTrigger = true;
    root.AddComponent<CircleCollider2D>(radius, def);
}

// The view gets its own child node so that RocketProjectile can hide the sprite while the root
// stays active for the explosion.
ProjectileView* AddView(Node& root, ProjectileLook look, float size) {
    auto* view = root.CreateChild("SpriteView")->AddComponent<ProjectileView>();
    view->Look = look;
    view->Size = size;
    return view;
}

ParticleBurst* AddExplosion(Node& root, int count, float maxSpeed, float size) {
    auto* burst = root.CreateChild("Explosion")->AddComponent<ParticleBurst>();
    // The burst waits for an explicit Play, so it does not go off when the node is enabled.
    burst->PlayOnEnable = false;
    burst->Count = count;
    burst->Lifetime = 0.5f;
    // Speeds and sizes scale from the two arguments: the bomb's 3.2 and 0.09 give speeds from 0.96
    // to 3.2, an end size of 0.018 and a flash radius of 0.27.
    burst->MinSpeed = maxSpeed * 0.3f;
    burst->MaxSpeed = maxSpeed;
    burst->StartSize = size;
    burst->EndSize = size * 0.2f;
    burst->FlashRadius = size * 3.0f;
    burst->SortOrder = 50;
    return burst;
}

// Degrees per second: turns within about 0.6 units at a rocket's top speed of 8.
constexpr float ROCKET_ROTATION_SPEED = 720.0f;

}  // namespace

void ProjectileTemplates::Register(ObjectPool& pool) {
    const auto add = [&pool](const char* name, void (*build)(Node&)) {
        // The check makes a repeated Register harmless to templates the pool already holds.
        if (!pool.HasTemplate(name)) pool.RegisterTemplate(name, build);
    };
    add(BULLET, &BuildBullet);
    add(STONE, &BuildStone);
    add(BOMB, &BuildBomb);
    add(ROCKET, &BuildRocket);
    add(LASER_BEAM, &BuildBeam);
}

void ProjectileTemplates::BuildBullet(Node& root) {
    AddShotBody(root, 0.05f);
    root.AddComponent<Projectile>()->SpriteView = AddView(root, ProjectileLook::Bullet, 0.16f);
}

void ProjectileTemplates::BuildStone(Node& root) {
    AddShotBody(root, 0.05f);
    root.AddComponent<Projectile>()->SpriteView = AddView(root, ProjectileLook::Stone, 0.05f);
}

void ProjectileTemplates::BuildBomb(Node& root) {
    AddShotBody(root, 0.07f);
    auto* bomb = root.AddComponent<BomberProjectile>();
    bomb->SpriteView = AddView(root, ProjectileLook::Bomb, 0.1f);
    bomb->ExplosionEffect = AddExplosion(root, 22, 3.2f, 0.09f);
}

void ProjectileTemplates::BuildRocket(Node& root) {
    AddShotBody(root, 0.06f);
    auto* rocket = root.AddComponent<RocketProjectile>();
    // At full speed the stock turn rate circles for 2.3 units, a quarter of the arena: rockets
    // orbited targets near the base instead of hitting them.
    rocket->RotationSpeed = ROCKET_ROTATION_SPEED;
    rocket->SpriteView = AddView(root, ProjectileLook::Rocket, 0.09f);
    // The trail sits on the root, so it records the path of the rocket itself and does not depend
    // on the hidden or shown sprite.
    rocket->TrailParticleSystem = root.AddComponent<ProjectileTrail>();
    rocket->ExplodeParticleSystem = AddExplosion(root, 18, 2.6f, 0.08f);
}

// The beam gets no body or collider, and its view draws from the node's transform.
void ProjectileTemplates::BuildBeam(Node& root) {
    root.AddComponent<LaserProjectile>()->SpriteView = AddView(root, ProjectileLook::Beam, 1.0f);
}

}  // namespace ringfort

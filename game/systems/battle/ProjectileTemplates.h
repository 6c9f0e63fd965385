#pragma once

namespace ringfort {

class Node;
class ObjectPool;

/// The pool templates of the battle's projectiles: a streak, an enemy stone, a bomb, a rocket
/// and a beam. Shots are sensors on light dynamic bodies, so they report contacts and push nothing.
class ProjectileTemplates {
public:
    static constexpr const char* BULLET = "Bullet";
    static constexpr const char* STONE = "EnemyStone";
    static constexpr const char* BOMB = "Bomb";
    static constexpr const char* ROCKET = "Rocket";
    static constexpr const char* LASER_BEAM = "LaserBeam";

    /// Registers every projectile template the pool does not have yet.
    static void Register(ObjectPool& pool);

private:
    static void BuildBullet(Node& root);
    static void BuildStone(Node& root);
    static void BuildBomb(Node& root);
    static void BuildRocket(Node& root);
    static void BuildBeam(Node& root);
};

}  // namespace ringfort

#pragma once

namespace ringfort {
class GameResources;
struct UnitData;

class Node;
class ObjectPool;

/// The pool templates of the battle's characters and flocks, one per unit record, named by the
/// record's Template; the record decides the class: the base, units that shoot or strike, beam
/// units, enemies that walk or shoot. Deaths show through the scene's DeathBursts, not a burst per character.
class CharacterTemplates {
public:
    /// Name of the flock template.
    static constexpr const char* FLOCK_TEMPLATE = "FlockController";

    /// Registers a template for every unit record of resources (and the flock), unless the pool
    /// already has one of that name.
    static void Register(ObjectPool& pool, const ringfort::GameResources& resources);

private:
    static void BuildBase(Node& root, const ringfort::UnitData& data);
    static void BuildUnit(Node& root, const ringfort::UnitData& data);
    static void BuildEnemy(Node& root, const ringfort::UnitData& data);
};

}  // namespace ringfort

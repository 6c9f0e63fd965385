/*
 * Shows a short burst of shards wherever a character dies, drawn from a fixed set of slots that
 * are used again and again. Awake subscribes to the shared death event; each death copies
 * position, colour and size into a slot through Play, so a burst needs nothing from the character
 * afterwards. Update ages the slots and frees those past their lifetime. OnDraw works out each
 * shard from the burst's age and seed alone, so no shard has state of its own.
 */
#include "game/systems/battle/DeathBursts.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/records/UnitData.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/CharacterView.h"
#include "game/rules/profile/VisualEffects.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

#include <cmath>

namespace ringfort {

namespace {

constexpr float DAMPING = 5.0f;  // per second: the shards slow to a stop well within a burst
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// A repeatable number in [0, 1) for shard i of a burst, so shards need no stored state.
float Unit(std::uint32_t seed, int i, int k) {
    std::uint32_t h =
        seed ^ (static_cast<std::uint32_t>(i) * 0x9E3779B1u) ^ (static_cast<std::uint32_t>(k) * 0x85EBCA77u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

float LifetimeOf(const DeathBursts::Burst& burst) {
    return burst.Big ? DeathBursts::BIG_LIFETIME : DeathBursts::LIFETIME;
}

}  // namespace

void DeathBursts::Awake() {
    if (auto* registry = ControllerManager::Instance; registry && registry->UserController && !_user)
        _user = registry->UserController->GetUser();
    _died = Character::CharacterDied.Subscribe([this](Character& character) { OnCharacterDied(character); });
}

// The handler captures this, so the subscription must end with the component.
void DeathBursts::OnDestroy() { _died.Reset(); }

void DeathBursts::OnCharacterDied(Character& character) {
    if (!VisualEffects::DeathBurstsOn(_user)) return;
    const CharacterView* view = character.SpriteView;
    const Color colour = view ? view->Tint : WHITE;
    const float radius = view ? view->Radius * CharacterView::DRAW_SCALE : 0.15f;
    const int id = character.UnitData ? character.UnitData->UnitId : -1;
    Play(character.Position(), colour, radius, id == GameResources::BOSS_UNIT_ID || id == GameResources::TOWER_UNIT_ID);
}

// Slots are compared by the share of life used, not by seconds: a small burst at 80 percent gives
// way before a big one at 50 percent, even if the big one has run longer. A burst nearly faded out
// is the least missed.
DeathBursts::Burst& DeathBursts::FreeOrOldest() {
    Burst* oldest = &_bursts.front();
    for (Burst& burst : _bursts) {
        if (!burst.Live) return burst;
        if (burst.Age / LifetimeOf(burst) > oldest->Age / LifetimeOf(*oldest)) oldest = &burst;
    }
    return *oldest;
}

void DeathBursts::Play(Vec2 origin, Color colour, float radius, bool big) {
    Burst& burst = FreeOrOldest();
    burst = Burst{origin, colour, radius, 0.0f, big, true, _nextSeed};
    // Stepping the seed makes the next burst scatter differently, even at the same spot.
    _nextSeed = _nextSeed * 1664525u + 1013904223u;
}

int DeathBursts::LiveBursts() const {
    int live = 0;
    for (const Burst& burst : _bursts) live += burst.Live ? 1 : 0;
    return live;
}

void DeathBursts::Update() {
    const float dt = Time::DeltaTime();
    for (Burst& burst : _bursts) {
        if (!burst.Live) continue;
        burst.Age += dt;
        if (burst.Age >= LifetimeOf(burst)) burst.Live = false;
    }
}

void DeathBursts::OnDraw(DrawList& list) {
    list.SetSortKey(SortOrder);
    for (const Burst& burst : _bursts)
        if (burst.Live) DrawBurst(list, burst);
}

void DeathBursts::DrawBurst(DrawList& list, const Burst& burst) const {
    const float t = Mathf::Clamp01(burst.Age / LifetimeOf(burst));
    const float fade = 1.0f - t;
    const float r = burst.Radius;
    // A pale flash where the body was, gone in the first third.
    if (t < 0.33f) {
        // The alpha falls from 0.8 to almost 0 at t = 0.33, so the flash ends without a visible
        // jump.
        const Color flash = Color::Lerp(burst.Colour, WHITE, 0.6f).WithAlpha(0.8f * (1.0f - t * 3.0f));
        list.Circle(burst.Origin, r * (1.0f - t * 1.8f), flash);
    }
    if (burst.Big)
        list.Ring(burst.Origin, r * (1.0f + 3.5f * t), r * 0.25f * fade, burst.Colour.WithAlpha(0.7f * fade));
    const int shards = burst.Big ? BIG_SHARDS : SHARDS;
    // Distance travelled under exponential slowing: v0 * (1 - e^(-D t)) / D.
    const float travelled = (1.0f - std::exp(-DAMPING * burst.Age)) / DAMPING;
    for (int i = 0; i < shards; ++i) {
        // Each shard stays in its own sector and strays over at most 80 percent of it, which
        // avoids clumps: with ten shards, number 3 flies between 108 and 136.8 degrees.
        const float angle =
            (static_cast<float>(i) + Unit(burst.Seed, i, 0) * 0.8f) * 360.0f / static_cast<float>(shards);
        const float speed = r * (6.0f + 10.0f * Unit(burst.Seed, i, 1)) * (burst.Big ? 1.4f : 1.0f);
        const Vec2 at = burst.Origin + Mathf::AngleToDirection(angle) * (speed * travelled);
        const float spin =
            Unit(burst.Seed, i, 2) * 360.0f + burst.Age * (Unit(burst.Seed, i, 3) < 0.5f ? -540.0f : 540.0f);
        // Shards shrink to 35 percent of their size while they fade.
        const float size = r * (0.42f + 0.3f * Unit(burst.Seed, i, 4)) * (0.35f + 0.65f * fade);
        const std::array<Vec2, 3> shard{at + Mathf::AngleToDirection(spin) * size,
                                        at + Mathf::AngleToDirection(spin + 140.0f) * (size * 0.6f),
                                        at + Mathf::AngleToDirection(spin + 220.0f) * (size * 0.6f)};
        list.Polygon(shard, Color::Lerp(burst.Colour, WHITE, 0.25f * fade).WithAlpha(fade));
    }
}

}  // namespace ringfort

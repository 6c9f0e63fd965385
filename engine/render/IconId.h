#pragma once

#include <cstdint>

namespace ringfort {

/// The icons drawn in code (see Icons).
enum class IconId : std::uint8_t {
    Crown,
    Gem,
    Cash,
    Unit,
    Lock,
    Heart,
    Sword,
    Shield,
    Clock,
    Gear,
    Play,
    Close,
    ArrowLeft,
    ArrowRight,
    Star,
    Check,
    Pause,
    Plus,
    Trophy,
    Lightning,
    Gift,
    Flask,
    Wrench,
    Card,
    Home,
    Info,
    Cart,
    Video,
    FastForward,
    Chart,
    Count
};

}  // namespace ringfort

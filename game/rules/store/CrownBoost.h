#pragma once

namespace ringfort {

/// The crown boost bought with videos: stored seconds that multiply crown income while they
/// last and run down on server time.
class CrownBoost {
public:
    /// Seconds one video adds.
    static constexpr int VIDEO_SECONDS = 600;
    /// Most seconds that can be stored.
    static constexpr int MAX_SECONDS = 3600;
    /// Crown income factor while the boost runs.
    static constexpr float FACTOR = 2.0f;

    /// The stored time after one more video.
    static int AddVideo(int remaining);
    /// The stored time after elapsed seconds of server time (never below 0; a negative
    /// elapsed time, which trusted time cannot give, changes nothing).
    static int RunDown(int remaining, int elapsed);
    /// The income factor for a stored time.
    static float Factor(int remaining) { return remaining > 0 ? FACTOR : 1.0f; }
};

}  // namespace ringfort

#pragma once

namespace ringfort {

class User;

/// When the main page asks for a rating: once per threshold of the best wave, a higher
/// threshold also spending the lower ones, never again after a rating was given.
class RatingPrompt {
public:
    static constexpr int WAVE_HIGH = 50;
    static constexpr int WAVE_MIDDLE = 30;
    static constexpr int WAVE_LOW = 10;
    /// No prompt is due.
    static constexpr int NONE = 0;

    /// The threshold a prompt would spend now: 1 (past WAVE_HIGH), 2 (past WAVE_MIDDLE),
    /// 3 (past WAVE_LOW), or NONE. Only while a run is in progress and not yet asked this session.
    static int Due(const User& user, bool askedThisSession);
    /// Marks threshold and every lower one as asked; NONE changes nothing.
    static void Spend(User& user, int threshold);
};

}  // namespace ringfort

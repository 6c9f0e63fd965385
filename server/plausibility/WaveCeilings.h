#pragma once

#include <optional>
#include <string>
#include <vector>

namespace backend {

/// The best wave the simulator saw profiles reach at each power level it measured, and the highest
/// tournament score the server accepts from a player of a given power level: the best wave of the
/// first measured level at or above theirs (of any level below it, if one was higher), times
/// MARGIN_FACTOR, plus MARGIN_WAVES. A level whose runs the simulator stopped before the base
/// fell has no known best, and from it on nothing is refused; so is anything above the highest
/// level measured.
class WaveCeilings {
public:
    /// Room above the measured best for luck, better play than the simulator's and purchases
    /// made since the profile's last upload.
    static constexpr double MARGIN_FACTOR = 1.5;
    static constexpr int MARGIN_WAVES = 10;

    /// One measured power level; no BestWave when its runs were stopped before the base fell.
    struct Level {
        int PowerLevel = 0;
        std::optional<int> BestWave;
    };

    /// Reads the table file the simulator writes; nullopt with a message naming the file and
    /// what is wrong.
    static std::optional<WaveCeilings> Load(const std::string& path, std::string& error);
    /// Reads the table from its JSON text; nullopt with a message saying what is wrong.
    static std::optional<WaveCeilings> Parse(const std::string& text, std::string& error);

    /// The highest score accepted from a player of powerLevel; nullopt when none is refused.
    std::optional<int> MostPlausible(int powerLevel) const;
    /// The highest score accepted from anyone: a score up to it needs no look at the profile.
    std::optional<int> AcceptedFromEveryone() const;
    /// The levels as read.
    const std::vector<Level>& Levels() const { return _levels; }

private:
    explicit WaveCeilings(std::vector<Level> levels);
    static std::optional<int> WithMargin(int bestWave);

    std::vector<Level> _levels;
    /// Per level, the ceiling (nullopt: none), never lower than a weaker level's.
    std::vector<std::optional<int>> _ceilings;
};

}  // namespace backend

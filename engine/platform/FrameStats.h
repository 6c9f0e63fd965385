#pragma once

#include <string>
#include <vector>

namespace ringfort {

/// Frame-time samples (milliseconds) of the update and draw halves of each frame, summarised as
/// percentiles at exit.
class FrameStats {
public:
    void AddUpdate(double milliseconds) { _update.push_back(milliseconds); }
    void AddDraw(double milliseconds) { _draw.push_back(milliseconds); }
    std::size_t Frames() const { return _update.size(); }
    std::size_t DrawnFrames() const { return _draw.size(); }

    /// The p-th percentile (0..100, nearest rank) of samples; 0 with none.
    static double Percentile(std::vector<double> samples, double p);
    /// "update ms p50 .. p95 .. p99 .. max .." and the same for draw.
    std::string Report() const;

private:
    std::vector<double> _update;
    std::vector<double> _draw;
};

}  // namespace ringfort

#pragma once

#include <string>
#include <vector>

namespace ringfort {

/// Frame-time samples (milliseconds) of each frame's parts (update, draw, present) and of the
/// whole frame before pacing, plus the wall time the frames took, summarised at exit.
class FrameStats {
public:
    void AddUpdate(double milliseconds) { _update.push_back(milliseconds); }
    void AddDraw(double milliseconds) { _draw.push_back(milliseconds); }
    /// Handing the frame to the display; with a CPU rasteriser most drawing happens here.
    void AddPresent(double milliseconds) { _present.push_back(milliseconds); }
    /// The whole frame (input, update, draw, present), without the wait that paces it.
    void AddFrame(double milliseconds) { _frame.push_back(milliseconds); }
    /// A frame whose picture equalled the one on screen, so it was not drawn again.
    void CountUnchanged() { ++_unchanged; }
    /// Wall seconds the counted frames spanned, pacing included (for the frame rate).
    void SetWallSeconds(double seconds) { _wallSeconds = seconds; }
    std::size_t Frames() const { return _update.size(); }
    std::size_t DrawnFrames() const { return _draw.size(); }

    /// The p-th percentile (0..100, nearest rank) of samples; 0 with none.
    static double Percentile(std::vector<double> samples, double p);
    /// "update ms p50 .. p95 .. p99 .. max .." and the same for draw; present and frame lines
    /// the frame rate and the frames left undrawn when those were measured.
    std::string Report() const;

private:
    std::vector<double> _update;
    std::vector<double> _draw;
    std::vector<double> _present;
    std::vector<double> _frame;
    double _wallSeconds = 0.0;
    std::size_t _unchanged = 0;
};

}  // namespace ringfort

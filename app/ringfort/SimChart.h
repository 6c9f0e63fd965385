#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace ringfort {

/// A line chart of values per run, one line per career, as the plotters draw it.
struct SimChart {
    /// A run where something changed that moves the line by itself (a new tier), drawn as a
    /// labelled vertical line in the series' colour.
    struct Mark {
        std::size_t Run = 0;  // index into Values
        std::string Label;
    };

    struct Series {
        std::string Label;
        std::vector<double> Values;  // the value of run 1, 2, ...
        std::vector<Mark> Marks;
    };

    std::string Title;
    std::string YLabel;
    /// Values that grow by factors read better on a logarithmic axis.
    bool LogY = false;
    std::vector<Series> Lines;

    /// The most runs of any line.
    std::size_t RunCount() const {
        std::size_t most = 0;
        for (const Series& line : Lines) most = std::max(most, line.Values.size());
        return most;
    }
};

}  // namespace ringfort

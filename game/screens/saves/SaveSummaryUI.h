#pragma once

#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Node;
class Text;
struct SaveSummary;

/// The three lines that let a player recognise a save before it replaces theirs: best wave,
/// crowns and gems. Its labels are named prefix + "BestWaveText", "CrownsText", "GemsText".
class SaveSummaryUI {
public:
    /// Builds the lines under parent, the first at top (reference units from the top centre).
    static SaveSummaryUI Build(Node& parent, const std::string& prefix, float top);
    /// Shows summary.
    void Show(const SaveSummary& summary) const;

    /// The texts the lines show.
    static std::string BestWaveText(const SaveSummary& summary);
    static std::string CrownsText(const SaveSummary& summary);
    static std::string GemsText(const SaveSummary& summary);

private:
    Text* _bestWave = nullptr;
    Text* _crowns = nullptr;
    Text* _gems = nullptr;
};

}  // namespace ringfort

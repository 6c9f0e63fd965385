#pragma once

#include "engine/core/Component.h"

namespace ringfort {

class GameResources;
class Node;
class Text;
struct RunRecord;

/// One run in the statistics page's list: its number, wave and tier, how and when it ended, its
/// length, what it earned and what it killed. Its texts are named after the run's number.
class RunRowUI : public Component {
public:
    /// Height of a row in the reference canvas.
    static constexpr float HEIGHT = 250.0f;

    Text* NumberText = nullptr;
    Text* EndText = nullptr;
    Text* WaveText = nullptr;
    Text* TimeText = nullptr;
    Text* CrownsText = nullptr;
    Text* CashText = nullptr;
    Text* KillsText = nullptr;

    /// A row of width for the run numbered number (1 for the oldest kept), under parent.
    static RunRowUI& Build(Node& parent, int number, float width);
    /// Writes run into the texts; unit names come from resources when given.
    void SetRun(const RunRecord& run, const GameResources* resources);
};

}  // namespace ringfort

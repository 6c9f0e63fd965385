#pragma once

#include "engine/core/Component.h"
#include "game/rules/records/ResearchType.h"
#include "game/screens/menu/MenuPageSources.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ringfort {

struct ResearchSlotData;
class User;

/// Tells the player, wherever they are (menu or battle), when a research finishes: a short
/// message naming it and the reward sound. It notices a lab whose time has run out on the server
/// clock, and a lab that was finished in the meantime (by the research page or with gems). Each
/// research started is told once in a run of the app (one engine), however many scenes show this.
class ResearchFinishedToast : public Component {
public:
    /// Seconds of real time between two looks at the labs.
    static constexpr float CHECK_INTERVAL = 1.0f;

    /// The text of the message for a research of that name reaching that level.
    static std::string Message(const std::string& researchName, int level);

    /// The sources to read (the scene's builder gives them).
    void SetSources(const MenuPageSources& sources) { _sources = sources; }

    void Start() override;
    void Update() override;
    /// Looks at the labs now.
    void Check();

private:
    // What a running lab was seen doing: its index, start time, research and starting level.
    struct SeenLab {
        size_t Index;
        int StartTime;
        ResearchType Type;
        int Level;
    };
    bool HasRunOut(const ResearchSlotData& slot, int serverTime) const;
    bool WasFinishedMeanwhile(const User& user, const SeenLab& seen) const;
    void Tell(const SeenLab& lab);

    MenuPageSources _sources;
    std::vector<SeenLab> _running;
    float _sinceCheck = 0.0f;
    // (lab index, start time) of every research already told by this engine's toasts.
    static std::set<std::pair<size_t, int>>& Told();
};

}  // namespace ringfort

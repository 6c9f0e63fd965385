/*
 * Polls the research labs about once a second and reports a finished research by a popup message
 * and a sound. Check compares the labs running now with the snapshot in _running from the look
 * before: one whose time has run out is told directly, one that has vanished is told if its
 * research gained a level. Both ways end in Tell, where a set shared across the engine stops
 * repeats.
 */
#include "game/screens/research/ResearchFinishedToast.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/records/ResearchData.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/systems/device/AudioController.h"
#include "game/systems/economy/ResearchProgress.h"
#include "game/systems/profile/UserController.h"

namespace ringfort {

namespace {

struct ToldResearch {
    std::set<std::pair<size_t, int>> Labs;
};

}  // namespace

std::set<std::pair<size_t, int>>& ResearchFinishedToast::Told() {
    return Engine::Instance().Local<ToldResearch>().Labs;
}

std::string ResearchFinishedToast::Message(const std::string& researchName, int level) {
    return "Research complete: " + researchName + " Lvl." + std::to_string(level);
}

void ResearchFinishedToast::Start() { Check(); }

void ResearchFinishedToast::Update() {
    _sinceCheck += Time::DeltaTime();
    if (_sinceCheck < CHECK_INTERVAL) return;
    _sinceCheck = 0.0f;
    Check();
}

void ResearchFinishedToast::Check() {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!user) return;
    const int now = _sources.ServerTime();
    std::vector<SeenLab> running;
    for (size_t i = 0; i < user->ResearchSlotDatas.size(); ++i) {
        const ResearchSlotData& slot = user->ResearchSlotDatas[i];
        if (slot.StartTime == -1 || slot.ResearchType == ResearchType::None) continue;
        SeenLab lab{i, slot.StartTime, slot.ResearchType, slot.Level};
        // Without the server time nothing can be judged as run out, but the lab is still
        // remembered for the next look.
        if (now != -1 && HasRunOut(slot, now)) Tell(lab);
        running.push_back(lab);
    }
    for (const SeenLab& seen : _running)
        if (WasFinishedMeanwhile(*user, seen)) Tell(seen);
    _running = std::move(running);
}

bool ResearchFinishedToast::HasRunOut(const ResearchSlotData& slot, int serverTime) const {
    const ResearchData* data = _sources.Resources ? _sources.Resources->GetResearchData(slot.ResearchType) : nullptr;
    if (!data || !_sources.Economy) return false;
    const int duration = ResearchProgress::Duration(*data, slot.Level, *_sources.Economy, _sources.ByteBrew);
    return ResearchProgress::Remaining(slot, duration, serverTime) == 0;
}

bool ResearchFinishedToast::WasFinishedMeanwhile(const User& user, const SeenLab& seen) const {
    // A slot with a new start time counts as ended too, so a research replaced by another between
    // two looks is still noticed.
    const bool stillRunning =
        seen.Index < user.ResearchSlotDatas.size() && user.ResearchSlotDatas[seen.Index].StartTime == seen.StartTime;
    // A higher level tells a finished research from one that merely left its slot.
    return !stillRunning && ResearchProgress::Level(user, seen.Type) > seen.Level;
}

void ResearchFinishedToast::Tell(const SeenLab& lab) {
    // A lab that has run out can still fill its slot at the next look; its pair is in the set by
    // then, so it is not told again.
    if (!Told().insert({lab.Index, lab.StartTime}).second) return;
    const ResearchData* data = _sources.Resources ? _sources.Resources->GetResearchData(lab.Type) : nullptr;
    if (!data || !_sources.Popups) return;
    // The snapshot holds the starting level: a research begun at 3 is announced as Lvl.4.
    _sources.Popups->ShowWarning(Message(data->Name, lab.Level + 1));
    AudioController::PlayShared(GameSound::Reward);
}

}  // namespace ringfort

#include "game/screens/battle/BattleBatterySaver.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Node.h"
#include "game/screens/battle/ZoomOverTime.h"
#include "game/systems/profile/SettingsController.h"

namespace ringfort {

void BattleBatterySaver::Start() {
    _settingsChanged = SettingsController::SettingsChanged.Subscribe([this] { Apply(); });
    Apply();
}

void BattleBatterySaver::OnDestroy() { AppSettings::TargetFrameRate = USUAL_FRAME_RATE; }

void BattleBatterySaver::Apply() {
    const bool saving = _settings && _settings->GetSettings().IsBatterySaverOn;
    AppSettings::TargetFrameRate = saving ? SAVER_FRAME_RATE : USUAL_FRAME_RATE;
    // Off, the zoom shows the rings again as the effects switch says; on, nothing moves them.
    if (Background) Background->SetEnabled(!saving);
    if (BackgroundRings && saving) BackgroundRings->SetActive(false);
}

}  // namespace ringfort

/*
 * Uses _elapsed as both clock and state: negative means no wait is running, so Tick opens the web
 * link at most once per Open.
 */
#include "game/screens/settings/ChatLink.h"

#include "engine/platform/LinkOpener.h"
#include "services/BuildSettings.h"

namespace ringfort {

void ChatLink::Open() {
    _elapsed = 0.0f;
    LinkOpener::Open(BuildSettings::Main().GetOr(APP_LINK_SETTING, ""));
}

void ChatLink::Tick(float deltaTime) {
    if (_elapsed < 0.0f) return;
    _elapsed += deltaTime;
    if (_elapsed < APP_WAIT) return;
    _elapsed = -1.0f;
    LinkOpener::Open(BuildSettings::Main().GetOr(WEB_LINK_SETTING, ""));
}

}  // namespace ringfort

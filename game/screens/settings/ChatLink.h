#pragma once

namespace ringfort {

/// The community chat button's two links: the chat app's own link at once, and the web link
/// only if the app did not take over (the game went to the background) within APP_WAIT.
class ChatLink {
public:
    static constexpr float APP_WAIT = 0.15f;
    static constexpr const char* APP_LINK_SETTING = "ChatAppLink";
    static constexpr const char* WEB_LINK_SETTING = "ChatWebLink";

    /// Opens the app link and starts waiting.
    void Open();
    /// Advances the wait by deltaTime; opens the web link once it has run out.
    void Tick(float deltaTime);
    /// The game went to the background: the app took the link.
    void Stop() { _elapsed = -1.0f; }
    bool IsWaiting() const { return _elapsed >= 0.0f; }

private:
    float _elapsed = -1.0f;
};

}  // namespace ringfort

/*
 * Loads the device settings from a preference store, passes sound and notation on to the code that
 * uses them, and writes the whole settings value back after each change. Start loads before it
 * applies. The setters change _settings first, then apply and save; notation and battery saver
 * raise SettingsChanged last, so listeners already see the new state.
 */
#include "game/systems/profile/SettingsController.h"

#include "engine/io/Prefs.h"
#include "game/rules/economy/Methods.h"
#include "game/rules/profile/EncryptionHelper.h"
#include "game/rules/profile/PlayerPrefs.h"
#include "services/BuildSettings.h"

#include <iostream>

namespace ringfort {

SettingsController::SettingsController() = default;
SettingsController::~SettingsController() = default;

void SettingsController::SetPrefs(Prefs* prefs) { _prefs = prefs; }

// Installing an applier does not replay the current volume, so one set after Start hears nothing
// until the next ApplyVolume.
void SettingsController::SetVolumeApplier(std::function<void(float)> applier) { _volumeApplier = std::move(applier); }

void SettingsController::Start() {
    if (!_loaded) LoadSettings();
    InitSettings();
}

void SettingsController::LoadSettings() {
    _loaded = true;
    _settings = Settings{};
    Prefs& store = Store();
    if (!store.HasKey(SETTINGS_KEY)) return;
    std::string text = store.GetString(SETTINGS_KEY);
    // Save writes both keys, so once settings have been saved the deciphering below is no longer
    // reached.
    if (!store.HasKey(SETTINGS_HASH_KEY)) {
        // Written by an old build: the JSON is enciphered.
        auto plain = EncryptionHelper::Decrypt(text);
        if (!plain) {
            std::cerr << "settings: the old enciphered value cannot be deciphered; using the defaults\n";
            return;
        }
        text = std::move(*plain);
    }
    if (auto read = Settings::FromJson(text))
        _settings = *read;
    else
        std::cerr << "settings: the stored value is not readable; using the defaults\n";
}

void SettingsController::InitSettings() {
    ApplyVolume(_settings.IsSoundMuted ? 0.0f : 1.0f);
    Methods::SetNotation(_settings.Notation);
}

void SettingsController::MuteSound() {
    _settings.IsSoundMuted = !_settings.IsSoundMuted;
    ApplyVolume(_settings.IsSoundMuted ? 0.0f : 1.0f);
    Save();
}

void SettingsController::SetVibrationEnabled(bool isEnabled) {
    _settings.IsVibrateMuted = !isEnabled;
    Save();
}

void SettingsController::ToggleVibrate() {
    _settings.IsVibrateMuted = !_settings.IsVibrateMuted;
    Save();
}

void SettingsController::SetNotation(NumberNotation notation) {
    _settings.Notation = notation;
    Methods::SetNotation(notation);
    Save();
    SettingsChanged.Raise();
}

void SettingsController::SetBatterySaver(bool isOn) {
    _settings.IsBatterySaverOn = isOn;
    Save();
    SettingsChanged.Raise();
}

void SettingsController::Save() {
    Prefs& store = Store();
    store.SetString(SETTINGS_KEY, _settings.ToJson());
    // LoadSettings tests only that this key exists; without it the plain JSON would go to Decrypt
    // on the next load.
    store.SetString(SETTINGS_HASH_KEY, SETTINGS_HASH_VALUE);
    // Written at once: a switch is flipped rarely, and waiting for the next scene load lost the
    // change whenever the game was quit (or killed) first.
    if (!store.Save()) std::cerr << "settings: the preferences could not be written\n";
}

void SettingsController::ApplyVolume(float volume) {
    _masterVolume = volume;
    if (_volumeApplier) _volumeApplier(volume);
}

// Picks the store on first use and remembers it: the one from SetPrefs, else the shared one, else
// one opened and owned here. A later SetPrefs still switches stores but does not reload the
// settings.
Prefs& SettingsController::Store() {
    if (!_prefs) _prefs = PlayerPrefs::Get();
    if (!_prefs) {
        _ownedPrefs = std::make_unique<Prefs>(BuildSettings::PlayerDataFolder() / PREFS_FILE_NAME);
        _prefs = _ownedPrefs.get();
    }
    return *_prefs;
}

}  // namespace ringfort

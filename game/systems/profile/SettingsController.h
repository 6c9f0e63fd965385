#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/rules/profile/Settings.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace ringfort {

class Prefs;

/// Owns the device settings (sound, vibration, number notation, battery saver), kept in the
/// preference store under "settings" with "settings_hash" marking the plain form. Every change is
/// written to the file at once.
class SettingsController : public Component {
public:
    /// Preference key of the settings value.
    static constexpr const char* SETTINGS_KEY = "settings";
    /// Preference key whose presence marks the value as plain JSON.
    static constexpr const char* SETTINGS_HASH_KEY = "settings_hash";
    /// Name of the preference file in the data folder when the controller opens its own store.
    static constexpr const char* PREFS_FILE_NAME = "prefs.json";
    /// The text stored under SETTINGS_HASH_KEY.
    static constexpr const char* SETTINGS_HASH_VALUE = "null";

    SettingsController();
    ~SettingsController() override;

    /// The preference store to use; by default the process's shared one, or, when the program
    /// opened none, a store of its own in the data folder.
    void SetPrefs(Prefs* prefs);
    /// Where the master volume goes (0 or 1); by default it is only remembered.
    void SetVolumeApplier(std::function<void(float)> applier);

    /// First run: loads the settings and applies them.
    void Start() override;
    /// Reads the stored settings (deciphering the old form); defaults when absent or unreadable.
    void LoadSettings();
    /// Applies the sound setting to the master volume.
    void InitSettings();
    /// The current settings.
    const Settings& GetSettings() const { return _settings; }
    /// Toggles sound, applies the volume and saves.
    void MuteSound();
    /// Sets vibration on or off and saves.
    void SetVibrationEnabled(bool isEnabled);
    /// Toggles vibration and saves.
    void ToggleVibrate();
    /// True when vibration is off.
    bool IsVibrateMuted() const { return _settings.IsVibrateMuted; }
    /// Writes large numbers in this notation from now on, saves, and raises SettingsChanged.
    void SetNotation(NumberNotation notation);
    /// Turns the battery saver on or off, saves, and raises SettingsChanged.
    void SetBatterySaver(bool isOn);

    /// Raised after the notation or the battery saver changed (screens redraw their numbers,
    /// the battle repaces itself).
    static inline thread_local Hook<> SettingsChanged;
    /// The master volume last applied.
    float MasterVolume() const { return _masterVolume; }

private:
    void Save();
    void ApplyVolume(float volume);
    Prefs& Store();

    Settings _settings;
    Prefs* _prefs = nullptr;
    std::unique_ptr<Prefs> _ownedPrefs;
    std::function<void(float)> _volumeApplier;
    float _masterVolume = 1.0f;
    bool _loaded = false;
};

}  // namespace ringfort

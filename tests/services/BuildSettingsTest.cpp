/*
 * Checks how build settings are read from a JSON file, overridden by environment variables and
 * looked up by name. Load accepts only a flat object of texts and leaves earlier values alone when
 * it refuses a file, while Get prefers the environment over what was loaded or set. The last two
 * tests look at the surroundings of the running program: its own settings file and its private
 * player data folder.
 */
#include "services/BuildSettings.h"
#include "tests/engine/io/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace ringfort;

TEST(BuildSettings, ReadsAFlatObjectOfTexts) {
    TempFolder folder;
    folder.Put("settings.json", R"({"TimeHost": "time.example", "AppToken": "abc123"})");
    BuildSettings settings;
    ASSERT_TRUE(settings.Load(folder / "settings.json")) << settings.Error();
    EXPECT_EQ(settings.Get("TimeHost"), "time.example");
    EXPECT_EQ(settings.Get("Missing"), std::nullopt);
    EXPECT_EQ(settings.GetOr("Missing", "fallback"), "fallback");
}

TEST(BuildSettings, RefusesFilesThatAreNotAFlatObjectOfTexts) {
    TempFolder folder;
    BuildSettings settings;
    // Set before the failing loads to show that a refused file does not clear or replace what is
    // already there.
    settings.Set("Kept", "yes");
    // In order: not an object, a number as value, a nested object, a repeated key, and JSON that
    // breaks off.
    for (const char* text : {"[]", "{\"Port\": 8080}", "{\"Nested\": {}}", "{\"A\": \"1\", \"A\": \"2\"}", "{"}) {
        folder.Put("settings.json", text);
        EXPECT_FALSE(settings.Load(folder / "settings.json")) << text;
        EXPECT_NE(settings.Error().find("settings.json"), std::string::npos) << settings.Error();
        EXPECT_EQ(settings.Get("Kept"), "yes") << text;
    }
    EXPECT_FALSE(settings.Load(folder / "absent.json"));
}

TEST(BuildSettings, TheEnvironmentOverridesTheFile) {
    BuildSettings settings;
    settings.Set("TimeHost", "from-file");
    setenv("RINGFORT_TIME_HOST", "from-environment", 1);
    // Read into a local so that the variable is removed before any check and cannot leak into
    // later tests.
    auto overridden = settings.Get("TimeHost");
    unsetenv("RINGFORT_TIME_HOST");
    EXPECT_EQ(overridden, "from-environment");
    // The same object returns the file's value again, so the environment is consulted on each Get
    // and not remembered.
    EXPECT_EQ(settings.Get("TimeHost"), "from-file");
}

TEST(BuildSettings, EnvironmentNamesAreUpperSnakeCase) {
    // An underscore goes before a capital that starts a new word. A run of capitals stays together
    // up to its last one, so HTTPHost splits into HTTP and HOST, and a digit starts no word, so
    // Url2 stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"LegacySettingsPassPhrase", "RINGFORT_LEGACY_SETTINGS_PASS_PHRASE"},
        {"LegacySettingsSalt", "RINGFORT_LEGACY_SETTINGS_SALT"},
        {"HTTPHost", "RINGFORT_HTTP_HOST"},
        {"AdjustAppToken", "RINGFORT_ADJUST_APP_TOKEN"},
        {"Url2", "RINGFORT_URL2"},
        {"plain", "RINGFORT_PLAIN"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(BuildSettings::EnvironmentName(name), expected) << name;
}

TEST(BuildSettings, TheBuildsOwnFileHoldsTheLegacySettingsKey) {
    const BuildSettings& settings = BuildSettings::Main();
    ASSERT_TRUE(settings.Get("LegacySettingsPassPhrase").has_value());
    EXPECT_EQ(settings.Get("LegacySettingsPassPhrase")->size(), 10u);
    ASSERT_TRUE(settings.Get("LegacySettingsSalt").has_value());
    EXPECT_EQ(settings.Get("LegacySettingsSalt")->size(), 26u) << "13 bytes in hexadecimal";
}

// Tests fall back to the player's folder in many places (preferences, profile, analytics); each
// test program must get a folder of its own, never the real one in the home folder.
TEST(BuildSettings, TestProgramsKeepOutOfThePlayersRealDataFolder) {
    const std::filesystem::path folder = BuildSettings::PlayerDataFolder();
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(folder.string().rfind(temp.string(), 0), 0u) << folder << " is not under " << temp;
    // mkdtemp replaces the X characters of the pattern, so only the fixed part of the name can be
    // compared.
    EXPECT_NE(folder.filename().string().find("ringfort-test-data-"), std::string::npos) << folder;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

/*
 * Checks that SettingsController loads, applies, stores and announces the player's settings. Each
 * test fills a Prefs store in a temporary folder, starts a controller on it and compares the
 * settings, the volumes passed to the applier and the stored text. Two keys work together: the
 * settings text, and a marker that tells plain JSON from the older enciphered form. The number
 * notation lives in Methods and is shared by the whole process, so the test that changes it also
 * puts it back.
 */
#include "game/systems/profile/SettingsController.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/game/rules/profile/LegacySettingsVectors.h"

#include "engine/io/Prefs.h"
#include "game/rules/economy/Methods.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace ringfort;

namespace {

class SettingsControllerTest : public ::testing::Test {
protected:
    SettingsControllerTest() : prefs(folder / "prefs.json") {}

    // A controller that has run its first frame on the test's store.
    std::unique_ptr<SettingsController> Start() {
        // The store and the volume applier are set before Start, because Start reads the one and
        // calls the other. The applier captures the fixture, which outlives the controllers since
        // they are locals of the test bodies.
        auto controller = std::make_unique<SettingsController>();
        controller->SetPrefs(&prefs);
        controller->SetVolumeApplier([this](float volume) { volumes.push_back(volume); });
        controller->Start();
        return controller;
    }
    // The marker is the text "null" under the hash key. Without it the value is taken for the old
    // enciphered form, so even valid JSON then loads as defaults. Store never removes a marker
    // left by an earlier call.
    void Store(const std::string& value, bool plainMarker) {
        prefs.SetString(SettingsController::SETTINGS_KEY, value);
        if (plainMarker) prefs.SetString(SettingsController::SETTINGS_HASH_KEY, "null");
    }

    // Declared before prefs because members are built in this order and the path of prefs comes
    // from folder.
    TempFolder folder;
    Prefs prefs;
    std::vector<float> volumes;
};

// One stored state and the settings it must load as. Members left out of an expected value such as
// {true, false} keep their defaults: Short notation and battery saver off.
struct LoadCase {
    const char* what;
    std::optional<std::string> value;  // nullopt: no "settings" key
    bool plainMarker;
    Settings expected;
};

}  // namespace

TEST_F(SettingsControllerTest, LoadsEachStoredForm) {
    const Settings defaults{};
    // A missing member keeps its default, but one bad member discards the whole record:
    // {"IsSoundMuted":true,"Notation":"Roman"} loads with the sound not muted. Text that cannot be
    // read in the form its marker calls for also gives the defaults.
    const LoadCase cases[] = {
        {"nothing stored", std::nullopt, false, defaults},
        {"plain JSON", R"({"IsSoundMuted":true,"IsVibrateMuted":false})", true, {true, false}},
        {"plain JSON with one member", R"({"IsVibrateMuted":true})", true, {false, true}},
        {"old enciphered form", legacy::SOUND_MUTED, false, {true, false}},
        {"old form, other values", legacy::VIBRATE_MUTED, false, {false, true}},
        {"old form, pluses as spaces",
         "PLxvC28NkwW8jaNJrz0nkyvCBVD5NlPmQz6gmHV/sKlotNB5pI3KTdRJpU4L4toSgHQgTKfImzk85MmaHG9XbLvUDt512s/36/sBDs2gzGrT QPtOHbVGtb1t4qYC RR",
         false,
         {true, true}},
        {"old form holding no JSON", legacy::NOT_JSON, false, defaults},
        {"old form of another pass phrase", legacy::OTHER_PASS_PHRASE, false, defaults},
        {"not Base64 in the old form", "%%%", false, defaults},
        {"plain JSON without the marker", R"({"IsSoundMuted":true})", false, defaults},
        {"plain text that is no JSON", "muted", true, defaults},
        {"a member of the wrong kind", R"({"IsSoundMuted":"yes"})", true, defaults},
        {"JSON that is no object", "[true, true]", true, defaults},
        {"every member",
         R"({"IsSoundMuted":false,"IsVibrateMuted":true,"Notation":"Engineering","IsBatterySaverOn":true})",
         true,
         {false, true, NumberNotation::Engineering, true}},
        {"a notation alone", R"({"Notation":"Scientific"})", true, {false, false, NumberNotation::Scientific, false}},
        {"an unknown notation", R"({"IsSoundMuted":true,"Notation":"Roman"})", true, defaults},
        {"a notation that is no text", R"({"Notation":1})", true, defaults},
        {"a battery saver of the wrong kind", R"({"IsBatterySaverOn":"on"})", true, defaults},
    };
    for (const LoadCase& c : cases) {
        // Clears the marker as well as the value, or a plain case would make the next old-form
        // case be read as plain JSON.
        prefs.DeleteAll();
        if (c.value) Store(*c.value, c.plainMarker);
        auto controller = Start();
        EXPECT_EQ(controller->GetSettings(), c.expected) << c.what;
    }
}

TEST_F(SettingsControllerTest, StartAppliesTheSoundSettingToTheMasterVolume) {
    Store(R"({"IsSoundMuted":true})", true);
    auto muted = Start();
    EXPECT_EQ(muted->MasterVolume(), 0.0f);
    prefs.DeleteAll();
    auto audible = Start();
    EXPECT_EQ(audible->MasterVolume(), 1.0f);
    // Each Start calls the applier once: 0 for the muted store, then 1 for the emptied one.
    EXPECT_EQ(volumes, (std::vector<float>{0.0f, 1.0f}));
}

// The stored text is compared character by character, so all four members must be written, in this
// order, even when only one has changed. The volumes 1, 0, 1 come from Start, muting and unmuting.
TEST_F(SettingsControllerTest, MuteSoundTogglesTheVolumeAndStoresPlainJson) {
    auto controller = Start();
    controller->MuteSound();
    EXPECT_TRUE(controller->GetSettings().IsSoundMuted);
    EXPECT_EQ(controller->MasterVolume(), 0.0f);
    EXPECT_EQ(prefs.GetString(SettingsController::SETTINGS_KEY),
              R"({"IsSoundMuted":true,"IsVibrateMuted":false,"Notation":"Short","IsBatterySaverOn":false})");
    EXPECT_EQ(prefs.GetString(SettingsController::SETTINGS_HASH_KEY), "null");
    controller->MuteSound();
    EXPECT_FALSE(controller->GetSettings().IsSoundMuted);
    EXPECT_EQ(controller->MasterVolume(), 1.0f);
    EXPECT_EQ(volumes, (std::vector<float>{1.0f, 0.0f, 1.0f}));
}

TEST_F(SettingsControllerTest, VibrationSwitchesAreStored) {
    auto controller = Start();
    // The argument is the opposite of the stored flag: enabled false stores IsVibrateMuted true.
    controller->SetVibrationEnabled(false);
    EXPECT_TRUE(controller->IsVibrateMuted());
    controller->SetVibrationEnabled(true);
    EXPECT_FALSE(controller->IsVibrateMuted());
    controller->ToggleVibrate();
    EXPECT_TRUE(controller->IsVibrateMuted());
    EXPECT_EQ(prefs.GetString(SettingsController::SETTINGS_KEY),
              R"({"IsSoundMuted":false,"IsVibrateMuted":true,"Notation":"Short","IsBatterySaverOn":false})");
    EXPECT_EQ(volumes, std::vector<float>{1.0f}) << "vibration leaves the volume alone";
}

// Changing the sound writes the whole record, so the vibration flag read from the old form has to
// survive into the plain JSON. The marker must be written along with it, or the next start would
// try to decipher plain text.
TEST_F(SettingsControllerTest, TheOldFormIsReadOnceAndPlainAfterTheNextChange) {
    Store(legacy::VIBRATE_MUTED, false);
    auto controller = Start();
    controller->MuteSound();
    EXPECT_EQ(prefs.GetString(SettingsController::SETTINGS_KEY),
              R"({"IsSoundMuted":true,"IsVibrateMuted":true,"Notation":"Short","IsBatterySaverOn":false})");
    EXPECT_EQ(prefs.GetString(SettingsController::SETTINGS_HASH_KEY), "null");
    auto next = Start();
    EXPECT_EQ(next->GetSettings(), (Settings{true, true}));
}

TEST_F(SettingsControllerTest, EveryChangeReachesTheFileAtOnce) {
    // A quit (or a kill) right after the switch keeps it: nothing waits for a scene load.
    auto controller = Start();
    controller->ToggleVibrate();
    // A second Prefs on the same path reads the file itself, so a value held only in the memory of
    // prefs would not pass.
    EXPECT_EQ(Prefs(prefs.Path()).GetString(SettingsController::SETTINGS_KEY),
              R"({"IsSoundMuted":false,"IsVibrateMuted":true,"Notation":"Short","IsBatterySaverOn":false})");
    controller->MuteSound();
    Prefs reopened(prefs.Path());
    EXPECT_EQ(reopened.GetString(SettingsController::SETTINGS_KEY),
              R"({"IsSoundMuted":true,"IsVibrateMuted":true,"Notation":"Short","IsBatterySaverOn":false})");
    EXPECT_EQ(reopened.GetString(SettingsController::SETTINGS_HASH_KEY), "null");
}

TEST_F(SettingsControllerTest, NotationAndBatterySaverAreStoredAppliedAndAnnounced) {
    int announced = 0;
    // Subscribed before Start, so the count of 2 further down also shows that loading announces
    // nothing; only SetNotation and SetBatterySaver do.
    Subscription heard = SettingsController::SettingsChanged.Subscribe([&] { ++announced; });
    auto controller = Start();
    EXPECT_EQ(Methods::Notation(), NumberNotation::Short);
    controller->SetNotation(NumberNotation::Scientific);
    // 1500 is 1.5 times ten to the third, written with two decimals as 1.50e3.
    EXPECT_EQ(Methods::Notate(1500, 2), "1.50e3") << "the choice reaches every text at once";
    controller->SetBatterySaver(true);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Prefs(prefs.Path()).GetString(SettingsController::SETTINGS_KEY),
              R"({"IsSoundMuted":false,"IsVibrateMuted":false,"Notation":"Scientific","IsBatterySaverOn":true})");

    // The next start reads both back and writes numbers in the stored notation from the first frame.
    Methods::SetNotation(NumberNotation::Short);
    // With the shared notation just set back to Short, the Scientific text below can only come
    // from Start applying the stored choice.
    auto next = Start();
    EXPECT_EQ(next->GetSettings().Notation, NumberNotation::Scientific);
    EXPECT_TRUE(next->GetSettings().IsBatterySaverOn);
    EXPECT_EQ(Methods::Notate(1500, 2), "1.50e3");
    // Puts the process-wide notation back, so later tests in the same run do not format numbers as
    // Scientific.
    Methods::SetNotation(NumberNotation::Short);
}

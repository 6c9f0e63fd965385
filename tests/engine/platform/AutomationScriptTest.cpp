/*
 * Checks the automation script language from two sides. Parser tests hand text straight to
 * AutomationScript::Parse and look at the resulting commands or at the error. Run tests use a
 * fixture with a small canvas: RunScript writes the script to a temporary file, plays it through a
 * headless Application and keeps the exit code, the stderr text and the frame count. The engine
 * lives as long as the fixture, so clicks, texts and shown nodes carry over from one RunScript
 * call to the next within a test. One test calls Step() and Tick() by hand to see a single frame.
 */
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/AutomationScript.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace ringfort {
namespace {

// One script that must be refused, with the text its error has to contain.
struct BadScript {
    const char* Text;
    const char* Message;  // expected part of the error
};

class ScriptParseErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptParseErrors, NameTheLineAndTheProblem) {
    AutomationScript script;
    std::string error;
    EXPECT_FALSE(AutomationScript::Parse(GetParam().Text, script, error));
    EXPECT_NE(error.find(GetParam().Message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParseErrors,
    ::testing::Values(
        BadScript{"jump 3", "line 1: unknown command 'jump'"},
        BadScript{"# comment\n\nat 1 quit\nclick Play", "line 4: unknown command 'click'"},
        BadScript{"at soon tap Play", "line 1:"}, BadScript{"at -1 quit", "line 1:"},
        BadScript{"at 1 fly", "line 1: unknown or incomplete action 'fly'"}, BadScript{"at 1 tap", "line 1:"},
        BadScript{"at 1 key F13", "line 1: unknown key 'F13'"}, BadScript{"at 1 quit now", "line 1:"},
        BadScript{"wait Play", "line 1: 'wait' needs"}, BadScript{"wait Play soon", "line 1: 'wait' needs"},
        BadScript{"expect", "line 1: 'expect' needs"}, BadScript{"expectmatch Score", "line 1: 'expectmatch' needs"},
        BadScript{"expectmatch Score [0-9", "line 1: 'expectmatch' needs"},
        BadScript{"after soon tap Play", "line 1: 'after' needs"}, BadScript{"at 1 kill now", "line 1:"},
        BadScript{"waittext Score 2", "line 1: 'waittext' needs"},
        BadScript{"waittext Score soon 1", "line 1: 'waittext' needs"},
        BadScript{"waitgone Score", "line 1: 'waitgone' needs"}, BadScript{"absent", "line 1: 'absent' needs"},
        BadScript{"at inf quit", "line 1: 'at' needs a time"}, BadScript{"at nan quit", "line 1: 'at' needs a time"},
        BadScript{"wait Play nan", "line 1: 'wait' needs"}, BadScript{"wait Play inf", "line 1: 'wait' needs"},
        BadScript{"waitfile code.txt", "line 1: 'waitfile' needs a file"}, BadScript{"at 1 typefile", "line 1:"},
        BadScript{"expectscale Play 1", "line 1: 'expectscale' needs"},
        BadScript{"expectscale 1 1.2", "line 1: 'expectscale' needs"},
        BadScript{"expectscale Play big 1.2", "line 1: 'expectscale' needs"},
        BadScript{"expectscale Play 1 nan", "line 1: 'expectscale' needs"},
        BadScript{"expectscale Play 1.2 1", "line 1: 'expectscale' needs"}));

// The last two words are the range and whatever stands before them is the name. Outer blanks are
// trimmed, but the double space inside "Buy  Button" is kept, since it is part of the node name.
// The second line shows that equal bounds are allowed.
TEST(AutomationScriptTest, ParsesExpectScaleWithANameOfSeveralWords) {
    AutomationScript script;
    std::string error;
    ASSERT_TRUE(AutomationScript::Parse("expectscale  Buy  Button  1.05 1.2 \nexpectscale Play 1 1\n", script, error))
        << error;
    const auto& c = script.Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Type, ScriptCommand::Kind::ExpectScale);
    EXPECT_EQ(c[0].Name, "Buy  Button");
    EXPECT_DOUBLE_EQ(c[0].Low, 1.05);
    EXPECT_DOUBLE_EQ(c[0].High, 1.2);
    EXPECT_EQ(c[1].Name, "Play");
    EXPECT_DOUBLE_EQ(c[1].Low, 1.0);
    EXPECT_DOUBLE_EQ(c[1].High, 1.0);
}

TEST(AutomationScriptTest, ParsesTheWaitingAndRelativeCommands) {
    AutomationScript script;
    std::string error;
    ASSERT_TRUE(
        AutomationScript::Parse("after 0.25 tap Sign In Button\n"
                                "waittext StatusText 20 Signed in as a@b.c\n"
                                "waitgone Request Spinner 8\n"
                                "absent CloudSaveFoundPopup\n"
                                "at 3 kill\n",
                                script, error))
        << error;
    const auto& c = script.Commands();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].Type, ScriptCommand::Kind::TapNode);
    // "after" gives a time relative to the commands before it; "at", as in the last line of this
    // script, leaves the flag false.
    EXPECT_TRUE(c[0].Relative);
    EXPECT_DOUBLE_EQ(c[0].Time, 0.25);
    EXPECT_EQ(c[0].Name, "Sign In Button");
    EXPECT_EQ(c[1].Type, ScriptCommand::Kind::WaitText);
    // waittext takes a one-word name, because the free text follows the time: "StatusText", then
    // 20, then everything else. waitgone has no text after its time, so its name may have several
    // words.
    EXPECT_EQ(c[1].Name, "StatusText");
    EXPECT_DOUBLE_EQ(c[1].Timeout, 20.0);
    EXPECT_EQ(c[1].Argument, "Signed in as a@b.c");
    EXPECT_EQ(c[2].Type, ScriptCommand::Kind::WaitGone);
    EXPECT_EQ(c[2].Name, "Request Spinner");
    EXPECT_EQ(c[3].Type, ScriptCommand::Kind::Absent);
    EXPECT_EQ(c[3].Name, "CloudSaveFoundPopup");
    EXPECT_EQ(c[4].Type, ScriptCommand::Kind::Kill);
    EXPECT_FALSE(c[4].Relative);
}

TEST(AutomationScriptTest, LinesOfOnlyWhiteSpaceOfAnyKindAreSkipped) {
    for (const char* blank : {"\v", "\f", " \v\t", "\r\v\f", "\v\v\v"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(blank)));
        AutomationScript script;
        std::string error;
        // The blank piece comes first as a line of its own and last without a newline. Inside the
        // command a vertical tab separates "1" from "quit" and another one trails it, so these
        // characters must count as blanks between words as well.
        ASSERT_TRUE(AutomationScript::Parse(std::string(blank) + "\nat 1\vquit\v\n" + blank, script, error)) << error;
        ASSERT_EQ(script.Commands().size(), 1u);
        EXPECT_EQ(script.Commands()[0].Type, ScriptCommand::Kind::Quit);
        // The skipped first line is still counted.
        EXPECT_EQ(script.Commands()[0].Line, 2);
    }
}

TEST(AutomationScriptTest, ParsesEveryCommand) {
    AutomationScript script;
    std::string error;
    ASSERT_TRUE(
        AutomationScript::Parse("# warm up\n"
                                "at 0.5 tap PlayButton\n"
                                "  at 1 tap 540 960  \n"
                                "at 1.5 key Escape\n"
                                "at 1.7 type  hello world \n"
                                "at 2 screenshot out/menu shot.png\n"
                                "wait Wave Label 7.5\n"
                                "expect WaveText Wave 12 of 40\n"
                                "at 3 quit\n",
                                script, error))
        << error;
    const auto& c = script.Commands();
    // Nine lines, of which the first is a comment and yields no command.
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].Type, ScriptCommand::Kind::TapNode);
    EXPECT_EQ(c[0].Name, "PlayButton");
    EXPECT_DOUBLE_EQ(c[0].Time, 0.5);
    EXPECT_EQ(c[0].Line, 2);
    // Two numbers after "tap" mean a point, while a word means a node name.
    EXPECT_EQ(c[1].Type, ScriptCommand::Kind::TapPoint);
    EXPECT_EQ(c[1].Point, (Vec2{540, 960}));
    EXPECT_EQ(c[2].KeyValue, Key::Escape);
    EXPECT_EQ(c[3].Type, ScriptCommand::Kind::Type);
    // The blanks around the typed text are dropped and the one within it stays.
    EXPECT_EQ(c[3].Argument, "hello world");
    EXPECT_EQ(c[4].Argument, "out/menu shot.png");
    EXPECT_EQ(c[5].Type, ScriptCommand::Kind::Wait);
    // The last word of a wait is its time limit, so the name before it can contain spaces.
    EXPECT_EQ(c[5].Name, "Wave Label");
    EXPECT_DOUBLE_EQ(c[5].Timeout, 7.5);
    EXPECT_EQ(c[6].Name, "WaveText");
    // expect splits the other way: the first word is the name and the rest of the line, numbers
    // included, is the text to compare.
    EXPECT_EQ(c[6].Argument, "Wave 12 of 40");
    EXPECT_EQ(c[7].Type, ScriptCommand::Kind::Quit);
}

// A scene with a button that shows a label two seconds after it is clicked.
class ScriptRun : public ::testing::Test {
protected:
    // Play sits at the centre of the canvas, so it can be tapped by name or by the point 540 960.
    // Hidden has the same rectangle but is inactive, which gives the tests a node that exists
    // without being shown.
    void SetUp() override {
        Scene& scene = engine.Scenes().PersistentScene();
        Node* canvas = scene.CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
        Node* play = canvas->CreateChild("Play");
        play->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {400, 200});
        play->AddComponent<Image>();
        auto* button = play->AddComponent<Button>();
        Node* hidden = canvas->CreateChild("Hidden");
        hidden->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {400, 200});
        hidden->SetActive(false);
        Node* label = canvas->CreateChild("Score");
        label->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.8f}, {600, 100});
        score = label->AddComponent<Text>();
        // The number is wrapped in an icon and a colour tag, so the tests can tell whether a
        // command compares the visible text or the raw markup.
        score->SetText("<sprite=0> <color=#FFD23F>0</color>");
        label->SetActive(false);
        // A click changes the text at once, but the label becomes active only two game seconds
        // later. It is never hidden again, so a second RunScript in the same test finds it shown
        // from the start.
        clicks = button->OnClick.Subscribe([this, label] {
            ++clickCount;
            score->SetText("<sprite=0> <color=#FFD23F>" + std::to_string(clickCount) + "</color>");
            engine.GetScheduler().After(2.0f, [label] { label->SetActive(true); });
        });
    }

    // Returns the exit code and leaves stderrText and frames from the latest run. The frame count
    // starts anew with each Application, while clickCount goes on counting over the runs of a
    // test.
    int RunScript(const std::string& text) {
        // Unique per test: ctest runs tests in parallel.
        auto path = std::filesystem::temp_directory_path() /
                    ("ringfort_script_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                     "_" + std::to_string(getpid()) + ".txt");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the application reads it.
        std::ofstream(path) << text;
        ApplicationOptions options;
        options.Headless = true;
        options.ScriptPath = path.string();
        options.Frames = 60 * 30;  // a safety net: scripts here end well before
        Application app(engine, options);
        ::testing::internal::CaptureStderr();
        int code = app.Run();
        stderrText = ::testing::internal::GetCapturedStderr();
        frames = app.FrameCount();
        std::filesystem::remove(path);
        return code;
    }

    Engine engine{1};
    Text* score = nullptr;
    // Declared after the engine, so it is destroyed before the engine and its scene.
    Subscription clicks;
    int clickCount = 0;
    int frames = 0;
    std::string stderrText;
};

TEST_F(ScriptRun, TapWaitAndExpectPass) {
    EXPECT_EQ(RunScript("at 0.5 tap Play\n"
                        "wait Score 5\n"
                        "expect Score 1\n"
                        "at 3 tap 540 960\n"
                        "at 4 quit\n"),
              0)
        << stderrText;
    EXPECT_EQ(clickCount, 2);
    // The tap at 0.5 s shows the label at 2.5 s, within the limit of 5. Waiting does not shift the
    // "at" times, which count from the start of the run, so quitting at 4 s gives about 240
    // frames.
    EXPECT_NEAR(frames, 4 * 60, 2);
}

TEST_F(ScriptRun, EndingWithoutQuitSucceedsAfterTheLastCommand) {
    EXPECT_EQ(RunScript("at 1 tap Play\n"), 0) << stderrText;
    EXPECT_EQ(clickCount, 1);
    // The tap falls at frame 60 and the run ends shortly after it, not at the 30-second limit of
    // RunScript.
    EXPECT_LT(frames, 70);
}

TEST_F(ScriptRun, ExpectMismatchFailsWithTheShownText) {
    EXPECT_NE(RunScript("at 0.1 tap Play\nwait Score 3\nexpect Score 7\nat 9 quit\n"), 0);
    EXPECT_NE(stderrText.find("line 3"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("but it shows \"1\""), std::string::npos) << stderrText;  // tags removed
    // The failed expect ends the run at once; the quit at 9 s would be frame 540.
    EXPECT_LT(frames, 9 * 60);
}

TEST_F(ScriptRun, ExpectMatchWantsTheWholeTextToMatch) {
    EXPECT_EQ(RunScript("at 0.1 tap Play\nwait Score 3\nexpectmatch Score [0-9]+\nexpectmatch Score 1|2\n"), 0)
        << stderrText;
    // The score reads 2 now.
    EXPECT_NE(RunScript("at 0.1 tap Play\nwait Score 3\nexpectmatch Score 1\nat 9 quit\n"), 0);
    // The label is still shown from the first run, so the wait passes at once. The tap at 0.1 s
    // has already raised the number to 2.
    EXPECT_NE(stderrText.find("line 3: expectmatch Score: \"2\" does not match 1"), std::string::npos) << stderrText;
    EXPECT_LT(frames, 9 * 60);
    // A pattern that matches an empty part of the text (as a search would find) is no match.
    EXPECT_NE(RunScript("at 0.1 tap Play\nwait Score 3\nexpectmatch Score x*\nat 9 quit\n"), 0);
    // x* can match the empty text, so a search would succeed on "3"; matching the whole text does
    // not.
    EXPECT_NE(stderrText.find("does not match x*"), std::string::npos) << stderrText;
}

TEST_F(ScriptRun, ExpectScaleReadsTheNodesOwnScaleOnBothAxes) {
    Node* play = engine.Scenes().PersistentScene().Find("Canvas")->FindChild("Play");
    ASSERT_NE(play, nullptr);
    // Uneven on purpose: with 1.1 and 1.3 a range can fit one axis and miss the other, which shows
    // that both are checked.
    auto grow = play->GetComponent<Button>()->OnClick.Subscribe([play] { play->SetLocalScale({1.1f, 1.3f}); });
    EXPECT_EQ(RunScript("expectscale Play 1 1\nat 0.1 tap Play\nexpectscale Play 1.05 1.35\n"), 0) << stderrText;
    // The click's scale stays: the width swelled less than this range wants.
    EXPECT_NE(RunScript("expectscale Play 1.2 1.4\nat 9 quit\n"), 0);
    EXPECT_NE(stderrText.find("line 1: expectscale Play: the scale is 1.1 x 1.3, outside 1.2..1.4"), std::string::npos)
        << stderrText;
    EXPECT_LT(frames, 9 * 60);
    // The height more than this one allows.
    EXPECT_NE(RunScript("expectscale Play 1 1.2\n"), 0);
    // Here the width of 1.1 fits and the height of 1.3 is what fails.
    EXPECT_NE(stderrText.find("outside 1..1.2"), std::string::npos) << stderrText;
    EXPECT_NE(RunScript("expectscale Nothing 1 1\n"), 0);
    EXPECT_NE(stderrText.find("line 1: expectscale Nothing: no node of that name"), std::string::npos) << stderrText;
}

TEST_F(ScriptRun, WaitTimesOut) {
    EXPECT_NE(RunScript("wait Score 1.5\n"), 0);
    EXPECT_NE(stderrText.find("line 1: wait Score: not shown within 1.5 s"), std::string::npos) << stderrText;
    // Nothing taps Play, so the label stays hidden and the wait runs out after 1.5 * 60 = 90
    // frames.
    EXPECT_NEAR(frames, 90, 2);
}

TEST_F(ScriptRun, WaitTextHoldsUntilTheTextShows) {
    // The score reads 1 two seconds after the first click; "after" counts from the wait's end.
    EXPECT_EQ(RunScript("at 0.5 tap Play\n"
                        "waittext Score 5 1\n"
                        "after 1 tap Play\n"
                        "expect Score 2\n"),
              0)
        << stderrText;
    EXPECT_EQ(clickCount, 2);
    // The first tap at 0.5 s shows the label at 2.5 s, and "after 1" puts the second tap at 3.5 s,
    // or frame 210. The text reads 2 right away because the label is already shown.
    EXPECT_NEAR(frames, static_cast<int>(3.5 * 60), 3);
    // The third click of this test: the score reads 3, never 9.
    EXPECT_NE(RunScript("at 0.1 tap Play\nwaittext Score 3 9\n"), 0);
    EXPECT_NE(stderrText.find("line 2: waittext Score: \"9\" not shown, still shows \"3\" after 3 s"),
              std::string::npos)
        << stderrText;
}

TEST_F(ScriptRun, WaitGoneAndAbsentLookForNodesThatAreNotShown) {
    // Both checks pass on an inactive node: Score before the tap, and Hidden, which is never
    // activated, without using up its second.
    EXPECT_EQ(RunScript("absent Score\nwaitgone Hidden 1\nat 0.2 tap Play\nwait Score 3\n"), 0) << stderrText;
    EXPECT_NE(RunScript("at 0.2 tap Play\nwait Score 3\nabsent Score\n"), 0);
    EXPECT_NE(stderrText.find("line 3: absent Score: the node is shown"), std::string::npos) << stderrText;
    EXPECT_NE(RunScript("at 0.2 tap Play\nwait Score 3\nwaitgone Score 0.5\n"), 0);
    EXPECT_NE(stderrText.find("line 3: waitgone Score: still shown after 0.5 s"), std::string::npos) << stderrText;
}

TEST_F(ScriptRun, FilesFromOutsideAreAwaitedAndTyped) {
    Node* canvas = engine.Scenes().PersistentScene().Find("Canvas");
    InputField* field =
        UiBuilder::InputBox(*canvas, "Code", UiPlacement::At({0.5f, 0.2f}, {600, 100}), "Code", Color::Black());
    auto file = std::filesystem::temp_directory_path() / ("ringfort_script_code_" + std::to_string(getpid()) + ".txt");
    // A file left from an earlier run would end the wait before the driver has done anything.
    std::filesystem::remove(file);
    // Another thread plays the test driver: the file appears a little later, in real time.
    std::thread driver([file] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Written under another name and then renamed, so the script cannot find the file while it
        // is half written.
        std::ofstream(file.string() + ".part") << "  A1b2-C3  \nsecond line\n";
        std::filesystem::rename(file.string() + ".part", file);
    });
    int code =
        RunScript("waitfile " + file.string() + " 30\nafter 0.1 tap Code\nafter 0.1 typefile " + file.string() + "\n");
    // Joined before any check and before the file is removed, so the thread no longer touches it.
    driver.join();
    EXPECT_EQ(code, 0) << stderrText;
    // Only the first line is typed, without the blanks around it.
    EXPECT_EQ(field->GetText(), "A1b2-C3");
    std::filesystem::remove(file);
    EXPECT_NE(RunScript("waitfile " + file.string() + " 0.2\n"), 0);
    EXPECT_NE(stderrText.find("line 1: waitfile " + file.string() + ": no such file after 0.2 s"), std::string::npos)
        << stderrText;
}

TEST_F(ScriptRun, TappingANodeThatIsNotShownFails) {
    // The name decides, not the place: Play is active on the same spot, yet the tap must not fall
    // through to it. A name that matches no node gets a message of its own.
    EXPECT_NE(RunScript("at 0.2 tap Hidden\n"), 0);
    EXPECT_NE(stderrText.find("line 1: tap Hidden: the node is not shown"), std::string::npos) << stderrText;
    EXPECT_NE(RunScript("at 0.2 tap Nothing\n"), 0);
    EXPECT_NE(stderrText.find("no node of that name"), std::string::npos) << stderrText;
}

TEST_F(ScriptRun, ScreenshotCommandWritesAFile) {
    auto shot = std::filesystem::temp_directory_path() / ("ringfort_script_shot_" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(shot);
    // The run is headless, where frames are not normally drawn, so the command has to get one
    // drawn for its picture.
    EXPECT_EQ(RunScript("at 0.5 screenshot " + shot.string() + "\nat 1 quit\n"), 0) << stderrText;
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
}

TEST_F(ScriptRun, ParseErrorStopsBeforeTheFirstFrame) {
    EXPECT_NE(RunScript("at 1 tap Play\nbogus\n"), 0);
    EXPECT_NE(stderrText.find("line 2: unknown command 'bogus'"), std::string::npos) << stderrText;
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(clickCount, 0);
}

TEST_F(ScriptRun, TypesIntoTheFocusedField) {
    Node* canvas = engine.Scenes().PersistentScene().Find("Canvas");
    InputField* field =
        UiBuilder::InputBox(*canvas, "Nickname", UiPlacement::At({0.5f, 0.2f}, {600, 100}), "Name", Color::Black());
    std::string submitted;
    auto subscription = field->OnSubmit.Subscribe([&](const std::string& text) { submitted = text; });
    // The tap gives the field the focus, "type" needs that focus, and Return submits the text.
    EXPECT_EQ(RunScript("at 0.2 tap Nickname\nat 0.4 type Sir Ringo\nat 0.6 key Return\n"), 0) << stderrText;
    EXPECT_EQ(submitted, "Sir Ringo");
    // The field no longer has the focus in this new run, and typing without one is an error rather
    // than a silent loss.
    EXPECT_NE(RunScript("at 0.2 type lost\n"), 0);
    EXPECT_NE(stderrText.find("line 1: type: no input field has the focus"), std::string::npos) << stderrText;
}

TEST_F(ScriptRun, KeysArePressedForOneFrame) {
    AutomationScript script;
    std::string error;
    ASSERT_TRUE(AutomationScript::Parse("at 0 key space\n", script, error));
    // The step performs the key press but still reports Running, as the frame that should see the
    // key has yet to run.
    EXPECT_EQ(script.Step(engine.Scenes(), 0.0), AutomationScript::Status::Running);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    // The tick completes the frame in which the key was down. The next step has no command left
    // and finds the key released.
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(script.Step(engine.Scenes(), 1.0 / 60.0), AutomationScript::Status::Finished);
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(ScriptRun, ClipboardFilePutsTheFirstLineOnTheClipboard) {
    auto file = std::filesystem::temp_directory_path() / ("ringfort_script_clip_" + std::to_string(getpid()) + ".txt");
    std::ofstream(file) << "  copied elsewhere  \nsecond line\n";
    // A known old value, so the check below cannot pass on something already on the clipboard.
    Clipboard::SetText("before");
    EXPECT_EQ(RunScript("at 0.1 clipboardfile " + file.string() + "\nat 0.2 quit\n"), 0) << stderrText;
    EXPECT_EQ(Clipboard::GetText(), "copied elsewhere");
    std::filesystem::remove(file);
    EXPECT_NE(RunScript("at 0.1 clipboardfile " + file.string() + "\n"), 0);
    EXPECT_NE(stderrText.find("line 1: clipboardfile: cannot read " + file.string()), std::string::npos) << stderrText;
}

}  // namespace
}  // namespace ringfort

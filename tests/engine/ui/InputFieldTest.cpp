/*
 * Drives two input fields with taps, key presses and fed text, and checks their stored text, focus
 * and displayed label. Input is fed first and takes effect in the next frame, so the helpers feed
 * and then run one. What the first field reports through its two events is collected in members
 * that the tests read back.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Node* canvas = ui.MakeCanvas("Canvas");
        name = UiBuilder::InputBox(*canvas, "Name", UiPlacement::At({0.5f, 0.5f}, {600, 100}, {0, 200}), "Nickname",
                                   Color::Black());
        other = UiBuilder::InputBox(*canvas, "Other", UiPlacement::At({0.5f, 0.5f}, {600, 100}, {0, -200}), "Email",
                                    Color::Black());
        ui.Frame();
        changes = name->OnValueChanged.Subscribe([this](const std::string& v) { values.push_back(v); });
        submits = name->OnSubmit.Subscribe([this](const std::string& v) { submitted = v; });
    }

    std::string Shown(InputField* f) const { return f->Label->GetText(); }
    // Inside the class this name hides the enum, hence the qualified parameter type;
    // Key::Backspace in the tests still finds the enum, because lookup before :: ignores
    // functions. The release comes after the frame, so two calls in a row count as two presses.
    void Key(ringfort::Key key) {
        Input::FeedKey(key, true);
        ui.Frame();
        Input::FeedKey(key, false);
    }
    void Type(const std::string& text) {
        TextEntry::Feed(text);
        ui.Frame();
    }

    testing::UiFixture ui;
    InputField* name = nullptr;
    InputField* other = nullptr;
    Subscription changes, submits;
    std::vector<std::string> values;
    // Differs from every text the tests type, so a submit that never came can't pass for one.
    std::string submitted = "-";
};

TEST_F(InputFieldTest, TapFocusesAndTypingFillsIt) {
    EXPECT_EQ(Shown(name), "Nickname");
    Type("ignored");  // nobody has the focus
    EXPECT_EQ(name->GetText(), "");
    ui.Tap({540, 1160});
    EXPECT_TRUE(name->IsFocused());
    EXPECT_TRUE(TextEntry::Wanted());
    Type("Zoë");
    Type("!");
    EXPECT_EQ(name->GetText(), "Zoë!");
    EXPECT_EQ(values, (std::vector<std::string>{"Zoë", "Zoë!"}));
    Key(Key::Backspace);
    Key(Key::Backspace);  // a two-byte character goes as one
    EXPECT_EQ(name->GetText(), "Zo");
    // Only the start is compared, since a focused field may draw its caret after the text.
    EXPECT_EQ(Shown(name).substr(0, 2), "Zo");
}

TEST_F(InputFieldTest, ReturnSubmitsAndLetsGo) {
    name->Focus();
    Type("Ringo");
    Key(Key::Return);
    EXPECT_EQ(submitted, "Ringo");
    EXPECT_FALSE(name->IsFocused());
    EXPECT_FALSE(TextEntry::Wanted());
    EXPECT_EQ(Shown(name), "Ringo");
}

TEST_F(InputFieldTest, FocusMovesBetweenFieldsAndTapsElsewhereBlur) {
    ui.Tap({540, 1160});
    EXPECT_TRUE(name->IsFocused());
    ui.Tap({540, 760});
    EXPECT_FALSE(name->IsFocused());
    EXPECT_TRUE(other->IsFocused());
    Type("a@b.c");
    EXPECT_EQ(other->GetText(), "a@b.c");
    EXPECT_EQ(name->GetText(), "");
    ui.Tap({100, 100});  // empty space
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(Shown(name), "Nickname");
}

TEST_F(InputFieldTest, LimitPasswordsAndControlCharacters) {
    name->CharacterLimit = 4;
    name->Password = true;
    name->Focus();
    // The literal is split because \x7F followed by d, e and f would be read as one long hex
    // escape. Tab and delete are dropped without using up the limit, so a, b, c and d stay and the
    // rest is cut.
    Type(
        "ab\tc\x7F"
        "def");
    EXPECT_EQ(name->GetText(), "abcd");
    ui.engine.Tick(0.6f);  // past the caret's visible half
    EXPECT_EQ(Shown(name), "\u2022\u2022\u2022\u2022");
}

}  // namespace
}  // namespace ringfort

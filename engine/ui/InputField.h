#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"

#include <cstddef>
#include <string>

namespace ringfort {

class Text;

/// A one-line text box: a tap on it (its node's Button) gives it the focus, typed text goes in,
/// Backspace takes the last character out, Return submits and Escape or a tap elsewhere lets
/// go. Shows its text (or bullets for passwords, or the placeholder when empty) in Label.
class InputField : public Component {
public:
    /// The text that shows the content (a child of the field, usually).
    Text* Label = nullptr;
    std::string Placeholder;
    Color PlaceholderColour{1.0f, 1.0f, 1.0f, 0.45f};
    Color TextColour = Color::White();
    /// Shows bullets instead of the characters.
    bool Password = false;
    /// Most characters allowed (0: no limit).
    std::size_t CharacterLimit = 0;

    /// Raised with the new text whenever typing changes it.
    Hook<const std::string&> OnValueChanged;
    /// Raised with the text when Return is pressed.
    Hook<const std::string&> OnSubmit;

    const std::string& GetText() const { return _text; }
    /// Replaces the text (no OnValueChanged).
    void SetText(std::string text);
    bool IsFocused() const { return Focused() == this; }
    /// Takes the focus from any other field.
    void Focus();
    /// Lets go of the focus.
    void Blur();
    /// The field with the focus in this thread's engine, or nullptr.
    static InputField* Focused();

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Type(const std::string& typed);
    void Backspace();
    void Refresh();
    bool PointerOutside() const;

    /// The focused field of one engine.
    struct FocusHolder {
        InputField* Field = nullptr;
    };
    static InputField*& FocusedSlot();

    std::string _text;
    Subscription _click;
};

}  // namespace ringfort

#pragma once

#include "engine/core/Input.h"
#include "engine/math/Vec2.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ringfort {

class SceneManager;

/// One line of an automation script.
struct ScriptCommand {
    enum class Kind {
        TapNode,
        TapPoint,
        Key,
        Type,
        TypeFile,
        ClipboardFile,
        Screenshot,
        Quit,
        Kill,
        Wait,
        WaitText,
        WaitGone,
        WaitFile,
        Expect,
        ExpectMatch,
        ExpectScale,
        Absent
    };
    Kind Type = Kind::Quit;
    int Line = 0;
    double Time = 0.0;      ///< timed commands: game-clock seconds
    bool Relative = false;  ///< "after": Time counts from the moment the previous command ended
    std::string Name;       ///< node name
    std::string Argument;   ///< expected text, typed text, screenshot file
    Vec2 Point;             ///< tap point in reference canvas units
    Key KeyValue = Key::None;
    double Timeout = 0.0;          ///< waits
    double Low = 0.0, High = 0.0;  ///< expectscale: the range the scale must lie in
};

/// A plain-text script of UI actions and checks run against the game, one command a line:
///   at SECONDS ACTION | after SECONDS ACTION, where ACTION is
///     tap NODE | tap X Y | key KEY | type TEXT | typefile FILE | clipboardfile FILE |
///     screenshot FILE | quit | kill
///   wait NODE TIMEOUT | waittext NODE TIMEOUT TEXT | waitgone NODE TIMEOUT | waitfile FILE TIMEOUT
///   expect NODE TEXT | expectmatch NODE PATTERN | expectscale NODE MIN MAX | absent NODE
/// Blank lines and lines starting with # are skipped. Commands run strictly in order: an "at"
/// waits for its time on the game clock, an "after" for its seconds past the end of the command
/// before it, a wait holds everything after it. A tap or key takes a frame of its own. Texts
/// are compared with their tags removed and the spaces at both ends trimmed; expectmatch wants the
/// whole text to match an ECMAScript regular expression (for texts that carry a clock); expectscale wants
/// both axes of the node's own scale (relative to its parent) within MIN..MAX, for a brief swell. kill ends the
/// process at once with SIGKILL, as a crash or a killed app would, so nothing is saved on the way.
/// waitfile and typefile take input from outside the game (a test driver writes a file): waitfile
/// waits for the file to exist, counting real seconds, typefile types its first line and
/// clipboardfile puts its first line on the clipboard, as if the player had copied it elsewhere.
class AutomationScript {
public:
    enum class Status { Running, Finished, Quit, Failed };

    /// Parses a script; false with "line N: ..." in error for the first bad line.
    static bool Parse(const std::string& text, AutomationScript& out, std::string& error);
    /// Reads and parses a script file.
    static bool Load(const std::string& path, AutomationScript& out, std::string& error);

    /// Runs what is due at game time now against the scenes. Call once a frame, before the
    /// engine ticks, so taps and keys reach that frame.
    Status Step(SceneManager& scenes, double now);
    /// Why the run failed ("line N: ...").
    const std::string& Error() const { return _error; }
    const std::vector<ScriptCommand>& Commands() const { return _commands; }
    /// True while the script waits for a file from outside, which takes real time to come.
    bool IsWaitingForFile() const;

    /// Asked to write a screenshot of the coming frame to a file.
    std::function<void(const std::string&)> OnScreenshot;

private:
    static bool ParseLine(const std::string& line, int number, ScriptCommand& out, std::string& error);
    Status Fail(const ScriptCommand& command, const std::string& message);
    // Whether a wait's condition holds now.
    static bool WaitMet(SceneManager& scenes, const ScriptCommand& command);
    // Runs the wait in front; false while it holds the script.
    bool StepWait(SceneManager& scenes, const ScriptCommand& command, double now, Status& status);
    // Runs a due command; returns false when the frame should end after it.
    bool Execute(SceneManager& scenes, const ScriptCommand& command, Status& status);

    std::vector<ScriptCommand> _commands;
    std::size_t _next = 0;
    double _waitStart = -1.0;
    std::chrono::steady_clock::time_point _fileWaitStart{};
    double _lastDone = 0.0;  // game time the previous command ended
    Key _heldKey = Key::None;
    std::string _error;
};

}  // namespace ringfort

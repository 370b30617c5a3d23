// The lines of a drive script, read whole before any of them runs, so that a mistake on the last line is found before
// the first one plays.
#pragma once

#include <string>
#include <vector>

struct DriveLine {
    enum class Kind {
        Wait,
        Away,
        Tap,
        Hold,
        Drag,
        Wheel,
        Type,
        Press,
        Ground,
        Get,
        Expect,
        Until,
        Texts,
        See,
        Shot,
        Repeat,  ///< Plays the lines up to its end again until the value holds, at most so many times.
        End,
        Monkey,       ///< A player who does anything at all, from a seed, for so many seconds.
        QuestPlayer,  ///< A plain player who follows the quests, three visits a day, for so many days.
    };

    Kind kind = Kind::Wait;
    int number = 0;              ///< In the script, from 1.
    std::string source;          ///< The line as written.
    std::vector<float> numbers;  ///< Coordinates, seconds, notches.
    std::string text;            ///< What to type, press, see or read; the picture's file.
    std::string op;              ///< expect and until: == != < <= > >=
    std::string value;           ///< expect and until: what to compare with
    size_t partner = 0;          ///< repeat: the index of its end; end: of its repeat
};

/// The script's lines, or false with the first bad one in `error`. Blank lines and those starting with # are skipped;
/// every repeat has its end.
bool ParseScript(const std::string& script, std::vector<DriveLine>& lines, std::string& error);

// The lines of a drive script, read whole before any of them runs, so that a mistake on the last line is found before
// the first one plays.
#pragma once

#include <filesystem>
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
        Size,  ///< The window takes a new size, in pixels, as a player may drag its corner.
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
        Keep,         ///< Notes values on the device, for a later run to find the same.
        Same,         ///< Fails unless the values (all that were kept, when none is named) are as keep noted them.
        Include,      ///< Read in place by the parser, so never played.
        Sync,         ///< Sends the base to the server and waits for the answer.
        Agree,        ///< Fails unless the game and the server's store hold the same base.
        Kept,         ///< Fails unless the base holds what the server had acknowledged when the last run on it ended.
        QuestPlayer,  ///< A plain player who follows the quests, three visits a day, for so many days.
        Kill,         ///< Ends the program with SIGKILL at once, as a crash or a flat battery would.
        Disk,         ///< "full": the server's disk fills, and it stores nothing; "free": it has room again.
    };

    Kind kind = Kind::Wait;
    int number = 0;              ///< In its file, from 1.
    std::string file;            ///< The included file that the line comes from, as named; empty for the script's own.
    std::string source;          ///< The line as written.
    std::vector<float> numbers;  ///< Coordinates, seconds, notches.
    std::vector<std::string> names;  ///< ground: beside each number, the value that gives it as the line plays, if any.
    std::string text;                ///< What to type, press, see or read; the picture's file.
    std::string op;                  ///< expect and until: == != < <= > >=
    std::string value;               ///< expect and until: what to compare with
    size_t partner = 0;              ///< repeat: the index of its end; end: of its repeat
};

/// The script's lines, or false with the first bad one in `error`. Blank lines and those starting with # are skipped;
/// every repeat has its end, in the same file. "include FILE" plays the lines of another file there, found from
/// `folder`, so that several scripts can share a stretch of play.
bool ParseScript(const std::string& script, std::vector<DriveLine>& lines, std::string& error,
                 const std::filesystem::path& folder = {});

/// "line 3" of the script itself, or "line 3 of road/lab.segment".
std::string WhereIs(const DriveLine& line);

/*
 * Turns the text of a script into a flat list of DriveLine records, and stops at the first error
 * with its place in the script. ParseScript hands the text to Parse, which goes line by line:
 * ParseLine splits one into words and checks them against the command table. An include calls
 * Parse again on the named file and splices the result into the list. Loops stay in the flat list:
 * a repeat and its end hold each other's index in `partner`, so whatever inserts lines must keep
 * those indices right.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using Kind = DriveLine::Kind;

/// What each command takes after its name: N a number, P a number or the name of a value that holds one, T a text
/// (quoted if it has blanks), R the rest of the line, V a value's name, O a comparison.
const std::map<std::string, std::pair<Kind, std::string>, std::less<>>& Commands() {
    // The length of the letters is also the number of arguments, except for R. "until windowState
    // >= 19 300" has four words after its name, as VOTN wants.
    static const std::map<std::string, std::pair<Kind, std::string>, std::less<>> commands = {
        {"wait", {Kind::Wait, "N"}},        {"away", {Kind::Away, "N"}},
        {"tap", {Kind::Tap, "NN"}},         {"hold", {Kind::Hold, "NNN"}},
        {"drag", {Kind::Drag, "NNNN"}},     {"wheel", {Kind::Wheel, "N"}},
        {"type", {Kind::Type, "R"}},        {"size", {Kind::Size, "NN"}},
        {"press", {Kind::Press, "T"}},      {"ground", {Kind::Ground, "PP"}},
        {"get", {Kind::Get, "V"}},          {"expect", {Kind::Expect, "VOT"}},
        {"until", {Kind::Until, "VOTN"}},   {"texts", {Kind::Texts, ""}},
        {"see", {Kind::See, "T"}},          {"shot", {Kind::Shot, "T"}},
        {"repeat", {Kind::Repeat, "VOTN"}}, {"end", {Kind::End, ""}},
        {"monkey", {Kind::Monkey, "NN"}},   {"keep", {Kind::Keep, "R"}},
        {"same", {Kind::Same, "R"}},        {"include", {Kind::Include, "T"}},
        {"sync", {Kind::Sync, ""}},         {"agree", {Kind::Agree, ""}},
        {"kept", {Kind::Kept, ""}},         {"questplayer", {Kind::QuestPlayer, "N"}},
        {"kill", {Kind::Kill, ""}},         {"disk", {Kind::Disk, "T"}},
    };
    return commands;
}

/// Splits at blanks; "a quoted text" is one word, and \" inside it a quote.
bool Split(std::string_view line, std::vector<std::string>& words) {
    // A blank line would give no words at all, and ParseLine reads words[0] unchecked; Parse skips
    // such lines beforehand.
    size_t at = 0;
    while (true) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        if (at >= line.size()) return true;
        std::string word;
        if (line[at] == '"') {
            for (++at; at < line.size() && line[at] != '"'; ++at) {
                // Steps over the backslash so that the quote after it is added as a plain
                // character and does not end the loop. Any other backslash stays in the text.
                if (line[at] == '\\' && at + 1 < line.size() && line[at + 1] == '"') ++at;
                word += line[at];
            }
            if (at >= line.size()) return false;  // no closing quote
            ++at;
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t') word += line[at++];
        }
        words.push_back(std::move(word));
    }
}

bool ReadNumber(const std::string& word, float& number) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: "15" passes, while "15s" stops at the "s" and is refused.
    return error == std::errc() && end == word.data() + word.size();
}

std::string RestOfLine(std::string_view line, std::string_view command) {
    std::string_view rest = line.substr(line.find(command) + command.size());
    // With nothing but blanks left, the find gives npos, and the min turns that into the full
    // length, so the rest becomes empty.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
    // One pair of quotes around the whole rest comes off; inner blanks stay as written, which
    // joining the split words would lose.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return std::string(rest);
}

bool ParseLine(std::string_view source, DriveLine& line, std::string& why) {
    std::vector<std::string> words;
    if (!Split(source, words)) {
        why = "a quote is not closed";
        return false;
    }
    const auto command = Commands().find(words[0]);
    if (command == Commands().end()) {
        why = fmt::format("there is no command \"{}\"", words[0]);
        return false;
    }
    const auto& [kind, takes] = command->second;
    line.kind = kind;
    if (takes == "R") {
        line.text = RestOfLine(source, words[0]);
        // The other commands that take the rest of the line accept an empty one.
        if (line.text.empty() && kind == Kind::Keep) {
            why = fmt::format("{} takes the names of values", words[0]);
            return false;
        }
        return true;
    }
    if (words.size() != takes.size() + 1) {
        why = fmt::format("{} takes {} argument{}", words[0], takes.size(), takes.size() == 1 ? "" : "s");
        return false;
    }
    for (size_t i = 0; i < takes.size(); ++i) {
        const std::string& word = words[i + 1];
        switch (takes[i]) {
            case 'P': {
                // A point may be given by the values that hold it, such as where the chicken stands.
                float number = 0;
                const bool written = ReadNumber(word, number);
                // Both lists grow together, so an index means the same argument in each. An empty
                // name says that the number counts; otherwise the name does, and the number is no
                // more than a filler.
                line.numbers.push_back(number);
                line.names.push_back(written ? std::string() : word);
                break;
            }
            case 'N': {
                float number = 0;
                if (!ReadNumber(word, number)) {
                    why = fmt::format("\"{}\" is not a number", word);
                    return false;
                }
                line.numbers.push_back(number);
                break;
            }
            case 'O':
                if (word != "==" && word != "!=" && word != "<" && word != "<=" && word != ">" && word != ">=") {
                    why = fmt::format("\"{}\" is not one of == != < <= > >=", word);
                    return false;
                }
                // The op also marks that the comparison has been passed: in "expect windowState ==
                // 15" the name goes to `text`, and the 15, coming after the op, to `value`.
                line.op = word;
                break;
            case 'V': line.text = word; break;
            // After a comparison, the value to compare with.
            case 'T': (line.op.empty() ? line.text : line.value) = word; break;
            default: break;
        }
    }
    return true;
}

/// Scripts that include each other in a ring would never end.
constexpr int MAXINCLUDEDEPTH = 16;

bool ReadFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file);
    if (!in) return false;
    std::ostringstream read;
    // An empty file inserts nothing and sets the fail bit of `read`, but still counts as read,
    // with an empty text.
    read << in.rdbuf();
    text = read.str();
    return true;
}

bool Parse(const std::string& script, const std::string& name, const std::filesystem::path& folder, int depth,
           std::vector<DriveLine>& lines, std::string& error);

/// Puts the lines of the file that `line` names in place of it.
bool Include(const DriveLine& line, const std::filesystem::path& folder, int depth, std::vector<DriveLine>& lines,
             std::string& error) {
    // The script itself is at depth 0, so a chain of 16 included files passes and the next include
    // in it is refused.
    if (depth >= MAXINCLUDEDEPTH) {
        error = fmt::format("{}: {}: includes nest more than {} deep", WhereIs(line), line.source, MAXINCLUDEDEPTH);
        return false;
    }
    const std::filesystem::path file = folder / line.text;
    std::string text;
    if (!ReadFile(file, text)) {
        error = fmt::format("{}: {}: cannot read {}", WhereIs(line), line.source, file.string());
        return false;
    }
    // This name is for messages and is relative to the first script: "c" included from "a/b" shows
    // as "a/c". The path that is opened is built from `folder` instead.
    const std::string name = (std::filesystem::path(line.file).parent_path() / line.text).lexically_normal().string();
    // Parsed into a list of its own, so a file that fails adds none of its lines to the caller's.
    std::vector<DriveLine> included;
    if (!Parse(text, name, file.parent_path(), depth + 1, included, error)) return false;
    const size_t offset = lines.size();
    for (DriveLine& each : included) {
        // Partners were counted from the start of the included list. With 5 lines already there, a
        // pair at 0 and 3 becomes 5 and 8. Deeper includes were shifted the same way on their own
        // level.
        if (each.kind == Kind::Repeat || each.kind == Kind::End) each.partner += offset;
        lines.push_back(std::move(each));
    }
    return true;
}

bool Parse(const std::string& script, const std::string& name, const std::filesystem::path& folder, int depth,
           std::vector<DriveLine>& lines, std::string& error) {
    std::istringstream in(script);
    std::string source;
    // Each file has its own stack, so a repeat must end in the file that opens it.
    std::vector<size_t> open;  // the repeats that wait for their end
    for (int number = 1; std::getline(in, source); ++number) {
        // Files with Windows line ends leave a carriage return, which would otherwise stick to the
        // last word.
        if (!source.empty() && source.back() == '\r') source.pop_back();
        const size_t start = source.find_first_not_of(" \t");
        // A # starts a comment only at the front of a line; further on it belongs to the
        // arguments.
        if (start == std::string::npos || source[start] == '#') continue;
        DriveLine line;
        line.number = number;
        line.file = name;
        line.source = source.substr(start);
        std::string why;
        if (!ParseLine(line.source, line, why)) {
            error = fmt::format("{}: {}: {}", WhereIs(line), line.source, why);
            return false;
        }
        if (line.kind == Kind::Include) {
            if (!Include(line, folder, depth, lines, error)) return false;
            // The include line itself is not kept, only what it brought in.
            continue;
        }
        if (line.kind == Kind::Repeat) open.push_back(lines.size());
        if (line.kind == Kind::End) {
            if (open.empty()) {
                error = fmt::format("{}: end: there is no repeat to end", WhereIs(line));
                return false;
            }
            line.partner = open.back();
            // The end is not in the list yet; the current size is the index it gets from the push
            // below.
            lines[open.back()].partner = lines.size();
            open.pop_back();
        }
        lines.push_back(std::move(line));
    }
    if (!open.empty()) {
        // The last one opened is reported, the innermost when several are left.
        const DriveLine& repeat = lines[open.back()];
        error = fmt::format("{}: {}: the repeat has no end", WhereIs(repeat), repeat.source);
        return false;
    }
    return true;
}

}  // namespace

std::string WhereIs(const DriveLine& line) {
    return line.file.empty() ? fmt::format("line {}", line.number)
                             : fmt::format("line {} of {}", line.number, line.file);
}

bool ParseScript(const std::string& script, std::vector<DriveLine>& lines, std::string& error,
                 const std::filesystem::path& folder) {
    // Lines are appended to what `lines` already holds, and after a failure those parsed before
    // the error remain in it. The empty name makes WhereIs give the line number alone.
    return Parse(script, "", folder, 0, lines, error);
}

// Sweeps the game's code for every piece of content it names, and checks that the content makes each one: a name that
// nothing makes would draw no picture, play no clip or find no part, and the game would go on without a word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/Catalog.h"
#include "content/Scenes.h"
#include "engine/Animator.h"
#include "engine/Devices.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Skin.h"
#include "engine/Template.h"
#include "game/core/Sounds.h"
#include "game/core/Tint.h"
#include "game/defences/Placement.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/screens/shop/ShopAnim.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Intro.h"
#include "game/zombies/ZombieBody.h"
#include "support/SceneFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path ROOT = fs::path(__FILE__).parent_path().parent_path().parent_path();

struct SourceFile {
    std::string name;
    std::string code;
};

const std::vector<SourceFile>& GameSources() {
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> all;
        for (const auto& entry : fs::recursive_directory_iterator(ROOT / "src" / "game")) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            all.push_back({entry.path().filename().string(), text.str()});
        }
        return all;
    }();
    return files;
}

/// The arguments of a call whose open bracket is at `open`, split at the commas of its own level.
std::vector<std::string> Arguments(const std::string& code, size_t open) {
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {  // a literal, kept whole, brackets and commas and all
            const size_t end = code.find('"', i + 1);
            arguments.back() += code.substr(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            if (depth-- == 0) return arguments;
        }
        if (c == ',' && depth == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += c;
        }
    }
    return arguments;
}

/// The names that an argument gives as they stand: a literal, or a choice between literals. A name put together at
/// run time is the business of the code that puts it together.
std::vector<std::string> LiteralNames(const std::string& argument) {
    static const std::regex joined(R"re("\s*\+|\+\s*"|format|to_string)re");
    if (std::regex_search(argument, joined)) return {};
    static const std::regex literal(R"re("([^"]*)")re");
    std::vector<std::string> names;
    for (std::sregex_iterator m(argument.begin(), argument.end(), literal), end; m != end; ++m) {
        names.push_back((*m)[1]);
    }
    return names;
}

/// Every literal name given as argument `index` of a call to one of the functions, with where it was seen.
std::map<std::string, std::string> NamedInCalls(const std::map<std::string, int>& functions) {
    std::map<std::string, std::string> named;
    for (const SourceFile& file : GameSources()) {
        for (const auto& [function, index] : functions) {
            const std::regex call("(^|[^A-Za-z0-9_])" + function + R"(\s*\()");
            for (std::sregex_iterator m(file.code.begin(), file.code.end(), call), end; m != end; ++m) {
                const size_t open = static_cast<size_t>(m->position(0) + m->length(0) - 1);
                const std::vector<std::string> arguments = Arguments(file.code, open);
                if (static_cast<int>(arguments.size()) <= index) continue;
                for (const std::string& name : LiteralNames(arguments[static_cast<size_t>(index)])) {
                    named.try_emplace(name, file.name);
                }
            }
        }
    }
    return named;
}

/// Every literal that the pattern's first group matches, with where it was seen.
std::map<std::string, std::string> NamedAs(const std::regex& pattern) {
    std::map<std::string, std::string> named;
    for (const SourceFile& file : GameSources()) {
        for (std::sregex_iterator m(file.code.begin(), file.code.end(), pattern), end; m != end; ++m) {
            named.try_emplace((*m)[1], file.name);
        }
    }
    return named;
}

class ContentSweep : public SceneFixture {
  protected:
    static void SetUpTestSuite() { Content::Load(ROOT / "assets"); }

    /// Every template that the game builds its objects, figures and stages from.
    static std::vector<const Template*> Templates() {
        std::vector<const Template*> all;
        all.reserve(Passive::buyableObjects.size() + Passive::shopAnims.size() + Passive::wallModels.size() +
                    Passive::defenceModels.size() + 3 * ZombieSpawner::bodies.size() + 6);
        for (const Template& t : Passive::buyableObjects) all.push_back(&t);
        for (const Template& t : Passive::shopAnims) all.push_back(&t);
        for (const Template& t : Passive::wallModels) all.push_back(&t);
        for (const Template& t : Passive::defenceModels) all.push_back(&t);
        for (const ZombieBody& body : ZombieSpawner::bodies) {
            all.push_back(&body.bones);
            all.push_back(&body.armour);
            all.push_back(&body.explosion);
        }
        all.push_back(&ZombieSpawner::aZombieGold);
        all.push_back(&ZombieSpawner::aCarriedLadder);
        all.push_back(&ZombieSpawner::aLadder);
        all.push_back(&ZombieSpawner::aCheetahRange);
        all.push_back(&Objectives::introChicken);
        all.push_back(&Objectives::helperHand);
        std::erase_if(all, [](const Template* t) { return !*t; });
        return all;
    }

    static void Walk(const Object& object, const std::function<void(const Object&)>& visit) {
        visit(object);
        for (const Object* child : object.Children()) Walk(*child, visit);
    }
};

// The style arguments of the interface's own calls and of the kit's, wherever a name is written out.
TEST_F(ContentSweep, EveryStyleTheGameDrawsWithIsMade) {
    const std::map<std::string, int> styleArgument{
        {"Label", 2},         {"Picture", 1},         {"FadedPicture", 1},   {"PlainButton", 1}, {"DecoratedButton", 1},
        {"CloseIcon", 2},     {"ServerButton", 1},    {"Gui::Box", 2},       {"Gui::Button", 2}, {"RepeatButton", 2},
        {"DrawAlphaRect", 1}, {"DrawScreenFrame", 0}, {"Skin::Get", 0},      {"Skin::Find", 0},  {"TextSize", 1},
        {"TextHeight", 1},    {"ScreenFontSize", 0},  {"ScopedFontSize", 0},
    };
    // The screen frame's badge is a second style of the same call.
    std::map<std::string, std::string> named = NamedInCalls(styleArgument);
    named.merge(NamedInCalls({{"DrawScreenFrame", 1}}));
    // Styles kept in named constants.
    named.merge(NamedAs(std::regex(R"re((?:STYLE|Style|style)[A-Za-z]*\s*=\s*"([^"]+)")re")));
    ASSERT_GT(named.size(), 100u) << "the sweep no longer sees the calls";
    for (const auto& [name, file] : named) {
        if (name.empty()) continue;  // draws nothing, as it should
        const Style* style = Skin::Find(name);
        EXPECT_NE(style, nullptr) << "style \"" << name << "\" in " << file;
    }
}

// The clips that the game plays by name, on the figures that play them.
TEST_F(ContentSweep, EveryClipTheGamePlaysIsMade) {
    std::set<std::string> clips;
    for (const Content::Model& model : Content::Models()) {
        if (!model.clips) continue;
        for (const Clip& clip : *model.clips) clips.insert(clip.name);
    }
    for (const Template* t : Templates()) {
        Walk(t->Specimen(), [&](const Object& object) {
            if (const Animator* animator = object.Get<Animator>()) {
                for (const Clip& clip : animator->Clips()) clips.insert(clip.name);
            }
        });
    }
    std::map<std::string, std::string> named = NamedInCalls({{"Play", 0}, {"CrossFade", 0}, {"Restart", 0}});
    named.merge(NamedAs(std::regex(R"re(CLIP\s*=\s*"([^"]+)")re")));
    named.merge(NamedAs(std::regex(R"re(WalkStep\{"([^"]+)")re")));
    ASSERT_GT(named.size(), 5u) << "the sweep no longer sees the calls";
    for (const auto& [name, file] : named) EXPECT_TRUE(clips.contains(name)) << "clip \"" << name << "\" in " << file;

    // Each figure plays its own clips: a zombie's come from the animator on its own bones.
    for (int kind = 0; kind < ZombieBody::NUMKINDS; ++kind) {
        const ZombieBody& body = ZombieSpawner::bodies[static_cast<size_t>(kind)];
        SCOPED_TRACE(kind);
        const Animator* animator = body.bones.Specimen().GetInChildren<Animator>();
        ASSERT_NE(animator, nullptr);
        for (const std::string_view clip :
             {body.walkAnimation1, body.runAnimation, body.hitAnimation, body.stuckAnimation, body.jumpAnimation}) {
            if (clip.empty()) continue;
            EXPECT_GT(animator->ClipLength(clip), 0) << clip;
        }
    }
}

// Every part that the game looks up by name is a part of something the game builds.
TEST_F(ContentSweep, EveryChildTheGameLooksUpIsMade) {
    std::set<std::string> parts;
    for (const Template* t : Templates()) Walk(t->Specimen(), [&](const Object& o) { parts.insert(o.name); });
    // Some parts the game makes and names itself.
    for (const auto& [name, file] : NamedAs(std::regex(R"re((?:\.name = |AddChild\(|Object::Create\()"([^"]+)")re"))) {
        parts.insert(name);
    }
    const std::map<std::string, std::string> named = NamedInCalls({{"Child", 0}});
    ASSERT_GT(named.size(), 10u) << "the sweep no longer sees the calls";
    for (const auto& [name, file] : named) EXPECT_TRUE(parts.contains(name)) << "child \"" << name << "\" in " << file;
}

// The material slots that tinting a placed object reaches: every one that it names is on the object's model.
TEST_F(ContentSweep, EveryTintedMaterialSlotIsOnItsModel) {
    // Renderer and material slots that a tint reaches, by object type.
    const std::map<int, int> slots{{MACHINEGUN, 5}, {SNIPER, 3},   {SAM, 2},       {CANNON, 2},
                                   {SPRING, 2},     {HOTPOT, 1},   {MINTER, 4},    {ARENA, 4},
                                   {RESEARCHER, 6}, {BUTTRESS, 1}, {LOGTHROWER, 2}};
    constexpr Color marker{0.25f, 0.5f, 0.75f, 1};
    for (const auto& [type, count] : slots) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(Passive::buyableObjects[static_cast<size_t>(type)]);
        Object& object = Passive::buyableObjects[static_cast<size_t>(type)].Spawn();
        Passive::ChangeTurretColour(object, marker, false, type);
        int tinted = 0;
        for (const Renderer* renderer : object.Renderers()) {
            for (const Material& material : renderer->materials) tinted += material.color == marker;
        }
        EXPECT_EQ(tinted, count);
        Destroy(object);
    }
}

// Every sound that the game plays has a clip of its own.
TEST_F(ContentSweep, EverySoundTheGamePlaysHasItsOwnClip) {
    struct Recorder final : AudioDevice {
        std::vector<SoundRef> played;
        void PlayOnce(SoundRef sound) override { played.push_back(std::move(sound)); }
        void Loop(SoundRef sound) override { played.push_back(std::move(sound)); }
        void Stop() override {}
        void SetVolume(float) override {}
    } recorder;
    Devices::audio = &recorder;

    const std::map<std::string, Sounds::SoundId> ids{
        {"MONEY", Sounds::MONEY},
        {"ERROR", Sounds::ERROR},
        {"BONUS", Sounds::BONUS},
        {"WOW", Sounds::WOW},
        {"INTERACT", Sounds::INTERACT},
        {"LEVELUP", Sounds::LEVELUP},
        {"DRALVICK", Sounds::DRALVICK},
        {"GOTYOU", Sounds::GOTYOU},
        {"ACTION", Sounds::ACTION},
        {"POSITIVE", Sounds::POSITIVE},
        {"MACHINEGUN", Sounds::MACHINEGUN},
        {"SNIPER", Sounds::SNIPER},
        {"EXPLOSION", Sounds::EXPLOSION},
        {"CHICKEN", Sounds::CHICKEN},
        {"HORN", Sounds::HORN},
        {"GUNSLOW", Sounds::GUNSLOW},
    };
    const std::map<std::string, std::string> named = NamedAs(std::regex(R"re(PlaySound\(Sounds::([A-Z]+)\))re"));
    ASSERT_GT(named.size(), 10u) << "the sweep no longer sees the calls";
    std::set<const Sound*> clips;
    for (const auto& [name, file] : named) {
        SCOPED_TRACE(testing::Message() << name << " in " << file);
        ASSERT_TRUE(ids.contains(name));
        recorder.played.clear();
        Sounds::PlaySound(ids.at(name));
        ASSERT_EQ(recorder.played.size(), 1u);
        ASSERT_TRUE(recorder.played[0]);
        EXPECT_FALSE(recorder.played[0]->samples.empty());
        EXPECT_TRUE(clips.insert(recorder.played[0].get()).second) << "shares its clip with another sound";
    }
    for (const Sounds::LoopId loop : {Sounds::LOOP_RAIN, Sounds::LOOP_THEME, Sounds::LOOP_TICK}) {
        recorder.played.clear();
        Sounds::ResumeAudio(loop);
        ASSERT_EQ(recorder.played.size(), 1u);
        EXPECT_TRUE(recorder.played[0] && clips.insert(recorder.played[0].get()).second) << loop;
    }
    Devices::audio = nullptr;
}

}  // namespace

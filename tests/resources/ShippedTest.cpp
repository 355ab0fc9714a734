/*
 * Opens every sheet, font, layout, animation and particle effect that ships with the game, using
 * the engine's own loaders. Each test lists the names in a folder, loads them one by one and
 * checks that the result is not empty. The loaders report trouble to the shared log, which most
 * tests check and empty after each name so that an error is blamed on the right one.
 */
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/layout/Layout.h"
#include "engine/render/Image.h"
#include "tests/support/KeptLog.h"

#include <nlohmann/json.hpp>

namespace zizovu {
namespace {

/// Loads what the game ships with the real loaders. Whatever they log fails the test.
class Shipped : public testing::Test {
protected:
    // Answers file names without their endings, merged over all search folders. Finding none fails
    // the test, since a loop over nothing would pass unnoticed.
    std::set<std::string> namesIn(const Path& folder, const Path& ending = ".json") const
    {
        std::set<std::string> names;
        for (const auto& root : search_path.folders()) {
            // With an error code, a root that lacks the folder gives an empty listing instead of
            // an exception.
            std::error_code absent;
            for (const auto& file : std::filesystem::directory_iterator(root / folder, absent))
                if (file.path().extension() == ending)
                    names.insert(file.path().stem());
        }
        EXPECT_FALSE(names.empty()) << folder;
        return names;
    }

    void expectNothingLogged(const std::string& name) { EXPECT_EQ(std::exchange(log.errors, {}), "") << name; }

    // The engine is built from the log and the search path, so both come before it.
    KeptLog log;
    SearchPath search_path = SearchPath::shipped();
    Engine engine{log, search_path, 1};
};

TEST_F(Shipped, EveryPictureHasOneSheetAndShowsSomething)
{
    auto sources = namesIn("art", ".svg");
    // The symbols have no sheet of their own.
    sources.erase("symbols");
    ASSERT_EQ(namesIn("sheets"), sources);

    std::map<std::string, std::string> sheet_of;
    for (const auto& sheet : sources) {
        const auto index = json::parse(search_path.read("sheets/" + sheet + ".json").value());
        auto image = decodeImage(search_path.findFile("sheets/" + sheet + ".png").value()).value();
        for (const auto& [name, entry] : index.at("pictures").items()) {
            // emplace keeps an existing entry, so a name seen before answers its first sheet,
            // which then differs from this one.
            EXPECT_EQ(sheet_of.emplace(name, sheet).first->second, sheet) << name << " is on two sheets";

            const auto box = engine.resources().picture(name + ".png").texels;
            // Both loops stop at the first pixel that is not clear.
            bool blank = true;
            for (auto y = static_cast<int>(box.origin.y); blank && y < box.top(); ++y)
                for (auto x = static_cast<int>(box.origin.x); blank && x < box.right(); ++x)
                    blank = image.at(x, y) == Image::Pixel{};
            EXPECT_FALSE(blank) << name << " of " << sheet << " is blank";
        }
    }
}

TEST_F(Shipped, EveryFontLoads)
{
    for (const auto& name : namesIn("fonts")) {
        engine.resources().font({.font = name + ".fnt"});
        expectNothingLogged(name);
    }
}

TEST_F(Shipped, EveryLayoutLoads)
{
    auto names = namesIn("layouts");
    // Lies among the layouts but is not opened as one.
    names.erase("looks");
    for (const auto& name : names) {
        EXPECT_FALSE(Layout(engine, name).children().empty()) << name;
        expectNothingLogged(name);
    }
}

TEST_F(Shipped, EveryAnimationLoads)
{
    for (const auto& name : namesIn("animations")) {
        const auto movements = Armature(engine, name).movementNames();
        EXPECT_FALSE(movements.empty()) << name;
        // A repeated movement name would make the set smaller than the list.
        EXPECT_EQ(std::set(movements.begin(), movements.end()).size(), movements.size()) << name;
        expectNothingLogged(name);
    }
}

TEST_F(Shipped, EveryParticleEffectEmits)
{
    for (const auto& name : namesIn("particles")) {
        auto& effect = engine.scene().add<Particles>({}, name);
        // An effect may start late, so it gets up to five seconds and stops at its first particle.
        for (int step = 0; step < 5 * steps_per_second && effect.particleCount() == 0; ++step)
            engine.step();
        EXPECT_GT(effect.particleCount(), 0U) << name;
        // Keeps finished effects from piling up in the scene that all of them share.
        effect.removeFromParent();
        expectNothingLogged(name);
    }
}

} // namespace
} // namespace zizovu

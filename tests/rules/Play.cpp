/*
 * Drives a run from boards written as text and reads the board back in the same words. A tap or a
 * prop first checks that the run accepted it, then advances frames until touches are taken again
 * or an interrupting event is told. Listener calls are stored with their frame, so tests can ask
 * when something happened.
 */
#include "tests/rules/Play.h"

#include "core/Text.h"
#include "rules/LevelFile.h"

#include <fmt/format.h>

namespace zizovu::rules {
namespace {

std::string wordOf(const Cell* cell)
{
    if (!cell)
        return "_";
    // Kinds count from 1, so kind 3 reads index 2, "S"; the blank holds the place of the gem.
    const char letter = " BSWLPXFA"[static_cast<int>(cell->type) - 1];
    if (cell->type == CellType::gem)
        return std::to_string(cell->color);
    if (cell->bottom_clean)
        return {letter};
    return cell->can_impact ? fmt::format("{}{}", letter, cell->count())
                            : fmt::format("{}{}:{}", letter, cell->color, cell->count());
}

} // namespace

// The level passed in must have an empty grid, as lines are appended to it. The board's width is
// that of the first line, so at least one line is needed.
LevelSets levelOf(const Grid& grid, LevelSets level)
{
    for (const auto& line : grid) {
        auto& codes = level.grid.emplace_back();
        for (const auto& word : split(line, ' '))
            codes.push_back(parseCellWord(word).value());
    }
    level.row = static_cast<int>(level.grid.size());
    level.col = static_cast<int>(level.grid.front().size());
    return level;
}

Play::Play(const LevelSets& level, const RunSetup& setup, bool start) : run(level, setup, *this)
{
    if (start)
        run.onGameStart();
}

Play& Play::tap(int col, int row)
{
    EXPECT_TRUE(run.onCellTouch({col, row})) << "the touch on " << col << "," << row << " was not taken";
    return settle();
}

Play& Play::use(PropType prop, int col, int row)
{
    EXPECT_TRUE(run.setSelectProp(prop, 1));
    // A reset acts on selection and needs no slot.
    return prop == prop_type_reset ? settle() : tap(col, row);
}

Play& Play::settle()
{
    constexpr int patience = 10'000;
    // Forgets an earlier interruption, so a second call plays on past a banner.
    interrupted_ = false;
    for (int frames = 0; frames < patience; ++frames) {
        if (interrupted_ || run.touch_enable())
            return *this;
        run.onUpdate();
    }
    ADD_FAILURE() << "the turn does not end";
    return *this;
}

Play& Play::step(int frames)
{
    while (frames-- > 0)
        run.onUpdate();
    return *this;
}

Grid Play::grid() const
{
    const auto& board = run.board();
    Grid grid;
    // Row 1 is the bottom line, so counting down puts the top line first.
    for (int row = board.cell_row(); row >= 1; --row) {
        std::vector<std::string> words;
        for (int col = 1; col <= board.cell_col(); ++col) {
            const auto* frame = board.get_frame_of_index({col, row});
            words.push_back(frame ? std::string(frame->fence, '#') + wordOf(board.get_cell_of_index({col, row})) : ".");
        }
        grid.push_back(fmt::format("{}", fmt::join(words, " ")));
    }
    return grid;
}

std::vector<int> Play::framesOf(std::string_view event) const
{
    std::vector<int> frames;
    for (const auto& [frame, name] : events_) {
        if (name == event)
            frames.push_back(frame);
    }
    return frames;
}

void Play::note(std::string event, bool interrupts)
{
    events_.emplace_back(run.frame(), std::move(event));
    interrupted_ |= interrupts;
}

} // namespace zizovu::rules

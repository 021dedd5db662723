/*
 * Reads the text of a level, made of pictures and "heading: text" lines, into a LevelSource. The
 * text is cut into entries, blocks are made from the board's picture and from certain headings,
 * and the settings then change those blocks. Last, values that depend on several blocks are worked
 * out. Links are held as indices into the block list, so its order is settled before the first
 * link is made. Errors are thrown as SourceError with the line being read. The functions at the
 * end turn directions into angles, steps and letters, and rest on one shared numbering of
 * directions.
 */
#include "levels/level_source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace marivole::levels {
namespace {

constexpr int kMaxSide = 25;
constexpr int kMaxByte = 255;
constexpr char kGround = '.';
constexpr char kHole = '~';
// The carriage return is among the blanks, so files with Windows line ends read the same.
constexpr std::string_view kBlanks = " \t\r";
// In the order of kDirections: ReadSolution uses a letter's position as an index there, and
// MoveLetters goes the other way.
constexpr std::string_view kMoveLetters = "UDLR";

struct PieceInfo {
    Piece piece;
    std::string_view templateName;
    std::string_view symbol;  ///< One character in the picture, or the word that starts a line of its own.
    bool navigable;
    std::string_view keys;  ///< Besides those that every block takes.
};

constexpr std::string_view kCommonKeys = "name at state facing navigable stage";

// The rows stand in the order of the enum Piece, because InfoOf uses its value as an index. A
// picture symbol must not be a digit or a small letter, which would be read as part of the label
// before it, nor '.' or '~', which stand for the ground.
constexpr PieceInfo kPieces[] = {
    {Piece::SpawnBoy, "SpawnBoy", "B", true, ""},
    {Piece::SpawnGirl, "SpawnGirl", "G", true, ""},
    {Piece::SpawnCat, "SpawnCat", "C", true, ""},
    {Piece::SpawnPatrol, "SpawnPatrol", "P", true, ""},
    {Piece::Finish, "Finish", "*", true, ""},
    {Piece::Wall, "Wall", "#", false, ""},
    {Piece::Obstacle, "Obstacle", "O", false, ""},
    {Piece::MovableBox, "MovableBox", "X", false, ""},
    {Piece::Door, "Door", "D", false, "duration"},
    {Piece::Button, "Button", "T", true, "targets"},
    {Piece::PushButton, "PushButton", "H", true, "targets"},
    {Piece::Portal, "Portal", "@", true, "target"},
    {Piece::Trap, "Trap", "^", false, ""},
    {Piece::TimedTrap, "TimedTrap", "%", false, "on off loop"},
    {Piece::StepTrap, "StepTrap", "!", false, "delay sets"},
    {Piece::Raft, "Raft", "R", true, "range duration"},
    {Piece::Pusher, "Pusher", "M", false, "range duration"},
    {Piece::Waypoints, "Waypoints", "waypoints", true, "points waits"},
    {Piece::Tutorial, "Tutorial", "tutorial", true, "size text flag highlights narration"},
    {Piece::Narration, "Narration", "narration", true, "script sender type args hitcount"},
};

const PieceInfo& InfoOf(Piece piece) {
    return kPieces[static_cast<int>(piece)];
}

const PieceInfo* FindSymbol(std::string_view symbol) {
    const auto found = std::ranges::find(kPieces, symbol, &PieceInfo::symbol);
    return found == std::end(kPieces) ? nullptr : found;
}

std::string Quoted(std::string_view text) {
    return std::string("'").append(text).append("'");
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Leaves out empty parts, and keeps whatever stands in double quotes together.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = kBlanks) {
    std::vector<std::string_view> parts;
    bool quoted = false;
    // The loop goes one step past the end, so that the end closes the last part as a separator
    // would. The quotes stay in the part: text="Go on" flag=a gives text="Go on" and flag=a.
    for (size_t start = 0, i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '"') quoted = !quoted;
        if (i < text.size() && (quoted || separators.find(text[i]) == separators.npos)) continue;
        if (i > start) parts.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

// Compares whole words: "on" is not found in "range duration", where a plain search for the
// letters would find it.
bool HasWord(std::string_view words, std::string_view word) {
    return std::ranges::count(Split(words), word) > 0;
}

bool IsLabel(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

struct Line {
    int number = 0;
    std::string_view text;
};

/// A "heading: text" line with the picture rows that follow it.
struct Entry {
    int line = 0;
    // The views point into the text given to Parse, so entries must not outlive it.
    std::string_view heading;
    std::string_view text;
    std::vector<Line> rows;
};

/// Reads in two passes, first making every block and then applying settings, so a link may point anywhere.
class Parser {
public:
    explicit Parser(std::string_view file) { _level.file = file; }

    // The order of the steps matters. ReadBoard sorts the spawns, which moves blocks, so it comes
    // before any index is stored; later blocks are only added at the end. Portals are paired
    // before the settings, so that a target setting can replace the pair. SettleBlocks needs the
    // final cells, states and targets. The level is moved out at the end, so a parser serves for
    // one text.
    LevelSource Parse(std::string_view text) {
        const std::vector<Entry> entries = ReadEntries(text);
        ReadBoard(entries);
        for (const Entry& entry : entries) AddUnpicturedBlock(entry);
        if (_level.blocks.size() > kMostBlocks) Fail("a board holds at most 254 blocks");
        PairPortals();
        for (const Entry& entry : entries) Apply(entry);
        SettleBlocks();
        CheckTiming();
        return std::move(_level);
    }

private:
    // Reports whatever _line holds, so a step has to set _line before it checks anything.
    [[noreturn]] void Fail(std::string_view reason) const { throw SourceError(_level.file, _line, reason); }

    std::vector<Entry> ReadEntries(std::string_view text) {
        std::vector<Entry> entries;
        for (_line = 1; !text.empty(); ++_line) {
            // The last line may lack a line break: find then gives npos, and both calls of min
            // keep the cut within the text.
            const size_t end = std::min(text.find('\n'), text.size());
            ReadLine(Trim(text.substr(0, end)), entries);
            text.remove_prefix(std::min(end + 1, text.size()));
        }
        return entries;
    }

    void ReadLine(std::string_view line, std::vector<Entry>& entries) const {
        if (line.empty() || line.starts_with("//")) return;
        // Only the first colon divides, so the text after it may contain more of them.
        if (const size_t colon = line.find(':'); colon != line.npos) {
            entries.push_back({_line, Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)), {}});
            return;
        }
        // Rows above the first heading form a board without one, so a file may simply begin with
        // the picture.
        if (entries.empty()) entries.push_back({_line, "board", "", {}});
        if (!HasWord("board stages", entries.back().heading)) Fail("expected 'heading: text'");
        entries.back().rows.push_back({_line, line});
    }

    void ReadBoard(const std::vector<Entry>& entries) {
        const auto board = std::ranges::find(entries, "board", &Entry::heading);
        _line = _boardLine = board == entries.end() ? 1 : board->line;
        if (board == entries.end() || board->rows.empty()) Fail("there is no picture of the board");
        _level.depth = static_cast<int>(board->rows.size());
        _level.width = static_cast<int>(Split(board->rows[0].text).size());
        if (std::max(_level.width, _level.depth) > kMaxSide) Fail("a board is at most 25 cells each way");
        _level.ground.resize(_level.width * _level.depth);
        ReadPicture(*board, &Parser::ReadBoardCell);
        // Stages are read after the ground has its size, wherever they stand in the file, and
        // before OrderSpawns, which sorts by them.
        for (const Entry& entry : entries) {
            _line = entry.line;
            if (entry.heading == "stages") ReadPicture(entry, &Parser::ReadStageCell);
        }
        OrderSpawns();
    }

    /// Characters move in the order of their spawn cells, which must not change when a board is mirrored. The played
    /// stage's come first, as the game turns a second spawn cell of one child into the other's.
    void OrderSpawns() {
        // All other blocks have the same key and follow the spawns in picture order, which the
        // stable sort keeps. B on stage 1, G on stage 0 and B on stage 0 become B and G of stage
        // 0, then B of stage 1. The stage is taken from the ground, as the blocks' own is not
        // settled yet.
        std::ranges::stable_sort(_level.blocks, {}, [this](const BlockSource& block) {
            const bool isSpawn = block.piece < Piece::Finish;
            return isSpawn ? std::tuple(0, _level.GroundAt(block.cell).stage, block.piece) : std::tuple(1, 0, Piece());
        });
    }

    void ReadPicture(const Entry& entry, void (Parser::*readCell)(Cell, std::string_view)) {
        if (!entry.text.empty()) Fail("a picture starts on the line below its heading");
        if (std::ssize(entry.rows) != _level.depth) Fail("expected " + std::to_string(_level.depth) + " rows");
        // The top row has the greatest z: with a depth of 3 the rows are z = 2, 1 and 0.
        int z = _level.depth;
        for (const Line& row : entry.rows) {
            _line = row.number;
            --z;
            const auto cells = Split(row.text);
            if (std::ssize(cells) != _level.width) Fail("expected " + std::to_string(_level.width) + " cells");
            for (int x = 0; x < _level.width; ++x) (this->*readCell)({x, z}, cells[x]);
        }
    }

    void ReadBoardCell(Cell cell, std::string_view text) {
        // Split gives no empty parts, so there is a first character. "~R1" is a hole with a raft
        // in it, "." is bare ground, and "B" without a dot stands on ground too.
        _level.ground[cell.x + cell.z * _level.width].present = text[0] != kHole;
        if (text[0] == kHole || text[0] == kGround) text.remove_prefix(1);
        while (!text.empty()) {
            const PieceInfo* info = FindSymbol(text.substr(0, 1));
            if (!info) Fail("unknown piece " + Quoted(text.substr(0, 1)));
            // The search starts behind the symbol, so the length is at least 1 and the loop moves
            // on. "T12X" gives T12 first, then X; the symbol is part of the name.
            const size_t length = std::find_if_not(text.begin() + 1, text.end(), IsLabel) - text.begin();
            AddBlock(*info, text.substr(0, length), cell);
            text.remove_prefix(length);
        }
    }

    void ReadStageCell(Cell cell, std::string_view text) {
        if (text.size() == 1 && (text[0] == kHole || text[0] == kGround)) return;
        _level.ground[cell.x + cell.z * _level.width].stage = Byte(text);
    }

    void AddBlock(const PieceInfo& info, std::string_view name, Cell cell) {
        BlockSource& block = _level.blocks.emplace_back();
        block.piece = info.piece;
        block.name = name;
        block.line = _line;
        block.cell = cell;
        block.navigable = info.navigable;
        block.stage = kStageOfCell;
    }

    void AddUnpicturedBlock(const Entry& entry) {
        const PieceInfo* info = FindSymbol(entry.heading);
        // A heading of one character, such as B, addresses blocks in the picture by name and must
        // not make another.
        if (!info || entry.heading.size() == 1) return;
        _line = entry.line;
        AddBlock(*info, entry.heading, {});
        // SetNarration writes to the last event, so there must be one from the start.
        if (info->piece == Piece::Narration) _level.blocks.back().events.emplace_back();
        // Names are taken early, so that entries further up can already refer to this block when
        // settings are applied.
        for (const auto& [key, value] : Settings(entry)) {
            if (key == "name") _level.blocks.back().name = value;
        }
    }

    // Two portals with the same name in the picture, such as @1 and @1, lead to each other. A
    // single one has no target unless a setting gives it one.
    void PairPortals() {
        std::map<std::string, std::vector<int>> portals;
        for (int i = 0; i < std::ssize(_level.blocks); ++i) {
            if (_level.blocks[i].piece == Piece::Portal) portals[_level.blocks[i].name].push_back(i);
        }
        for (const auto& [name, ends] : portals) {
            _line = _level.blocks[ends.back()].line;
            if (ends.size() > 2) Fail("more than two portals are called " + Quoted(name));
            if (ends.size() < 2) continue;
            _level.blocks[ends[0]].targets = {ends[1]};
            _level.blocks[ends[1]].targets = {ends[0]};
        }
    }

    void Apply(const Entry& entry) {
        _line = entry.line;
        if (entry.heading == "board") {
            if (entry.line != _boardLine) Fail("a level has one board");
        } else if (entry.heading == "idea") {
            _level.idea = entry.text;
        } else if (entry.heading == "solution") {
            ReadSolution(entry.text);
        } else if (entry.heading == "timing") {
            _timingLine = _line;
            for (const auto moment : Split(entry.text)) _level.timing.push_back(Number<float>(moment));
        } else if (entry.heading != "stages") {
            ApplySettings(entry);
        }
    }

    void ReadSolution(std::string_view letters) {
        for (const char letter : letters) {
            if (letter == ' ') continue;
            const size_t index = kMoveLetters.find(letter);
            if (index == kMoveLetters.npos) Fail("a solution is written with U, D, L and R");
            _level.solution.push_back(kDirections[index]);
        }
    }

    void ApplySettings(const Entry& entry) {
        // An entry that made a block shares its line and speaks of that block alone, so two
        // tutorial headings stay apart. Otherwise the heading is a list of names, as in "D1, D2:
        // duration=2", and the settings go to every block so called.
        const auto own = std::ranges::find(_level.blocks, entry.line, &BlockSource::line);
        const std::vector<int> subjects =
            own == _level.blocks.end() ? Named(entry.heading) : std::vector{int(own - _level.blocks.begin())};
        for (const int subject : subjects) {
            for (const auto& [key, value] : Settings(entry)) Set(_level.blocks[subject], key, value);
        }
    }

    std::vector<std::pair<std::string_view, std::string_view>> Settings(const Entry& entry) const {
        if (std::ranges::count(entry.text, '"') % 2 != 0) Fail("a quote is not closed");
        std::vector<std::pair<std::string_view, std::string_view>> settings;
        for (const auto setting : Split(entry.text)) {
            const size_t equals = setting.find('=');
            if (equals == setting.npos) Fail("expected key=value, not " + Quoted(setting));
            std::string_view value = setting.substr(equals + 1);
            if (value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
            settings.emplace_back(setting.substr(0, equals), value);
        }
        return settings;
    }

    void Set(BlockSource& block, std::string_view key, std::string_view value) const {
        if (HasWord(kCommonKeys, key)) return SetCommon(block, key, value);
        const PieceInfo& info = InfoOf(block.piece);
        // Keys are checked against the table here, and the setters below ignore what they do not
        // know. A new key therefore needs both a word in kPieces and a line in its setter.
        if (!HasWord(info.keys, key)) Fail(Quoted(info.templateName) + " has no setting " + Quoted(key));
        switch (block.piece) {
            case Piece::Waypoints: return SetWaypoints(block.waypoints, key, value);
            case Piece::Tutorial: return SetTutorial(block, key, value);
            case Piece::Narration: return SetNarration(block.events, key, value);
            default: return SetMechanism(block, key, value);
        }
    }

    void SetCommon(BlockSource& block, std::string_view key, std::string_view value) const {
        if (key == "name") block.name = value;
        if (key == "at") block.cell = Place(value);
        // Choice returns the position of the word, so "off" comes first to mean false, and the
        // words for facing follow the order of kDirections.
        if (key == "state") block.on = Choice(value, "off on");
        if (key == "facing") block.facing = kDirections[Choice(value, "up down left right")];
        if (key == "navigable") block.navigable = Choice(value, "no yes");
        if (key == "stage") block.stage = Byte(value);
    }

    void SetMechanism(BlockSource& block, std::string_view key, std::string_view value) const {
        if (key == "targets") block.targets = Named(value);
        // Replaces the link that PairPortals made, on this portal only; the other end keeps its
        // own.
        if (key == "target") block.targets = {TheOne(value, Piece::Portal)};
        if (key == "duration") block.duration = Number<float>(value);
        if (key == "range") block.range = Number<float>(value);
        if (key == "on") block.onDuration = Number<float>(value);
        if (key == "off") block.offDuration = Number<float>(value);
        if (key == "loop") block.loop = Choice(value, "no yes");
        if (key == "delay") block.delay = Number<float>(value);
        if (key == "sets") block.setsOn = Choice(value, "off on");
    }

    void SetWaypoints(std::vector<Waypoint>& waypoints, std::string_view key, std::string_view value) const {
        const auto values = Split(value);
        if (values.size() > kMaxByte) Fail("a path has at most 255 points");
        if (key == "points") {
            for (const auto point : values) waypoints.push_back({Place(point)});
            return;
        }
        // Waits must come after the points in the entry: if they come first, there are no points
        // yet and the counts differ.
        if (values.size() != waypoints.size()) Fail("expected one wait for each point before it");
        for (size_t i = 0; i < values.size(); ++i) waypoints[i].wait = Number<float>(values[i]);
    }

    void SetTutorial(BlockSource& block, std::string_view key, std::string_view value) const {
        if (key == "text") block.text = value;
        if (key == "flag") block.flag = value;
        if (key == "highlights") block.targets = Named(value);
        if (key == "narration") block.narration = TheOne(value, Piece::Narration);
        if (key != "size") return;
        const auto sides = Split(value, "x");
        if (sides.size() != 2) Fail("expected a size such as 3x1");
        block.areaWidth = Byte(sides[0]);
        block.areaDepth = Byte(sides[1]);
    }

    /// A second `script` starts a second definition, to which the keys after it belong.
    void SetNarration(std::vector<NarrationEvent>& events, std::string_view key, std::string_view value) const {
        // The first script fills the event that already exists. Thus script=a type=3 script=b
        // type=4 gives two events, the first with type 3 and the second with type 4.
        if (key == "script" && !events.back().script.empty()) events.emplace_back();
        NarrationEvent& event = events.back();
        if (key == "script") event.script = value;
        if (key == "sender") event.sender = Byte(value);
        if (key == "type") event.type = Byte(value);
        if (key == "args") event.args = value;
        if (key == "hitcount") event.hitCount = Number<int>(value);
    }

    void SettleBlocks() {
        for (BlockSource& block : _level.blocks) {
            // The cell is final by now, so a block moved by its "at" setting takes the stage of
            // its new cell.
            if (block.stage == kStageOfCell) block.stage = _level.GroundAt(block.cell).stage;
            // A step trap starts in the state opposite to the one it sets, whatever its own state
            // setting says.
            if (block.piece == Piece::StepTrap) block.on = !block.setsOn;
        }
        // A button's targets take its state when the game starts; storing that state spares them the animation.
        for (const BlockSource& block : _level.blocks) {
            if (block.piece != Piece::Button && block.piece != Piece::PushButton) continue;
            // Overrides the target's own state. If two buttons share a target, the later one in
            // the list decides.
            for (const int target : block.targets) _level.blocks[target].on = block.on;
        }
        // Must follow the buttons, which may have changed a door: the target of a button that is
        // on becomes on itself, and so is not navigable.
        for (BlockSource& block : _level.blocks) {
            if (block.piece == Piece::Door) block.navigable = !block.on;
        }
    }

    void CheckTiming() {
        if (_level.timing.empty()) return;
        _line = _timingLine;
        if (_level.timing.size() != _level.solution.size()) Fail("expected one moment for each move of the solution");
        if (!std::ranges::is_sorted(_level.timing)) Fail("the moments must not go back in time");
    }

    /// Every block that bears one of the names in a list.
    std::vector<int> Named(std::string_view names) const {
        std::vector<int> found;
        for (const auto name : Split(names, ", ")) {
            const size_t before = found.size();
            for (int i = 0; i < std::ssize(_level.blocks); ++i) {
                if (_level.blocks[i].name == name) found.push_back(i);
            }
            if (found.size() == before) Fail("nothing is called " + Quoted(name));
        }
        return found;
    }

    int TheOne(std::string_view name, std::optional<Piece> piece = {}) const {
        const std::vector<int> found = Named(name);
        if (found.size() != 1) Fail(Quoted(name) + " must name exactly one block");
        if (piece && _level.blocks[found[0]].piece != *piece) {
            Fail(Quoted(name) + " is not a " + Quoted(TemplateName(*piece)));
        }
        return found[0];
    }

    /// "3,0", or the name of the block that stands there.
    Cell Place(std::string_view text) const {
        const auto parts = Split(text, ",");
        // A name stands for the block's cell at this moment, so an "at" setting applied to that
        // block later does not carry over.
        if (parts.size() != 2) return _level.blocks[TheOne(text)].cell;
        const Cell cell{Number<int>(parts[0]), Number<int>(parts[1])};
        if (!_level.Contains(cell)) Fail("the cell " + Quoted(text) + " is outside the board");
        return cell;
    }

    int Choice(std::string_view word, std::string_view choices) const {
        const auto words = Split(choices);
        const auto found = std::ranges::find(words, word);
        if (found == words.end()) Fail("expected one of " + Quoted(choices) + ", not " + Quoted(word));
        return static_cast<int>(found - words.begin());
    }

    template <class T>
    T Number(std::string_view text) const {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that does not fit, so the end is checked to
        // refuse "3x", or "1.5" where a whole number is due. For a float it also reads "inf" and
        // "nan", which isfinite keeps out.
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
            Fail("expected a number, not " + Quoted(text));
        }
        return value;
    }

    int Byte(std::string_view text) const {
        const int value = Number<int>(text);
        if (value < 0 || value > kMaxByte) Fail("expected a number from 0 to 255, not " + Quoted(text));
        return value;
    }

    // Lies outside what Byte lets through, so it cannot be confused with a stage that is written
    // in the file.
    static constexpr int kStageOfCell = -1;

    LevelSource _level;
    int _line = 1;
    int _boardLine = 0;
    int _timingLine = 0;
};

}  // namespace

SourceError::SourceError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + std::string(reason)) {}

LevelSource ParseLevelSource(std::string_view text, std::string_view file) {
    return Parser(file).Parse(text);
}

LevelSource ReadLevelSource(const std::filesystem::path& path) {
    std::ifstream stream(path);
    if (!stream) throw SourceError(path.string(), 1, "the file cannot be read");
    std::ostringstream text;
    // An empty file leaves the text empty, and the parser then reports that there is no picture.
    text << stream.rdbuf();
    return ParseLevelSource(text.str(), path.string());
}

std::string_view TemplateName(Piece piece) {
    return InfoOf(piece).templateName;
}

// Directions count from 1 in the order up, down, left, right, hence the minus 1 here and in the
// functions below. Left has the value 3 and gives 270.
float YawDegrees(Direction direction) {
    constexpr float kDegrees[] = {0, 180, 270, 90};
    return kDegrees[static_cast<int>(direction) - 1];
}

// Up is towards greater z, as in the picture. The result may lie outside the board, as nothing
// here checks it: left of (0, 0) is (-1, 0).
Cell Neighbour(Cell cell, Direction direction) {
    constexpr Cell kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const Cell step = kSteps[static_cast<int>(direction) - 1];
    return {cell.x + step.x, cell.z + step.z};
}

// Opposites are neighbours in the numbering, so flipping the lowest bit swaps them: left has index
// 2, 2 ^ 1 is 3, and index 3 is right.
Direction Opposite(Direction direction) {
    return kDirections[(static_cast<int>(direction) - 1) ^ 1];
}

// The reverse of ReadSolution, without spaces; no moves give an empty string.
std::string MoveLetters(const std::vector<Direction>& moves) {
    std::string letters;
    for (const Direction move : moves) letters += kMoveLetters[static_cast<int>(move) - 1];
    return letters;
}

}  // namespace marivole::levels

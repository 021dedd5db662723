/*
 * Finds the replay file of a level and decodes it into timed inputs. Load builds the path, reads
 * the whole file and hands the bytes to LoadFromMemory, which expects a version, a count and then
 * that many events. The events gather in a local queue that replaces replayQueue only after the
 * last read has succeeded.
 */
#include "rules/history/input_recorder.h"

#include <filesystem>

#include "board/level_file/table_load_save.h"
#include "host/core/log.h"
#include "host/files/binary_reader.h"
#include "host/files/file_system.h"

namespace marivole {
namespace {

InputEvent ReadEvent(BinaryReader& reader) {
    const float time = reader.ReadFloat();
    const auto type = static_cast<TheInput::InputData::InputDataType>(reader.ReadInt32());
    // Braces evaluate their contents from left to right, so the reads stay in the order x, y, z.
    const Vec3 direction{reader.ReadFloat(), reader.ReadFloat(), reader.ReadFloat()};
    // One test covers all four numbers, since a NaN or an infinity in any of them carries through
    // the sum.
    if (!std::isfinite(time + SquaredLength(direction))) reader.Fail();
    return {time, {type, direction}};
}

}  // namespace

std::string InputRecorder::GetHintPath(std::string_view levelPath) {
    return GetHintPathAbsolute(TableLoadSave::LoadSaveFolder() + std::string(levelPath));
}

std::string InputRecorder::GetHintPathAbsolute(std::string_view levelPath) {
    // Only the last extension is exchanged: "a/b.txt" becomes "a/b.replay.bytes".
    return std::filesystem::path(levelPath).replace_extension(".replay.bytes");
}

bool InputRecorder::Load(std::string_view levelPath) {
    if (levelPath.empty()) return false;
    const std::string path = GetHintPath(levelPath);
    const std::optional<Bytes> bytes = FileSystem::Disk().Read(path);
    if (!bytes) Log::Info("Can't open replay file: {}", path);
    return bytes && LoadFromMemory(*bytes);
}

bool InputRecorder::LoadFromMemory(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    if (reader.ReadInt32() != VERSION) return false;
    std::deque<InputEvent> events;
    // The failure test in each round keeps a count larger than the data from running on. A count
    // of zero or less gives an empty queue.
    for (int count = reader.ReadInt32(); count > 0 && !reader.failed(); --count) events.push_back(ReadEvent(reader));
    if (reader.failed()) return false;
    replayQueue = std::move(events);
    return true;
}

}  // namespace marivole

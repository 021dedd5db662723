/*
 * Serializes a table description to binary, either into memory or into a file. The header, the
 * empty ground cells, the blocks with their modifiers, the solution steps and the stage values
 * follow one another in a fixed order, with counts ahead of the lists. The order and the integer
 * widths of these writes are the format, so a reader depends on each of them.
 */
#include <algorithm>

#include "board/level_file/table_load_save.h"
#include "host/core/log.h"
#include "host/files/file_system.h"
#include "rules/history/input_recorder.h"

namespace marivole {
namespace {

// The count goes out in 16 bits, so it must not exceed 65535. It counts entries, which may span
// several bytes each, and is therefore passed apart from the bytes.
void WriteCountedList(BinaryWriter& bw, size_t count, ByteView entries) {
    bw.WriteUInt16(static_cast<std::uint16_t>(count));
    bw.WriteBytes(entries);
}

void WriteHeader(BinaryWriter& bw, const TableDescription& tdesc, bool shrink) {
    bw.WriteBytes(ToBytes(TableDescription::kSignature));
    bw.WriteInt64(0);
    bw.WriteUInt16(TableDescription::CURRENT_VERSION);
    bw.WriteUInt16(tdesc.index);
    bw.WriteByte(tdesc.difficulty);
    bw.WriteByte(tdesc.stage);
    bw.WriteString(shrink ? "" : tdesc.name);
    bw.WriteString(shrink ? "" : tdesc.author);
    bw.WriteByte(tdesc.groundWidth);
    bw.WriteByte(tdesc.groundHeight);
    bw.WriteFloat(tdesc.groundCenterX);
    bw.WriteFloat(tdesc.groundCenterZ);
}

// Keeps one whole UTF-8 character. Continuation bytes have the form 10xxxxxx, so for "éa" (C3 A9
// 61) the search skips A9, stops at 61 and leaves C3 A9. Starting at the second byte guarantees
// that something remains.
void CutToFirstCharacter(std::string& text) {
    if (text.empty()) return;
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    text.erase(std::find_if(text.begin() + 1, text.end(), startsCharacter), text.end());
}

void WriteBlock(BinaryWriter& bw, const Block& block, bool shrink) {
    if (shrink) CutToFirstCharacter(block.entity().name);
    const std::vector<BlockModifier*> modifiers = block.entity().GetAll<BlockModifier>();
    bw.WriteByte(static_cast<std::uint8_t>(block.blockType));
    bw.WriteString(block.sourcePrefab);
    bw.WriteByte(static_cast<std::uint8_t>(modifiers.size()));
    for (BlockModifier* modifier : modifiers) {
        // The class name precedes the data, whose layout depends on the modifier. The three calls
        // after it must keep their order.
        bw.WriteString(modifier->className());
        modifier->PrepareWritingSignificantData(bw);
        modifier->WriteSignificantInfo(bw);
        modifier->FinishWritingSignificantData(bw);
    }
}

}  // namespace

void TableLoadSave::SaveToStream(BinaryWriter& fs, const TableDescription& tdesc, bool shrink) {
    std::vector<Ref<Block>> blocks = tdesc.blocks;
    // Null entries go first, because the block count written below has to match the blocks that
    // follow it.
    std::erase(blocks, nullptr);

    WriteHeader(fs, tdesc, shrink);
    WriteCountedList(fs, tdesc.emptyGroundBlocksCount(), tdesc.emptyGroundBlocksXZ);
    fs.WriteUInt16(static_cast<std::uint16_t>(blocks.size()));
    for (const Block* block : blocks) WriteBlock(fs, *block, shrink);
    WriteCountedList(fs, tdesc.numSolutionSteps(), tdesc.solutionSteps);
    WriteCountedList(fs, tdesc.numStageValuesForGround(), tdesc.stageValuesForGround);
}

Bytes TableLoadSave::SaveToMemory(const TableDescription& tdesc) {
    BinaryWriter bw;
    SaveToStream(bw, tdesc, false);
    return bw.bytes();
}

bool TableLoadSave::SaveAbsolutePath(const std::filesystem::path& filename, const TableDescription& tdesc,
                                     bool shrink) {
    // The table is serialized completely before the disk is touched.
    BinaryWriter bw;
    SaveToStream(bw, tdesc, shrink);
    std::error_code error = FileSystem::Disk().Replace(filename, bw.bytes());
    // The hint recorded for this path is removed only once the new table is in place. If the
    // removal fails, the result is false although the table has been written.
    if (!error) error = FileSystem::Disk().Remove(InputRecorder::GetHintPathAbsolute(filename.string()));
    if (error) Log::Error("[TableLoadSave] cannot save {}: {}", filename.string(), error.message());
    return !error;
}

std::string TableLoadSave::AppendExtension(std::string path) {
    const std::string extension = DefaultExtesion();
    // The search starts at index 1, so a path that begins with the extension and has no name
    // before it still gets one appended.
    if (!extension.empty() && path.find(extension, 1) == path.npos) path += extension;
    return path;
}

}  // namespace marivole

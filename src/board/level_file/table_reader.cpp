/*
 * Turns the bytes of a level file into a description and its blocks. After the signature, the
 * version picks a Layout, and LoadBody does the same work for all five versions, with the layout
 * switching the parts that differ. It works in two phases: first the header, block records and
 * trailing lists are read into plain data and checked, then blocks are created, filled from the
 * remembered offsets and linked. A failure travels up as a text that is empty on success, and
 * LoadFromMemory logs it once.
 */
#include <algorithm>
#include <cmath>

#include "board/grid_creator.h"
#include "board/level_file/level_cast.h"
#include "board/level_file/table_load_save.h"
#include "board/level_root.h"
#include "host/core/log.h"
#include "rules/input/the_input.h"
#include "session/content_manager.h"

namespace marivole {
namespace {

/// How the versions of the format differ.
struct Layout {
    // The defaults describe versions 3 to 5, so each LoadVersion call names just what departs from
    // them. Version 1 alone has no template names.
    bool hasTemplateNames = true;
    size_t reservedBytes = 0;
    bool trapsStartInactive = false;
    bool hasSolution = false;
    bool hasGroundStages = false;
};

// Versions 1 and 2 carry the 32-byte identifier after the version; from 3 on the header follows at
// once.
constexpr std::uint16_t kLastVersionWithIdentifier = 2;
/// In world units. So far away, neighbouring cells would have one and the same place.
constexpr float kFarthestGround = 1e6f;

Bytes ReadCountedList(BinaryReader& br, size_t bytesPerEntry) {
    // The stored count is of entries, not bytes: a count of 4 with 3 bytes per entry reads 12
    // bytes.
    return br.ReadBytes(br.ReadUInt16() * bytesPerEntry);
}

// The order of these reads is the file format itself. Nothing here looks at whether the reader
// failed; LoadBody does so once, after the last list.
void ReadHeader(BinaryReader& br, TableDescription& tdesc, const Layout& layout) {
    tdesc.index = br.ReadUInt16();
    tdesc.difficulty = br.ReadByte();
    tdesc.stage = br.ReadByte();
    tdesc.name = br.ReadString();
    tdesc.author = br.ReadString();
    br.Skip(layout.reservedBytes);
    tdesc.groundWidth = br.ReadByte();
    tdesc.groundHeight = br.ReadByte();
    tdesc.groundCenterX = SerializerSimple::ReadFiniteFloat(br);
    tdesc.groundCenterZ = SerializerSimple::ReadFiniteFloat(br);
    tdesc.emptyGroundBlocksXZ = ReadCountedList(br, 2);
}

BlockRecord ReadBlockRecord(BinaryReader& br, const Layout& layout) {
    BlockRecord record;
    record.type = static_cast<BlockType>(br.ReadByte());
    if (layout.hasTemplateNames) record.templateName = br.ReadString();
    record.components.resize(br.ReadByte());
    for (ComponentRecord& component : record.components) {
        component.className = br.ReadString();
        // The offset is that of the list's count, not of its first value, because
        // PrepareReadingSignificantInfo indexes the list again from there.
        component.valuesOffset = br.position();
        component.values = SerializerSimple::IndexValues(br);
    }
    return record;
}

// The reader is taken by value, so seeking in it does not move the caller's. A record whose class
// the object lacks is logged and passed over, and the block stays.
void ReadComponent(BinaryReader br, const ComponentRecord& record, const Entity& object) {
    const std::vector<BlockModifier*> modifiers = object.GetAll<BlockModifier>();
    const auto found = std::ranges::find(modifiers, record.className, &Component::className);
    if (found == modifiers.end()) {
        Log::Error("[TableLoadSave] {} has no component \"{}\"", object.name, record.className);
        return;
    }
    br.Seek(record.valuesOffset);
    (*found)->PrepareReadingSignificantInfo(br);
    (*found)->ReadSignificantInfo(br);
    (*found)->FinishReadingSignificantInfo(br);
}

Block* CreateBlock(const BinaryReader& br, const BlockRecord& record, const Layout& layout, Entity* table) {
    // A record without a template name, as each one of version 1 is, falls back on its block type.
    Entity* object = record.templateName.empty() ? TableLoadSave::InstantiatePrefabByType(record.type)
                                                 : TableLoadSave::InstantiatePrefabByName(record.templateName);
    // The null goes into the description as an empty slot, which keeps later blocks at their
    // places in file order.
    if (!object) return nullptr;
    Block* block = object->Get<Block>();
    object->SetParent(table);
    if (layout.hasTemplateNames) block->sourcePrefab = record.templateName;
    for (const ComponentRecord& component : record.components) ReadComponent(br, component, *object);
    if (object->name.empty()) object->name = NameOf(record.type);
    if (layout.trapsStartInactive && record.type == BlockType::Trap) object->setActive(false);
    return block;
}

void DropUnplayableSolution(TableDescription& tdesc) {
    // 0 is a step of no move.
    const auto isStep = [](std::uint8_t step) { return step < TheInput::indexedDirections.size(); };
    // One bad step discards the whole solution, since the moves after it would start from a
    // different position. The level itself still loads.
    if (std::ranges::all_of(tdesc.solutionSteps, isStep)) return;
    Log::Warning("[TableLoadSave] the solution holds a step that is no direction, and is ignored");
    tdesc.solutionSteps.clear();
}

/// Why a board cannot be built from a file that was read whole; empty when it can.
std::string WhatIsWrongWithTheGround(const TableDescription& tdesc) {
    if (std::max(tdesc.groundWidth, tdesc.groundHeight) > GridCreator::kMaxSteps) {
        return fmt::format("its ground of {} by {} cells is larger than {} by {}", tdesc.groundWidth,
                           tdesc.groundHeight, GridCreator::kMaxSteps, GridCreator::kMaxSteps);
    }
    // The absolute values cover both directions: a centre of -2e6 is refused, one of exactly 1e6
    // passes. Both numbers are known to be finite, as ReadHeader has checked them.
    if (std::max(std::abs(tdesc.groundCenterX), std::abs(tdesc.groundCenterZ)) > kFarthestGround) {
        return fmt::format("its ground lies {} by {} away from the middle of the world", tdesc.groundCenterX,
                           tdesc.groundCenterZ);
    }
    return {};
}

/// Goes through the whole file, and sees that its board can be played, before it makes the first block; so a damaged
/// file leaves nothing to take back.
std::string LoadBody(BinaryReader& br, TableDescription& tdesc, Entity* table, const Layout& layout) {
    ReadHeader(br, tdesc, layout);
    std::vector<BlockRecord> records;
    for (int left = br.ReadUInt16(); left > 0 && !br.failed(); --left) records.push_back(ReadBlockRecord(br, layout));
    if (layout.hasSolution) tdesc.solutionSteps = ReadCountedList(br, 1);
    if (layout.hasGroundStages) tdesc.stageValuesForGround = ReadCountedList(br, 3);
    // One check answers for all the reads above, and it has to come before the records are used.
    if (br.failed()) return "cut short or damaged";
    if (std::string wrong = WhatIsWrongWithTheGround(tdesc); !wrong.empty()) return wrong;
    TableLoadSave::ResetPrefabsList();
    if (std::string wrong = WhyItCannotBePlayed(br, tdesc, records); !wrong.empty()) return wrong;

    DropUnplayableSolution(tdesc);
    for (const BlockRecord& record : records) tdesc.blocks.emplace_back(CreateBlock(br, record, layout, table));
    // Linking waits for the last block, because a component may refer to one that stands later in
    // the file.
    TableLoadSave::LinkBlocks(tdesc);
    return {};
}

std::nullopt_t Reject(std::string_view reason) {
    Log::Error("{}", reason);
    return std::nullopt;
}

}  // namespace

std::optional<TableDescription> TableLoadSave::Load(std::string_view filename, LevelRoot& root) {
    return LoadAbsolutePath(LoadSaveFolder().append(filename), root);
}

std::optional<TableDescription> TableLoadSave::LoadAbsolutePath(std::string_view filename, LevelRoot& root) {
    const std::optional<Bytes> bytes = ContentManager::LoadBinaryFile(filename);
    return bytes ? LoadFromMemory(*bytes, root) : Reject(fmt::format("Invalid map (no file {})", filename));
}

bool TableLoadSave::ReadSignature(BinaryReader& br) {
    return ToText(br.ReadBytes(TableDescription::kSignature.size())) == TableDescription::kSignature;
}

std::optional<TableDescription> TableLoadSave::LoadFromMemory(ByteView bytes, LevelRoot& root) {
    BinaryReader br(bytes);
    if (!ReadSignature(br)) return Reject("Invalid map signature");

    TableDescription tdesc;
    tdesc.crc = static_cast<std::uint64_t>(br.ReadInt64());
    tdesc.version = br.ReadUInt16();
    if (tdesc.version <= kLastVersionWithIdentifier) {
        // A version of 0 also comes through here, and is then refused by the switch.
        tdesc.uniqueIdentifier = ToText(br.ReadBytes(TableDescription::kIdentifierLength));
    }
    std::string wrong;
    switch (tdesc.version) {
        case 1: wrong = LoadVersion1(br, tdesc); break;
        case 2: wrong = LoadVersion2(br, tdesc, root); break;
        case 3: wrong = LoadVersion3(br, tdesc, root); break;
        case 4: wrong = LoadVersion4(br, tdesc, root); break;
        case 5: wrong = LoadVersion5(br, tdesc, root); break;
        default: return Reject("Invalid map (invalid version)");
    }
    if (!wrong.empty()) return Reject(fmt::format("Invalid map ({})", wrong));
    return tdesc;
}

std::string TableLoadSave::LoadVersion1(BinaryReader& br, TableDescription& tdesc) {
    // There is no root here, so the blocks get no parent until ConvertMapDescriptionToScene puts
    // them under the table.
    return LoadBody(br, tdesc, nullptr, {.hasTemplateNames = false});
}

std::string TableLoadSave::LoadVersion2(BinaryReader& br, TableDescription& tdesc, LevelRoot& root) {
    return LoadBody(br, tdesc, root.table(), {.trapsStartInactive = true});
}

std::string TableLoadSave::LoadVersion3(BinaryReader& br, TableDescription& tdesc, LevelRoot& root) {
    return LoadBody(br, tdesc, root.table(), {.reservedBytes = 6});
}

std::string TableLoadSave::LoadVersion4(BinaryReader& br, TableDescription& tdesc, LevelRoot& root) {
    return LoadBody(br, tdesc, root.table(), {.hasSolution = true});
}

std::string TableLoadSave::LoadVersion5(BinaryReader& br, TableDescription& tdesc, LevelRoot& root) {
    return LoadBody(br, tdesc, root.table(), {.hasSolution = true, .hasGroundStages = true});
}

void TableLoadSave::LinkBlocks(const TableDescription& tdesc) {
    for (const Block* block : tdesc.blocks) {
        if (!block) continue;
        for (BlockModifier* modifier : block->entity().GetAll<BlockModifier>()) {
            // Empty slots are skipped as blocks but stay in the list that is handed over, so its
            // positions still match the file.
            modifier->LinkSignificantValues(tdesc.blocks);
        }
    }
}

}  // namespace marivole

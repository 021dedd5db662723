#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "board/level_file/table_description.h"
#include "host/graphics/texture.h"

namespace marivole {

class LevelRoot;

/// Reads and writes level files, and turns their descriptions into boards and back. To load a level:
///
///     root.CreateStructure();
///     const auto description = TableLoadSave::LoadAbsolutePath("Levels/c01l01", root);
///     if (description) TableLoadSave::ConvertMapDescriptionToScene(*description, root);
struct TableLoadSave {
    // Reading creates the blocks under the root's table. A file that is rejected logs one error and creates nothing.

    static std::optional<TableDescription> LoadAbsolutePath(std::string_view filename, LevelRoot& root);
    static std::optional<TableDescription> Load(std::string_view filename, LevelRoot& root);
    static std::optional<TableDescription> LoadFromMemory(ByteView bytes, LevelRoot& root);
    static bool ReadSignature(BinaryReader& br);
    // These read what follows the version and the unique identifier, and say what is wrong with a file that no board
    // can be built from; nothing when one was built.

    static std::string LoadVersion1(BinaryReader& br, TableDescription& tdesc);
    static std::string LoadVersion2(BinaryReader& br, TableDescription& tdesc, LevelRoot& root);
    static std::string LoadVersion3(BinaryReader& br, TableDescription& tdesc, LevelRoot& root);
    static std::string LoadVersion4(BinaryReader& br, TableDescription& tdesc, LevelRoot& root);
    static std::string LoadVersion5(BinaryReader& br, TableDescription& tdesc, LevelRoot& root);
    /// Lets every stored component of the blocks resolve its references.
    static void LinkBlocks(const TableDescription& tdesc);

    // The templates of the folder "Blocks". The first that matches is taken; one that is missing logs an error when
    // a copy of it is asked for.

    static const Block* FindPrefabByType(BlockType t);
    static const Block* FindPrefabByName(std::string_view name);
    static Entity* InstantiatePrefabByType(BlockType t);
    static Entity* InstantiatePrefabByName(std::string_view name);
    static Entity* _InstantiatePrefab(const Entity& src);
    static void ResetPrefabsList();

    // Writing. `shrink` drops the level's name and author, and cuts each block's name to its first character.

    static void SaveToStream(BinaryWriter& fs, const TableDescription& tdesc, bool shrink);
    static Bytes SaveToMemory(const TableDescription& tdesc);
    /// Also removes the level's replay, which no longer fits. A failure is logged and leaves the old file whole.
    static bool SaveAbsolutePath(const std::filesystem::path& filename, const TableDescription& tdesc, bool shrink);

    // Between descriptions and boards.

    /// Builds the ground and finishes the board. Returns the root's table.
    static Entity& ConvertMapDescriptionToScene(const TableDescription& tdesc, LevelRoot& root);
    /// Also numbers the blocks.
    static TableDescription ConvertSceneToMapDescription(const Entity& root);
    /// In cells.
    static Vec2 GetBlockPosition(const Block& b);

    // Level files are resources, whose names have neither a folder before them nor an extension.

    static std::string LoadSaveFolder() { return {}; }
    static std::string DefaultExtesion() { return {}; }
    static std::string AppendExtension(std::string path);

    // Thumbnails.

    /// Column and row of each cell that has ground.
    static Bytes getGroundBlocks(const TableDescription& tdesc);
    static TexturePtr MakeThumbnail(const TableDescription& tdesc, int thumbnailSize, bool transparent);
    /// Destroys the template copies that thumbnails took their icons from.
    static void Cleanup();
};

}  // namespace marivole

/*
 * Writes a level file field by field from values that a test can change, in the layout that
 * belongs to `version`. `bytes()` sets the order of the sections and decides by version which of
 * them are present, while `WriteList` and `Write` add the counted lists and the single records.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/files/binary_writer.h"
#include "host/files/bytes.h"
#include "session/board_kinds.h"

namespace marivole {

/// A file of any version, laid out by hand so that the reader is not only checked against its own writer.
struct HandMadeFile {
    struct Record {
        BlockType type;
        std::string templateName;
        std::string className;
        float x = 5;
        // Zero stands for no target; another value adds three entries to the record.
        std::uint8_t target = 0;
        /// Under a key that nothing reads.
        float unread = 0;
    };

    int version = 5;
    /// A value as large as a float goes says nothing against the file.
    std::vector<Record> records = {{BlockType::Trap, "", "Trap", 15, 0, 3e38f}};
    // One entry of two bytes, whereas `solution` holds three entries of one byte.
    Bytes holes = {2, 1};
    Bytes solution = {4, 0, 1};
    Bytes groundSize = {3, 2};
    float groundCenterX = 15;

    Bytes bytes() const {
        BinaryWriter bw;
        bw.WriteBytes(ToBytes("MARIVOLE"));
        bw.WriteInt64(77);
        bw.WriteUInt16(static_cast<std::uint16_t>(version));
        // Versions up to 2 carry 32 extra bytes here, and version 3 alone has six after the names.
        if (version <= 2) bw.WriteBytes(Bytes(32, 'u'));
        bw.WriteBytes(Bytes{9, 0, 2, 0});
        bw.WriteString("Name");
        bw.WriteString("Author");
        if (version == 3) bw.WriteBytes(Bytes(6, 0xEE));
        bw.WriteBytes(groundSize);
        bw.WriteFloat(groundCenterX);
        bw.WriteFloat(10);
        WriteList(bw, holes, 2);
        bw.WriteUInt16(static_cast<std::uint16_t>(records.size()));
        for (const Record& record : records) Write(bw, record);
        if (version >= 4) WriteList(bw, solution, 1);
        // One entry of three bytes, present from version 5; version 4 ends with the solution.
        if (version >= 5) WriteList(bw, {1, 1, 7}, 3);
        return bw.bytes();
    }

    static void WriteList(BinaryWriter& bw, const Bytes& list, size_t bytesPerEntry) {
        // The count is of entries and not of bytes: the two bytes of `holes` at two per entry are
        // written as 1.
        bw.WriteUInt16(static_cast<std::uint16_t>(list.size() / bytesPerEntry));
        bw.WriteBytes(list);
    }

    void Write(BinaryWriter& bw, const Record& record) const {
        bw.WriteByte(static_cast<std::uint8_t>(record.type));
        if (version >= 2) bw.WriteString(record.templateName);
        bw.WriteByte(1);
        bw.WriteString(record.className);
        // The number of entries that follow. The one of no known type, `px` and `unread` make 3;
        // `tgt`, `tgt0` and `numTargets` bring it to 6.
        bw.WriteInt32(record.target ? 6 : 3);
        bw.WriteString("of no known type");
        // Each entry is a key, a type byte and a value, but this one stops after its type.
        bw.WriteByte(9);
        for (const auto& [key, value] : {std::pair{"px", record.x}, {"unread", record.unread}}) {
            bw.WriteString(key);
            bw.WriteByte(3);
            bw.WriteFloat(value);
        }
        if (!record.target) return;
        for (const std::string_view key : {"tgt", "tgt0", "numTargets"}) {
            bw.WriteString(key);
            // `numTargets` is 1, while the other two keys both hold the target itself.
            bw.WriteBytes(Bytes{0, key == "numTargets" ? std::uint8_t{1} : record.target});
        }
    }
};

}  // namespace marivole

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/binary_reader.h"
#include "host/files/binary_writer.h"
#include "host/scene/entity.h"

namespace marivole {

class Block;

/// A level's blocks in file order. The slot of a record that was skipped is null.
using BlockList = std::span<const Ref<Block>>;

/// The base of every component that keeps values in a level file. They are stored as a list of typed values by key,
/// so they can be read in any order, and a key that is missing reads as zero.
class SerializerSimple : public Component {
public:
    enum class DataTypes : std::uint8_t { Byte, SByte, Int, Float, Short, Bool, String };

    struct SignificantValue {
        std::string name;
        DataTypes type = DataTypes::Byte;
        size_t offset = 0;
    };

    virtual void WriteSignificantInfo(BinaryWriter& /*bw*/) {}
    virtual void ReadSignificantInfo(BinaryReader& /*br*/) {}
    /// Turns stored block identifiers into references. It is called more than once.
    virtual void LinkSignificantValues(BlockList /*blocks*/) {}

    void PrepareWritingSignificantData(BinaryWriter& bw);
    void WriteSignificantValue(BinaryWriter& bw, std::string_view name, std::uint8_t value);
    void WriteSignificantValue(BinaryWriter& bw, std::string_view name, std::int8_t value);
    void WriteSignificantValue(BinaryWriter& bw, std::string_view name, int value);
    void WriteSignificantValue(BinaryWriter& bw, std::string_view name, float value);
    void WriteSignificantValue(BinaryWriter& bw, std::string_view name, std::int16_t value);
    void WriteSignificantValue(BinaryWriter& bw, std::string_view name, bool value);
    void WriteSignificantValue(BinaryWriter& bw, std::string_view name, std::string_view value);
    /// A literal would otherwise be written as a bool.
    void WriteSignificantValue(BinaryWriter& bw, std::string_view name, const char* value) = delete;
    void FinishWritingSignificantData(BinaryWriter& bw) const;

    virtual void PrepareReadingSignificantInfo(BinaryReader& br);
    std::uint8_t ReadSignificantValueByte(BinaryReader& br, std::string_view name, std::uint8_t failValue = 0) const;
    std::int8_t ReadSignificantValueSByte(BinaryReader& br, std::string_view name) const;
    int ReadSignificantValueInt32(BinaryReader& br, std::string_view name) const;
    float ReadSignificantValueFloat(BinaryReader& br, std::string_view name) const;
    bool ReadSignificantValueBool(BinaryReader& br, std::string_view name) const;
    std::string ReadSignificantValueString(BinaryReader& br, std::string_view name) const;
    /// No count that the record states can be larger than this.
    int storedValueCount() const { return static_cast<int>(_readSignificantValues.size()); }
    void CheckDataTypes(std::string_view varName, DataTypes type) const;
    void FinishReadingSignificantInfo(BinaryReader& br) const;

    /// Steps over a list of values and says where each one is. A number that is not finite fails the reader.
    static std::vector<SignificantValue> IndexValues(BinaryReader& br);
    /// Steps over one value.
    static void ReadTypedValue(BinaryReader& br, DataTypes type);
    /// Seeks to the first value of the list with this key and type, as a read would; false when there is none.
    static bool SeekValue(BinaryReader& br, std::span<const SignificantValue> values, std::string_view name,
                          DataTypes type);
    /// Fails the reader on a value that is not finite. How large a value may be is for the one who reads it to say.
    static float ReadFiniteFloat(BinaryReader& br);

private:
    void WriteKey(BinaryWriter& bw, std::string_view name, DataTypes type);
    bool SeekValue(BinaryReader& br, std::string_view name, DataTypes type) const;

    int _significantValuesCount = 0;
    size_t _significantValuesStartPosition = 0;
    std::vector<SignificantValue> _readSignificantValues;
    size_t _significantInfoBlockEnd = 0;
};

}  // namespace marivole

/*
 * Keeps a component's values in a level file as a counted list: a 32-bit count, then for each
 * value its key, a type byte and the value itself. Writing goes Prepare, the values, Finish, with
 * the start position and running count held in the object between calls. Reading indexes the whole
 * list first, then each typed read seeks to its entry, and Finish moves the reader past the list.
 * The next Prepare overwrites this state, so lists in one direction cannot be nested on one
 * object.
 */
#include "board/level_file/serializer_simple.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"

namespace marivole {
namespace {

using DataTypes = SerializerSimple::DataTypes;

// The names stand in the order of the enum's values. A type may come straight from a file's byte,
// so a code past the table is printed as its number: 5 gives Bool, 9 gives 9.
std::string NameOf(DataTypes type) {
    constexpr std::string_view kNames[] = {"Byte", "SByte", "Int", "Float", "Short", "Bool", "String"};
    const auto code = static_cast<size_t>(type);
    return code < std::size(kNames) ? std::string(kNames[code]) : std::to_string(code);
}

}  // namespace

void SerializerSimple::PrepareWritingSignificantData(BinaryWriter& bw) {
    // The count is unknown until the last value is written, so a zero holds its place and the
    // position is kept for Finish.
    _significantValuesStartPosition = bw.position();
    _significantValuesCount = 0;
    bw.WriteInt32(0);
}

void SerializerSimple::WriteKey(BinaryWriter& bw, std::string_view name, DataTypes type) {
    bw.WriteString(name);
    bw.WriteByte(static_cast<std::uint8_t>(type));
    ++_significantValuesCount;
}

void SerializerSimple::WriteSignificantValue(BinaryWriter& bw, std::string_view name, std::uint8_t value) {
    WriteKey(bw, name, DataTypes::Byte);
    bw.WriteByte(value);
}

void SerializerSimple::WriteSignificantValue(BinaryWriter& bw, std::string_view name, std::int8_t value) {
    WriteKey(bw, name, DataTypes::SByte);
    bw.WriteSByte(value);
}

void SerializerSimple::WriteSignificantValue(BinaryWriter& bw, std::string_view name, int value) {
    WriteKey(bw, name, DataTypes::Int);
    bw.WriteInt32(value);
}

void SerializerSimple::WriteSignificantValue(BinaryWriter& bw, std::string_view name, float value) {
    WriteKey(bw, name, DataTypes::Float);
    bw.WriteFloat(value);
}

void SerializerSimple::WriteSignificantValue(BinaryWriter& bw, std::string_view name, std::int16_t value) {
    WriteKey(bw, name, DataTypes::Short);
    bw.WriteInt16(value);
}

void SerializerSimple::WriteSignificantValue(BinaryWriter& bw, std::string_view name, bool value) {
    WriteKey(bw, name, DataTypes::Bool);
    bw.WriteBool(value);
}

void SerializerSimple::WriteSignificantValue(BinaryWriter& bw, std::string_view name, std::string_view value) {
    WriteKey(bw, name, DataTypes::String);
    bw.WriteString(value);
}

void SerializerSimple::FinishWritingSignificantData(BinaryWriter& bw) const {
    const size_t end = bw.position();
    // With the list begun at 40 and the writer now at 90, the count replaces the zero at 40, and
    // the writer goes back to 90 so that what follows lands after the list.
    bw.Seek(_significantValuesStartPosition);
    bw.WriteInt32(_significantValuesCount);
    bw.Seek(end);
}

float SerializerSimple::ReadFiniteFloat(BinaryReader& br) {
    const float value = br.ReadFloat();
    if (!std::isfinite(value)) br.Fail();
    return value;
}

void SerializerSimple::ReadTypedValue(BinaryReader& br, DataTypes type) {
    switch (type) {
        case DataTypes::Byte:
        case DataTypes::SByte:
        case DataTypes::Bool: br.ReadByte(); break;
        case DataTypes::Short: br.ReadInt16(); break;
        case DataTypes::Int: br.ReadInt32(); break;
        // The finite check runs here, during indexing, so the later read by key can take the same
        // bytes plainly.
        case DataTypes::Float: ReadFiniteFloat(br); break;
        case DataTypes::String: br.ReadString(); break;
    }
}

std::vector<SerializerSimple::SignificantValue> SerializerSimple::IndexValues(BinaryReader& br) {
    std::vector<SignificantValue> values;
    // A count of zero or less gives an empty list, and a failed reader ends the loop, so a huge
    // count in a damaged file does not run on. The entry at which it failed stays in the list, so
    // the caller has to look at failed().
    for (int left = br.ReadInt32(); left > 0 && !br.failed(); --left) {
        SignificantValue& value = values.emplace_back();
        value.name = br.ReadString();
        value.type = static_cast<DataTypes>(br.ReadByte());
        value.offset = br.position();
        ReadTypedValue(br, value.type);
    }
    return values;
}

void SerializerSimple::PrepareReadingSignificantInfo(BinaryReader& br) {
    _readSignificantValues = IndexValues(br);
    _significantInfoBlockEnd = br.position();
}

// This logs and changes nothing else; a key that is absent altogether passes in silence.
void SerializerSimple::CheckDataTypes(std::string_view varName, DataTypes type) const {
    for (const SignificantValue& value : _readSignificantValues) {
        if (value.type == type || value.name != varName) continue;
        Log::Error("Type mismatch for [{}]: expected {}, reading {}\n", varName, NameOf(value.type), NameOf(type));
        return;
    }
}

bool SerializerSimple::SeekValue(BinaryReader& br, std::span<const SignificantValue> values, std::string_view name,
                                 DataTypes type) {
    // Key and type must both match. Of duplicates the first wins, and when none matches the reader
    // stays where it was.
    const auto found = std::ranges::find_if(
        values, [&](const SignificantValue& value) { return value.type == type && value.name == name; });
    if (found == values.end()) return false;
    br.Seek(found->offset);
    return true;
}

bool SerializerSimple::SeekValue(BinaryReader& br, std::string_view name, DataTypes type) const {
    CheckDataTypes(name, type);
    return SeekValue(br, _readSignificantValues, name, type);
}

std::uint8_t SerializerSimple::ReadSignificantValueByte(BinaryReader& br, std::string_view name,
                                                        std::uint8_t failValue) const {
    return SeekValue(br, name, DataTypes::Byte) ? br.ReadByte() : failValue;
}

std::int8_t SerializerSimple::ReadSignificantValueSByte(BinaryReader& br, std::string_view name) const {
    return SeekValue(br, name, DataTypes::SByte) ? br.ReadSByte() : std::int8_t{0};
}

int SerializerSimple::ReadSignificantValueInt32(BinaryReader& br, std::string_view name) const {
    return SeekValue(br, name, DataTypes::Int) ? br.ReadInt32() : 0;
}

float SerializerSimple::ReadSignificantValueFloat(BinaryReader& br, std::string_view name) const {
    return SeekValue(br, name, DataTypes::Float) ? br.ReadFloat() : 0;
}

bool SerializerSimple::ReadSignificantValueBool(BinaryReader& br, std::string_view name) const {
    return SeekValue(br, name, DataTypes::Bool) && br.ReadBool();
}

std::string SerializerSimple::ReadSignificantValueString(BinaryReader& br, std::string_view name) const {
    return SeekValue(br, name, DataTypes::String) ? br.ReadString() : std::string();
}

void SerializerSimple::FinishReadingSignificantInfo(BinaryReader& br) const {
    // The last read may have left the reader at any value, so it is set to the end that indexing
    // found.
    br.Seek(_significantInfoBlockEnd);
}

}  // namespace marivole

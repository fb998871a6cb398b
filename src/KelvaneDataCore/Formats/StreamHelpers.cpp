#include "KelvaneDataCore/Formats/StreamHelpers.h"

#include "KelvaneDataCore/Foundation/Errors.h"

using namespace KelvaneDataCore;

namespace Corvel::IO {

void ByteReader::Seek(std::uint64_t position) {
    if (position > m_bytes.size())
        ThrowEndOfData();
    m_position = position;
}

std::string ByteReader::ReadStringZ() {
    const std::string_view rest = AsText(m_bytes.subspan(m_position));
    const std::size_t length = rest.find('\0');
    if (length == std::string_view::npos)
        ThrowEndOfData();
    m_position += length + 1;
    return std::string(rest.substr(0, length));
}

bool ByteReader::ReadMagic(std::string_view expected) {
    if (!AsText(m_bytes.subspan(m_position)).starts_with(expected))
        return false;
    m_position += expected.size();
    return true;
}

void ByteReader::ThrowEndOfData() {
    throw FormatError("The data ends too early.");
}

void ByteWriter::WriteStringZ(std::string_view text) {
    WriteBytes(AsBytes(text.substr(0, text.find('\0'))));
    WriteValue<std::uint8_t>(0);
}

}  // namespace Corvel::IO

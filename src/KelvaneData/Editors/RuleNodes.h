#pragma once

#include "KelvaneDataCore/Formats/FieldTypeConv.h"
#include "KelvaneDataCore/Foundation/KVXElement.h"

// Each of these appends one node of a replace rule to `parent`.
namespace KelvaneData {

enum class NodeFlag { None = 0, ClearNodeBeforeInsert = 1, AddNode = 2 };

KelvaneDataCore::KVXElement& WriteObject(KelvaneDataCore::KVXElement& parent, std::uint32_t hash,
                                         NodeFlag flag = NodeFlag::None);

/// Without a type, the value is hexadecimal text.
void WriteField(KelvaneDataCore::KVXElement& parent, std::uint32_t hash, std::string value,
                std::optional<KelvaneDataCore::FieldType> type = {});

void WritePrimaryKey(KelvaneDataCore::KVXElement& parent, std::uint32_t hash, std::string hexValue);

}  // namespace KelvaneData

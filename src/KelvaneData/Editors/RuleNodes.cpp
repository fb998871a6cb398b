/*
 * Appends object, field and key nodes through one helper that stores the hash as hexadecimal text,
 * and WriteObject returns its new node so that callers can pass it on as the next parent.
 */
#include "KelvaneData/Editors/RuleNodes.h"

#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

KVXElement& EditorSaveWriteNode(KVXElement& parent, std::string kind, std::uint32_t hash, std::string value = {}) {
    return parent.Add(std::move(kind), std::move(value)).SetAttribute("hash", ToHex(hash));
}

}  // namespace

KVXElement& WriteObject(KVXElement& parent, std::uint32_t hash, NodeFlag flag) {
    KVXElement& node = EditorSaveWriteNode(parent, "object", hash);
    // None leaves the node without an attribute; each of the other two flags sets its own one to
    // 1.
    if (flag != NodeFlag::None)
        node.SetAttribute(flag == NodeFlag::AddNode ? "addNode" : "clearNodeBeforeInsert", "1");
    return node;
}

void WriteField(KVXElement& parent, std::uint32_t hash, std::string value, std::optional<FieldType> type) {
    KVXElement& node = EditorSaveWriteNode(parent, "field", hash, std::move(value));
    if (type)
        node.SetAttribute("type", std::string(FieldTypeConv::ToString(*type)));
}

void WritePrimaryKey(KVXElement& parent, std::uint32_t hash, std::string hexValue) {
    EditorSaveWriteNode(parent, "primaryKey", hash, std::move(hexValue));
}

}  // namespace KelvaneData

#pragma once

#include <map>

#include "KelvaneData/Editors/Editor.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"

/// The ordinary replace package in which an editor keeps the user's changes.
namespace KelvaneData::EditorPackage {

/// The records as the package would leave them, as far as it speaks of them; by row ID.
using Records = std::map<std::string, KelvaneDataCore::BinaryObject>;

/// Throws, naming the file, for a package that is damaged or is not made of plain rules.
Records Read(const std::filesystem::path& file, const Editor& editor);

/// The descriptor of a package with the changed rows.
KelvaneDataCore::KVXDocument Describe(const Editor& editor, const KelvaneDataCore::GameProfile& game,
                                      const EditorRows& rows);

/// Replaces the package all at once.
void Write(const std::filesystem::path& file, const KelvaneDataCore::KVXDocument& descriptor);

}  // namespace KelvaneData::EditorPackage

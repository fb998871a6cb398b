/*
 * Keeps an editor's changed rows in a replace package, a zip with one XML descriptor, and reads
 * them back. Describe builds the descriptor and Write stores it; Read builds objects from the
 * rules and files them by row ID. Whether the editor has a Table decides the layout in both
 * directions: one Replace element shared by all records, or one for each row's own file.
 */
#include "KelvaneData/Editors/EditorPackage.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Replace/ObjectRule.h"

using namespace KelvaneDataCore;
namespace fs = std::filesystem;

namespace KelvaneData::EditorPackage {
namespace {

constexpr const char* DescriptorName = "info_replace.xml";
constexpr const char* RootName = "PackageInfoReplace";
constexpr const char* Category = "19";
// 64 MiB, the limit handed to the zip reader for unpacking the descriptor.
constexpr std::uint64_t MaxDescriptorSize = 64 << 20;

Bytes ReadDescriptor(const fs::path& file) {
    const ZipReader zip(file);
    // Only the file name is compared, so the descriptor may lie in a folder of the zip; the first
    // match wins.
    const auto entry = std::ranges::find_if(zip.Entries(), [](const ZipEntry& candidate) {
        return EqualsIgnoreCase(fs::path(candidate.FullName).filename().native(), DescriptorName);
    });
    if (entry == zip.Entries().end())
        throw FormatError(file.string() + " holds no " + DescriptorName + ".");
    return zip.Read(*entry, MaxDescriptorSize);
}

void CollectRecords(const BinaryObject& root, const RecordTable& table, Records& records) {
    for (const BinaryObject* record : root.GetDescendantChild(table.Record)) {
        const Bytes* key = record->GetField(table.Key);
        // The key alone ties a record to its row, so a record without one fails the whole package.
        if (!key)
            throw FormatError("a rule has no primaryKey");
        // emplace keeps the first record when a key occurs twice. The hexadecimal form has to
        // agree with the row's ID.
        records.emplace(ToHex(*key), *record);
    }
}

KVXElement Frame(const EditorPackageInfo& info, const GameProfile& game) {
    KVXElement root(RootName);
    root.Add("Games").Add("Game", game.EditionTag);
    root.Add("Name", info.Name);
    root.Add("Description");
    root.Add("Category", Category);
    if (!info.OnlyOne.empty())
        root.Add("OnlyOnes").Add("OnlyOne", info.OnlyOne);
    return root;
}

KVXElement& AddReplace(KVXElement& replaces, std::string_view gamePath) {
    return replaces.Add("Replace").SetAttribute("RequiredFile", std::string(gamePath));
}

}  // namespace

Records Read(const fs::path& file, const Editor& editor) {
    const KVXDocument document = KVXDocument::Parse(AsText(ReadDescriptor(file)), file.native());
    return NamingFile(file, [&] {
        Records records;
        for (const KVXElement& replace : document.RequiredElement(RootName).Elements("Replaces", "Replace")) {
            BinaryObject root = ObjectRule::Parse(replace, Package()).Build();
            // Without a table the required file's path is the row ID, matching what Describe
            // writes.
            if (editor.Table)
                CollectRecords(root, *editor.Table, records);
            else
                records.emplace(replace.RequiredAttribute("RequiredFile"), std::move(root));
        }
        return records;
    });
}

KVXDocument Describe(const Editor& editor, const GameProfile& game, const EditorRows& rows) {
    KVXElement root = Frame(editor.Package, game);
    KVXElement& replaces = root.Add("Replaces");
    // This element exists even when no row has changed. No sibling is added after it, so the
    // pointer stays good through the loop.
    KVXElement* table = editor.Table ? &AddReplace(replaces, editor.Table->File) : nullptr;
    for (const auto& row : rows) {
        // Unchanged rows stay out, so the package does not pin the game's own values.
        if (row->IsChanged())
            row->WriteRules(table ? *table : AddReplace(replaces, row->ID));
    }
    return KVXDocument(std::move(root));
}

void Write(const fs::path& file, const KVXDocument& descriptor) {
    ZipWriter zip(file);
    zip.Add(DescriptorName, ToBytes(descriptor.ToString()));
    // Has to follow Add, since this is the step that puts the finished package in place.
    zip.Commit();
}

}  // namespace KelvaneData::EditorPackage

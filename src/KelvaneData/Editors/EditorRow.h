#pragma once

#include <memory>

#include "KelvaneData/Editors/EditorColumn.h"

namespace KelvaneData {

/// One weapon, reward or sight, with a value for each of its editor's columns.
class EditorRow {
public:
    /// By column; nothing where a record has no value.
    using Values = std::vector<std::optional<double>>;

    virtual ~EditorRow() = default;

    /// What the user's package knows the row by: the hexadecimal key of its record, or the path of its own file.
    const std::string ID;
    const std::string Name;

    /// Whether the values came from the user's package.
    bool Edited() const { return m_edited; }
    /// Whether it belongs in the user's package.
    bool IsChanged() const { return m_edited || m_values != m_defaults; }

    std::string Text(std::size_t column) const;
    /// A number that the column cannot hold leaves the value as it is.
    void Set(std::size_t column, double number);

    /// Takes the values in the record that the user's rules describe; the others stay the game's.
    void TakeFromPackage(const KelvaneDataCore::BinaryObject& record);
    /// After the package has been written: a row that went into it is now one of the user's, as on reopening.
    void MarkSaved() { m_edited = IsChanged(); }

    /// Appends the rules that give the game this row's values.
    virtual void WriteRules(KelvaneDataCore::KVXElement& replace) const = 0;

protected:
    using Reader = Values (*)(const KelvaneDataCore::BinaryObject& record);

    EditorRow(std::string id, std::string name, std::span<const EditorColumn> columns, Reader read,
              const KelvaneDataCore::BinaryObject& record);

    double Value(std::size_t column) const { return m_values[column].value_or(0); }

    /// Writes nothing for a value that the game lacks and the user has not given.
    void WriteValue(KelvaneDataCore::KVXElement& holder, std::size_t column) const;
    /// Appends an object of that name with the values of all the columns it holds, and returns it.
    KelvaneDataCore::KVXElement& WriteHolder(KelvaneDataCore::KVXElement& parent, std::uint32_t object) const;

private:
    std::span<const EditorColumn> m_columns;
    Reader m_read;
    Values m_defaults;
    Values m_values;
    bool m_edited = false;
};

using EditorRows = std::vector<std::unique_ptr<EditorRow>>;

}  // namespace KelvaneData

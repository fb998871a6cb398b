/*
 * Holds a row's numbers twice, as the game has them and as they stand now, and writes the current
 * ones as rules. Defaults and package values come through the same Reader, so an index means the
 * same column in both. The columns are only a span, so the table behind it must outlive the row.
 */
#include "KelvaneData/Editors/EditorRow.h"

#include "KelvaneData/Editors/RuleNodes.h"

using namespace KelvaneDataCore;

namespace KelvaneData {

// m_values copies m_defaults, which works because m_defaults is declared before it.
EditorRow::EditorRow(std::string id, std::string name, std::span<const EditorColumn> columns, Reader read,
                     const BinaryObject& record)
    : ID(std::move(id)),
      Name(std::move(name)),
      m_columns(columns),
      m_read(read),
      m_defaults(read(record)),
      m_values(m_defaults) {}

std::string EditorRow::Text(std::size_t column) const {
    return m_columns[column].ShownText(Value(column));
}

void EditorRow::Set(std::size_t column, double number) {
    const EditorColumn& format = m_columns[column];
    const std::optional<double> value = format.Admit(number);
    if (!value)
        return;
    // Whoever types the game's value again, as far as it is shown, gets it back to the last bit.
    const bool isDefault = format.ShownText(*value) == format.ShownText(m_defaults[column].value_or(0));
    // Where the game has no value, typing 0 leaves the column empty and no rule is written.
    m_values[column] = isDefault ? m_defaults[column] : value;
}

void EditorRow::TakeFromPackage(const BinaryObject& record) {
    const Values saved = m_read(record);
    for (std::size_t column = 0; column < saved.size(); ++column) {
        if (saved[column])
            m_values[column] = saved[column];
    }
    // Set even if the values equal the game's, so the row stays in the package when it is next
    // saved.
    m_edited = true;
}

void EditorRow::WriteValue(KVXElement& holder, std::size_t column) const {
    if (m_values[column])
        m_columns[column].WriteRule(holder, *m_values[column]);
}

// The object is written even when none of its columns has a value.
KVXElement& EditorRow::WriteHolder(KVXElement& parent, std::uint32_t object) const {
    KVXElement& holder = WriteObject(parent, object);
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        if (m_columns[column].Object == object)
            WriteValue(holder, column);
    }
    return holder;
}

}  // namespace KelvaneData

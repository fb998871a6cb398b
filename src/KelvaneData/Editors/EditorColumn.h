#pragma once

#include <optional>
#include <string>

#include "KelvaneData/Localisation/TextId.h"
#include "KelvaneDataCore/Formats/BinaryObject.h"

namespace KelvaneData {

/// A double holds every value of each of these exactly.
enum class ValueKind { Float32, Int32, Switch };

/// One number that an editor offers in each of its rows.
struct EditorColumn {
    std::string_view Key;
    TextId Help;
    ValueKind Kind;
    std::uint32_t Object;  ///< the name of the object that holds the field
    std::uint32_t Field;

    /// Nothing for a field that is missing, or holds no value of this kind.
    std::optional<double> Decode(const KelvaneDataCore::Bytes* field) const;
    /// The value in `holder`, which may be null.
    std::optional<double> ReadFrom(const KelvaneDataCore::BinaryObject* holder) const;

    /// The nearest value of this kind; nothing for a number out of its range.
    std::optional<double> Admit(double number) const;

    /// The value as the user sees it: a fraction is cut to the seven digits that a float can vouch for.
    std::string ShownText(double value) const;

    /// Appends the rule that stores exactly this value.
    void WriteRule(KelvaneDataCore::KVXElement& parent, double value) const;
};

}  // namespace KelvaneData

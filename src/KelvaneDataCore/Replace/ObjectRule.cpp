/*
 * Turns a replacement element into a tree of rules, and tells what a rule matches, what it creates
 * and how much it can add. Parsing settles all that depends on the package: variables are filled
 * in, and elements whose option condition fails are left out, so the finished rules no longer need
 * the package. Elements, attributes and types that the parser does not know end in a FormatError
 * instead of being passed over.
 */
#include "KelvaneDataCore/Replace/ObjectRule.h"

#include <algorithm>

#include "KelvaneDataCore/Formats/FieldTypeConv.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {
namespace {

constexpr std::string_view OptionAttribute = "KelvaneOption";
constexpr std::string_view ClearAttribute = "clearNodeBeforeInsert";
constexpr std::string_view AddAttribute = "addNode";

[[noreturn]] void Refuse(const std::string& what, const KVXElement& element) {
    throw FormatError(what + " is not supported in <" + element.Name() + ">.");
}

// The option attribute is let through on any element; for child elements ParseContent has
// evaluated it by then.
void AllowOnly(const KVXElement& element, std::initializer_list<std::string_view> attributes) {
    for (const KVXAttribute& attribute : element.Attributes()) {
        if (attribute.Name != OptionAttribute && std::ranges::find(attributes, attribute.Name) == attributes.end())
            Refuse("The attribute " + attribute.Name, element);
    }
}

class RuleParser {
public:
    explicit RuleParser(const Package& package) : m_package(package) {}

    // The root element selects no object, so it may have neither a hash nor a name, and keys are
    // refused. RequiredFile and CanBeOmitted are allowed but not read here.
    ObjectRule ParseRoot(const KVXElement& element) const {
        AllowOnly(element, {"RequiredFile", "CanBeOmitted", ClearAttribute});
        ObjectRule rule = ParseContent(element);
        if (!rule.Keys.empty())
            Refuse("<primaryKey>", element);
        return rule;
    }

private:
    ObjectRule ParseObject(const KVXElement& element) const {
        AllowOnly(element, {"hash", "name", ClearAttribute, AddAttribute});
        ObjectRule rule = ParseContent(element);
        rule.NameHash = NameHash(element);
        rule.AddNode = Flag(element, AddAttribute);
        return rule;
    }

    ObjectRule ParseContent(const KVXElement& element) const {
        // White space between the elements is fine; other text would be lost without notice, so it
        // is refused.
        if (!Trim(element.Value()).empty())
            Refuse("Text", element);
        ObjectRule rule{.ClearFirst = Flag(element, ClearAttribute)};
        for (const KVXElement& child : element.Elements()) {
            // Tested before the child is parsed, so what is unsupported under an option that is
            // not active does not stop the rest.
            if (!m_package.OptionConditions(Attribute(child, OptionAttribute).value_or("")))
                continue;
            if (child.Name() == "object")
                rule.Children.push_back(ParseObject(child));
            else if (child.Name() == "field")
                rule.Fields.push_back(ParseField(child));
            else if (child.Name() == "primaryKey")
                rule.Keys.push_back(ParseField(child));
            else
                Refuse("<" + child.Name() + ">", element);
        }
        return rule;
    }

    BinaryField ParseField(const KVXElement& element) const {
        AllowOnly(element, {"hash", "name", "type"});
        if (element.HasElements())
            Refuse("<" + element.Elements().front().get().Name() + ">", element);
        const std::string typeName = Attribute(element, "type").value_or("BinHex");
        const FieldType type = FieldTypeConv::FromString(typeName);
        if (type == FieldType::Invalid)
            Refuse("The type \"" + typeName + '"', element);
        // Variables are filled in before the conversion, so an option can supply the value. The
        // rule keeps the bytes, ready to be compared or written.
        return {NameHash(element), FieldTypeConv::Serialize(type, Fill(element.Value()))};
    }

    // A hash is read as hexadecimal, so "1F" means 31, and it wins when there is a name as well.
    std::uint32_t NameHash(const KVXElement& element) const {
        if (const auto hash = Attribute(element, "hash"))
            return ParseNumber<std::uint32_t>(*hash, 16);
        if (const auto name = Attribute(element, "name"))
            return CRC32::Hash(*name);
        throw FormatError("<" + element.Name() + "> has neither a hash nor a name.");
    }

    // An absent flag is off. Only the exact digits count: "true" is refused rather than taken for
    // either state.
    bool Flag(const KVXElement& element, std::string_view name) const {
        const std::string value = Attribute(element, name).value_or("0");
        if (value != "0" && value != "1")
            Refuse(std::string(name) + "=\"" + value + '"', element);
        return value == "1";
    }

    // Keeps an absent attribute apart from an empty one, so the callers' defaults step in only for
    // the former.
    std::optional<std::string> Attribute(const KVXElement& element, std::string_view name) const {
        const auto value = element.Attribute(name);
        return value ? std::optional(Fill(*value)) : std::nullopt;
    }

    std::string Fill(std::string_view text) const { return m_package.ReplaceAllVariables(text, {.Dice = true}); }

    // A reference is enough, since the parser lives only as long as the call to Parse.
    const Package& m_package;
};

}  // namespace

ObjectRule ObjectRule::Parse(const KVXElement& replace, const Package& package) {
    return RuleParser(package).ParseRoot(replace);
}

// A rule without keys fits by its name hash alone. Keys are compared byte for byte, length
// included, so a 1 held in four bytes does not fit a key that is a 1 in one byte. An object that
// lacks the field does not fit.
bool ObjectRule::Fits(const BinaryObject& object) const {
    return object.NameHash == NameHash && std::ranges::all_of(Keys, [&](const BinaryField& key) {
               const Bytes* held = object.GetField(key.Hash);
               return held && *held == key.Value;
           });
}

// Keys are written along with the fields, or the new object would not fit its own rule. AddNode
// and ClearFirst play no part at any depth, as there is nothing yet to find or clear.
BinaryObject ObjectRule::Build() const {
    BinaryObject object{.NameHash = NameHash};
    for (const auto* fields : {&Keys, &Fields}) {
        for (const BinaryField& field : *fields)
            object.SetField(field.Hash, field.Value);
    }
    for (const ObjectRule& child : Children)
        object.Children.push_back(child.Build());
    return object;
}

// Counts as though every object and field were new, which makes it an upper bound. A key of 4
// bytes and a field of 10 give 12 + (8 + 4) + (8 + 10) = 42, and a child without fields adds 12
// more.
std::uint64_t ObjectRule::MostAdded() const {
    // As an object file stores them: a name hash and two counts for an object, a hash and a length for a field.
    constexpr std::uint64_t ObjectSize = 12;
    constexpr std::uint64_t FieldSize = 8;
    std::uint64_t added = ObjectSize;
    for (const auto* fields : {&Keys, &Fields}) {
        for (const BinaryField& field : *fields)
            added += FieldSize + field.Value.size();
    }
    for (const ObjectRule& child : Children)
        added += child.MostAdded();
    return added;
}

// Gives what Fits looks at, the name hash and the keys, and leaves out the fields to be written.
std::string ObjectRule::Describe() const {
    std::string text = "object " + ToHex(NameHash);
    for (const BinaryField& key : Keys)
        text += " [" + ToHex(key.Hash) + " = " + ToHex(key.Value) + "]";
    return text;
}

}  // namespace KelvaneDataCore

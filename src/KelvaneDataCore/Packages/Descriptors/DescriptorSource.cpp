/*
 * Shared readers for the small things descriptors have in common: flags, lists of texts and option
 * bindings.
 */
#include "KelvaneDataCore/Packages/Descriptors/DescriptorSource.h"

namespace KelvaneDataCore {

bool ReadFlag(const KVXElement& parent, std::string_view name) {
    const KVXElement* flag = parent.Element(name);
    return flag && EqualsIgnoreCase(flag->Value(), "true");
}

std::vector<std::string> ReadTexts(const KVXElement& parent, std::string_view group, std::string_view name) {
    std::vector<std::string> texts;
    for (const KVXElement& element : parent.Elements(group, name))
        texts.push_back(element.Value());
    return texts;
}

// Without an Option child the binding keeps what it already held. With one, the whole binding is
// replaced: a missing ID stands for option 0 and a missing ValIndex for index 0, and the package
// is marked as having files that depend on options.
void ReadOptionElement(const KVXElement& parent, OptionBinding& binding, Package& package) {
    const KVXElement* option = parent.Element("Option");
    if (!option)
        return;
    binding = {option->Attribute("ID").value_or("0"), option->Value(),
               ParseNumber<int>(option->Attribute("ValIndex").value_or("0"))};
    package.OptionForFileExist = true;
}

bool IsOptionAttribute(const KVXAttribute& attribute) {
    return attribute.Name.starts_with("Option");
}

std::string OptionIdOf(const KVXAttribute& attribute) {
    return ReplaceAll(attribute.Name, "Option", "");
}

}  // namespace KelvaneDataCore

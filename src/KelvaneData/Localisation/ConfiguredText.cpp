/*
 * Picks an element's own text over a localised one, looking the latter up by number.
 */
#include "KelvaneData/Localisation/ConfiguredText.h"

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {

QString ConfiguredText(const KVXElement& element, std::string_view idAttribute) {
    if (!element.Value().empty())
        return ToQString(element.Value());
    // An element without text must therefore have the attribute.
    return Languages::GetString(static_cast<TextId>(ParseNumber<int>(element.RequiredAttribute(idAttribute))));
}

}  // namespace KelvaneData

/*
 * Compares names with an ICU collator that is chosen once, from the user's locale, when the
 * comparer is built.
 */
#include "KelvaneDataCore/Foundation/NameLengthComparer.h"

#include <stdexcept>

#include <unicode/coll.h>

namespace KelvaneDataCore {

struct NameLengthComparer::Collation {
    std::unique_ptr<icu::Collator> Collator;
};

NameLengthComparer::NameLengthComparer() : m_collation(std::make_unique<Collation>()) {
    // The "C" locale would put every capital before every small letter.
    const icu::Locale& user = icu::Locale::getDefault();
    // Wrapped in a string_view so that the text is compared and not the pointer.
    const bool isPosix = std::string_view(user.getVariant()) == "POSIX";
    UErrorCode status = U_ZERO_ERROR;
    m_collation->Collator.reset(icu::Collator::createInstance(isPosix ? icu::Locale::getRoot() : user, status));
    // ICU's warnings, such as a fallback to default rules, do not count as failures and pass.
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Cannot load the collation rules: ") + u_errorName(status));
}

// Defined here because unique_ptr needs the complete Collation to delete it.
NameLengthComparer::~NameLengthComparer() = default;

int NameLengthComparer::Compare(std::string_view a, std::string_view b) const {
    if (a.size() > b.size() && a.find(b) != std::string_view::npos)
        return 1;
    UErrorCode status = U_ZERO_ERROR;
    return m_collation->Collator->compareUTF8(a, b, status);
}

}  // namespace KelvaneDataCore

#pragma once

#include <litehtml/litehtml.h>

/// Elements that behave differently here from the engine's own.
namespace UILibrary::HtmlElements {

/// The element for `tag` when it is one of these; null for the engine's own.
litehtml::element::ptr Make(const char* tag, const std::shared_ptr<litehtml::document>& document);

}  // namespace UILibrary::HtmlElements

#pragma once

#include <string>

namespace KelvaneData {

/// Gives Qt's own texts, those of the file and folder pickers among them, the language of that ISO code, or
/// Qt's English where Qt has no translation of it.
void UseQtTranslations(const std::string& iso);

}  // namespace KelvaneData

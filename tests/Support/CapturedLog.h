#pragma once

#include <string>

#include "Builders/TempFolder.h"

namespace TestSupport {

/// Sends the log to a folder of its own, so that a test can read what was logged since this was made.
class CapturedLog {
public:
    CapturedLog();

    std::string Text() const;

private:
    Builders::TempFolder m_folder;
};

}  // namespace TestSupport

#pragma once

#include <gtest/gtest.h>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace TestSupport {

/// The base of a test suite that runs once per edition.
class EditionTest : public testing::TestWithParam<KelvaneDataCore::GameType> {
public:
    static auto All() {
        using enum KelvaneDataCore::GameType;
        return testing::Values(VT2, VT3, VT4, VTOK, VT5, VTSM, VT6);
    }
    static std::string Tag(const testing::TestParamInfo<ParamType>& info) {
        return KelvaneDataCore::GameProfile::Of(info.param).EditionTag;
    }
};

}  // namespace TestSupport

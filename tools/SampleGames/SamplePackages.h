#pragma once

#include "KelvaneDataCore/Foundation/Bytes.h"
#include "SampleGames/SampleSetup.h"

namespace SampleGames {

/// Fills the setup's packages folder from the folders in Packages/, which are the same for every edition.
/// A folder without a descriptor is a mod pack of the folders in it.
void WriteSamplePackages(const SampleSetup& setup);

/// The bytes of a file as the sample package in Packages/`package` holds it.
KelvaneDataCore::Bytes SamplePackageFile(const std::string& package, const std::string& path);

}  // namespace SampleGames

/*
 * Sets up a temporary game and program folder, writes packages into it and runs the loader on it.
 * The constructor prepares folders and options, Add and AddInfo write files, and Load stores its
 * result in Set, from which the lookups read.
 */
#include "PackagesFolder.h"

#include <algorithm>

#include "Builders/Files.h"
#include "Builders/SevenZip.h"

using namespace Builders;
using namespace KelvaneDataCore;

// Game is built from Temp, so Temp has to be declared ahead of it in the class.
PackagesFolder::PackagesFolder(GameType type) : Game(Game::AtRoot(type, Temp / "Game")) {
    Options = {
        .BaseDir = Temp / "Kelvane",
        .PackagesThreads = 4,
        .Secrets = {
            "correct horse; $(battery) staple", Noise(20, 1), Noise(20, 2), {"00112233-4455-6677-8899-AABBCCDDEEFF"}}};
    std::filesystem::create_directories(Game.DataFolder());
    // operator/ reads Options.BaseDir, so the options have to be set before this.
    std::filesystem::create_directories(*this / "");
    InstallSevenZip(Options.BaseDir);
}

std::filesystem::path PackagesFolder::operator/(const std::string& fileName) const {
    return Options.BaseDir / Game.Profile.PackagesFolder() / fileName;
}

void PackagesFolder::Add(const std::string& fileName, const PackageBuilder& package) const {
    package.Write(*this / fileName);
}

void PackagesFolder::AddInfo(const std::string& name, std::string_view xml) const {
    Add(name + ".a3", PackageBuilder(name).Info(xml));
}

PackageSet& PackagesFolder::Load() {
    // Each call replaces Set, so references to packages of an earlier load no longer hold.
    return Set = LoadPackagesC(Game, Options);
}

Package& PackagesFolder::LoadOne() {
    if (Load().Packages.size() != 1)
        throw std::runtime_error("There is not exactly one package:\n" + Log.Text());
    return Set.Packages.front();
}

Package& PackagesFolder::operator[](std::string_view name) {
    const auto found = std::ranges::find(Set.Packages, name, &Package::Name);
    if (found == Set.Packages.end())
        throw std::runtime_error(std::string(name) + " is not loaded:\n" + Log.Text());
    return *found;
}

std::vector<std::string> PackagesFolder::Names(std::optional<PackageState> state) const {
    std::vector<std::string> names;
    for (const Package& package : Set.Packages) {
        // Without a state, all packages match.
        if (!state || package.State == state)
            names.push_back(package.Name);
    }
    return names;
}

std::string Xml(const std::string& root, std::string_view content) {
    // The content goes in unescaped, so that it can carry nested elements.
    return "<?xml version='1.0'?><" + root + ">" + std::string(content) + "</" + root + ">";
}

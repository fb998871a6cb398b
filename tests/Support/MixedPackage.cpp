/*
 * Builds a package out of XML fragments and files, with the marks woven into the contents so that
 * a test can tell which package wrote what. Pair and HealthRule produce the fragments, and
 * MixedPackage joins them with a binary patch, a resource and a prepacked blob.
 */
#include "Support/MixedPackage.h"

#include "Builders/PrepackedBuilder.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "SampleGames/SampleGame.h"

using namespace Builders;
using namespace KelvaneDataCore;

namespace TestSupport {

// The texts go in unescaped, so they must already be valid inside XML.
std::string Pair(const std::string& source, const std::string& target, const std::string& more) {
    return "<Pair><Source>" + source + "</Source><Target>" + target + "</Target>" + more + "</Pair>";
}

std::string HealthRule(const std::string& health) {
    return "<Replaces><Replace RequiredFile='" + std::string(TemplatesFile) + R"('>
              <object name="Entity"><primaryKey name="Id" type="UInt32">3</primaryKey>
                <object name="Stats"><field name="Health" type="Float32">)" +
           health + "</field></object></object></Replace></Replaces>";
}

// The one plain.txt feeds five targets, and the blob's pair has an empty target because the
// prepacked entries carry their own paths. The mark replaces the 100 in ShadowRange=100, so three
// digits keep the replacement as long as the bytes it is found by; it is also the health, hence
// has to be a number.
PackageBuilder MixedPackage(GameType type, const std::string& mark, const std::string& blobMark) {
    const std::string external = "<External>true</External>";
    PackageBuilder package("Mixed " + mark);
    package
        .Info("<Pairs>" + Pair("plain.txt", SampleGames::StoredFile) + Pair("plain.txt", "new/" + mark + ".txt") +
              Pair("plain.txt", "worlds/new.txt",
                   "<ToDatFiles><ToDatFile>worlds/installpkg.fat</ToDatFile></ToDatFiles>") +
              Pair("blob.prepacked.dat", "", "<Prepacked>true</Prepacked>") +
              Pair("plain.txt", "Mods/" + mark + "/readme.txt", external) +
              Pair("plain.txt", "BIN/" + GameProfile::Of(type).ExeName + ".ini", external) + "</Pairs>")
        .File("plain.txt", "plain " + mark)
        .Replace(HealthRule(mark))
        .Binary("<File>" + std::string(SampleGames::Library) + "</File><BinaryReplaces><BinaryReplace><FindBytes>" +
                ToHex(AsBytes("ShadowRange=100")) + "</FindBytes><ReplaceBytes>" +
                ToHex(AsBytes("ShadowRange=" + mark)) +
                R"(</ReplaceBytes></BinaryReplace></BinaryReplaces>
                <RsrcReplaces><RsrcReplace><FolderName>SPLASH</FolderName><RscFolder>101</RscFolder><ResID>1033</ResID>
                  <RscFileName>splash.xml</RscFileName></RsrcReplace></RsrcReplaces>)")
        .File("splash.xml", "splash " + mark + std::string(3000, '.'));
    Prepacked::Of({{SampleGames::LzoFile, "first " + blobMark}, {"blob\\second.txt", "second " + blobMark}}, type)
        .AddTo(package, "blob");
    return package;
}

}  // namespace TestSupport

/*
 * Checks ReplaceResource on Windows images that a real linker has produced or ImageBuilder has put
 * together. The PeResources fixture links an image in a temporary folder and has a Python script
 * describe it line by line, so a replacement can be judged by comparing the lines before and after
 * it. The last test feeds in damaged images, which must be replaced properly or refused.
 */
#include <gmock/gmock.h>

#include "Builders/Files.h"
#include "Builders/ImageBuilder.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/File.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace Builders;
using namespace KelvaneDataCore;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

// Two resources share a type and a third has a numbered type, so a replacement has neighbours that
// it must leave alone.
constexpr std::string_view Script = R"(
101 SHADER { "the first" }
102 SHADER { "the second" }
7 RCDATA { "numbered" }
)";

// The data holds its own address, which must be relocated when the image is loaded, and .bss takes
// up memory without taking up room in the file.
constexpr std::string_view Assembly = R"(
.text
.long 0x11223344
.data
here: .dc.a here
.bss
.space 5000
)";

// Prints digests of the sections and symbols, and the text of the resources. The .buildid section
// gets no digest, because its debug directory holds a file offset that changes when the data
// moves; the debug line follows that offset instead. A failed assert ends the script with an
// error, which makes Run throw.
constexpr std::string_view Inspector = R"(
import hashlib, pefile, struct, sys
pe = pefile.PE(sys.argv[1])
digest = lambda data: hashlib.md5(data).hexdigest()
print("checksum", pe.verify_checksum())
last = pe.sections[-1]
assert last.VirtualAddress + last.Misc_VirtualSize <= pe.OPTIONAL_HEADER.SizeOfImage
print("warnings", [text for text in pe.get_warnings() if "makes up" not in text])
print("symbols", digest(pe.__data__[pe.FILE_HEADER.PointerToSymbolTable:][:18 * pe.FILE_HEADER.NumberOfSymbols]))
for entry in getattr(pe, "DIRECTORY_ENTRY_DEBUG", []):
    print("debug", pe.__data__[entry.struct.PointerToRawData:][:4])
for section in pe.sections:
    print("section", section.Name, section.VirtualAddress, digest(section.get_data()) if b".buildid" != section.Name else "")
for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
    for folder in kind.directory.entries:
        for leaf in folder.directory.entries:
            data = pe.get_data(leaf.data.struct.OffsetToData, leaf.data.struct.Size)
            print("resource", kind.name or kind.id, folder.id, leaf.id, data.decode())
)";

const ResourcePath First{"SHADER", 101, 1033};

/// Images come from a real linker and are read back by an independent reader.
class PeResources : public testing::Test {
protected:
    // The tools run in this order because the linker needs both object files. The build id gives
    // the image a debug directory. The resource script has no directives, so cat can stand in for
    // the preprocessor.
    Bytes Link(const std::string& architecture, int extraSections) {
        std::string assembly(Assembly);
        for (int i = 0; i < extraSections; ++i)
            assembly += ".section .more" + std::to_string(i) + ", \"dr\"\n.long 5\n";
        WriteFile(m_folder / "code.s", assembly);
        WriteFile(m_folder / "resources.rc", Script);
        const std::string tool = architecture + "-w64-mingw32-";
        Run(tool + "as code.s -o code.o");
        Run(tool + "windres --preprocessor=cat resources.rc resources.o");
        Run(tool + "ld --shared --build-id -e 0 code.o resources.o -o linked.dll");
        return ReadAllBytes(m_folder / "linked.dll");
    }

    /// One line per section, resource and so on.
    std::vector<std::string> Inspect(ByteView image) {
        WriteFile(m_folder / "inspect_image.py", Inspector);
        WriteFile(m_folder / "image.dll", image);
        Run("/usr/bin/python3 inspect_image.py image.dll > report.txt");
        return Split(ReadText(m_folder / "report.txt"), '\n');
    }

private:
    // The commands run inside the temporary folder and can therefore use bare file names. A tool
    // that is missing or fails ends the test with an exception.
    void Run(const std::string& command) {
        if (std::system(("cd '" + m_folder.Path().string() + "' && " + command).c_str()) != 0)
            throw std::runtime_error("Failed: " + command);
    }

    TempFolder m_folder;
};

}  // namespace

TEST_F(PeResources, GrowWithoutDisturbingTheRestOfTheImage) {
    // The extra sections leave no room in the headers for one more, so everything behind them has to move.
    for (const auto& [architecture, extraSections] : {std::pair{"i686", 0}, {"x86_64", 0}, {"x86_64", 7}}) {
        SCOPED_TRACE(architecture + std::string(" + ") + std::to_string(extraSections));
        Bytes image = Link(architecture, extraSections);
        std::vector<std::string> expected = Inspect(image);
        // Appended after the inspection; data behind the last section belongs to none and has to
        // stay at the end of the file.
        std::ranges::copy(AsBytes("trailing data"), std::back_inserter(image));
        // Far longer than "the first", so the text cannot simply be written over the old one.
        const std::string large(70'000, 'x');
        *std::ranges::find(expected, "resource SHADER 101 1033 the first") = "resource SHADER 101 1033 " + large;

        const Bytes grown = ReplaceResource(image, First, AsBytes(large)).value();

        const std::vector<std::string> found = Inspect(grown);
        // The old lines must all be there again, including the digests of the old sections; only
        // the text of the replaced resource differs.
        EXPECT_THAT(found, IsSupersetOf(expected));
        EXPECT_EQ(found.size(), expected.size() + 1) << "one new section";
        EXPECT_TRUE(AsText(grown).ends_with("trailing data"));
        // Replacing in the grown image must give the same bytes as replacing in the linked one, so
        // repeated replacements do not make the file grow on and on.
        EXPECT_EQ(ReplaceResource(grown, First, AsBytes("small")), ReplaceResource(image, First, AsBytes("small")))
            << "an earlier replacement leaves no trace";
    }
}

TEST_F(PeResources, TellAMissingTypeFromAMissingResource) {
    const Bytes image = Image("code", {{First, "one"}, {{"ICONS", 1, 2}, "two"}});
    // Checks the image from the builder with the independent reader before the test relies on it.
    EXPECT_THAT(Inspect(image), IsSupersetOf({"resource ICONS 1 2 two", "resource SHADER 101 1033 one"}));

    // A missing type gives an empty result, and so does an image without resources. If the type
    // exists but the number or the language does not, that is an error whose message names the
    // path.
    EXPECT_EQ(ReplaceResource(image, {"SOUND", 101, 1033}, {}), std::nullopt);
    EXPECT_EQ(ReplaceResource(Image("code"), First, {}), std::nullopt);
    EXPECT_THROW(ReplaceResource(image, {"SHADER", 102, 1033}, {}), FormatError);
    EXPECT_THAT(
        [&] {
            ReplaceResource(image, {"SHADER", 101, 9}, {});
        },
        testing::ThrowsMessage<FormatError>(HasSubstr("SHADER/101/9")));
}

TEST_F(PeResources, OfADamagedImageAreReplacedProperlyOrRefused) {
    const Bytes image = Link("x86_64", 0);
    // A FormatError counts as a refusal and passes. Other exceptions escape and fail the test, as
    // does an image in which the new text cannot be read back.
    const auto replaceOrRefuse = [](Bytes damaged) {
        std::optional<Bytes> replaced;
        try {
            replaced = ReplaceResource(std::move(damaged), First, AsBytes("new"));
        } catch (const FormatError&) {
        }
        EXPECT_EQ(replaced ? ResourceText(*replaced, First) : "new", "new");
    };
    // For each position the image is once cut off there, starting with an empty one, and three
    // times given another byte there. A byte that already has the value leaves the image whole,
    // which the check allows.
    for (std::size_t i = 0; i < image.size(); ++i) {
        SCOPED_TRACE(i);
        replaceOrRefuse({image.begin(), image.begin() + static_cast<std::ptrdiff_t>(i)});
        for (const std::uint8_t value : {0x00, 0x80, 0xFF}) {
            Bytes damaged = image;
            damaged[i] = value;
            replaceOrRefuse(std::move(damaged));
        }
    }
}

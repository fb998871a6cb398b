/*
 * Packs small packages with real archivers (zip, 7zz, bsdtar, Python and a RAR writer), puts them
 * into a temporary packages folder and checks what the library makes of them. Most tests take the
 * same path: a builder gives the bytes, WriteFile stores them under an extension that fits the
 * format, and the folder loads them or OpenArchive opens one directly. Contents are then read
 * back, or a failure is checked for its reason and wording. Later tests also watch DecodingMemory,
 * a count that outlives a single archive, so a pass left open in one test would disturb the next.
 */
#include <csignal>

#include <fcntl.h>

#include "Builders/Files.h"
#include "Builders/ModPackBuilder.h"
#include "Builders/RarWriter.h"
#include "Builders/SevenZip.h"
#include "Builders/ZipForms.h"
#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/Containers/ChildProcess.h"
#include "KelvaneDataCore/Packages/PackageArchive.h"
#include "PackagesFolder.h"
#include "Support/MixedPackage.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace testing;

namespace {

// By far the largest content here, so it fills nearly the whole of an archive made from Content.
// The damage and memory tests below count on that.
const Bytes Sky = Noise(300'000, 1);

// The builder gets no name, so the descriptor added here is the package's own. The names mix
// capitals, accents and a Chinese character, and one file is empty, because each of these is
// looked up or read in another form later.
PackageBuilder Content() {
    PackageBuilder package("");
    package.File("INFO.XML", Xml("PackageInfo", "<Name>Ciel étoilé</Name><Games/>"));
    package.File("Graphics/Empty.xbt", "").File("Graphics/SKY.xbt", Sky).File("Graphics/ÉTOILE 星.xbt", "star");
    return package;
}

// The command must leave its archive at ../out.bin, beside the folder that it packs; written
// inside, the archive could take itself in.
Bytes WrittenBy(const std::string& command) {
    return Content().WrittenBy(command);
}

// The type is pasted straight after -t, so it may bring more switches along: "zip -mm=BZip2"
// becomes "-tzip -mm=BZip2".
Bytes SevenZip(const std::string& type) {
    return WrittenBy("'" + SevenZipProgram().string() + "' a -t" + type + " ../out.bin .");
}

Bytes Zipped(const std::string& options = "") {
    return WrittenBy("zip -r " + options + " ../out.bin .");
}

/// As Python's zipfile writes the files with that method, and with a comment. It compresses empty files too.
Bytes ZippedByPython(const std::string& method) {
    // The method is pasted after "zipfile.", so it must be the name of one of that module's
    // constants. Just the files of the walk are written, so the archive has no entries for
    // folders, and close() writes the directory without which it could not be opened.
    return WrittenBy("python3 -c \"import os, zipfile; z = zipfile.ZipFile('../out.bin', 'w', zipfile." + method +
                     "); z.comment = b'made by Python'; [z.write(os.path.join(d, f)) for d, _, fs in os.walk('.') "
                     "for f in fs]; z.close()\"");
}

// One way of making an archive, and the parameter of the Containers tests. Name becomes part of
// the test's name, so it must be unique and hold nothing but letters, digits and underscores.
// Write gets the password of the folder that will load the result; just the encrypted RAR writers
// use it.
struct Writer {
    std::string Name;
    std::string Extension;
    std::function<Bytes(const std::string& password)> Write;
};

// GoogleTest finds this by the namespace of Writer, and PrintToStringParamName takes the test's
// name from what it prints.
void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.Name;
}

// A row added here runs through each Containers test. Commands that pack "*" store bare names,
// while "." may store them with a leading "./". The streamed zip goes through a pipe, where bsdtar
// cannot go back to fill in a header that it has already written.
const std::vector<Writer> Writers{
    {"Zip", ".a3", [](auto&) { return WrittenBy("zip -r ../out.bin ."); }},
    {"ZipBy7zz", ".a3", [](auto&) { return SevenZip("zip"); }},
    {"ZipByPython", ".a3", [](auto&) { return WrittenBy("python3 -m zipfile -c ../out.bin *"); }},
    {"ZipBzip2", ".a3", [](auto&) { return Zipped("-Z bzip2"); }},
    {"ZipBzip2By7zz", ".a3", [](auto&) { return SevenZip("zip -mm=BZip2"); }},
    {"ZipLzmaBy7zz", ".a3", [](auto&) { return SevenZip("zip -mm=LZMA"); }},
    {"ZipPpmdBy7zz", ".a3", [](auto&) { return SevenZip("zip -mm=PPMd"); }},
    {"ZipLzmaByPython", ".a3", [](auto&) { return ZippedByPython("ZIP_LZMA"); }},
    {"ZipBzip2ByPython", ".a3", [](auto&) { return ZippedByPython("ZIP_BZIP2"); }},
    {"ZipByBsdtar", ".a3", [](auto&) { return WrittenBy("bsdtar --format zip -cf ../out.bin *"); }},
    {"ZipStreamedByBsdtar", ".a3", [](auto&) { return WrittenBy("bsdtar --format zip -cf - * | tee ../out.bin"); }},
    {"ZipWithStub", ".a3", [](auto&) { return WithStub(Zipped()); }},
    {"Zip64WithStub", ".a3", [](auto&) { return WithStub(Zipped("-fz")); }},
    {"ZipWithArchiveInComment", ".a3", [](auto&) { return WithArchiveInComment(Zipped()); }},
    {"Zip64WithEndRecordLeftOpen", ".a3", [](auto&) { return WithEndRecordLeftOpen(Zipped("-fz")); }},
    {"SevenZip", ".a5", [](auto&) { return SevenZip("7z"); }},
    {"StoredSevenZip", ".a5", [](auto&) { return SevenZip("7z -mx0"); }},
    // whose header is packed by LZMA2, as bsdtar packs it with that method
    {"SevenZipByBsdtar", ".a5",
     [](auto&) { return WrittenBy("bsdtar --format 7zip --options 7zip:compression=lzma2 -cf ../out.bin *"); }},
    {"Rar4", ".a4", [](auto&) { return ToRar(Content(), {.Version = 4}); }},
    {"Rar5", ".a4", [](auto&) { return ToRar(Content()); }},
    {"SolidRar4", ".a4", [](auto&) { return ToRar(Content(), {.Version = 4, .Solid = true}); }},
    {"SolidRar5", ".a4", [](auto&) { return ToRar(Content(), {.Solid = true}); }},
    {"EncryptedRar", ".ae", [](auto& password) { return ToRar(Content(), {.Password = password}); }},
    {"EncryptedHeaders", ".ae",
     [](auto& password) { return ToRar(Content(), {.Password = password, .EncryptHeaders = true}); }},
};

// BaseDir is where the helper program bin/7zz is looked for, and Secrets holds the RAR password,
// so an archive opened here reads just as it does when the folder loads it.
PackageArchive OpenArchive(const PackagesFolder& folder, const PackageLoadData& loadData) {
    return PackageArchive::LoadArchive(loadData, folder.Options.BaseDir, folder.Options.Secrets);
}

Bytes Read(const PackageArchive& archive, std::string_view name) {
    const PackageArchiveEntry* entry = archive.FindByName(name);
    // A name that is missing throws another type than the FormatError that the tests expect, so a
    // misspelt name cannot pass for damage that was found.
    if (!entry)
        throw std::logic_error(std::string(name) + " is not in the archive.");
    return archive.Read(*entry);
}

// Gives each test a folder of its own and one archive made by the writer under test, which the
// test may damage before it stores it.
class Containers : public TestWithParam<Writer> {
protected:
    // Must stay above bytes: members are initialised in the order of their declaration, and the
    // writer needs this folder's password.
    PackagesFolder folder;
    // A leading dash reads as a switch and an asterisk as a wildcard where a program gets the name
    // bare on its command line, so this name shows whether it is passed on properly.
    const std::string fileName = "-Ciel * étoilé" + GetParam().Extension;
    Bytes bytes = GetParam().Write(folder.Options.Secrets.RarPassword);
};

// With the empty prefix a test is called, for example, Containers.FailAloneWhenCutShort/Rar5.
INSTANTIATE_TEST_SUITE_P(, Containers, ValuesIn(Writers), PrintToStringParamName());

TEST_P(Containers, LoadAndGiveTheirFilesLooseAndInsideAModPack) {
    WriteFile(folder / fileName, bytes);
    // Notes.a3 has no descriptor and must not count as a package, so that the loose file and the
    // inner one make the two expected below.
    WriteFile(folder / "_VT5_Pack.bin", ModPackBuilder(GameType::VT5)
                                            .Add("Inner" + fileName, bytes)
                                            .Add("Notes.a3", PackageBuilder("").File("a", "b"))
                                            .Build());

    ASSERT_THAT(folder.Load().Packages, SizeIs(2)) << folder.Log.Text();
    for (const Package& package : folder.Set.Packages) {
        EXPECT_EQ(package.Name, "Ciel étoilé");
        // Of the four entries, info.xml describes the package and is not one of its files, which
        // leaves three.
        EXPECT_THAT(package.Files, SizeIs(3));
        const PackageArchive archive = OpenArchive(folder, package.LoadData);
        // Lookup must ignore case beyond ASCII, É against é, and take a backslash for the slash
        // that the archive stores.
        EXPECT_EQ(AsText(Read(archive, "graphics\\étoile 星.xbt")), "star");
        // The limit is exactly the size of the content and must be enough. Comparing inside
        // EXPECT_TRUE keeps 300,000 bytes out of the message when it fails.
        EXPECT_TRUE(archive.Open(*archive.FindByPath("graphics/sky.xbt"))->ReadToEnd(Sky.size()) == Sky);
        EXPECT_THAT(Read(archive, "empty.xbt"), IsEmpty());
        // One byte less than the content, 299,999, must throw rather than give a shortened result.
        EXPECT_THROW(archive.Read(*archive.FindByName("sky.xbt"), Sky.size() - 1), FormatError);
    }
}

// Flips one bit in the middle of the archive, which should fall into the packed data of sky.xbt.
// The index stays whole, so opening and finding the entry still succeed, and it is the reading
// that has to notice.
TEST_P(Containers, NeverPassOffDamagedContentAsSound) {
    bytes[bytes.size() / 2] ^= 1;
    WriteFile(folder / fileName, bytes);
    const PackageArchive archive = OpenArchive(folder, PackageLoadData::OfFile(folder / fileName));

    const auto namesThePackage = ThrowsMessage<FormatError>(HasSubstr(fileName));
    EXPECT_THAT([&] { Read(archive, "sky.xbt"); }, namesThePackage);
    // A streamed copy may have handed out bytes before the damage shows, so it has to end in the
    // error and not in a normal return.
    EXPECT_THAT([&] { archive.Open(*archive.FindByName("sky.xbt"))->CopyTo([](ByteView) {}); }, namesThePackage);
}

// Zip and 7z keep their index at the end, so half a file has lost it, while a RAR breaks off
// inside its data. Either way the package is listed as failed, and the sound one beside it still
// loads.
TEST_P(Containers, FailAloneWhenCutShort) {
    WriteFile(folder / fileName, ByteView(bytes).first(bytes.size() / 2));
    folder.AddInfo("Sound");

    EXPECT_THAT(FileNamesOf(folder.Load().FailedPackages), ElementsAre(fileName));
    EXPECT_THAT(folder.Names(), ElementsAre("Sound"));
}

// A signal that is ignored stays ignored across exec, so ChildProcess has to set SIGPIPE back for
// its child. A shell cannot undo that by itself, which makes it a faithful witness: it prints
// "survived" if the signal was still ignored.
TEST(HelperProgram, GetsSigpipeAtItsDefaultWhereThisProgramIgnoresIt) {
    const auto before = std::signal(SIGPIPE, SIG_IGN);
    const FileDescriptor nothing(::open("/dev/null", O_RDONLY | O_CLOEXEC), "/dev/null");
    // A shell that sends itself the signal ends by it where it is at its default.
    ChildProcess shell("/bin/sh", {"-c", "kill -s PIPE $$; echo survived"}, nothing, "");
    std::array<std::uint8_t, 64> output{};
    const std::size_t count = shell.Read(output);
    // Put back before the checks, so that later tests in this process find the handling that they
    // started with. The shell has been started and read by now.
    std::signal(SIGPIPE, before);
    EXPECT_EQ(count, 0) << AsText(ByteView(output).first(count));
    EXPECT_FALSE(shell.Succeeded());
}

// Without encrypted headers the names can still be listed and just the contents are locked; with
// them even the listing needs the password. Both must end in the same clear message, and the log
// must not give away the password that was tried.
TEST(EncryptedRar, FailsClearlyWithAnotherPassword) {
    for (const bool encryptHeaders : {false, true}) {
        PackagesFolder folder;
        WriteFile(folder / "Locked.ae", ToRar(Content(), {.Password = "another", .EncryptHeaders = encryptHeaders}));

        EXPECT_THAT(FileNamesOf(folder.Load().FailedPackages), ElementsAre("Locked.ae"));
        EXPECT_THAT(folder.Log.Text(), HasSubstr("Wrong password"));
        EXPECT_THAT(folder.Log.Text(), Not(HasSubstr(folder.Options.Secrets.RarPassword)));
    }
}

// In a solid archive each file is unpacked after those before it, so reading file by file with a
// fresh start each time would repeat that work. The test counts how often 7zz is started and reads
// in the archive's order, skipping "b" on the way.
TEST(SolidRar, IsUnpackedInOnePassAndBlamesOnlyTheDamagedFile) {
    PackagesFolder folder;
    const auto program = folder.Options.BaseDir / "bin/7zz";
    const auto calls = folder.Temp / "calls";
    // Removed first so that the script becomes a new file and is not written through a link into
    // the real program.
    std::filesystem::remove(program);
    // Notes its first argument, the 7-Zip command letter, then becomes the real program, so that
    // arguments, output and exit code stay those of 7zz.
    WriteFile(program,
              "#!/bin/sh\necho $1 >>'" + calls.string() + "'\nexec '" + SevenZipProgram().string() + "' \"$@\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    PackageBuilder package("");
    package.File("a", "first").File("b", Sky).File("c", "third").File("d", "fourth");
    // The new text is as long as the old, so each offset and size in the archive still holds and
    // just the checksum of "d" no longer fits.
    WriteFile(folder / "Solid.a4", ReplaceAll(AsText(ToRar(package, {.Solid = true})), "fourth", "FOURTH"));
    const PackageArchive archive = OpenArchive(folder, PackageLoadData::OfFile(folder / "Solid.a4"));

    EXPECT_EQ(AsText(Read(archive, "a")), "first");
    EXPECT_EQ(AsText(Read(archive, "c")), "third");
    EXPECT_THROW(Read(archive, "d"), FormatError);
    // One listing and one extraction for three reads, the failed one included.
    EXPECT_EQ(ReadText(calls), "l\nx\n");
}

// Each command first adds a file and two links to the Graphics folder, then packs them as links.
// One package just holds the links and loads without them; the other names one as a source and
// fails.
TEST(Links, AreLeftOutAndLoggedWithTheirPackageAndFailOnePackageWhoseSourceNamesOne) {
    // The first link's target is read past a file of 64 KiB, which libarchive once lost its way past.
    const std::string links =
        "head -c 65536 /dev/zero >Graphics/Bark.xbt && ln -s SKY.xbt Graphics/Soft.xbt && "
        "ln -s /etc/passwd Graphics/Far.xbt && ";
    // The switch -snl makes 7zz store the links themselves instead of what they point to, as -y
    // does for zip. The string ends with a space so that a row below can add another switch.
    const std::string sevenZip = links + "'" + SevenZipProgram().string() + "' a -t7z -snl -bso0 ../out.bin . ";
    const std::pair<std::string, std::string> writers[] = {
        {".a3", links + "zip -q -r -y ../out.bin ."},
        {".a5", sevenZip},
        {".a5", sevenZip + "-mf=ARM64"},  // unpacked by 7zz
        {".a3", links + "bsdtar --format zip -cf ../out.bin *"},
        {".a5", links + "bsdtar --format 7zip -cf ../out.bin *"},
    };
    PackageBuilder naming("Naming");
    // Sky.xbt is a real file and is no reason to fail. The link is named by its file name alone,
    // yet the failure must give its full path in the archive.
    naming.Info("<Pairs>" + TestSupport::Pair("graphics/sky.xbt", "a.xbt") + TestSupport::Pair("far.xbt", "b.xbt") +
                "</Pairs>");
    naming.File("Graphics/SKY.xbt", Sky);
    for (const auto& [extension, writer] : writers) {
        PackagesFolder folder;
        WriteFile(folder / ("Links" + extension), WrittenBy(writer));
        WriteFile(folder / ("Naming" + extension), naming.WrittenBy(writer));

        folder.Load();
        ASSERT_THAT(folder.Names(), ElementsAre("Ciel étoilé")) << writer;
        // The three files of Content and Bark.xbt; the two links are not counted.
        EXPECT_THAT(folder["Ciel étoilé"].Files, SizeIs(4)) << writer;
        const std::string log = folder.Log.Text();
        for (const std::string link : {"Graphics/Soft.xbt", "Graphics/Far.xbt"})
            EXPECT_THAT(log,
                        HasSubstr("Links" + extension + " - " + link + " is a link, not a file, and is left out."));
        ASSERT_THAT(folder.Set.FailedPackages, SizeIs(1)) << writer;
        const LoadFailure& failure = folder.Set.FailedPackages[0];
        EXPECT_EQ(failure.FileName, "Naming" + extension);
        EXPECT_EQ(failure.Reason, LoadFailureReason::Link);
        EXPECT_EQ(failure.Entry, "Graphics/Far.xbt");
        EXPECT_THAT(log, HasSubstr("\nGraphics/Far.xbt: It is a link, not a file of the package.\n"));
    }
}

// The same four files are stored under names with "./" and doubled slashes by several tools, and
// must come out with the same names and the same targets each time.
TEST(DotSlashNames, FallAwayFromTheNamesOfEveryKindOfPackageAsUnzipDropsThem) {
    // bsdtar given "." writes "./info.xml"; Python's zipfile and RAR store the names that they are given.
    PackageBuilder dotted("");
    dotted.File("./info.xml", Xml("PackageInfo", "<Name>Dotted</Name><Games/>"));
    dotted.File("./gfx//./sky.xbt", Sky).File(".//sub/beside.bin", "beside");
    // A manifest sends the files of its own folder to the file that it names, so sky.xbt goes to
    // worlds/a.fat with a target that leaves out "gfx", while the file in "sub" has no manifest
    // and goes to patch.fat.
    dotted.File("./gfx/gfx.xml", Xml("Manifest", "<ToDatFiles><ToDatFile>Worlds/A.fat</ToDatFile></ToDatFiles>"));
    // The encrypted package is built before the folder that loads it exists, so the password is
    // taken from a short-lived folder and given to each later one.
    const std::string password = PackagesFolder().Options.Secrets.RarPassword;
    const std::pair<std::string, Bytes> packages[] = {
        {".a3", dotted.WrittenBy("bsdtar --format zip -cf ../out.bin .")},
        {".a5", dotted.WrittenBy("bsdtar --format 7zip -cf ../out.bin .")},
        {".a3", dotted.WrittenBy(ZippedByPythonAs({{"./info.xml", "info.xml"},
                                                   {"./gfx//./sky.xbt", "gfx/sky.xbt"},
                                                   {".//sub/beside.bin", "sub/beside.bin"},
                                                   {"./gfx/gfx.xml", "gfx/gfx.xml"}}))},
        {".a4", ToRar(dotted)},
        {".a4", ToRar(dotted, {.Solid = true})},  // unpacked by 7zz
        {".ae", ToRar(dotted, {.Password = password})},
    };
    for (const auto& [extension, bytes] : packages) {
        PackagesFolder folder;
        folder.Options.Secrets.RarPassword = password;
        WriteFile(folder / ("Dotted" + extension), bytes);
        const Package& package = folder.LoadOne();
        std::vector<std::string> routes;
        for (const PackageFile& file : package.Files)
            routes.push_back(file.Target + " > " + Join(file.ToDatFile, " "));
        EXPECT_THAT(routes, UnorderedElementsAre("sky.xbt > worlds/a.fat", "sub\\beside.bin > patch.fat")) << extension;

        const PackageArchive archive = OpenArchive(folder, package.LoadData);
        std::vector<std::string> names;
        for (const PackageArchiveEntry& entry : archive.Entries())
            names.push_back(entry.FullName);
        // The "./" parts and the doubled slash are gone, but the folders that remain are kept.
        EXPECT_THAT(names, UnorderedElementsAre("info.xml", "gfx/sky.xbt", "sub/beside.bin", "gfx/gfx.xml"))
            << extension;
        EXPECT_TRUE(archive.Read(*archive.FindByPath("gfx\\sky.xbt")) == Sky) << extension;
        EXPECT_EQ(AsText(Read(archive, "sub/beside.bin")), "beside") << extension;
    }
}

// Dropping "." must not hide what is left. Each case packs one file on disk under two stored
// names: the one to be refused, and gfx/a.xbt.
TEST(DotSlashNames, LeaveANameThatClimbsOrThatAnotherHasRefused) {
    // Each beside a file gfx/a.xbt.
    const PackageBuilder package = PackageBuilder("Far").Info().File("a.xbt", "far");
    // Stored name, reason and how the message shows it. In the second row "a/./../../x.xbt" loses
    // its dot and becomes "a/../../x.xbt", which goes one folder down and two up, and so out of
    // the package. In the third the dot falls away and two entries share a name.
    const std::tuple<std::string, LoadFailureReason, std::string> refused[] = {
        {"./../x.xbt", LoadFailureReason::UnsafePath, "../x.xbt"},
        {"a/./../../x.xbt", LoadFailureReason::UnsafePath, "a/../../x.xbt"},
        {"./gfx/a.xbt", LoadFailureReason::DuplicateEntry, "Two entries are named ./gfx/a.xbt and gfx/a.xbt"},
    };
    for (const auto& [name, reason, shown] : refused) {
        PackagesFolder folder;
        WriteFile(
            folder / "Far.a3",
            package.WrittenBy(ZippedByPythonAs({{"info.xml", "info.xml"}, {name, "a.xbt"}, {"gfx/a.xbt", "a.xbt"}})));
        ASSERT_THAT(folder.Load().FailedPackages, SizeIs(1)) << name;
        const LoadFailure& failure = folder.Set.FailedPackages[0];
        EXPECT_EQ(failure.Reason, reason) << name;
        // A path that climbs is named as unzip reads it.
        EXPECT_THAT(reason == LoadFailureReason::UnsafePath ? failure.Path : failure.Detail, StartsWith(shown)) << name;
        if (reason == LoadFailureReason::DuplicateEntry) {
            // Named to the player as the package spells them.
            EXPECT_EQ(failure.Entry, name);
            EXPECT_EQ(failure.OtherEntry, "gfx/a.xbt");
        }
        // One refused entry fails the whole package, even though its descriptor and other file are
        // fine.
        EXPECT_THAT(folder.Set.Packages, IsEmpty()) << name;
    }
}

// Opening an archive reads its listing and must leave nothing held. Reading the first 1,000 bytes
// starts a pass, which then stays open and keeps its memory until EndPass.
TEST(SevenZip, HoldsWhatItsPassTakesOfTheMemoryThatUnpackingShares) {
    PackagesFolder folder;
    WriteFile(folder / "Sky.a5", SevenZip("7z"));
    const PackageArchive archive = OpenArchive(folder, PackageLoadData::OfFile(folder / "Sky.a5"));
    EXPECT_EQ(DecodingMemory::InUse(), 0u);

    const auto stream = archive.Open(*archive.FindByName("sky.xbt"));
    Bytes start(1000);
    stream->Read(start);
    // Its dictionary, cut down by 7-Zip to about what it packs, is filled no further than that.
    EXPECT_GT(DecodingMemory::InUse(), Sky.size());
    // The upper bound is 300,000 + 2,097,152 bytes, so a dictionary of the usual preset size,
    // counted whole, would fail here.
    EXPECT_LT(DecodingMemory::InUse(), Sky.size() + (2 << 20));
    // The stream is still alive, so the memory must come back from ending the pass and not from
    // destroying the stream. The read below shows that a new pass can start afterwards.
    archive.EndPass();
    EXPECT_EQ(DecodingMemory::InUse(), 0u);
    EXPECT_EQ(AsText(Read(archive, "sky.xbt")), AsText(Sky));
}

// The 4 MiB file comes first, so opening z.bin has to unpack past it, which is long enough to
// reach a third checkpoint. The exception must come through unchanged, give back the memory and
// leave the archive usable.
TEST(SevenZip, StopsAPassAtItsCheckpointAndGivesBackItsMemory) {
    // Unpacked by libarchive, and by 7zz for the filter that libarchive does not know.
    struct Stopped {};
    const Bytes last = Noise(1000, 2);
    PackageBuilder package("");
    package.File("a.bin", CompressibleNoise(4 << 20, 1)).File("z.bin", last);
    for (const std::string options : {"", "-mf=ARM64"}) {
        PackagesFolder folder;
        WriteFile(folder / "Long.a5",
                  package.WrittenBy("'" + SevenZipProgram().string() + "' a -t7z " + options + " -bso0 ../out.bin ."));
        const PackageArchive archive = OpenArchive(folder, PackageLoadData::OfFile(folder / "Long.a5"));
        int checkpoints = 0;
        // The callback refers to a counter of this loop, and it would throw just once, at the
        // third call. It is cleared below before the entry is read in full.
        archive.SetCheckpoint([&] {
            if (++checkpoints == 3)
                throw Stopped();
        });
        EXPECT_THROW(archive.Open(*archive.FindByName("z.bin")), Stopped) << options;
        EXPECT_EQ(DecodingMemory::InUse(), 0u) << options;

        archive.SetCheckpoint({});
        EXPECT_EQ(AsText(Read(archive, "z.bin")), AsText(last)) << options;
    }
}

TEST(SevenZip, HoldsTheDictionaryThatItsHeaderStatesWhateverTheLengthOfItsFolder) {
    // A folder of 2 MiB that its header says unpacks to 100,000 bytes: libarchive unpacks the stream all the same.
    const Bytes content = CompressibleNoise(2 << 20, 1);
    PackageBuilder package("");
    package.File("large.bin", content);
    // Finds the header through its offset and size at byte 12, then swaps the length 00 00 20,
    // which is 2,097,152 little-endian, for a0 86 01, which is 100,000. The checksum at byte 28
    // must be renewed before the one at byte 8, because the second covers bytes 12 to 31 and so
    // the first. The switch -mhc=off keeps the header unpacked, so that the bytes can be found at
    // all.
    const std::string forge =
        " && python3 -c \"import struct, zlib; b = bytearray(open('../out.bin', 'rb').read()); "
        "o, n = struct.unpack_from('<QQ', b, 12); h = 32 + o; i = b.index(bytes.fromhex('0ce0000020'), h) + 1; "
        "b[i:i + 4] = bytes.fromhex('e0a08601'); "
        "struct.pack_into('<L', b, 28, zlib.crc32(b[h:h + n])); struct.pack_into('<L', b, 8, zlib.crc32(b[12:32])); "
        "open('../out.bin', 'wb').write(b)\"";
    PackagesFolder folder;
    WriteFile(folder / "Large.a5",
              package.WrittenBy("'" + SevenZipProgram().string() + "' a -t7z -mhc=off -bso0 ../out.bin ." + forge));
    const PackageArchive archive = OpenArchive(folder, PackageLoadData::OfFile(folder / "Large.a5"));
    // Shows that the forged length was taken; otherwise the check on memory below would prove
    // nothing.
    ASSERT_EQ(archive.Entries().at(0).Size, 100'000u);

    const auto stream = archive.Open(archive.Entries().at(0));
    Bytes start(1000);
    stream->Read(start);
    // Were the memory counted by the stated 100,000 bytes, it would stay far below the 2 MiB that
    // unpacking fills.
    EXPECT_GT(DecodingMemory::InUse(), content.size());
    archive.EndPass();
}

TEST(SevenZip, IsLeftOutAtLoadWhenItsHeaderAsksForMoreMemoryThanOneFileIsGiven) {
    // 7-Zip's largest presets load; a header that asks for a dictionary of 4 GiB, or a model of 256 MiB, does not, nor
    // coders chained by hand that together ask for more than all files share.
    const std::string sevenZip = "'" + SevenZipProgram().string() + "' a -t7z -mhc=off -bso0 -bsp0 ";
    // The properties of the header's only coder, found by what comes before them, then its checksums made right again.
    const std::string forge =
        " && python3 -c \"import struct, sys, zlib; b = bytearray(open('../out.bin', 'rb').read()); "
        "o, n = struct.unpack_from('<QQ', b, 12); h = 32 + o; p = bytes.fromhex(sys.argv[1]); i = b.index(p, h) + "
        "len(p); "
        "b[i:i + len(sys.argv[2]) // 2] = bytes.fromhex(sys.argv[2]); "
        "struct.pack_into('<L', b, 28, zlib.crc32(b[h:h + n])); struct.pack_into('<L', b, 8, zlib.crc32(b[12:32])); "
        "open('../out.bin', 'wb').write(b)\" ";
    // The header moved into a stream of its own that an encoded header names, stored or packed by LZMA2 as it may be.
    const auto packHeader = [](const std::string& coder) {
        // Cuts the header off, appends it as a packed stream and writes a small encoded header
        // after it. The coder comes as hex: "0100" stores the header, while 0x21 as second byte
        // has it packed by LZMA2. Numbers are written in their longest form, nine bytes each, so
        // none needs a case of its own. As above, the checksum at byte 8 comes last because it
        // covers the fields just rewritten.
        return " && python3 -c \"import lzma, struct, sys, zlib; b = bytearray(open('../out.bin', 'rb').read()); "
               "o, n = struct.unpack_from('<QQ', b, 12); h = bytes(b[32 + o:32 + o + n]); del b[32 + o:]; "
               "c = bytes.fromhex(sys.argv[1]); "
               "p = lzma.compress(h, lzma.FORMAT_RAW, filters=[{'id': lzma.FILTER_LZMA2, 'dict_size': 1 << 20}]) "
               "if c[1] == 0x21 else h; "
               "num = lambda v: bytes([0xFF]) + struct.pack('<Q', v); "
               "e = bytes([0x17, 6]) + num(o) + bytes([1, 9]) + num(len(p)) + bytes([0, 7, 11, 1, 0, 1]) + c + "
               "bytes([12]) + num(n) + bytes([0, 0]); "
               "b += p + e; struct.pack_into('<QQL', b, 12, o + len(p), len(e), zlib.crc32(e)); "
               "struct.pack_into('<L', b, 8, zlib.crc32(b[12:32])); open('../out.bin', 'wb').write(b)\" " +
               coder;
    };
    const std::string storeHeader = packHeader("0100");
    const std::string perFile = ", more than the 64 MiB that Kelvane gives one file's dictionary, window or model.";
    // After the forge come the bytes to look for and those to put behind them. PPMd's 00 00 00 10
    // is 0x10000000, or 256 MiB. LZMA's ffffffff is one byte short of 4 GiB and is reported as 4
    // GiB. In the last row one model is set to 64 MiB, which one file may have, so it is the sum
    // of both coders, 73 MiB, that is refused.
    const std::pair<std::string, std::string> refused[] = {
        {sevenZip + "-m0=LZMA2 -mx9 ../out.bin ." + forge + "212101 28", "It needs a dictionary of 4 GiB" + perFile},
        {sevenZip + "-m0=LZMA -mx9 ../out.bin ." + forge + "2303010105 5dffffffff" + storeHeader,
         "It needs a dictionary of 4 GiB" + perFile},
        {sevenZip + "-m0=LZMA -mx9 ../out.bin ." + forge + "2303010105 5dffffffff",
         "It needs a dictionary of 4 GiB" + perFile},
        {sevenZip + "-m0=PPMd -mx9 ../out.bin ." + forge + "2303040105 0600000010",
         "It needs a model of 256 MiB" + perFile},
        {sevenZip + "-m0=PPMd -m1=PPMd ../out.bin ." + forge + "2303040105 0600000004",
         "Its coders need 73 MiB together, more than the 72 MiB that Kelvane gives all files unpacked at one time."},
    };
    // These must load and unpack, including those whose header was moved, which shows that the
    // refusals below come from the amounts asked for and not from the rewriting.
    for (const std::string& writer :
         {sevenZip + "-mx9 ../out.bin .", sevenZip + "-m0=PPMd -mx9 ../out.bin .",
          sevenZip + "-mx9 ../out.bin ." + storeHeader, sevenZip + "-mx9 ../out.bin ." + packHeader("21210110")}) {
        PackagesFolder folder;
        WriteFile(folder / "Sky.a5", WrittenBy(writer));
        EXPECT_EQ(AsText(Read(OpenArchive(folder, PackageLoadData::OfFile(folder / "Sky.a5")), "Graphics/SKY.xbt")),
                  AsText(Sky))
            << writer;
    }
    for (const auto& [writer, reason] : refused) {
        PackagesFolder folder;
        WriteFile(folder / "Sky.a5", WrittenBy(writer));
        folder.Load();
        ASSERT_THAT(folder.Set.FailedPackages, SizeIs(1)) << writer;
        EXPECT_EQ(folder.Set.FailedPackages[0].Reason, LoadFailureReason::TooLargeToUnpack) << writer;
        EXPECT_EQ(folder.Set.FailedPackages[0].Detail, reason);
    }
}

TEST(ZipPackage, IsLeftOutAtLoadWhenAFileOfItWouldTakeMoreMemoryToUnpackThanOneFileIsGiven) {
    // Streams as xz and zstd write them, held by a zip as a tool that packs with them writes it.
    const Bytes texture = Noise(100'000, 9);
    // Method 0 stores the entry as it is, so its packed and unpacked bytes are the same.
    const auto info = [](const std::string& name) {
        const std::string xml = Xml("PackageInfo", "<Name>" + name + "</Name><Games/>");
        const Bytes bytes(xml.begin(), xml.end());
        return RawZipEntry{"info.xml", 0, bytes, bytes};
    };
    // The texture is just 100,000 bytes, so what gets refused is the memory that the stream's own
    // header asks for, not what its content would fill.
    const auto around = [&](std::uint16_t method, const std::string& command) {
        const Bytes stream = PackageBuilder("").File("t.xbt", texture).WrittenBy(command + " < t.xbt | tee ../out.bin");
        return ZipOf({info("Sky"), {"Graphics/Sky.xbt", method, stream, texture}});
    };
    // 7-Zip fits a PPMd model to all that it packs, so that even a small descriptor is refused.
    PackageBuilder large("Sky");
    large.Info().File("Graphics/Sky.xbt", Noise(5 << 20, 10));
    const std::string sevenZip = "'" + SevenZipProgram().string() + "' a -tzip -bso0 -bsp0 -mm=PPMd -mx9 ../out.bin .";
    // The 7-Zip package is refused for info.xml, since its tiny descriptor asks for the same model
    // as the 5 MiB texture.
    const std::tuple<Bytes, std::string, std::string> refused[] = {
        {around(95, "xz -c --lzma2=dict=128MiB"), "Graphics/Sky.xbt", "a dictionary of 128 MiB"},
        {around(93, "zstd -q -c --long=31"), "Graphics/Sky.xbt", "a window of 2 GiB"},
        {large.WrittenBy(sevenZip), "info.xml", "a model of 128 MiB"},
    };
    for (const auto& [package, file, need] : refused) {
        PackagesFolder folder;
        WriteFile(folder / "Sky.a3", package);
        // A sound package in the same folder, which must load although its neighbour is left out.
        WriteFile(folder / "Moon.a3", ZipOf({info("Moon")}));
        folder.Load();
        ASSERT_THAT(folder.Set.FailedPackages, SizeIs(1)) << need;
        const LoadFailure& failure = folder.Set.FailedPackages[0];
        EXPECT_EQ(failure.FileName, "Sky.a3");
        EXPECT_EQ(failure.Reason, LoadFailureReason::TooLargeToUnpack);
        EXPECT_EQ(failure.Detail, file + ": It needs " + need +
                                      ", more than the 64 MiB that Kelvane gives one file's dictionary, window or "
                                      "model.");
        EXPECT_THAT(folder.Names(), ElementsAre("Moon"));
    }
}

}  // namespace

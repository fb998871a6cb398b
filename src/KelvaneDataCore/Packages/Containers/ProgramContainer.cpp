#include "KelvaneDataCore/Packages/Containers/ProgramContainer.h"

#include <algorithm>
#include <functional>
#include <map>

#include <fcntl.h>
#include <unistd.h>

#include "KelvaneDataCore/Formats/DecodingMemory.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

constexpr std::uint64_t MaxListingSize = 256 << 20;

/// 7zz needs a file that is the archive and nothing else, so one inside a mod pack gets a copy without a name.
FileDescriptor OpenAsFile(const PackageLoadData& loadData, const fs::path& baseDir) {
    if (!loadData.InModPack) {
        const fs::path path = loadData.Folder / loadData.FileName;
        return {::open(path.c_str(), O_RDONLY | O_CLOEXEC), path};
    }
    std::string path = baseDir / ".packageXXXXXX";
    FileDescriptor copy(::mkostemp(path.data(), O_CLOEXEC), path);
    ::unlink(path.c_str());
    loadData.Open().CopyTo([&](ByteView portion) { copy.Write(portion); });
    return copy;
}

/// The first error that 7zz has reported, or an empty text. Of a program that is still running, the line that it may
/// still be writing is left out: it writes an error in pieces, the file's name last.
std::string FirstError(const ChildProcess& process, bool hasEnded = true) {
    std::string text = process.ErrorText();
    if (!hasEnded)
        text.erase(text.find_last_of('\n') + 1);
    text = ReplaceAll(text, std::string(ChildProcess::FilePath), "the archive");
    const std::size_t start = text.find("ERROR");
    if (start == std::string::npos)
        return {};
    return ReplaceAll(Trim(std::string_view(text).substr(start, text.find("\nERROR", start) - start)), "\n", " ");
}

/// The file that an error of 7zz names at its end, after " : ", or null.
const ProgramContainer::Written* Named(const std::string& error, std::span<const ProgramContainer::Written> written) {
    const auto named = std::ranges::find_if(
        written, [&](const ProgramContainer::Written& file) { return error.ends_with(" : " + file.Entry.FullName); });
    return named == written.end() ? nullptr : &*named;
}

/// "g03.zzz: Its checksum does not match.", naming the file once; a wrong password is not the file's damage.
[[noreturn]] void ThrowErrorOf(const ChildProcess& process, std::span<const ProgramContainer::Written> written) {
    const std::string error = FirstError(process);
    if (error.empty())
        throw FormatError("The archive is damaged, or has another password.");
    const ProgramContainer::Written* named = Named(error, written);
    if (!named || error.find("Wrong password") != std::string::npos)
        throw FormatError(error);
    const std::string& name = named->Entry.FullName;
    const std::string said(Trim(std::string_view(error).substr(0, error.size() - name.size() - 3)));
    if (said == "ERROR: CRC Failed")
        throw DamagedEntryError(name + ": Its checksum does not match.", name, true);
    throw DamagedEntryError(name + ": Its data is damaged (" + said + ").", name, false);
}

/// The listing is one paragraph of "key = value" lines for each entry.
std::vector<std::map<std::string, std::string>> ParseListing(std::string_view listing) {
    std::vector<std::map<std::string, std::string>> entries;
    for (const std::string& line : Split(listing, '\n')) {
        const std::size_t equals = line.find(" = ");
        if (line.starts_with("Path = "))
            entries.emplace_back();
        if (equals != std::string::npos && !entries.empty())
            entries.back().emplace(line.substr(0, equals), line.substr(equals + 3));
    }
    return entries;
}

/// 7zz writes all files back to back, links among them; the listed sizes tell them apart.
class ProgramPass : public SequentialContainer::Pass {
public:
    using Written = ProgramContainer::Written;

    /// Starts the program once `memory` is reserved.
    ProgramPass(std::optional<std::uint64_t> memory, const std::function<std::unique_ptr<ChildProcess>()>& start,
                std::span<const Written> written)
        : m_all(written), m_ahead(written) {
        if (memory)
            m_reserved.emplace(*memory);
        m_process = start();
    }

    void NextFile(const std::function<void()>& checkpoint) override {
        const auto passOver = [&] {
            if (m_remaining > 0) {
                CopyTo([&](ByteView) {
                    if (checkpoint)
                        checkpoint();
                });
            }
        };
        passOver();
        for (bool isFile = false; !isFile; m_ahead = m_ahead.subspan(1)) {
            if (m_ahead.empty())
                throw FormatError("The archive ends early.");
            passOver();
            m_remaining = m_ahead.front().Entry.Size;
            isFile = m_ahead.front().IsFile;
        }
    }

    std::size_t Read(ByteSpan buffer) override {
        if (m_remaining == 0) {
            RequireSoundSoFar();
            return 0;
        }
        const std::size_t count = m_process->Read(buffer.first(std::min<std::uint64_t>(buffer.size(), m_remaining)));
        if (count == 0)
            ThrowErrorOf(*m_process, m_all);
        m_remaining -= count;
        return count;
    }

private:
    /// 7zz has given its verdict on a file by the time it writes the next one or ends. It may have run further ahead,
    /// so an error that names a later file is left for that file.
    void RequireSoundSoFar() const {
        const bool hasEnded = !m_process->AwaitOutput();
        const bool failed = hasEnded && !m_process->Succeeded();
        const std::string error = FirstError(*m_process, hasEnded);
        if (!failed && error.empty())
            return;
        const Written* named = Named(error, m_all);
        if (!named || named < m_ahead.data())
            ThrowErrorOf(*m_process, m_all);
    }

    std::optional<DecodingMemory::Reservation> m_reserved;  ///< first, so that it outlives the program
    std::unique_ptr<ChildProcess> m_process;
    std::span<const Written> m_all;
    std::span<const Written> m_ahead;
    std::uint64_t m_remaining = 0;
};

}  // namespace

ProgramContainer::ProgramContainer(const PackageLoadData& loadData, std::string format, const fs::path& baseDir,
                                   std::string password, std::optional<std::uint64_t> memory)
    : SequentialContainer(loadData.FileName),
      m_program(baseDir / BinFolder / "7zz"),
      m_password(std::move(password)),
      m_formatOption(std::move(format)),
      m_memory(memory),
      m_file(OpenAsFile(loadData, baseDir)) {
    List();
}

std::unique_ptr<ChildProcess> ProgramContainer::Run(std::string command, std::string option) const {
    // On one thread: 7zz unpacks the blocks of a stream side by side otherwise, each in memory of its own, which would
    // take it hundreds of MiB past what the pass holds.
    std::vector<std::string> arguments{std::move(command), std::move(option), m_formatOption, "-ba", "-mmt1",
                                       "-sccUTF-8"};
    arguments.emplace_back(ChildProcess::FilePath);
    return std::make_unique<ChildProcess>(m_program, std::move(arguments), m_file, m_password + "\n");
}

void ProgramContainer::List() {
    const auto process = Run("l", "-slt");
    const Bytes listing = process->ReadToEnd(MaxListingSize);
    if (!process->Succeeded())
        ThrowErrorOf(*process, {});
    for (auto& entry : ParseListing(AsText(listing))) {
        // What 7zz writes for these is not their listed size, which would shift every file after them: for a hard
        // link of RAR it writes nothing.
        if (!entry["Hard Link"].empty() || entry["Alternate Stream"] == "+")
            throw FormatError(entry["Path"] + " is not a plain file.");
        // "A -rw-r--r--": the attributes of Windows, then the mode on Unix where the archive keeps one. A 7z archive
        // tells folders by them alone, and a link as 7-Zip stores one, as a file that holds the path it leads to. RAR
        // names where a symbolic link leads, and 7zz writes what the archive holds for it, as long as listed.
        const std::string& attributes = entry["Attributes"];
        const std::size_t space = attributes.find(' ');
        const std::string_view mode = space == std::string::npos ? "" : std::string_view(attributes).substr(space + 1);
        if (entry["Folder"] == "+" || attributes.substr(0, space).find('D') != std::string::npos ||
            mode.starts_with('d'))
            continue;
        const bool isLink = mode.starts_with('l') || !entry["Symbolic Link"].empty();
        m_written.push_back({{entry["Path"], ParseNumber<std::uint64_t>(entry["Size"])}, !isLink});
        if (isLink)
            AddLink(entry["Path"]);
        else
            AddItem(entry["Path"], m_written.back().Entry.Size);
    }
}

std::unique_ptr<SequentialContainer::Pass> ProgramContainer::StartPass() {
    return std::make_unique<ProgramPass>(
        m_memory, [&] { return Run("x", "-so"); }, m_written);
}

}  // namespace KelvaneDataCore

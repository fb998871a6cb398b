/*
 * Copies a package out of its mod pack into the packages folder and, for .a3 and .a2 files, strips
 * the descriptor's tie to the pack on the way. UnpackPkgFromBin asks the user and turns failures
 * into a message, WriteOut settles the target and whether an existing file may be overwritten, and
 * WritePackage does the file work on a worker. StripParentDir edits the text, be it a whole .a2
 * file or an entry of an .a3 zip.
 */
#include "KelvaneData/Workflow/PackageUnpacker.h"

#include <QRegularExpression>

#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Formats/ZipWriter.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/Descriptor.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr const char* DialogTitle = "UNPACK PACKAGE";

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

Bytes Stripped(ByteView descriptor, const PackageSecrets& secrets) {
    return ToBytes(StripParentDir(AsText(descriptor), secrets.RootNameSuffixes));
}

void WriteStrippedZip(const PackageFileStream& package, const fs::path& target, const PackageSecrets& secrets) {
    const ZipReader original(package, target.filename());
    ZipWriter copy(target, package);
    for (const ZipEntry& entry : original.Entries()) {
        // Looked up by the name after the last slash of either kind, so "data/x.xml" is judged as
        // "x.xml". Without a slash, npos + 1 wraps round to 0 and the whole name is used.
        const DescriptorFormat* format =
            DescriptorFormat::Of(entry.FullName.substr(entry.FullName.find_last_of("/\\") + 1));
        if (format && format->Encoding == DescriptorEncoding::Xml)
            copy.Add(entry.FullName, Stripped(original.Read(entry, PackageArchive::MaxDocumentSize), secrets));
    }
    copy.Commit();
}

/// False for a kind of package that cannot be edited, which is written as it is.
bool WritePackage(const PackageLoadData& loadData, const fs::path& target, const PackageSecrets& secrets) {
    PackageFileStream package = loadData.Open();
    if (target.extension() == ".a3") {
        WriteStrippedZip(package, target, secrets);
        return true;
    }
    // Such a file is itself the descriptor, so it is read whole and edited as one text.
    if (target.extension() == ".a2") {
        ReplaceFile(target, Stripped(package.ReadToEnd(PackageArchive::MaxDocumentSize), secrets));
        return true;
    }
    FileReplacement copy(target);
    copy.Append(package);
    copy.Commit();
    // Tells WriteOut that the copy is unedited, so that the user hears that ParentDir has to be
    // removed by hand.
    return false;
}

}  // namespace

std::string StripParentDir(std::string_view descriptor, std::span<const std::string> rootNameSuffixes) {
    // Matches the element with or without attributes, self-closed or holding plain text. The
    // content ends at the first "<", so an element with children is left alone, and a longer name
    // such as ParentDirectory does not match.
    static const QString element = R"(<ParentDir(?:\s[^<>]*?)?(?:/>|>[^<]*+</ParentDir\s*>))";
    // Comments and CDATA sections are stepped over; a line that holds nothing but the element goes with it.
    static const QRegularExpression parentDir(
        R"((?:<!--.*?(?:-->|\z)|<!\[CDATA\[.*?(?:\]\]>|\z))(*SKIP)(*FAIL)|^[ \t]*+)" + element + R"([ \t]*+\n|)" +
            element,
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    static constexpr QChar ByteOrderMark = QChar::ByteOrderMark;

    // The line ends are unified first because the pattern looks for "\n" after the element. "\r\n"
    // has to be replaced before a lone "\r", or each such pair would become two line breaks.
    QString text = ToQString(descriptor).replace("\r\n", "\n").replace('\r', '\n').remove(parentDir);
    // Removed throughout the text, which keeps opening and closing tags alike: with the suffix
    // "abc", "Tank_abc" becomes "Tank" in both.
    for (const std::string& suffix : rootNameSuffixes)
        text.remove(ToQString("_" + suffix));
    // Added only where it is lacking, like the line end below, so stripping a text again doubles
    // neither.
    if (!text.startsWith(ByteOrderMark))
        text.prepend(ByteOrderMark);
    if (!text.endsWith('\n'))
        text += '\n';
    return text.toStdString();
}

QCoro::Task<> PackageUnpacker::UnpackPkgFromBin(const Package& package) {
    const std::string& file = package.LoadData.FileName;
    Logging::Write("User called unpack for " + file);
    auto question =
        Ask("Do you want to unpack selected package " + Quoted(package.Name) + "?\nThe package will be placed in " +
            Quoted(m_core.Game.Profile.PackagesFolder()) + " as " + Quoted(file) + ".");
    const bool wanted = co_await question;
    if (!wanted)
        co_return;

    Logging::Write("Unpacking " + file + "...");
    // Carries the message out of the catch block, since C++ allows no co_await inside a handler.
    // Only a failure or a package outside a mod pack gets as far as showing it; a finished
    // WriteOut returns first.
    std::string problem;
    try {
        if (package.LoadData.InModPack) {
            co_await WriteOut(package);
            co_return;
        }
        Logging::Write(file + " is not part of a modpack.");
        problem = "Selected package " + Quoted(package.Name) + " is not part of a modpack.";
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when unpacking " + file, error);
        problem = "Package " + Quoted(package.Name) + " can't be unpacked.\n" + error.what();
    }
    co_await Tell(problem);
}

QCoro::Task<> PackageUnpacker::WriteOut(const Package& package) {
    const std::string& file = package.LoadData.FileName;
    const fs::path target = m_core.PackagesFolder() / ContainedPath::ParseFileName(file).Text();
    if (fs::exists(target)) {
        Logging::Write(file + " already exists.");
        auto question = Ask("Package " + Quoted(package.Name) + " already exists, overwrite?");
        const bool overwrite = co_await question;
        if (!overwrite)
            co_return;
    }

    // The lambda holds references to the package and to locals of this coroutine, so the task has
    // to be awaited before they go out of scope.
    auto writing = m_activity.OnWorker([&] { return WritePackage(package.LoadData, target, m_core.Secrets); });
    const bool stripped = co_await writing;
    Logging::Write("Done " + file + ". Processing ParentDir...");
    if (stripped) {
        Logging::Write("Unpacking of " + file + " finished.");
        co_return;
    }
    Logging::Write(file + " can't be processed for ParentDir.");
    auto message =
        Tell("Package " + Quoted(package.Name) + " can't be processed for removing ParentDir. Please do it manually.");
    co_await message;
}

QCoro::Task<bool> PackageUnpacker::Ask(const std::string& question) {
    return m_dialogs.Confirm(DialogTitle, ToQString(question));
}

QCoro::Task<bool> PackageUnpacker::Tell(const std::string& message) {
    return m_dialogs.Message(DialogTitle, ToQString(message));
}

}  // namespace KelvaneData

/*
 * Checks what goes into the day's log and the exception log, and above all where it goes. The
 * tests plant a symbolic link, a dangling link or a hard link under a log's name, or a link in
 * place of the logs folder, before Redirect points the logging at that base. The file or folder
 * behind the link must stay as it was, while logging goes on elsewhere or stops quietly.
 */
#include <ctime>

#include <gmock/gmock.h>

#include "Builders/Files.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "Support/CapturedLog.h"

using namespace Builders;
using namespace KelvaneDataCore;
using testing::ContainsRegex;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[16];
    // The braces build the string from the buffer and the length that strftime returns, which is
    // 10 for a date such as 2024-05-01. The date is local, as the log's name has to match it.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d", &local)};
}

/// Ways in which a log's name can be made to lead to another file.
struct TakenName {
    const char* Kind;
    void (*Take)(const fs::path& log, const fs::path& other);
};

// A hard link looks like a regular file, so it can be told only by its link count; a dangling link
// would create its target if it were opened for writing.
const TakenName TakenNames[] = {
    {"a link to a file", [](const fs::path& log, const fs::path& other) { fs::create_symlink(other, log); }},
    {"a link to a missing file",
     [](const fs::path& log, const fs::path& other) { fs::create_symlink(other.parent_path() / "missing", log); }},
    {"a second name of a file", [](const fs::path& log, const fs::path& other) { fs::create_hard_link(other, log); }},
};

/// A base folder with a file worth keeping, whose logs folder is made.
struct Base {
    // The logs folder is made here because Take puts its link into it before Redirect has run.
    Base() {
        WriteFile(folder / "Backup.xml", "<login/>");
        fs::create_directory(folder / "logs");
    }

    TempFolder folder;
};

}  // namespace

TEST(Logging, StampsLinesAndCarriesAnErrorOver) {
    const TestSupport::CapturedLog log;
    Logging::Write("Packing...");
    EXPECT_THAT(log.Text(), testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2} -> Packing...\n"));
    EXPECT_THAT(Logging::LogFile().native(), testing::ContainsRegex("/logs/[0-9]{4}-[0-9]{2}-[0-9]{2}\\.log$"));

    EXPECT_EQ(Logging::ReadException(), "");
    Logging::WriteException("first");
    Logging::WriteException("second");
    EXPECT_EQ(Logging::ReadException(), "second");
}

TEST(Logging, GoesOnInANewFileWhenTheDaysLogLeadsToAnother) {
    for (const auto& [kind, take] : TakenNames) {
        SCOPED_TRACE(kind);
        const Base base;
        take(base.folder / "logs" / (Today() + ".log"), base.folder / "Backup.xml");
        // The second start meets the same link and has to append to the "-2" log of the first, not
        // begin a third file.
        for (const char* start : {"First start", "Second start"}) {
            Logging::Redirect(base.folder.Path());
            Logging::Write(start);
        }

        EXPECT_EQ(ReadText(base.folder / "Backup.xml"), "<login/>");
        EXPECT_FALSE(fs::exists(base.folder / "missing"));
        ASSERT_EQ(Logging::LogFile(), base.folder / "logs" / (Today() + "-2.log"));
        const std::string text = ReadText(Logging::LogFile());
        // The new log opens with the reason for the change of name, ahead of the first line
        // written to it.
        EXPECT_THAT(text, ContainsRegex("-> Cannot open .*/" + Today() +
                                        "\\.log: it (is a link|has other names too)\\. The log goes on in " + Today() +
                                        "-2\\.log\\.\n[0-9:]+ -> First start\n"));
        EXPECT_THAT(text, HasSubstr("Second start\n"));
    }
}

TEST(Logging, NeitherReadsNorWritesAnotherFileAsTheExceptionLog) {
    for (const auto& [kind, take] : TakenNames) {
        SCOPED_TRACE(kind);
        const Base base;
        take(base.folder / "logs/exception.log", base.folder / "Backup.xml");
        Logging::Redirect(base.folder.Path());

        EXPECT_EQ(Logging::ReadException(), "");
        Logging::WriteException("crashed");
        EXPECT_EQ(ReadText(base.folder / "Backup.xml"), "<login/>");
        EXPECT_FALSE(fs::exists(base.folder / "missing"));
        // Reads back although Backup.xml kept its content, so the text went into a file of its own
        // and not through the link.
        EXPECT_EQ(Logging::ReadException(), "crashed");
    }
}

TEST(Logging, WritesNothingIntoAFolderThatALinkInPlaceOfTheLogsFolderLeadsTo) {
    const TempFolder base;
    fs::create_directory(base / "Documents");
    fs::create_directory_symlink(base / "Documents", base / "logs");
    Logging::Redirect(base.Path());

    Logging::Write("Packing...");
    Logging::WriteException("crashed");
    // An empty path says that there is no log; both writes above must then be dropped without an
    // exception.
    EXPECT_EQ(Logging::LogFile(), fs::path());
    EXPECT_TRUE(fs::is_empty(base / "Documents"));
}

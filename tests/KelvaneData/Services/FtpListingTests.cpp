/*
 * Feeds whole server replies as text to the two listing parsers and compares the files they
 * return. Both give names with optional sizes, ordered by the bytes of the name and not by their
 * place in the reply. Folders, links and lines that can't be read as a file are left out without
 * spoiling the lines around them.
 */
#include <gmock/gmock.h>

#include "KelvaneData/Services/FtpListing.h"

namespace {

using namespace KelvaneData;
using testing::ElementsAre;
using testing::Pair;
using namespace std::string_literals;

// The facts end at the first space and the rest is the name, so semicolons, equals signs and a
// second space belong to it. Facts may come in any order or case. A file without a size is kept
// with nullopt, but a line without a name is dropped.
TEST(FtpListing, ReadsTheFilesAndSizesOfMachineListings) {
    const ListedFiles files = ParseMlsdListing(
        "type=cdir;modify=20261230203232; .\r\n"
        "Type=File;Size=351;Modify=20261230203232; SettingsVT5_Jörg 100%;type=a.xml\r\n"
        "type=dir;size=4096; KelvaneSavesVT2.bin\r\n"
        "modify=20261230203232;perm=radfw;type=file;unique=fe00ga723f2; no size.xml\r\n"
        "size=12;type=file;  leading space.xml\n"
        "type=file;size=12;\r\n");
    EXPECT_THAT(files, ElementsAre(Pair(" leading space.xml", 12), Pair("SettingsVT5_Jörg 100%;type=a.xml", 351),
                                   Pair("no size.xml", std::nullopt)));
}

// Takes both the Unix form, with or without a group column and with a time or a year, and the DOS
// form with its date first. The total line, folders, links and the unknown last form are skipped.
TEST(FtpListing, ReadsTheFilesAndSizesOfTheUsualLongListings) {
    const ListedFiles files = ParseLongListing(
        "total 12\r\n"
        "-rw-r--r--   1 owner    group         351 Dec 30 20:32 SettingsVT5_Jörg 100%;type=a.xml\r\n"
        "-rw-------   1 1000     1000    500000 Jan  2  2025 KelvaneSavesVT5.bin\r\n"
        "-rw-r--r-- 1 ftp 42 May 5 09:01 no group.xml\r\n"
        "drwxr-xr-x   2 owner    group        4096 Dec 30 20:32 a folder\r\n"
        "lrwxrwxrwx   1 owner    group          11 Dec 30 20:32 link.xml -> SettingsVT5.xml\r\n"
        "12-30-26  08:32PM                  977 SettingsVT6.xml\r\n"
        "01-02-2025  10:15AM       <DIR>          Backups\r\n"
        "+i8388621.29609,m824255902,r,s612, some other form.xml\r\n");
    EXPECT_THAT(files, ElementsAre(Pair("KelvaneSavesVT5.bin", 500000), Pair("SettingsVT5_Jörg 100%;type=a.xml", 351),
                                   Pair("SettingsVT6.xml", 977), Pair("no group.xml", 42)));
}

TEST(FtpListing, ReadsLargeSizesAndPassesOverLinksAndWhatNoServerWrites) {
    // 2 << 20 is 2097152 characters, used both as a line of its own and inside an otherwise valid
    // one.
    const std::string endless(2 << 20, 'x');
    // The s suffix is needed because the text holds a zero byte, at which a plain literal would be
    // cut off.
    const ListedFiles machine = ParseMlsdListing(
        "type=file;size=5368709120; KelvaneSavesVT6.bin\r\n"
        "type=file;size=99999999999999999999; beyond.xml\r\n"
        "type=file;size=-5; negative.xml\r\n"
        "type=OS.unix=slink:/etc/passwd;size=11; link.xml\r\n"
        "type=file;size=1\0\xff; \xff\xfe\r\n"s +
        endless + "\r\ntype=file;size=7;" + endless + " endless\r\ntype=file;size=3; last without an end");
    // 5368709120 needs more than 32 bits. A size that is negative, too big for 64 bits or followed
    // by stray bytes becomes nullopt, yet the file stays listed, even under a name that isn't
    // valid UTF-8.
    EXPECT_THAT(machine, ElementsAre(Pair("KelvaneSavesVT6.bin", 5368709120), Pair("beyond.xml", std::nullopt),
                                     Pair("endless", 7), Pair("last without an end", 3),
                                     Pair("negative.xml", std::nullopt), Pair("\xff\xfe", std::nullopt)));

    const ListedFiles listed = ParseLongListing(
        "-rw-r--r--    1 1000     1000     5368709120 Dec 30 20:32 KelvaneSavesVT6.bin\r\n"
        "-rw-r--r--    1 1000     1000     99999999999999999999 Dec 30 20:32 beyond.xml\r\n"
        "lrwxrwxrwx    1 owner    group    11 Dec 30 20:32 my link.xml -> my settings.xml\r\n"
        "-rw-r--r--    1 owner    group    5 Dec 30 20:32\r\n"
        "-rw-r--r--    1 owner    group    Dec 30 20:32 no size.xml\r\n"
        "12-30-26  08:32PM           6000000000 Saves of VT6 copy.bin\r\n"
        "12-30-26  08:32PM\r\n"
        "12\r\n-\r\n-\0\xff\r\n"s +
        endless + "\r\n-" + endless + " 1 a b 7 Dec 30 20:32 endless\r\n" +
        "-rw-r--r-- 1 a b 3 Dec 30 2026 last without an end");
    // Unlike in a machine listing, a line whose size column is missing is dropped, as there is no
    // telling its columns apart. One with a size too large to hold still keeps its name.
    EXPECT_THAT(listed,
                ElementsAre(Pair("KelvaneSavesVT6.bin", 5368709120), Pair("Saves of VT6 copy.bin", 6000000000),
                            Pair("beyond.xml", std::nullopt), Pair("endless", 7), Pair("last without an end", 3)));
}

}  // namespace

/*
 * Checks the language files, the choice of a language and the share of processors against program
 * data written into a temporary folder of each test's own. A test changes entries through `Edit`
 * and reloads through `Load`, and the same `DataFile` then reads what was changed. Loaded texts
 * belong to the whole process and not to the fixture, so a test that reads them loads a language
 * first.
 */
#include <QLocale>
#include <QMetaEnum>
#include <set>

#include <gmock/gmock.h>

#include "Builders/DataFile.h"
#include "KelvaneData/Description/BbCodeProcessor.h"
#include "KelvaneData/Localisation/LanguageFile.h"
#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneData/Settings/Configuration.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "Support/CapturedLog.h"

using namespace Builders;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using Languages::GetString;
using testing::HasSubstr;

namespace {

class ProgramData : public testing::Test {
protected:
    // Runs after `m_data` was made from the same path, so making a `DataFile` must not need the
    // file to exist yet.
    ProgramData() { WriteDataFile(m_base.Path()); }

    void Edit(const std::string& entry, const std::function<void(KVXElement&)>& edit) const {
        EditDataFile(m_base.Path(), entry, edit);
    }

    // Takes a copy, since `LoadLanguage` writes the language it settled on into its argument: "xx"
    // comes back as "en".
    std::string Load(std::string choice) const {
        Languages::LoadLanguage(m_data, choice);
        return choice;
    }

    /// The ids that the code names, and those that config.xml does.
    std::set<TextId> UsedIds() const {
        std::set<TextId> ids;
        const QMetaEnum named = QMetaEnum::fromType<TextId>();
        // `insert` tells whether the value was new, so two names for one number fail here.
        for (int i = 0; i < named.keyCount(); ++i)
            EXPECT_TRUE(ids.insert(static_cast<TextId>(named.value(i))).second) << named.key(i);
        const KVXElement config = m_data.ReadXml("config.xml", "Kelvane");
        for (const KVXElement& element : config.Descendants()) {
            for (const char* attribute : {"stringID", "descriptionStringID"}) {
                if (const auto id = element.Attribute(attribute))
                    ids.insert(static_cast<TextId>(ParseNumber<int>(*id)));
            }
        }
        return ids;
    }

    TempFolder m_base;
    DataFile m_data{m_base.Path()};
};

// A set, so that a translation may move or repeat a placeholder. The search starts at the leftmost
// colon, so `::a:b::` is found whole and not as `:a:`.
std::set<std::string> PlaceholdersOf(const QString& text) {
    std::set<std::string> names;
    for (const QRegularExpressionMatch& match : QRegularExpression(R"(::\w+:\w+::|:\w+:)").globalMatch(text))
        names.insert(match.captured().toStdString());
    return names;
}

TEST_F(ProgramData, HasEveryTextInEveryLanguageWithTheSamePlaceholdersAndWholeMarkup) {
    const BbCodeProcessor markup("red");
    auto english = LanguageFile(m_data, "English.xml").Strings();
    const std::vector<LanguageClass> languages = Languages::GetAllLanguages(m_data);
    // Without it, an empty list of languages would pass, as the loop would check nothing.
    ASSERT_GE(languages.size(), 2U);
    for (const LanguageClass& language : languages) {
        auto texts = LanguageFile(m_data, language.NameEN + ".xml").Strings();
        for (const TextId id : UsedIds()) {
            SCOPED_TRACE(language.NameEN + " " + std::to_string(static_cast<int>(id)));
            EXPECT_FALSE(texts[id].isEmpty());
            EXPECT_EQ(PlaceholdersOf(texts[id]), PlaceholdersOf(english[id]));
            EXPECT_FALSE(markup.Format(texts[id]).remove("[credits]").contains('['));
        }
    }
}

TEST_F(ProgramData, LoadsTheChosenTheSystemsOrTheDefaultLanguage) {
    EXPECT_EQ(Load("de"), "de");
    EXPECT_EQ(Languages::TextsByName()["Yes"], "Ja");
    EXPECT_EQ(Load("xx"), "en");
    EXPECT_EQ(GetString(TextId::Yes), "Yes");

    QLocale::setDefault(QLocale("de_AT"));
    EXPECT_EQ(Load("detect"), "de");
    EXPECT_EQ(Load(""), "de");
    // Put back for the tests that follow, as the default locale is shared by the process.
    QLocale::setDefault(QLocale::system());
}

TEST_F(ProgramData, CompletesALanguageFromTheDefaultAndFillsPlaceholders) {
    Edit("German.xml", [](KVXElement& language) {
        KVXElement& strings = language.RequiredElement("Strings");
        // With no text of its own left, German has to take Yes from English.
        strings.RemoveNodes();
        // The id is read as a number, so 01234 is 1234. The raw string holds a backslash and an n,
        // which come out as a line break, and a placeholder without a value stays as it is.
        strings.Add("group").Add("string", R"(:n:\n:n: :other:)").SetAttribute("id", "01234");
        strings.Add("string", "too short").SetAttribute("id", "4321");
        KVXElement& package = language.Add("Packages").Add("Package").SetAttribute("FileName", "Fog.A3");
        package.Add("Name", "Nebel");
        package.Add("Description");
        package.Add("Options")
            .Add("Option")
            .SetAttribute("ID", "7")
            .SetAttribute("Name", "Dichte")
            .Add("option", "Dünn");
    });
    Load("de");
    EXPECT_EQ(GetString(TextId{1234}, {{"n", "3"}}), "3\n3 :other:");
    EXPECT_EQ(GetString(TextId{4321}), "Missing string!");
    EXPECT_EQ(GetString(TextId::Yes), "Yes");
    EXPECT_THAT(Languages::PackageTranslations().at("fog.a3").Options.at("7").Vals, testing::ElementsAre("Dünn"));
}

TEST_F(ProgramData, KeepsTheLoadedTextsWhenALanguageIsBroken) {
    Load("en");
    const TestSupport::CapturedLog log;
    Edit("German.xml",
         [](KVXElement& file) { file.RequiredElement("Strings").Add("string").SetAttribute("id", "52086"); });
    Load("de");
    EXPECT_THAT(log.Text(), HasSubstr("Error when loading language.\nGerman.xml has the text 52086 twice."));

    Edit("German.xml", [](KVXElement& file) { file.RequiredElement("Info").RequiredElement("NameEN").SetValue("x"); });
    Load("de");
    EXPECT_THAT(log.Text(), HasSubstr("Language file German.xml doesn't have right format!"));
    EXPECT_EQ(GetString(TextId::Yes), "Yes");
}

TEST_F(ProgramData, GivesEachJobItsShareOfTheProcessorsAndAtLeastOne) {
    const auto countFor = [&](const char* factor, int processors) {
        Edit("config.xml",
             [&](KVXElement& config) { config.Descendants("Multithread").back().get().SetValue(factor); });
        return LoadMultithreadSettings(m_data, processors).Packing;
    };
    // 8 times 0.5 is 4; 3 times 1.9 is 5.7 and is cut to 5; 0.8 and -16 are raised to 1. A decimal
    // comma is refused and not read as 0.
    EXPECT_EQ(countFor("0.5", 8), 4);
    EXPECT_EQ(countFor("1.9", 3), 5);
    EXPECT_EQ(countFor("0.1", 8), 1);
    EXPECT_EQ(countFor("-2", 8), 1);
    EXPECT_THROW(countFor("0,5", 8), FormatError);
}

}  // namespace

/*
 * Feeds texts to the KVX parser and looks at the tree or the error that comes out. A written tree
 * must read back unchanged, several encodings must give the same text, and annotations are dropped
 * on request. The refusals are split by error type: malformed or too deeply nested input, entities
 * that a DOCTYPE declares or may declare, and references that nothing declares. The messages are
 * checked for the name given to Parse and, for undeclared references, for the line.
 */
#include <gmock/gmock.h>

#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "Support/CapturedLog.h"

using namespace KelvaneDataCore;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(KVXDocument, ReadsBackWhatItWrites) {
    KVXElement root("Root");
    // XML parsers turn a raw line break in an attribute into a space, so the writer has to escape
    // it for "one\ntwo" to come back.
    root.Add("Text", "a <b> & \"c\"\nü").SetAttribute("line", "one\ntwo");
    root.Add("Blank", "  ");
    // AddAfterSelf gives the new sibling, so Child ends up below Parent and not below Gone. With
    // Gone removed, four descendants remain: Text, Blank, Parent and Child.
    root.Add("Gone").AddAfterSelf(KVXElement("Parent")).Add("Child", "1");
    root.Element("Gone")->Remove();

    // A byte order mark in front and a zero-width space behind the document must both be
    // tolerated.
    const KVXElement read = KVXDocument::Parse("\uFEFF" + KVXDocument(root).ToString() + "\u200B", "").Root();
    EXPECT_EQ(read.ElementValue("Text"), "a <b> & \"c\"\nü");
    EXPECT_EQ(read.Element("Text")->Attribute("line"), "one\ntwo");
    EXPECT_EQ(read.ElementValue("Blank"), "  ");
    EXPECT_EQ(read.Element("Gone"), nullptr);
    ASSERT_EQ(read.Descendants().size(), 4U);
    EXPECT_EQ(read.Descendants("Child").front().get().Parent(), read.Element("Parent"));
}

namespace {

/// Text whose characters are all below 256, in UTF-16 after its byte order mark.
std::string Utf16(std::string_view latin1, bool bigEndian) {
    std::string text = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // The high byte is zero for each character below 256: 'a' becomes 00 61 in big endian and 61
    // 00 in little endian.
    for (const char c : latin1)
        text += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return text;
}

}  // namespace

TEST(KVXDocument, ReadsTheEncodingsOfOtherEditors) {
    // \xE9 is é in ISO-8859-1. The same byte, widened by Utf16, is also é in UTF-16, so one
    // content serves all three encodings.
    const std::string content = "<a>Ciel \xE9toil\xE9</a>";
    const std::string utf16 = "<?xml version='1.0' encoding='UTF-16'?>" + content;
    for (const std::string& text :
         {"<?xml version='1.0' encoding='ISO-8859-1'?>" + content, Utf16(utf16, false), Utf16(utf16, true)})
        EXPECT_EQ(KVXDocument::Parse(text, "").Root().Value(), "Ciel étoilé");
}

TEST(KVXDocument, DropsAnnotationsOnlyWhenAsked) {
    const TestSupport::CapturedLog log;
    const char* text = R"(<a hash="1" name="n" value-Float32="2"><b name="kept"/></a>)";
    EXPECT_EQ(KVXDocument::Parse(text, "rules.xml").Root().Attributes().size(), 3U);
    EXPECT_THAT(log.Text(), HasSubstr("rules.xml has no XML declaration"));

    // One of the root's three attributes is left, and the child's name shows that ordinary
    // attributes survive below the root too.
    const KVXDocument dropped = KVXDocument::Parse(text, "", KVXDocument::Annotations::Drop);
    EXPECT_EQ(dropped.Root().Attributes().size(), 1U);
    EXPECT_EQ(dropped.Root().Element("b")->Attribute("name"), "kept");
}

TEST(KVXDocument, RefusesMalformedAndBottomlessTextsByName) {
    std::string bottomless;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100'000; ++level)
            bottomless += tag;
    }
    // Its references are looked for before its depth is checked.
    const std::string bottomlessWithReference =
        bottomless.substr(0, bottomless.size() / 2) + "&amp;h;" + bottomless.substr(bottomless.size() / 2);
    // In order: nothing, no element, an unclosed element, two roots, and 100,000 nested elements
    // without and with a reference. Half of the 700,000 bytes of tags lies 12,500 closing tags
    // past the middle of the nesting, so the inserted reference stands between two tags and does
    // not split one.
    for (const std::string& text :
         std::vector<std::string>{"", "text", "<a><b></a>", "<a/><b/>", bottomless, bottomlessWithReference})
        EXPECT_THAT([&] { KVXDocument::Parse(text, "info.xml"); }, ThrowsMessage<FormatError>(HasSubstr("info.xml")));
}

TEST(KVXDocument, RefusesADoctypeThatDeclaresEntitiesAndReadsABareOne) {
    // Never expanded, their references would stand in the texts as they are written.
    const char* text = R"(<!DOCTYPE a [<!ENTITY x "boom"><!ENTITY y SYSTEM "/etc/passwd">]><a>&x;&y;&#65;&lt;</a>)";
    EXPECT_THROW(KVXDocument::Parse(text, "a.xml"), DeclaredEntitiesError);
    // Or in a file of their own that the DOCTYPE names, which is never read either.
    EXPECT_THROW(KVXDocument::Parse(R"(<!DOCTYPE a SYSTEM "names.dtd"><a>&h;</a>)", "a.xml"), DeclaredEntitiesError);
    // A DOCTYPE that names an outside file is accepted as long as the text needs nothing from it:
    // &amp; is predefined and &#65; is the character A.
    EXPECT_EQ(KVXDocument::Parse(R"(<!DOCTYPE a PUBLIC "-//K//A" "a.dtd"><a>R&amp;D &#65;</a>)", "").Root().Value(),
              "R&D A");
    EXPECT_EQ(KVXDocument::Parse("<!DOCTYPE a><a>&#65;&lt;</a>", "").Root().Value(), "A<");
}

TEST(KVXDocument, RefusesAReferenceToAnEntityThatNothingDeclaresWithItsLine) {
    // Left as it is written, it would stand in the text as "&h;".
    const std::pair<std::string, std::string> refused[] = {
        {"<a>\n<b>&h;</b></a>", "&h; in line 2"},
        {"<a>\n\n<b c='x&h;'/></a>", "&h; in line 3"},
        {"<a>&amp;<!-- &c; --><![CDATA[&d;]]>\n&été;</a>", "&été; in line 2"},
        {"<!DOCTYPE a><a>&x;</a>", "&x; in line 1"},
        {"<?xml version='1.0' encoding='UTF-16'?>\n<a>&h;</a>", "&h; in line"},
    };
    // In the third case &amp; is predefined and the comment and CDATA section hold plain text, so
    // the first reference to report is &été;, whose name goes beyond ASCII.
    for (const auto& [text, shown] : refused) {
        // The case that declares UTF-16 must really be UTF-16, or it would fail for its encoding
        // and not for its reference.
        const std::string utf16 = text.find("UTF-16") == std::string::npos ? text : Utf16(text, false);
        EXPECT_THAT([&] { KVXDocument::Parse(utf16, "info.xml"); },
                    ThrowsMessage<NotXmlError>(AllOf(HasSubstr("info.xml is not valid XML: Reference to the undeclared "
                                                               "entity " +
                                                               shown),
                                                     Not(HasSubstr("DOCTYPE")))))
            << text;
    }
    // What XML itself defines still reads, and what only looks like a reference in a comment or CDATA section stays.
    const KVXElement read =
        KVXDocument::Parse("<a b='&amp;h;&#233;'>&amp;h; &#233;&#xE9;&quot;<!-- &c; --><![CDATA[&d;]]></a>", "").Root();
    // Each reference is decoded once: &amp;h; gives the text "&h;", which must not be taken for a
    // reference again. The comment adds nothing to the value.
    EXPECT_EQ(read.Value(), "&h; éé\"&d;");
    EXPECT_EQ(read.Attribute("b"), "&h;é");
}
